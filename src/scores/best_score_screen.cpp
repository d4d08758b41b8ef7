/*
 * Runs the end-of-game score screen over two score files. Each file is read and parsed, and the
 * finished game's row goes into the table's new-result row under a placeholder name and is ranked;
 * CarryOutOutcome then asks for a name for whichever tables it entered. StoreTable re-reads each
 * file under its lock and ranks the result again before writing, so only the typed name carries
 * over from the first ranking. The tables are drawn from that stored state, and the screen spins
 * until a key is pressed.
 */
#include "scores/best_score_screen.h"

#include <limits>
#include <optional>
#include <string>

#include "game/game.h"
#include "menus/screen_frame.h"
#include "platform/dos.h"
#include "platform/quoted_input.h"
#include "scores/replace_file_contents.h"
#include "scores/score_file_lock.h"
#include "scores/score_table.h"

namespace tavolen {
namespace {

constexpr int kOutcomeX = 80;
constexpr int kOutcomeY = 400;

// One of the two tables with its file and where its columns are drawn.
struct TableOnScreen {
  std::string path;
  std::string_view placeholder;
  int nameX;
  ScoreTable table;
  ScoreRanking ranking;
  ScoreRow result;  // the finished game's row, named by the placeholder
};

// The new-result row of a table the game did not enter: no value is below
// it, so it never moves up and the rows as read are kept, sorted.
const ScoreRow kEntersNowhere{"", std::numeric_limits<std::int16_t>::min(), 0};

void DrawHeader(Screen& screen) {
  DrawScreenFrame(screen, 180, "Tavolen ! - These are the best :", 455);
  OutTextXY(screen, 100, 90, "Best Scores :");
  OutTextXY(screen, 400, 90, "Biggest Worms :");
  Line(screen, 100, 100, 200, 100);
  Line(screen, 400, 100, 510, 100);
}

std::string ReadScoreFileBytes(VirtualPC& pc, const std::string& path) {
  std::string bytes;
  if (const int error = ReadGameFile(pc, path, bytes)) FileError(FileAccess::Read, "open", path, error);
  return bytes;
}

ScoreTable ParseScoreFile(const std::string& path, std::string_view bytes) {
  ScoreTableReading reading = ReadScoreTable(bytes);
  // A token that is not a number refuses the file through RuntimeError, naming the file, the line
  // and the quoted token.
  if (reading.error) {
    RuntimeError(reading.error->code, path + ", line " + std::to_string(reading.error->line) + ": " +
                                          QuotedInput(reading.error->token) + " is not a number");
  }
  return reading.table;
}

void WriteScoreFile(const VirtualPC& pc, const TableOnScreen& side) {
  // When game files are not written, this writes nothing and no write error can arise.
  if (!WritesGameFiles(pc)) return;
  if (const int error = ReplaceFileContents(side.path, WriteScoreTable(side.table))) {
    FileError(FileAccess::Write, "write", side.path, error);
  }
}

// Another game in the same directory may have rewritten the file while the
// name was typed. Under the file's lock the table is read again, the named
// result ranked into it as it stands now and the file written, so both
// games' entries stay. A replay reads the recorded text and locks nothing.
void StoreTable(VirtualPC& pc, TableOnScreen& side) {
  std::optional<std::string> name;
  // The typed name is taken before the re-read replaces the table; only a table the game entered
  // has one.
  if (side.ranking.found) name = side.table.rows[static_cast<std::size_t>(side.ranking.position)].name;
  ScoreFileLock lock;
  if (WritesGameFiles(pc)) {
    // The lock object lives until StoreTable returns, so it spans the re-read and the write.
    if (const int error = lock.Lock(side.path)) FileError(FileAccess::Read, "open", side.path, error);
  }
  side.table = ParseScoreFile(side.path, ReadScoreFileBytes(pc, side.path));
  // A table the game did not enter gets kEntersNowhere, so re-ranking leaves the file's rows as
  // they are. Otherwise the result ranks against the rows in the file now, which may differ from
  // the first reading.
  side.table.rows[kNewResultRow] = name ? side.result : kEntersNowhere;
  const ScoreRanking ranking = RankTable(side.table, side.placeholder);
  // The typed name replaces the placeholder only when the result still enters the table as it
  // stands now.
  if (name && ranking.found) side.table.rows[static_cast<std::size_t>(ranking.position)].name = *name;
  WriteScoreFile(pc, side);
}

void RisingToneRun(VirtualPC& pc) {
  // Ten tones rising from 10 Hz to 100 Hz, 100 ms each, about one second in all.
  for (int k = 1; k <= 10; ++k) {
    Sound(pc, 10 * k);
    Delay(pc, 100);
    NoSound(pc);
  }
}

// The name typed at the console; only its first 15 characters are kept.
std::string ReadName(VirtualPC& pc) { return ReadLn(pc).substr(0, kMaxScoreNameLength); }

void ClearResult(GameCounters& counters) {
  counters.greatestLength = 0;
  counters.score = 0;
}

void CarryOutOutcome(Game& game, TableOnScreen& scores, TableOnScreen& worms) {
  VirtualPC& pc = game.pc;
  Screen& screen = pc.screen;
  const bool inScores = scores.ranking.found;
  const bool inWorms = worms.ranking.found;
  // These references are used only in the branches where their table was entered.
  auto& scoreRow = scores.table.rows[static_cast<std::size_t>(scores.ranking.position)];
  auto& wormRow = worms.table.rows[static_cast<std::size_t>(worms.ranking.position)];
  if (inScores && inWorms) {
    OutTextXY(screen, kOutcomeX, kOutcomeY, "All right ! You are in the top 10. What is your name :");
    RisingToneRun(pc);
    scoreRow.name = ReadName(pc);
    // The result is cleared once the name is typed; the table rows already hold their own copy of
    // the values.
    ClearResult(game.counters);
    // When both tables are entered, one typed name serves both rows.
    wormRow.name = scoreRow.name;
  } else if (inScores) {
    RisingToneRun(pc);
    OutTextXY(screen, kOutcomeX, kOutcomeY, "All right ! You have one of the best scores. What is your name :");
    scoreRow.name = ReadName(pc);
    ClearResult(game.counters);
  } else if (inWorms) {
    OutTextXY(screen, kOutcomeX, kOutcomeY, "All right ! You have one of the biggest worms. What is your name :");
    RisingToneRun(pc);
    wormRow.name = ReadName(pc);
    ClearResult(game.counters);
  } else {
    OutTextXY(screen, kOutcomeX, kOutcomeY, "Sorry, but you are not one of the best...");
  }
}

void DrawTable(Screen& screen, const TableOnScreen& side) {
  for (int i = 0; i < kScoreListRows; ++i) {
    const ScoreRow& row = side.table.rows[static_cast<std::size_t>(i)];
    // Row i sits at 140 + 20i, so row 3 is at y 200, with its value and speed at 140 and 200
    // pixels right of the name.
    const int y = 140 + 20 * i;
    OutTextXY(screen, side.nameX, y, row.name);
    OutTextXY(screen, side.nameX + 140, y, std::to_string(row.value));
    OutTextXY(screen, side.nameX + 200, y, std::to_string(row.speed));
  }
}

void DrawTables(Screen& screen, const TableOnScreen& scores, const TableOnScreen& worms) {
  OutTextXY(screen, 30, 120, "Name             Score   Speed");
  OutTextXY(screen, 350, 120, "Name             Size    Speed");
  Line(screen, 30, 130, 270, 130);
  Line(screen, 350, 130, 590, 130);
  Line(screen, 10, 340, 627, 340);
  DrawTable(screen, scores);
  DrawTable(screen, worms);
}

}  // namespace

bool RunBestScoreScreen(Game& game) {
  Screen& screen = game.pc.screen;
  ClearViewPort(screen);
  DrawHeader(screen);

  // Speed is shown relative to kSlowestSpeed, so the slowest setting shows as 0.
  const std::int16_t speedShown = static_cast<std::int16_t>(game.settings.speed - kSlowestSpeed);
  TableOnScreen scores{game.programDirectory + "bestscor.fil", kBestScoresPlaceholder, 30, {}, {},
                       {std::string(kBestScoresPlaceholder), game.counters.score, speedShown}};
  TableOnScreen worms{game.programDirectory + "bestworm.fil", kBiggestWormsPlaceholder, 350, {}, {},
                      {std::string(kBiggestWormsPlaceholder), game.counters.greatestLength, speedShown}};
  const std::string scoreBytes = ReadScoreFileBytes(game.pc, scores.path);
  const std::string wormBytes = ReadScoreFileBytes(game.pc, worms.path);
  scores.table = ParseScoreFile(scores.path, scoreBytes);
  worms.table = ParseScoreFile(worms.path, wormBytes);

  // Each table's spare new-result row takes the result under its placeholder name; RankTable
  // reports where the placeholder landed, or that it entered nowhere.
  scores.table.rows[kNewResultRow] = scores.result;
  worms.table.rows[kNewResultRow] = worms.result;
  scores.ranking = RankTable(scores.table, scores.placeholder);
  worms.ranking = RankTable(worms.table, worms.placeholder);

  CarryOutOutcome(game, scores, worms);
  // Storing comes after the name is typed, so the lock covers only the read and the write, not the
  // time the player spends typing.
  StoreTable(game.pc, scores);
  StoreTable(game.pc, worms);
  DrawTables(screen, scores, worms);
  while (!KeyPressed(game.pc)) {
  }
  ClearViewPort(screen);
  return scores.ranking.found || worms.ranking.found;
}

}  // namespace tavolen
