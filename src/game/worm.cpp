/*
 * Moves the worm one cell per step and acts on what its head meets. StepWorm erases the old tail
 * unless skipTailErase is set, redraws the tail and the old head as body, shifts every entry down
 * one slot and moves the head by (dx, dy). ClassifyHead then picks the handler. The None, Food and
 * ShotBonus cases mark the new head cell WormBody, so the field follows the entries.
 */
#include "game/worm.h"

#include "game/game.h"
#include "game/tones.h"
#include "levels/level_walls.h"
#include "sprites/item_sprites.h"

namespace tavolen {
namespace {

// The body image shown on the entry just before the tail; it trades places with the tail image
// when the tail moves or the worm grows.
constexpr int kTailBodyImage = 12;
constexpr int kExtraLifeEvery = 30;
constexpr int kMostLives = 5;
constexpr int kFoodsToOpenGate = 30;

PixelPosition& Head(Game& game) { return game.worm.body.Entry(1); }

void Put(Game& game, const Sprite& image, PixelPosition at, PutMode mode) {
  PutImage(game.pc.screen, at.x, at.y, image, mode);
}

void MarkCell(Game& game, PixelPosition at, CellCode code) {
  WriteCell(game.field, CellOfPixel(at.x), CellOfPixel(at.y), code);
}

const Sprite& HeadImage(Game& game, int frame) {
  return game.sprites.head[static_cast<std::size_t>(game.worm.direction) - 1][static_cast<std::size_t>(frame - 1)];
}

// Rules A and B differ only in when the counter starts over.
void HeadDraw(Game& game, bool startOverAbove20) {
  std::int16_t& counter = game.worm.headFrameCounter;
  int frame = 2;
  // Frame 2 for counts 0..9, frame 1 from 10. Under rule B a count of 20 still draws frame 1 but
  // restarts at 0, so after the increment the next draw sees 1 and shows frame 2; rule A restarts
  // only at 21.
  if (counter >= 10) {
    if (startOverAbove20 ? counter > 20 : counter == 20) counter = 0;
    frame = 1;
  }
  Put(game, HeadImage(game, frame), Head(game), PutMode::Copy);
  ++counter;
}

void GrantExtraLife(Game& game) {
  GameCounters& counters = game.counters;
  ++counters.lives;
  for (int i = 1; i <= 10; ++i) PlayTone(game.pc, 10 * i, 100);
  DrawLifeIcon(game, counters.lives - 1);
}

void Eat(Game& game, PixelPosition oldTail) {
  GameCounters& counters = game.counters;
  PlayTone(game.pc, 220, 50);
  HeadDrawRuleB(game);
  MarkCell(game, Head(game), CellCode::WormBody);
  const bool grows = counters.wormLength < kMaxWormLength;
  if (grows) {
    const PixelPosition lastShown = game.worm.body.Entry(counters.wormLength);
    Put(game, game.sprites.tail, lastShown, PutMode::Xor);
    // The tail image on the last shown entry becomes a body image, and the spot the tail left this
    // step becomes the new last entry.
    Put(game, game.sprites.body[kTailBodyImage], lastShown, PutMode::Copy);
    ++counters.wormLength;
    game.worm.body.Entry(counters.wormLength) = oldTail;
  }
  // A mine is laid where the tail was before this step. When the worm grew, that spot is also the
  // new last entry, and skipTailErase keeps the next step from wiping it.
  Put(game, game.sprites.mine, oldTail, PutMode::Copy);
  MarkCell(game, oldTail, CellCode::Mine);
  PlaceItem(game, false);
  UpdateStatusNumber(game, kScoreTextX, game.life.scoreText, OneMore(counters.score));
  counters.score = OneMore(counters.score);
  ++counters.foodsEaten;
  // A life for each score that is a multiple of 30, such as 30 or 60, but only while fewer than 5
  // lives are held.
  if (counters.score % kExtraLifeEvery == 0 && counters.lives < kMostLives) GrantExtraLife(game);
  // At full length the tail stays the last entry and must be erased as usual.
  game.worm.skipTailErase = grows;
  // Equality, so the gate opens once, at the 30th food of the level; LeaveLevel resets the count.
  if (counters.foodsEaten == kFoodsToOpenGate) counters.gateOpen = true;
}

void LeaveLevel(Game& game) {
  BuildWallBlockImage(game, 320, 240, 5);
  ++game.counters.level;
  for (int i = 1; i <= 10; ++i) {
    SetBkColor(game.pc.screen, Random(game.pc, 15));
    PlayTone(game.pc, 10 * i, 100);
  }
  for (int i = 10; i >= 1; --i) {
    SetBkColor(game.pc.screen, Random(game.pc, 15));
    PlayTone(game.pc, 10 * i, 100);
  }
  SetBkColor(game.pc.screen, game.settings.backgroundColour);
  game.life.lifeRunning = false;
  game.counters.gateOpen = false;
  game.counters.foodsEaten = 0;
  game.worm.skipTailErase = true;
}

void CatchShotBonus(Game& game) {
  PlayTone(game.pc, 500, 100);
  UpdateStatusNumber(game, kShotsTextX, game.life.shotsText, OneMore(game.counters.shots));
  game.counters.shots = OneMore(game.counters.shots);
  const CellPosition cell = game.bonusCell;
  WriteCell(game.field, cell.column, cell.row, CellCode::Empty);
  const PixelPosition at{static_cast<std::int16_t>(PixelOfCell(cell.column)),
                         static_cast<std::int16_t>(PixelOfCell(cell.row))};
  Put(game, game.sprites.shotBonus, at, PutMode::Copy);
  Put(game, game.sprites.shotBonus, at, PutMode::Xor);
  HeadDrawRuleA(game);
  MarkCell(game, Head(game), CellCode::WormBody);
  game.life.bonusTimer = 0;
}

}  // namespace

// For example, centre (320, 240) and halfSize 5 put the head at (315, 235), entry 2 at (315, 245)
// and entry 3 at (315, 255); the entries are marked in the field but not drawn.
void InitWormBody(Game& game, int centreX, int centreY, int halfSize) {
  WormBody& body = game.worm.body;
  body.entries.fill({});
  body.Entry(1) = {static_cast<std::int16_t>(centreX - halfSize), static_cast<std::int16_t>(centreY - halfSize)};
  body.Entry(2) = {static_cast<std::int16_t>(centreX - halfSize), static_cast<std::int16_t>(centreY + halfSize)};
  const int length = game.counters.wormLength;
  for (int i = 3; i <= length; ++i) {
    body.Entry(i) = {body.Entry(i - 1).x, static_cast<std::int16_t>(body.Entry(i - 1).y + 2 * halfSize)};
  }
  for (int k = 1; k <= length; ++k) MarkCell(game, body.Entry(k), CellCode::WormBody);
}

void HeadXorStep(Game& game) {
  Put(game, HeadImage(game, game.worm.headFrameCounter < 10 ? 1 : 2), Head(game), PutMode::Xor);
}

void HeadDrawRuleA(Game& game) { HeadDraw(game, true); }

void HeadDrawRuleB(Game& game) { HeadDraw(game, false); }

void StepWorm(Game& game, int dx, int dy) {
  Worm& worm = game.worm;
  WormBody& body = worm.body;
  const int length = game.counters.wormLength;

  // Skipped once, after a growing meal or a level change, and the flag is cleared here.
  if (worm.skipTailErase) {
    worm.skipTailErase = false;
  } else {
    Put(game, game.sprites.tail, body.Entry(length), PutMode::Xor);
    MarkCell(game, body.Entry(length), CellCode::Empty);
  }
  Put(game, game.sprites.body[kTailBodyImage], body.Entry(length - 1), PutMode::Xor);
  Put(game, game.sprites.tail, body.Entry(length - 1), PutMode::Copy);
  HeadXorStep(game);
  Put(game, game.sprites.body[static_cast<std::size_t>(Random(game.pc, 15))], Head(game), PutMode::Copy);

  const PixelPosition oldTail = body.Entry(length);
  // Shifted from the tail end so each entry is copied before it is overwritten; the old last
  // position is kept for Eat.
  for (int i = length; i >= 2; --i) body.Entry(i) = body.Entry(i - 1);
  Head(game) = {static_cast<std::int16_t>(Head(game).x + dx), static_cast<std::int16_t>(Head(game).y + dy)};

  switch (ClassifyHead(game)) {
    case HeadContact::None:
      HeadDrawRuleA(game);
      MarkCell(game, Head(game), CellCode::WormBody);
      break;
    case HeadContact::Fatal:
      --game.counters.lives;
      PlayDeathAnimation(game);
      game.life.lifeRunning = false;
      break;
    case HeadContact::Food: Eat(game, oldTail); break;
    case HeadContact::Exit: LeaveLevel(game); break;
    case HeadContact::ShotBonus: CatchShotBonus(game); break;
  }
}

// Tests run in order and later ones win. A Food, ShotBonus or ExitCell cell overrides the fatal
// bounds test, and a head within 0..630 by 0..450 on any unlisted code gives None.
HeadContact ClassifyHead(const Game& game) {
  const PixelPosition head = game.worm.body.Entry(1);
  const CellCode cell = ReadCell(game.field, CellOfPixel(head.x), CellOfPixel(head.y));
  HeadContact contact = HeadContact::None;
  if (cell == CellCode::Mine || cell == CellCode::Wall || cell == CellCode::WormBody) contact = HeadContact::Fatal;
  if (head.x < 0 || head.x > 630 || head.y < 0 || head.y > 450) contact = HeadContact::Fatal;
  if (cell == CellCode::Food) contact = HeadContact::Food;
  if (cell == CellCode::ShotBonus) contact = HeadContact::ShotBonus;
  if (cell == CellCode::ExitCell) contact = HeadContact::Exit;
  return contact;
}

}  // namespace tavolen
