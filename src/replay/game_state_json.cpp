/*
 * Serializes a Game into one line of JSON for replay checks. The keys always come in the same
 * order: time, counters, settings, play field, worm, shot, bonus, music and whether the program is
 * running. Everything is streamed into one string stream. The two helpers each write one named
 * member, with no comma before or after it; the caller supplies the separators.
 */
#include "replay/game_state_json.h"

#include <sstream>

#include "game/game.h"

namespace tavolen {
namespace {

// Gives JSON's boolean literals, so flags read as true or false rather than as 1 or 0.
const char* Bool(bool value) { return value ? "true" : "false"; }

void WriteField(std::ostream& out, const PlayField& field) {
  out << "\"field\":[";
  for (int row = 0; row < kFieldRows; ++row) {
    out << (row ? ",\"" : "\"");
    for (int column = 0; column < kFieldColumns; ++column) {
      const CellCode code = ReadCell(field, column, row);
      // Each row becomes one string of kFieldColumns characters: '.' for an empty cell, otherwise
      // the CellCode's own value taken as a character.
      out << (code == CellCode::None ? '.' : static_cast<char>(code));
    }
    out << '"';
  }
  out << "]";
}

void WriteWorm(std::ostream& out, const Game& game) {
  const Worm& worm = game.worm;
  out << "\"worm\":{\"direction\":" << static_cast<int>(worm.direction) << ",\"stepX\":" << worm.stepX
      << ",\"stepY\":" << worm.stepY << ",\"body\":[";
  // Body entries are numbered from 1. The loop stops at wormLength and never passes
  // kMaxWormLength, so a length of 3 writes entries 1 to 3 as [[x,y],[x,y],[x,y]].
  for (int i = 1; i <= game.counters.wormLength && i <= kMaxWormLength; ++i) {
    const PixelPosition entry = worm.body.Entry(i);
    out << (i > 1 ? "," : "") << '[' << entry.x << ',' << entry.y << ']';
  }
  out << "]}";
}

}  // namespace

std::string GameStateJson(const Game& game, std::int64_t timeMs) {
  const GameCounters& c = game.counters;
  const GameSettings& s = game.settings;
  const KeyBindings& k = s.keyBindings;
  std::ostringstream out;
  out << "{\"timeMs\":" << timeMs;
  out << ",\"counters\":{\"level\":" << c.level << ",\"score\":" << c.score << ",\"lives\":" << c.lives
      << ",\"shots\":" << c.shots << ",\"greatestLength\":" << c.greatestLength << ",\"gateOpen\":" << Bool(c.gateOpen)
      << ",\"foodsEaten\":" << c.foodsEaten << ",\"wormLength\":" << c.wormLength << "}";
  out << ",\"settings\":{\"speed\":" << s.speed << ",\"backgroundColour\":" << s.backgroundColour
      << ",\"foregroundColour\":" << s.foregroundColour << ",\"musicOn\":" << Bool(s.musicOn)
      << ",\"keyBindings\":{\"up\":" << k.up << ",\"left\":" << k.left << ",\"down\":" << k.down
      << ",\"right\":" << k.right << ",\"fire\":" << k.fire << "}}";
  out << ',';
  WriteField(out, game.field);
  out << ',';
  WriteWorm(out, game);
  const Shot& shot = game.shot;
  out << ",\"shot\":{\"inFlight\":" << Bool(shot.inFlight) << ",\"x\":" << shot.x << ",\"y\":" << shot.y
      << ",\"dx\":" << shot.dx << ",\"dy\":" << shot.dy << "}";
  out << ",\"bonusTimer\":" << game.life.bonusTimer << ",\"bonusCell\":[" << game.bonusCell.column << ','
      << game.bonusCell.row << "]";
  out << ",\"music\":{\"playing\":" << Bool(MusicPlaying(game.music)) << ",\"tunePos\":" << game.music.tunePos
      << "}";
  // Closes the object and adds a newline, so each call yields exactly one line.
  out << ",\"programRunning\":" << Bool(game.programRunning) << "}\n";
  return out.str();
}

}  // namespace tavolen
