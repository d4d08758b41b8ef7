/*
 * Checks each of the three built-in tunes in kTunes against a TuneCase row: its length in
 * characters, the letters it must avoid, the octave numbers it names, the settings it opens with
 * and how many timer ticks it plays for. The text checks read the tune string directly, the
 * settings check runs it through RunMusicCommands, and the timing check plays it on a headless
 * VirtualPC with an installed MusicPlayer while virtual time steps one tick at a time.
 */
#include "music/tunes.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <string>

#include "music/music_language.h"
#include "music/music_player.h"
#include "platform/backends/headless/headless_backend.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

struct TuneCase {
  int tune;
  // Expected size of the tune's text, compared with Text().size().
  std::size_t characters;
  std::int64_t ticks;  // from the first note to the end
  int tempo;  // the opening settings
  int octave;
  int noteLength;
  int articulation;
  // Inclusive bounds for every single digit that follows an 'O' in the text.
  int lowestOctave;
  int highestOctave;
};

class BuiltInTune : public testing::TestWithParam<TuneCase> {
 protected:
  // Tune numbers start at 1, so tune 1 reads kTunes[0].
  std::string_view Text() const { return kTunes[static_cast<std::size_t>(GetParam().tune - 1)]; }
};

TEST_P(BuiltInTune, HasItsLength) { EXPECT_EQ(Text().size(), GetParam().characters); }

TEST_P(BuiltInTune, UsesNoNumberedNotesSkipsShiftsOrDefaults) {
  for (const char c : Text()) {
    // toupper makes the check catch lower-case letters as well.
    EXPECT_EQ(std::string("NX<>=").find(static_cast<char>(std::toupper(c))), std::string::npos) << c;
  }
}

TEST_P(BuiltInTune, StaysWithinItsOctaves) {
  const std::string_view text = Text();
  // Only upper-case 'O' is searched; just the one character after it is read, and atoi gives 0 for
  // a non-digit, which fails any lowest octave above 0.
  for (std::size_t at = text.find('O'); at != std::string_view::npos; at = text.find('O', at + 1)) {
    const int octave = std::atoi(std::string(text.substr(at + 1, 1)).c_str());
    EXPECT_GE(octave, GetParam().lowestOctave) << "at " << at;
    EXPECT_LE(octave, GetParam().highestOctave) << "at " << at;
  }
}

TEST_P(BuiltInTune, OpensWithItsSettings) {
  // Only the text is set, and the other ReadingState fields keep their defaults.
  ReadingState reading{.tuneText = Text()};
  ASSERT_TRUE(RunMusicCommands(reading));
  EXPECT_EQ(reading.tempo, GetParam().tempo);
  EXPECT_EQ(reading.octave, GetParam().octave);
  EXPECT_EQ(reading.noteLength, GetParam().noteLength);
  EXPECT_EQ(reading.articulation, GetParam().articulation);
}

TEST_P(BuiltInTune, PlaysForItsTime) {
  HeadlessBackend backend;
  VirtualPC pc(backend);
  MusicPlayer player;
  InstallMusicPlayer(player, pc);
  PlayMusic(player, Text());
  // The bound of twice the expected ticks stops the loop if playback never reports an end.
  while (MusicPlaying(player) && backend.TicksFired() < 2 * GetParam().ticks) {
    // Waits exactly until the next tick, so each pass fires one tick.
    backend.Wait(pc, TickTimeNs(backend.TicksFired() + 1) - backend.NowNs());
  }
  // The first note comes at tick 1; the tune is over at the tick its last
  // note runs out.
  const std::int64_t ticks = backend.TicksFired() - 1;
  const auto expected = static_cast<double>(GetParam().ticks);
  // Allows 5% either way: for tune 1, 714 ticks accepts about 678 to 750.
  EXPECT_NEAR(static_cast<double>(ticks), expected, 0.05 * expected);
}

// Fields in order: tune, characters, ticks, tempo, octave, note length, articulation, lowest and
// highest octave. For example, tune 2 is 160 characters long, lasts 312 ticks, opens at tempo 200
// in octave 3 and stays in octaves 2 to 3.
INSTANTIATE_TEST_SUITE_P(Tunes, BuiltInTune,
                         testing::Values(TuneCase{1, 255, 714, 100, 3, 8, 7, 2, 4},
                                         TuneCase{2, 160, 312, 200, 3, 4, 7, 2, 3},
                                         TuneCase{3, 123, 229, 150, 4, 8, 8, 3, 4}),
                         [](const testing::TestParamInfo<TuneCase>& test) {
                           // Names each instance after its tune, such as Tune2.
                           return "Tune" + std::to_string(test.param.tune);
                         });

}  // namespace
}  // namespace tavolen
