// The best-score screen on the headless backend, over its four outcomes.
#include "scores/best_score_screen.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "menus/menu_fixture.h"
#include "platform/key_table.h"
#include "scores/score_table.h"

namespace tavolen::testing {
namespace {

namespace fs = std::filesystem;

// Both files hold ten rows, 100, 90, .., 10 named "s0".."s9" in the Best
// Scores and 50, 45, .., 5 named "w0".."w9" in the Biggest Worms, at speed 30.
ScoreTable StoredTable(char prefix, std::int16_t best, std::int16_t step) {
  ScoreTable table;
  for (int i = 0; i < kScoreListRows; ++i) {
    table.rows[static_cast<std::size_t>(i)] = {prefix + std::to_string(i),
                                               static_cast<std::int16_t>(best - step * i), 30};
  }
  return table;
}

// The stored table with row entered put in at position; the old row 9 drops.
ScoreTable WithRow(ScoreTable table, int position, const ScoreRow& entered) {
  for (int i = kScoreListRows - 1; i > position; --i) {
    table.rows[static_cast<std::size_t>(i)] = table.rows[static_cast<std::size_t>(i - 1)];
  }
  table.rows[static_cast<std::size_t>(position)] = entered;
  return table;
}

constexpr int kOut = -1;

struct OutcomeCase {
  const char* name;
  std::int16_t score;           // 75 enters the Best Scores at row 3, 5 stays out
  std::int16_t greatestLength;  // 27 enters the Biggest Worms at row 5, 3 stays out
  const char* typed;            // the line typed at the keyboard
  const char* text;             // the outcome line at (80, 400)
  bool tones;
  bool textBeforeTones;
  int scoresRow;  // the row that takes the name, or kOut
  int wormsRow;
  const char* storedName;  // the name those rows hold

  friend void PrintTo(const OutcomeCase& c, std::ostream* out) { *out << c.name; }
};

const OutcomeCase kOutcomes[] = {
    {"BothTables", 75, 27, "Zed", "All right ! You are in the top 10. What is your name :", true, true, 3, 5, "Zed"},
    {"BestScoreOnly", 75, 3, "Bartholomew Stone", "All right ! You have one of the best scores. What is your name :",
     true, false, 3, kOut, "Bartholomew Sto"},
    {"BiggestWormOnly", 5, 27, "Zed", "All right ! You have one of the biggest worms. What is your name :", true,
     true, kOut, 5, "Zed"},
    {"Neither", 5, 3, "", "Sorry, but you are not one of the best...", false, true, kOut, kOut, ""},
};

class BestScoreOutcomeTest : public MenuTest, public ::testing::WithParamInterface<OutcomeCase> {
 protected:
  BestScoreOutcomeTest() {
    std::string pattern = ::testing::TempDir() + "tavolen_scores_XXXXXX";
    EXPECT_NE(mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    game().programDirectory = pattern + "/";
  }
  ~BestScoreOutcomeTest() override { fs::remove_all(directory_); }

  std::string Read(const char* file) const {
    std::ifstream in(directory_ / file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
  }
  void Write(const char* file, const std::string& bytes) const {
    std::ofstream(directory_ / file, std::ios::binary) << bytes;
  }

 private:
  fs::path directory_;
};

// Which row of which table gets the typed name, which counters are cleared,
// which text shows and whether the rising tones come before or after it; the
// key that ends the screen stays waiting.
TEST_P(BestScoreOutcomeTest, NamesTheRowsTheResultEntered) {
  const OutcomeCase& c = GetParam();
  const ScoreTable scores = StoredTable('s', 100, 10);
  const ScoreTable worms = StoredTable('w', 50, 5);
  Write("bestscor.fil", WriteScoreTable(scores));
  Write("bestworm.fil", WriteScoreTable(worms));
  game().counters.score = c.score;
  game().counters.greatestLength = c.greatestLength;
  const std::int64_t start = backend.NowNs();
  if (c.scoresRow != kOut || c.wormsRow != kOut) {
    // Typed once the tones are over, when the name line reads them.
    std::vector<KeyCode> keys = KeyCodesOfText(c.typed);
    keys.push_back(kKeyEnter);
    TypeAtPace(keys, start + 1'100'000'000);
  }
  bool textBeforeTones = false;
  backend.At(start + 50'000'000, [&] { textBeforeTones = ShowsText(80, 400, c.text); });
  bool textAfterTones = false;
  backend.At(start + 1'500'000'000, [&] {
    textAfterTones = ShowsText(80, 400, c.text);
    game().pc.keyboard.Push(kKeyF1);
  });

  RunBestScoreScreen(game());

  EXPECT_EQ(textBeforeTones, c.textBeforeTones);
  EXPECT_TRUE(textAfterTones);
  EXPECT_EQ(TonesSince(start).size(), c.tones ? 9u : 0u) << "20 to 100 Hz; 10 Hz is not played";
  const bool named = c.scoresRow != kOut || c.wormsRow != kOut;
  EXPECT_EQ(game().counters.score, named ? 0 : c.score);
  EXPECT_EQ(game().counters.greatestLength, named ? 0 : c.greatestLength);
  const ScoreRow enteredScore{c.storedName, c.score, 70};
  const ScoreRow enteredWorm{c.storedName, c.greatestLength, 70};
  EXPECT_EQ(Read("bestscor.fil"),
            WriteScoreTable(c.scoresRow == kOut ? scores : WithRow(scores, c.scoresRow, enteredScore)));
  EXPECT_EQ(Read("bestworm.fil"),
            WriteScoreTable(c.wormsRow == kOut ? worms : WithRow(worms, c.wormsRow, enteredWorm)));
  EXPECT_EQ(game().pc.keyboard.Waiting(), 1u) << "the key that ended the screen is left for the next reader";
  EXPECT_TRUE(ScreenIsBlank());
}

INSTANTIATE_TEST_SUITE_P(Outcomes, BestScoreOutcomeTest, ::testing::ValuesIn(kOutcomes),
                         [](const ::testing::TestParamInfo<OutcomeCase>& test) { return test.param.name; });

using OtherGameTest = BestScoreOutcomeTest;

// Another game in the same directory rewrites both files (a new file renamed
// over the old, as every game does) while this one's name is typed: the
// result is ranked into the tables as they are now, and the other game's
// entries stay.
TEST_F(OtherGameTest, FinishingWhileTheNameIsTypedKeepsBothEntries) {
  const ScoreTable scores = StoredTable('s', 100, 10);
  const ScoreTable worms = StoredTable('w', 50, 5);
  Write("bestscor.fil", WriteScoreTable(scores));
  Write("bestworm.fil", WriteScoreTable(worms));
  const ScoreTable otherScores = WithRow(scores, 1, {"Ann", 95, 40});
  const ScoreTable otherWorms = WithRow(worms, 6, {"Ann", 24, 40});
  game().counters.score = 75;
  game().counters.greatestLength = 27;
  const std::int64_t start = backend.NowNs();
  backend.At(start + 1'050'000'000, [&] {
    const fs::path scoresFile = fs::path(game().programDirectory) / "bestscor.fil";
    std::ofstream(scoresFile.string() + ".new", std::ios::binary) << WriteScoreTable(otherScores);
    fs::rename(scoresFile.string() + ".new", scoresFile);
    Write("bestworm.fil", WriteScoreTable(otherWorms));
  });
  std::vector<KeyCode> keys = KeyCodesOfText("Zed");
  keys.push_back(kKeyEnter);
  TypeAtPace(keys, start + 1'100'000'000);
  backend.At(start + 1'500'000'000, [&] { game().pc.keyboard.Push(kKeyF1); });

  EXPECT_TRUE(RunBestScoreScreen(game()));

  EXPECT_EQ(Read("bestscor.fil"), WriteScoreTable(WithRow(otherScores, 4, {"Zed", 75, 70})));
  EXPECT_EQ(Read("bestworm.fil"), WriteScoreTable(WithRow(otherWorms, 5, {"Zed", 27, 70})));
}

}  // namespace
}  // namespace tavolen::testing
