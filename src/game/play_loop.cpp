/*
 * Runs one life. SetUpLife clears the screen and field, rebuilds the worm at 320, 240 heading up,
 * draws walls, one food, the frame and the status bar, and arms the ready phase. Each RunTick then
 * keeps the gate blinking, restarts a random tune once the last has ended, waits for fire while
 * the ready phase lasts, reads one key for both shot and turn, steps the worm and advances the
 * bonus timer before the speed delay.
 */
#include "game/play_loop.h"

#include <string>

#include "game/game.h"
#include "levels/level_walls.h"
#include "sprites/item_sprites.h"
#include "sprites/worm_sprites.h"

namespace tavolen {
namespace {

constexpr int kStatusY = 466;
constexpr int kLifeIconY = 463;

// The frame around the field and the boxes of the status bar below it.
void DrawFrameLines(Screen& screen) {
  // Each row is x1, y1, x2, y2 of one line; y 457 to 478 is the status bar strip below the field.
  constexpr int kLines[][4] = {
      {0, 0, 637, 0},       {0, 0, 0, 478},       {0, 457, 637, 457},   {637, 0, 637, 478},
      {70, 457, 70, 478},   {72, 457, 72, 478},   {225, 457, 225, 478}, {0, 478, 637, 478},
      {145, 457, 145, 478}, {356, 457, 356, 478}, {431, 457, 431, 478}, {433, 457, 433, 478},
  };
  for (const auto& line : kLines) Line(screen, line[0], line[1], line[2], line[3]);
}

void DrawStatusBar(Game& game) {
  Screen& screen = game.pc.screen;
  LifeState& life = game.life;
  life.scoreText = std::to_string(game.counters.score);
  life.levelText = std::to_string(game.counters.level);
  OutTextXY(screen, 5, kStatusY, "Level  ");
  OutTextXY(screen, 50, kStatusY, life.levelText);
  OutTextXY(screen, 77, kStatusY, "Player 1");
  OutTextXY(screen, 150, kStatusY, "Score ");
  OutTextXY(screen, kScoreTextX, kStatusY, life.scoreText);
  OutTextXY(screen, 230, kStatusY, "Lives ");
  // One icon per life at x 278 + 15i, so 5 lives put icons at 278, 293, 308, 323 and 338.
  for (int i = game.counters.lives - 1; i >= 0; --i) DrawLifeIcon(game, i);
  OutTextXY(screen, 360, kStatusY, "Shots ");
  life.shotsText = std::to_string(game.counters.shots);
  OutTextXY(screen, kShotsTextX, kStatusY, life.shotsText);
}

}  // namespace

void SetUpLife(Game& game) {
  game.shot.inFlight = false;
  ClearViewPort(game.pc.screen);
  game.counters.wormLength = 6;
  ClearPlayField(game.field);
  InitWormBody(game, 320, 240, 5);
  game.worm.stepX = 0;
  game.worm.stepY = -10;
  DrawLevelWalls(game, game.counters.level);
  PlaceItem(game, false);
  BuildWallBlockImage(game, 320, 240, 5);
  DrawFrameLines(game.pc.screen);
  DrawStatusBar(game);
  game.worm.skipTailErase = false;
  game.life.lifeRunning = true;
  game.life.waitingForFire = true;
  game.life.bonusTimer = 0;
}

namespace {

// The worm wriggles at the start until the fire key is pressed; every other
// key is taken and ignored.
void WaitForFire(Game& game) {
  while (game.life.waitingForFire) {
    game.worm.direction = Direction::Up;
    DrawStartWorm(game, 320, 240, 5, Direction::Up, 1);
    for (int i = 2; i <= game.counters.wormLength - 1; ++i) {
      HeadXorStep(game);
      HeadDrawRuleA(game);
      const PixelPosition segment = game.worm.body.Entry(i);
      PutImage(game.pc.screen, segment.x, segment.y, game.sprites.body[static_cast<std::size_t>(Random(game.pc, 15))],
               PutMode::Xor);
      Delay(game.pc, 20);
    }
    // Every key event other than fire is read and dropped here, so keys pressed in the ready phase
    // never steer the worm.
    if (GetKeyEvent(game.pc).keyCode == game.settings.keyBindings.fire) game.life.waitingForFire = false;
  }
}

// Each test sees the changes of the ones before; a key for the opposite
// direction is ignored.
void ApplyDirectionKeys(Game& game, KeyCode key) {
  const KeyBindings& keys = game.settings.keyBindings;
  Worm& worm = game.worm;
  const auto turn = [&](int dx, int dy, Direction direction) {
    worm.stepX = static_cast<std::int16_t>(dx);
    worm.stepY = static_cast<std::int16_t>(dy);
    worm.direction = direction;
  };
  // While moving up, stepY is -10, so the down key fails its test and the worm keeps its
  // direction; a perpendicular key passes.
  if (key == keys.up && worm.stepY != 10) turn(0, -10, Direction::Up);
  if (key == keys.right && worm.stepX != -10) turn(10, 0, Direction::Right);
  if (key == keys.down && worm.stepY != -10) turn(0, 10, Direction::Down);
  if (key == keys.left && worm.stepX != 10) turn(-10, 0, Direction::Left);
}

// The shot bonus shows up in the 100th tick, blinks until the 150th and is
// gone in the 151st.
void AdvanceBonusTimer(Game& game) {
  std::int16_t& timer = game.life.bonusTimer;
  // Tick 150 draws nothing, so the 49 XORs of ticks 101 to 149 leave the image in whichever phase
  // the last one set.
  ++timer;
  const int x = PixelOfCell(game.bonusCell.column);
  const int y = PixelOfCell(game.bonusCell.row);
  if (timer == 100) PlaceItem(game, true);
  if (timer > 100 && timer < 150) PutImage(game.pc.screen, x, y, game.sprites.shotBonus, PutMode::Xor);
  if (timer > 150) {
    timer = 0;
    // Copy first makes the image fully present whatever the blink left, so the XOR that follows
    // clears it in either phase.
    PutImage(game.pc.screen, x, y, game.sprites.shotBonus, PutMode::Copy);
    PutImage(game.pc.screen, x, y, game.sprites.shotBonus, PutMode::Xor);
    WriteCell(game.field, game.bonusCell.column, game.bonusCell.row, CellCode::Empty);
  }
}

}  // namespace

void RunTick(Game& game) {
  if (game.counters.gateOpen) BlinkExitGate(game);
  if (game.settings.musicOn && !MusicPlaying(game.music)) {
    PlayMusic(game.music, game.tunes[static_cast<std::size_t>(Random(game.pc, game.tuneCount))]);
  }
  WaitForFire(game);
  const KeyCode key = GetKeyEvent(game.pc).keyCode;
  // One key event serves both fire and turning. Fire does nothing while a shot flies or when no
  // shots are left.
  if (key == game.settings.keyBindings.fire && !game.shot.inFlight && game.counters.shots != 0) FireShot(game);
  if (game.shot.inFlight) MoveShot(game);
  ApplyDirectionKeys(game, key);
  const bool escape = key == kKeyEsc;
  // lifeRunning false stops RunLife after this tick, and lives 0 stops the outer pass's loop of
  // lives.
  if (escape) {
    game.life.lifeRunning = false;
    game.counters.lives = 0;
    ClearViewPort(game.pc.screen);
  }
  StepWorm(game, game.worm.stepX, game.worm.stepY);
  // Esc ends the game whatever the step did to the lives.
  if (escape) game.counters.lives = 0;
  AdvanceBonusTimer(game);
  // At the default speed 970 a tick waits 30 ms; at 1000 it waits none.
  Delay(game.pc, 1000 - game.settings.speed);
}

void RunLife(Game& game) {
  SetUpLife(game);
  while (game.life.lifeRunning) RunTick(game);
}

// The old text drawn in the background colour erases it. text is replaced before the new draw, so
// the next call erases exactly what is now shown.
void UpdateStatusNumber(Game& game, int x, std::string& text, int newValue) {
  Screen& screen = game.pc.screen;
  SetColor(screen, game.settings.backgroundColour);
  OutTextXY(screen, x, kStatusY, text);
  text = std::to_string(newValue);
  SetColor(screen, game.settings.foregroundColour);
  OutTextXY(screen, x, kStatusY, text);
}

void DrawLifeIcon(Game& game, int i) {
  PutImage(game.pc.screen, 278 + 15 * i, kLifeIconY, game.sprites.head[0][0], PutMode::Copy);
}

}  // namespace tavolen
