// The shot in flight: two cells a tick, the cell it reaches and the cell it
// jumps over, and what stops it.
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/play_loop.h"
#include "game_fixture.h"

namespace tavolen::testing {
namespace {

struct PlacedCode {
  CellPosition cell;
  CellCode code;
};

class ShotTest : public GameTest {
 protected:
  // A life whose worm has taken its first step: head at (32, 23), heading up.
  void SetUp() override {
    StartLife();
    RemoveFood();
  }

  void Fire() { Tick(game().settings.keyBindings.fire); }

  // Writes the cell and draws its image, as the game would have.
  void Place(const PlacedCode& placed) {
    SetCell(placed.cell.column, placed.cell.row, placed.code);
    PutImage(screen(), PixelOfCell(placed.cell.column), PixelOfCell(placed.cell.row), ImageOf(placed.code),
             PutMode::Copy);
  }

  const Sprite& ImageOf(CellCode code) {
    switch (code) {
      case CellCode::Mine: return game().sprites.mine;
      case CellCode::Food: return game().sprites.food;
      default: return game().sprites.wallBlock;
    }
  }

  std::vector<std::uint8_t> PixelsOfCell(CellPosition cell) {
    const int x = PixelOfCell(cell.column);
    const int y = PixelOfCell(cell.row);
    return GetImage(screen(), x, y, x + 10, y + 10).pixels;
  }

  int TonesOf(std::int64_t fromNs, double hz, double ms) {
    int count = 0;
    for (const auto& [toneHz, toneMs] : TonesSince(fromNs)) count += std::abs(toneHz - hz) < 1.0 && toneMs == ms;
    return count;
  }

  int ExplosionTones(std::int64_t fromNs) {
    int count = 0;
    for (const auto& [hz, ms] : TonesSince(fromNs)) count += ms == 2.0;
    return count;
  }
};

struct ShotScenario {
  const char* name;
  std::vector<PlacedCode> before;
  int ticks;  // from the launch tick on
  bool stillInFlight;
  std::vector<PlacedCode> after;
  bool stopTone;
  bool explosion;
};

std::string NameOfScenario(const ::testing::TestParamInfo<ShotScenario>& scenario) { return scenario.param.name; }

class ShotScenarioTest : public ShotTest, public ::testing::WithParamInterface<ShotScenario> {};

// The launch tick moves the shot from (32, 23) to row 21, jumping over row
// 22, which the worm enters in the same tick; the next tick reaches row 19
// over row 20 while the worm enters row 21.
TEST_P(ShotScenarioTest, MeetsWhatLiesInItsWay) {
  const ShotScenario& s = GetParam();
  for (const PlacedCode& placed : s.before) Place(placed);
  const std::int64_t launch = backend.NowNs();
  Fire();
  for (int tick = 2; tick <= s.ticks; ++tick) Tick();

  EXPECT_EQ(game().shot.inFlight, s.stillInFlight);
  EXPECT_TRUE(game().life.lifeRunning) << "the worm survives";
  for (const PlacedCode& expected : s.after) {
    EXPECT_EQ(Cell(expected.cell.column, expected.cell.row), expected.code)
        << expected.cell.column << "," << expected.cell.row;
    if (expected.code == CellCode::Mine || expected.code == CellCode::Food) {
      EXPECT_EQ(PixelsOfCell(expected.cell), ImageOf(expected.code).pixels) << "its image stays";
    }
    if (expected.code == CellCode::Empty) {
      EXPECT_EQ(PixelsOfCell(expected.cell), std::vector<std::uint8_t>(121, 0)) << "the mine's image is gone";
    }
  }
  EXPECT_EQ(TonesOf(launch, 400, 30), s.stopTone ? 1 : 0);
  EXPECT_EQ(ExplosionTones(launch) > 0, s.explosion);
}

INSTANTIATE_TEST_SUITE_P(
    Flights, ShotScenarioTest,
    ::testing::Values(
        ShotScenario{"MineInTheCellTheWormEntersIsDestroyedFirst", {{{32, 22}, CellCode::Mine}}, 1, false,
                     {{{32, 22}, CellCode::WormBody}}, false, true},
        ShotScenario{"OfTwoMinesOnlyTheOneAheadGoes",
                     {{{32, 20}, CellCode::Mine}, {{32, 19}, CellCode::Mine}},
                     2,
                     false,
                     {{{32, 19}, CellCode::Empty}, {{32, 20}, CellCode::Mine}},
                     false,
                     true},
        ShotScenario{"AOneCellWallJumpedOverIsShotThrough", {{{32, 20}, CellCode::Wall}}, 2, true,
                     {{{32, 20}, CellCode::Wall}}, false, false},
        ShotScenario{"FoodAheadStopsTheShotAndStays", {{{32, 21}, CellCode::Food}}, 1, false,
                     {{{32, 21}, CellCode::Food}}, true, false},
        ShotScenario{"FoodJumpedOverStays", {{{32, 20}, CellCode::Food}}, 2, true, {{{32, 20}, CellCode::Food}},
                     false, false},
        ShotScenario{"AWallAheadStopsTheShot", {{{32, 19}, CellCode::Wall}}, 2, false, {{{32, 19}, CellCode::Wall}},
                     true, false}),
    NameOfScenario);

TEST_F(ShotTest, AMineDestroyedInTheLaunchTickSoundsThirtyShortTones) {
  Place({{32, 22}, CellCode::Mine});
  const std::int64_t launch = backend.NowNs();
  Fire();
  // The 30 ms launch tone, 30 tones of 2 ms, the tick's 30 ms wait.
  EXPECT_EQ(backend.NowNs() - launch, (30 + 30 * 2 + 30) * 1'000'000);
  const auto tones = TonesSince(launch);
  ASSERT_GE(tones.size(), 2u);
  EXPECT_NEAR(tones.front().first, 300, 1.0);
  EXPECT_EQ(tones.front().second, 30.0);
  EXPECT_LE(tones.size(), 31u) << "tones of 18 Hz or less are silent";
  for (std::size_t i = 1; i < tones.size(); ++i) {
    EXPECT_LT(tones[i].first, 300.5);
    EXPECT_EQ(tones[i].second, 2.0);
  }
}

TEST_F(ShotTest, FiredUpFromRowOneItEndsAtOnce) {
  while (Head().y > PixelOfCell(1)) Tick();
  ASSERT_TRUE(game().life.lifeRunning);
  const std::int64_t launch = backend.NowNs();
  Fire();
  EXPECT_FALSE(game().shot.inFlight);
  const auto tones = TonesSince(launch);
  ASSERT_GE(tones.size(), 2u);
  EXPECT_NEAR(tones[0].first, 300, 1.0);
  EXPECT_NEAR(tones[1].first, 400, 1.0) << "stopped at the edge before the worm's step";
  EXPECT_EQ(tones[1].second, 30.0);
}

// The shot shows only in columns 1..62 and rows 1..44: a move into column
// 63 or row 45 ends it with the stop tone, though the cell there is empty;
// a mine there is destroyed all the same, its test coming first.
TEST_F(ShotTest, ColumnSixtyThreeAndRowFortyFiveEndTheFlight) {
  struct Case {
    CellPosition from;
    std::int16_t dx;
    std::int16_t dy;
    CellPosition reached;
  };
  for (const Case& c : {Case{{61, 10}, 20, 0, {63, 10}}, Case{{10, 43}, 0, 20, {10, 45}}}) {
    for (const bool mine : {false, true}) {
      if (mine) Place({c.reached, CellCode::Mine});
      game().shot = {true, static_cast<std::int16_t>(PixelOfCell(c.from.column)),
                     static_cast<std::int16_t>(PixelOfCell(c.from.row)), c.dx, c.dy};
      const std::int64_t before = backend.NowNs();
      MoveShot(game());
      EXPECT_FALSE(game().shot.inFlight) << c.reached.column << "," << c.reached.row;
      EXPECT_EQ(TonesOf(before, 400, 30), mine ? 0 : 1) << c.reached.column << "," << c.reached.row;
      EXPECT_EQ(ExplosionTones(before) > 0, mine) << c.reached.column << "," << c.reached.row;
      EXPECT_EQ(Cell(c.reached.column, c.reached.row), CellCode::Empty);
    }
  }
}

TEST_F(ShotTest, TurningAfterTheLaunchKeepsItsHeading) {
  Fire();
  Tick(kKeyLeft);
  EXPECT_EQ(game().worm.direction, Direction::Left);
  EXPECT_TRUE(game().shot.inFlight);
  EXPECT_EQ(game().shot.x, 315);
  EXPECT_EQ(game().shot.y, PixelOfCell(19));
  EXPECT_EQ(PixelsOfCell({32, 19}), game().sprites.shotBonus.pixels) << "the shot shows where it flies";
}

TEST_F(ShotTest, WithNoShotsLeftTheFireKeyDoesNothing) {
  game().counters.shots = 0;
  const std::int64_t before = backend.NowNs();
  Fire();
  EXPECT_FALSE(game().shot.inFlight);
  EXPECT_EQ(game().counters.shots, 0);
  EXPECT_TRUE(TonesSince(before).empty());
}

TEST_F(ShotTest, ALaunchCountsDownTheShotsInTheStatusBar) {
  Fire();
  Fire();  // ignored: the first shot is still in flight
  EXPECT_EQ(game().counters.shots, 9);
  EXPECT_EQ(game().life.shotsText, "9");

  // The old "10" drawn over in the background colour, then "9".
  auto expected = std::make_unique<Screen>();
  SetColor(*expected, game().settings.backgroundColour);
  OutTextXY(*expected, kShotsTextX, 466, "10");
  SetColor(*expected, game().settings.foregroundColour);
  OutTextXY(*expected, kShotsTextX, 466, "9");
  EXPECT_EQ(GetImage(screen(), kShotsTextX, 466, kShotsTextX + 15, 473).pixels,
            GetImage(*expected, kShotsTextX, 466, kShotsTextX + 15, 473).pixels);
}

}  // namespace
}  // namespace tavolen::testing
