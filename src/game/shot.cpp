/*
 * Moves the worm's single shot. FireShot spends one shot and starts it at the head, moving two
 * worm steps per tick. MoveShot advances it once per tick, checking both the cell it lands in and
 * the cell halfway back, so a 20-pixel jump cannot skip over a mine. A mine in either cell is
 * blown up and emptied; wall, worm, food or leaving the screen ends the flight. The shot's image
 * is XOR-drawn, so drawing it again at the previous spot erases it.
 */
#include "game/shot.h"

#include "game/game.h"
#include "game/tones.h"

namespace tavolen {
namespace {

void Explode(Game& game) {
  for (int i = 0; i < 30; ++i) PlayTone(game.pc, Random(game.pc, 300), 2);
}

void Draw(Game& game, const Sprite& image, int x, int y) { PutImage(game.pc.screen, x, y, image, PutMode::Xor); }

}  // namespace

void FireShot(Game& game) {
  Shot& shot = game.shot;
  PlayTone(game.pc, 300, 30);
  shot.inFlight = true;
  // The new number is drawn from shots - 1 before the count drops, so the text and the counter
  // agree afterwards.
  UpdateStatusNumber(game, kShotsTextX, game.life.shotsText, game.counters.shots - 1);
  --game.counters.shots;
  const PixelPosition head = game.worm.body.Entry(1);
  shot.x = head.x;
  shot.y = head.y;
  shot.dx = static_cast<std::int16_t>(2 * game.worm.stepX);
  shot.dy = static_cast<std::int16_t>(2 * game.worm.stepY);
}

void MoveShot(Game& game) {
  Shot& shot = game.shot;
  const Sprite& image = game.sprites.shotBonus;
  const int previousX = shot.x;
  const int previousY = shot.y;
  shot.x = static_cast<std::int16_t>(shot.x + shot.dx);
  shot.y = static_cast<std::int16_t>(shot.y + shot.dy);
  // Moving right at dx 20 from x 315, the shot lands at 335 (cell 34) and passes 325 (cell 33).
  const int passedX = shot.x - shot.dx / 2;
  const int passedY = shot.y - shot.dy / 2;
  const CellPosition ahead{CellOfPixel(shot.x), CellOfPixel(shot.y)};
  const CellPosition passed{CellOfPixel(passedX), CellOfPixel(passedY)};
  const CellCode aheadCode = ReadCell(game.field, ahead.column, ahead.row);

  if (aheadCode == CellCode::Mine) {
    Explode(game);
    Draw(game, image, previousX, previousY);
    Draw(game, game.sprites.mine, shot.x, shot.y);
    WriteCell(game.field, ahead.column, ahead.row, CellCode::Empty);
    shot.inFlight = false;
  } else if (ReadCell(game.field, passed.column, passed.row) == CellCode::Mine) {
    Explode(game);
    Draw(game, image, previousX, previousY);
    Draw(game, game.sprites.mine, passedX, passedY);
    WriteCell(game.field, passed.column, passed.row, CellCode::Empty);
    shot.inFlight = false;
  } else if (aheadCode == CellCode::WormBody || aheadCode == CellCode::Wall || aheadCode == CellCode::Food ||
             shot.x < 0 || shot.y < 0 || shot.x > 620 || shot.y > 440) {
    PlayTone(game.pc, 400, 30);
    Draw(game, image, previousX, previousY);
    shot.inFlight = false;
  } else if (aheadCode == CellCode::Empty) {
    Draw(game, image, previousX, previousY);
    Draw(game, image, shot.x, shot.y);
  }
}

}  // namespace tavolen
