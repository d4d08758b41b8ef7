/*
 * Tests the music player on the headless backend. The fixture installs the player on a VirtualPC's
 * timer, PlayMusic hands it a tune, and each timer tick runs MusicTick, which reads the next step
 * and sets the speaker. Trace steps the backend one tick at a time and samples the speaker after
 * each tick, turning it into one character. The tests check the divisor table, timing tick by
 * tick, starting, restarting and stopping, the cut after 255 characters, octave 7, and how
 * installing chains to an earlier tick handler and to the program's end.
 */
#include "music/music_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/backends/headless/headless_backend.h"
#include "platform/dos.h"
#include "platform/virtual_pc.h"
#include "readable_name.h"

namespace tavolen {
namespace {

class MusicPlayerTest : public testing::Test {
 protected:
  MusicPlayerTest() { InstallMusicPlayer(player, pc); }

  // TickTimeNs turns a tick number into a backend time, so this waits for exactly the time left
  // until that tick has fired.
  void RunToTick(std::int64_t tick) { backend.Wait(pc, TickTimeNs(tick) - backend.NowNs()); }

  // What is heard after each of the next ticks: the letter of the note that
  // sounds (lower case for a sharp), "." while the speaker is closed and the
  // tune still plays, "-" once it is over.
  std::string Trace(std::size_t ticks) {
    std::string trace;
    for (std::size_t i = 0; i < ticks; ++i) {
      // Asking for one tick past the count fired so far moves the trace on by exactly one tick on
      // each pass.
      RunToTick(backend.TicksFired() + 1);
      trace += Heard();
    }
    return trace;
  }

  char Heard() const {
    // The speaker only sounds with both low bits of port 0x61 set: the timer gate and the speaker
    // data line.
    if ((pc.speaker.Port61() & 3) != 3) return MusicPlaying(player) ? '.' : '-';
    // The divisor's place in the table is the note number, so pitch % 12 picks its letter. For
    // example, note 49 gives index 1, which is "c", meaning C sharp.
    const auto pitch = std::ranges::find(player.noteDivisors, pc.speaker.Divisor()) - player.noteDivisors.begin();
    return "CcDdEFfGgAaB"[pitch % 12];
  }

  HeadlessBackend backend;
  VirtualPC pc{backend};
  MusicPlayer player;
};

TEST_F(MusicPlayerTest, NoteDivisorsRunDownFromTheTopPitch) {
  const std::pair<int, std::uint16_t> table[] = {{83, 149},  {82, 158},  {72, 282},   {57, 670},
                                                 {48, 1126}, {12, 9010}, {1, 17008}, {0, 18019}};
  for (const auto& [note, divisor] : table) EXPECT_EQ(player.noteDivisors[note], divisor) << note;
  for (int note = 0; note < kPitchCount; ++note) {
    EXPECT_EQ(player.noteDivisors[note], std::lround(149.1475 * std::exp2((83 - note) / 12.0))) << note;
  }
}

struct TimingCase {
  std::string text;
  std::string heard;
};

class MusicTiming : public MusicPlayerTest, public testing::WithParamInterface<TimingCase> {};

TEST_P(MusicTiming, TickByTick) {
  PlayMusic(player, GetParam().text);
  EXPECT_EQ(Trace(GetParam().heard.size()), GetParam().heard) << GetParam().text;
}

// The tick counts follow the reader's durations. "C#8" lasts 4368 / (120 × 8) ≈ 4.55, so 5 ticks
// with no gap. "P8" is a silent rest of the same 5 ticks. Legato "MLC" sounds for all 9 ticks.
INSTANTIATE_TEST_SUITE_P(
    MusicPlayer, MusicTiming,
    testing::Values(TimingCase{"C", "CCCCCCCC.-"},  // 8 sounding, 1 silent, over on the next
                    TimingCase{"CD", "CCCCCCCC.DDDDDDDD.-"},
                    TimingCase{"C#8D#8", "cccccddddd-"},
                    TimingCase{"T100L8CD", "CCCCCDDDDD-"},  // no gap: the next note on the tick the last ends
                    TimingCase{"T255L64CDP", "CD.-"},       // both counts 0: one tick each
                    TimingCase{"P8C", ".....CCCCCCCC.-"},
                    TimingCase{"MLC", "CCCCCCCCC-"},
                    TimingCase{"MLC L8", "CCCCCCCCCC-"},  // the settings take a tick of their own
                    TimingCase{"C L8", "CCCCCCCC..-"},
                    TimingCase{"L8", ".-"},
                    TimingCase{"", "-"}),
    [](const testing::TestParamInfo<TimingCase>& test) { return ReadableName(test.param.text); });

// PlayMusic leaves the speaker untouched. The first tick reads "C", note 48, and the speaker
// change is logged at that tick's time.
TEST_F(MusicPlayerTest, FirstNoteComesAtTheNextTick) {
  PlayMusic(player, "C");
  EXPECT_TRUE(MusicPlaying(player));
  EXPECT_EQ(pc.speaker.AudibleHz(), 0);
  RunToTick(1);
  EXPECT_EQ(pc.speaker.Divisor(), player.noteDivisors[48]);
  ASSERT_FALSE(backend.SpeakerTimeline().empty());
  EXPECT_EQ(backend.SpeakerTimeline().back().timeNs, TickTimeNs(1));
}

// The player counts as playing until a tick finds the text used up.
TEST_F(MusicPlayerTest, EmptyTextPlaysUntilTheNextTick) {
  PlayMusic(player, "");
  EXPECT_TRUE(MusicPlaying(player));
  RunToTick(1);
  EXPECT_FALSE(MusicPlaying(player));
}

TEST_F(MusicPlayerTest, StopMusicSilencesAtOnce) {
  PlayMusic(player, "C");
  EXPECT_EQ(Trace(3), "CCC");
  StopMusic(player);
  EXPECT_FALSE(MusicPlaying(player));
  EXPECT_EQ(pc.speaker.AudibleHz(), 0);
  EXPECT_EQ(Trace(12), std::string(12, '-'));
}

// The second tune drops O2, L1, ML and T32 and goes back to the starting settings. Its "C" then
// sounds for 8 ticks and rests for 1, as a lone "C" does.
TEST_F(MusicPlayerTest, PlayMusicStartsAfreshWithTheStartingSettings) {
  PlayMusic(player, "O2L1MLT32C");
  EXPECT_EQ(Trace(3), "CCC");
  PlayMusic(player, "C");
  EXPECT_EQ(pc.speaker.AudibleHz(), 0);
  EXPECT_EQ(Trace(1), "C");
  EXPECT_EQ(pc.speaker.Divisor(), player.noteDivisors[48]);
  EXPECT_EQ(Trace(9), "CCCCCCC.-");
}

// "T255L64" is 7 characters, so with the 248 rests the text is 255 long, and the "C" would be the
// 256th.
TEST_F(MusicPlayerTest, TextIsCutAfter255Characters) {
  // 248 rests of one tick each; the "C" that follows is cut off.
  PlayMusic(player, "T255L64" + std::string(248, 'P') + "C");
  EXPECT_EQ(Trace(249), std::string(248, '.') + "-");
}

// The reader numbers "O7C" as 84, but the speaker gets the divisor of note 72. "O7B" (95) likewise
// sounds as 83.
TEST_F(MusicPlayerTest, OctaveSevenSoundsAnOctaveLower) {
  PlayMusic(player, "O7C");
  RunToTick(1);
  EXPECT_EQ(pc.speaker.Divisor(), player.noteDivisors[72]);
  PlayMusic(player, "O7B");
  RunToTick(2);
  EXPECT_EQ(pc.speaker.Divisor(), player.noteDivisors[83]);
}

// At T255 L64, "C8" lasts 4368 / (255 × 8) ≈ 2.14 ticks, so its sound count is 2. The second call
// reads no new step.
TEST_F(MusicPlayerTest, TickReturnsTheStepItRead) {
  PlayMusic(player, "T255L64C8");
  const auto step = MusicTick(player);
  ASSERT_TRUE(step.has_value());
  EXPECT_EQ(step->noteNumber, 48);
  EXPECT_EQ(step->soundTicks, 2);
  EXPECT_FALSE(MusicTick(player).has_value());
}

struct CountingHandler final : TickHandler {
  void OnTick() override { ++ticks; }
  std::int64_t ticks = 0;
};

// The earlier handler is in place before installing. The player takes the vector and passes each
// tick on, so the earlier count keeps up with the ticks fired. At the program's end the earlier
// exit handler runs with the vector already given back, the music stopped and the speaker silent.
TEST(MusicPlayerInstall, ChainsToTheTickAndTheProgramEnd) {
  HeadlessBackend backend;
  VirtualPC pc(backend);
  CountingHandler earlier;
  pc.timer.SetTickVector(&earlier);
  MusicPlayer player;
  bool earlierExitRan = false;
  TickHandler* vectorAtExit = nullptr;
  pc.exitHandler = [&] {
    earlierExitRan = true;
    vectorAtExit = pc.timer.TickVector();
  };

  InstallMusicPlayer(player, pc);
  EXPECT_EQ(pc.timer.TickVector(), &player);
  PlayMusic(player, "L1C");
  Delay(pc, 1000);
  EXPECT_EQ(earlier.ticks, backend.TicksFired());
  EXPECT_GT(pc.speaker.AudibleHz(), 0);

  EXPECT_EQ(RunProgram(pc, [] {}), 0);
  EXPECT_TRUE(earlierExitRan);
  EXPECT_EQ(vectorAtExit, &earlier);
  EXPECT_FALSE(MusicPlaying(player));
  EXPECT_EQ(pc.speaker.AudibleHz(), 0);
  Delay(pc, 1000);
  EXPECT_EQ(earlier.ticks, backend.TicksFired());
}

}  // namespace
}  // namespace tavolen
