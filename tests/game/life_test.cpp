// A life on the headless backend, tick by tick.
#include <algorithm>

#include "game/play_loop.h"
#include "game_fixture.h"

namespace tavolen::testing {
namespace {

using LifeTest = GameTest;

// SetUpLife lays the worm in column 32, rows 24..29: Entry(1) is the head at (PixelOfCell(32),
// PixelOfCell(24)) = (315, 235) and Entry(6) the tail at row 29, pixel 285.
TEST_F(LifeTest, SetUpLaysOutTheWormFoodFrameAndStatusBar) {
  SetUpLife(game());
  for (int row = 24; row <= 29; ++row) EXPECT_EQ(Cell(32, row), CellCode::WormBody) << row;
  EXPECT_EQ(game().worm.body.Entry(1), (PixelPosition{315, 235}));
  EXPECT_EQ(game().worm.body.Entry(6), (PixelPosition{315, 285}));
  int foods = 0;
  for (int c = 0; c < kFieldColumns; ++c)
    for (int r = 0; r < kFieldRows; ++r) foods += Cell(c, r) == CellCode::Food;
  EXPECT_EQ(foods, 1);
  // The border cell (0, 0) reads as None after set-up, while the inner cell (1, 1) is Empty.
  EXPECT_EQ(Cell(0, 0), CellCode::None);
  EXPECT_EQ(Cell(1, 1), CellCode::Empty);
  // Sampled points on the frame and status-bar lines must be colour 15; (71, 470) between (70,
  // 470) and (72, 470) stays 0, so the lines leave a gap there.
  for (const auto& [x, y] : {std::pair{0, 0}, {637, 478}, {70, 470}, {72, 470}, {431, 460}, {433, 460}, {300, 457}}) {
    EXPECT_EQ(screen().At(x, y), 15) << x << "," << y;
  }
  EXPECT_EQ(screen().At(71, 470), 0);
  // Five life icons: the up-facing head at 278 + 15i.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(screen().At(278 + 15 * i + 1, 463 + 1), 15) << i;
  EXPECT_EQ(game().life.scoreText, "0");
  EXPECT_EQ(game().life.shotsText, "10");
}

// Esc and Left are queued before fire: the ready phase swallows them, so lives stay 5 and the
// first step still goes up, from row 24 to row 23 (pixel 225).
TEST_F(LifeTest, OnlyTheFireKeyEndsTheReadyPhase) {
  SetUpLife(game());
  game().pc.keyboard.Push(kKeyEsc);
  game().pc.keyboard.Push(kKeyLeft);
  game().pc.keyboard.Push(game().settings.keyBindings.fire);
  RunTick(game());
  EXPECT_TRUE(game().life.lifeRunning);
  EXPECT_EQ(game().counters.lives, 5);
  EXPECT_EQ(game().counters.shots, 10) << "the fire key of the ready phase fires no shot";
  EXPECT_EQ(Head(), (PixelPosition{315, 225}));
}

TEST_F(LifeTest, RunningIntoTheTopWallCostsALifeWithTheDeathNoise) {
  StartLife();
  // Without food the worm cannot grow on its way up, which keeps greatestLength at 6.
  RemoveFood();
  int ticks = 1;
  std::int64_t deathTickStart = 0;
  // deathTickStart is taken before each tick, so after the loop it marks the start of the tick in
  // which the worm died.
  while (game().life.lifeRunning) {
    deathTickStart = backend.NowNs();
    Tick();
    ++ticks;
  }
  // StartLife's tick counts as the first; the head climbs one row each tick from row 24 and dies
  // in the 24th tick.
  EXPECT_EQ(ticks, 24);
  EXPECT_EQ(game().counters.lives, 4);
  EXPECT_EQ(game().counters.greatestLength, 6);
  // 63 repetitions of four segments, 3 ms each, then the tick's 30 ms wait.
  EXPECT_EQ(backend.NowNs() - deathTickStart, (756 + 30) * 1'000'000);
  for (const auto& [hz, ms] : TonesSince(deathTickStart)) {
    EXPECT_LT(hz, 300.5);
    EXPECT_NEAR(ms, 3.0, 1e-6);
  }
}

// Down is the opposite of Up and is dropped; Left turns the worm, and Right, now opposite, is
// dropped in its turn, so the head keeps moving left to 295.
TEST_F(LifeTest, AKeyForTheOppositeDirectionIsIgnored) {
  StartLife();
  RemoveFood();
  Tick(kKeyDown);
  EXPECT_EQ(game().worm.direction, Direction::Up);
  EXPECT_EQ(Head(), (PixelPosition{315, 215}));
  Tick(kKeyLeft);
  EXPECT_EQ(game().worm.direction, Direction::Left);
  EXPECT_EQ(Head(), (PixelPosition{305, 215}));
  Tick(kKeyRight);
  EXPECT_EQ(Head(), (PixelPosition{295, 215}));
}

// Binding one key to two actions applies both in turn; the key bound to up and right leaves the
// worm heading right.
TEST_F(LifeTest, OneKeyBoundTwiceAppliesBothBindings) {
  KeyBindings& keys = game().settings.keyBindings;
  keys.up = keys.right = 0x1177;  // "w"
  keys.fire = keys.left = 0x1E61;  // "a"
  StartLife();
  RemoveFood();
  Tick(0x1177);
  EXPECT_EQ(game().worm.direction, Direction::Right) << "the later binding wins";
  // With the worm heading right, the key bound to fire and left only fires, and the shot's dx of
  // 20 pixels, two cells, follows the right heading.
  Tick(0x1E61);  // left is the opposite of right: only the shot goes
  EXPECT_EQ(game().worm.direction, Direction::Right);
  EXPECT_TRUE(game().shot.inFlight);
  EXPECT_EQ(game().shot.dx, 20);
}

// Fire and left share the space key: the worm turns left, yet the shot flies up (dy -20) along the
// heading it had before the turn.
TEST_F(LifeTest, FireAndTurnOnOneKeyShootsAlongTheOldHeading) {
  KeyBindings& keys = game().settings.keyBindings;
  keys.fire = keys.left = kKeySpace;
  StartLife();
  RemoveFood();
  Tick(kKeySpace);
  EXPECT_EQ(game().worm.direction, Direction::Left);
  EXPECT_EQ(game().shot.dx, 0);
  EXPECT_EQ(game().shot.dy, -20);
}

// The head is at row 23 after StartLife, so the next two ticks eat the foods at rows 22 and 21,
// growing the worm from 6 to 8.
TEST_F(LifeTest, EatingTwiceInARowAddsTwoSegmentsAndOneMine) {
  StartLife();
  RemoveFood();
  SetCell(32, 22, CellCode::Food);
  SetCell(32, 21, CellCode::Food);
  Tick();
  Tick();
  EXPECT_EQ(game().counters.wormLength, 8);
  EXPECT_EQ(game().counters.score, 2);
  int mines = 0;
  for (int c = 0; c < kFieldColumns; ++c)
    for (int r = 0; r < kFieldRows; ++r) mines += Cell(c, r) == CellCode::Mine;
  EXPECT_EQ(mines, 1);
  // Two meals lay a single mine, at (32, 28).
  EXPECT_EQ(Cell(32, 28), CellCode::Mine);
  EXPECT_EQ(game().life.scoreText, "2");
  Tick();
  // On the tick after eating the body grows instead of moving its tail, so (32, 28) keeps its mine
  // and (32, 27) stays body.
  EXPECT_EQ(Cell(32, 28), CellCode::Mine) << "the step after eating frees no cell";
  EXPECT_EQ(Cell(32, 27), CellCode::WormBody);
}

struct ExtraLifeCase {
  std::int16_t livesBefore;
  std::int16_t scoreBefore;
  std::int16_t livesAfter;
  bool tones;
};

class ExtraLifeTest : public GameTest, public ::testing::WithParamInterface<ExtraLifeCase> {};

// A life is added when a food lifts the score to a multiple of 30 with fewer than five lives: 29
// to 30 with 3 lives gives 4, and 59 to 60 with 4 gives 5; five lives, or a score of 30 rising to
// 31, gives none.
TEST_P(ExtraLifeTest, ComesAtEvery30thPointBelowFiveLives) {
  const ExtraLifeCase& c = GetParam();
  game().counters.lives = c.livesBefore;
  game().counters.score = c.scoreBefore;
  StartLife();
  RemoveFood();
  SetCell(32, 22, CellCode::Food);
  const std::int64_t before = backend.NowNs();
  Tick();
  EXPECT_EQ(game().counters.lives, c.livesAfter);
  const auto tones = TonesSince(before);
  // The eating tone, then 20..100 Hz (10 Hz is below what the speaker plays).
  EXPECT_EQ(tones.size(), c.tones ? 10u : 1u);
  if (c.tones) {
    // The last tone is 100 Hz through an integer timer divisor: 1193181 / 100 = 11931, so about
    // 100.008 Hz is heard.
    EXPECT_NEAR(tones.back().first, 1193182.0 / (1193181 / 100), 1e-6);
    // Ten steps of 100 ms after the 50 ms eating tone, the first silent.
    const auto& timeline = backend.SpeakerTimeline();
    const auto first = std::find_if(timeline.begin(), timeline.end(),
                                    [&](const SpeakerEvent& e) { return e.timeNs > before && e.hz > 0 && e.hz < 25; });
    ASSERT_NE(first, timeline.end());
    // The first audible low tone starts 150 ms in: the 50 ms eating tone, then the 100 ms step at
    // 10 Hz that the speaker does not play.
    EXPECT_EQ(first->timeNs - before, (50 + 100) * 1'000'000);
    // The new icon is the one for the life just gained: four lives after the meal put it at 278 +
    // 15 * 3 = 323.
    const int icon = 278 + 15 * (c.livesAfter - 1);  // the icons' row starts at (278, 463)
    EXPECT_EQ(GetImage(screen(), icon, 463, icon + 10, 473).pixels,
              game().sprites.head[0][0].pixels)
        << "the new life's icon";
  }
}

INSTANTIATE_TEST_SUITE_P(Scores, ExtraLifeTest,
                         ::testing::Values(ExtraLifeCase{3, 29, 4, true}, ExtraLifeCase{4, 59, 5, true},
                                           ExtraLifeCase{5, 29, 5, false}, ExtraLifeCase{3, 30, 3, false}),
                         [](const ::testing::TestParamInfo<ExtraLifeCase>& test) {
                           return "Lives" + std::to_string(test.param.livesBefore) + "Score" +
                                  std::to_string(test.param.scoreBefore);
                         });

// Starting from 28 foods, the first meal makes 29 and leaves the gate shut; the second makes 30
// and opens it.
TEST_F(LifeTest, TheGateOpensAtExactlyThe30thFoodOfTheLevel) {
  game().counters.foodsEaten = 28;
  StartLife();
  RemoveFood();
  SetCell(32, 22, CellCode::Food);
  SetCell(32, 21, CellCode::Food);
  Tick();
  EXPECT_FALSE(game().counters.gateOpen);
  Tick();
  EXPECT_TRUE(game().counters.gateOpen);
}

TEST_F(LifeTest, LaterFoodsLeaveTheOpenGateOpen) {
  game().counters.foodsEaten = 30;
  game().counters.gateOpen = true;
  StartLife();
  RemoveFood();
  SetCell(32, 22, CellCode::Food);
  Tick();
  EXPECT_TRUE(game().counters.gateOpen);
  EXPECT_EQ(game().counters.foodsEaten, 31);
}

// The key that keeps the worm circling in rows 1 and 2, above the
// placement area, from the tick in which its head reaches row 2.
KeyCode RingKey(int tick) {
  if (tick == 23) return kKeyRight;
  if (tick < 24) return 0;
  switch ((tick - 24) % 10) {
    case 0: return kKeyUp;
    case 1: return kKeyLeft;
    case 5: return kKeyDown;
    case 6: return kKeyRight;
    default: return 0;
  }
}

// The test argument is unused; only the field and the bonus cell are read.
bool BonusOnField(LifeTest& test, Game& game) {
  (void)test;
  return ReadCell(game.field, game.bonusCell.column, game.bonusCell.row) == CellCode::ShotBonus;
}

// The bonus appears at tick 100, stays 51 ticks until tick 151, and returns 100 ticks later at
// tick 251, while the looping worm never eats it.
TEST_F(LifeTest, TheShotBonusShowsAtTick100AndGoesAtTick151) {
  StartLife();
  RemoveFood();
  std::vector<int> placed;
  std::vector<int> removed;
  bool shown = false;
  // The loop starts at tick 2 because StartLife ran tick 1.
  for (int tick = 2; tick <= 260; ++tick) {
    Tick(RingKey(tick));
    ASSERT_TRUE(game().life.lifeRunning) << tick;
    const bool now = BonusOnField(*this, game());
    if (now && !shown) placed.push_back(tick);
    if (!now && shown) removed.push_back(tick);
    shown = now;
  }
  EXPECT_EQ(placed, (std::vector<int>{100, 251}));
  EXPECT_EQ(removed, (std::vector<int>{151}));
}

TEST_F(LifeTest, CatchingTheShotBonusAddsAShotAndRestartsItsTimer) {
  StartLife();
  RemoveFood();
  SetCell(32, 22, CellCode::ShotBonus);
  game().bonusCell = {32, 22};
  // A timer of 120 shows that catching the bonus resets it to 1 whatever it held before.
  game().life.bonusTimer = 120;
  Tick();
  EXPECT_EQ(game().counters.shots, 11);
  EXPECT_EQ(game().life.shotsText, "11");
  EXPECT_EQ(game().life.bonusTimer, 1);
  EXPECT_EQ(Cell(32, 22), CellCode::WormBody);
}

// Score and shots stop at 32767 instead of wrapping; the status bar shows
// what the counter holds.
TEST_F(LifeTest, ScoreAndShotsStopAt32767) {
  // Two foods would lift the score to 32768 and the bonus the shots to 32768; both counters stay
  // at 32767.
  game().counters.score = 32766;
  game().counters.shots = 32767;
  StartLife();
  RemoveFood();
  SetCell(32, 22, CellCode::Food);
  SetCell(32, 21, CellCode::Food);
  SetCell(32, 20, CellCode::ShotBonus);
  game().bonusCell = {32, 20};
  Tick();
  Tick();
  Tick();
  EXPECT_EQ(game().counters.score, 32767);
  EXPECT_EQ(game().life.scoreText, "32767");
  EXPECT_EQ(game().counters.shots, 32767);
  EXPECT_EQ(game().life.shotsText, "32767");
}

// Esc and a wall hit in the same tick: the game ends with lives at 0 rather than one life lost,
// and the length is still recorded.
TEST_F(LifeTest, EscEndsTheGameEvenWhenTheWormDiesInTheSameTick) {
  StartLife();
  RemoveFood();
  SetCell(32, 22, CellCode::Wall);
  Tick(kKeyEsc);
  EXPECT_FALSE(game().life.lifeRunning);
  EXPECT_EQ(game().counters.lives, 0);
  EXPECT_EQ(game().counters.greatestLength, 6);
}

TEST_F(LifeTest, EscDuringAnExtraLifeStillEndsTheGame) {
  // With score 29 and two lives the meal would earn an extra life, yet Esc in that tick still
  // drops lives to 0.
  game().counters.score = 29;
  game().counters.lives = 2;
  StartLife();
  RemoveFood();
  SetCell(32, 22, CellCode::Food);
  Tick(kKeyEsc);
  EXPECT_EQ(game().counters.lives, 0);
  EXPECT_EQ(game().counters.score, 30);
}

TEST_F(LifeTest, TheExitCellLeadsToTheNextLevel) {
  game().counters.gateOpen = true;
  SetUpLife(game());
  game().pc.keyboard.Push(game().settings.keyBindings.fire);
  int ticks = 0;
  // RunTick is called directly so that the fire tick counts as the first of the three.
  while (game().life.lifeRunning) {
    RunTick(game());
    ++ticks;
  }
  EXPECT_EQ(ticks, 3) << "from (32, 24) the head reaches the exit cell (32, 21) in the third tick";
  // Leaving by the exit moves on to level 2, keeps the lives, shuts the gate, resets the food
  // count and restores the screen's background colour.
  EXPECT_EQ(game().counters.level, 2);
  EXPECT_EQ(game().counters.lives, 5);
  EXPECT_FALSE(game().counters.gateOpen);
  EXPECT_EQ(game().counters.foodsEaten, 0);
  EXPECT_EQ(screen().backgroundColour, game().settings.backgroundColour);
}

TEST_F(LifeTest, EatingAtFullLengthLaysTheMineButGrowsNoMore) {
  StartLife();
  RemoveFood();
  game().counters.wormLength = 300;
  // Entries 7..300 are copied from the tail so that all 300 body entries hold a real position
  // before the length is used.
  for (int i = 7; i <= 300; ++i) game().worm.body.Entry(i) = game().worm.body.Entry(6);
  SetCell(32, 22, CellCode::Food);
  Tick();
  EXPECT_EQ(game().counters.wormLength, 300);
  EXPECT_EQ(game().counters.score, 1);
  // At the full 300 the meal still scores and lays its mine but sets no growth, so the next step
  // erases the tail as usual.
  EXPECT_FALSE(game().worm.skipTailErase);
}

}  // namespace
}  // namespace tavolen::testing
