// The speaker: timer channel 2's divisor, the gate bits of port 0x61, and the
// timeline of what is heard.
#include <gtest/gtest.h>

#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

class SpeakerTest : public testing::Test {
 protected:
  // Turns the backend's events into (ns, Hz) pairs, so a whole timeline compares against a literal
  // list.
  std::vector<std::pair<std::int64_t, double>> Timeline() const {
    std::vector<std::pair<std::int64_t, double>> changes;
    for (const SpeakerEvent& event : backend.SpeakerTimeline()) changes.emplace_back(event.timeNs, event.hz);
    return changes;
  }

  // Declared before pc, which takes a reference to it, so it is built first and destroyed last.
  HeadlessBackend backend;
  VirtualPC pc{backend};
};

TEST_F(SpeakerTest, SoundSetsTheDivisorAndOpensTheGate) {
  struct Case {
    int hz;
    std::uint16_t divisor;
  };
  // 82 Hz tells 1193181 from the timer's own 1193182, which 82 divides.
  const Case cases[] = {{19, 62799}, {37, 32248}, {82, 14550}, {440, 2711}, {1000, 1193}, {20000, 59}, {1193181, 1}};
  // Each case starts silent; e.g. 440 Hz gives 1193181 / 440 = 2711.77, truncated to 2711, heard
  // as 1193182 / 2711 ≈ 440.1 Hz.
  for (const Case& c : cases) {
    NoSound(pc);
    Sound(pc, c.hz);
    EXPECT_EQ(pc.speaker.Divisor(), c.divisor) << c.hz;
    EXPECT_EQ(pc.speaker.Port61() & 3, 3) << c.hz;
    EXPECT_DOUBLE_EQ(pc.speaker.AudibleHz(), 1193182.0 / c.divisor) << c.hz;
  }
}

// 18 Hz or less leaves the speaker as it was, sounding or silent.
TEST_F(SpeakerTest, EighteenHertzOrLessDoesNothing) {
  for (const int hz : {18, 10, 1, 0, -440}) {
    // Checks both states: a low value must neither change a sounding tone nor open a closed gate.
    Sound(pc, 440);
    Sound(pc, hz);
    EXPECT_EQ(pc.speaker.Divisor(), 2711) << hz;
    EXPECT_EQ(pc.speaker.Port61() & 3, 3) << hz;
    NoSound(pc);
    Sound(pc, hz);
    EXPECT_EQ(pc.speaker.Port61() & 3, 0) << hz;
    EXPECT_EQ(pc.speaker.AudibleHz(), 0) << hz;
  }
}

TEST_F(SpeakerTest, PortWritesTouchOnlyTheirBits) {
  // All bits are set first, so each call shows what it clears: NoSound the two low bits,
  // SpeakerOff three, while SpeakerTone sets only the two low ones.
  pc.speaker.OrPort61(0xFF);
  NoSound(pc);
  EXPECT_EQ(pc.speaker.Port61(), 0xFC);
  pc.speaker.OrPort61(0xFF);
  SpeakerOff(pc);
  EXPECT_EQ(pc.speaker.Port61(), 0xF8);
  SpeakerTone(pc, 4567);
  EXPECT_EQ(pc.speaker.Port61(), 0xFB);
  EXPECT_EQ(pc.speaker.Divisor(), 4567);
}

TEST_F(SpeakerTest, HeardOnlyWithBothGateBits) {
  pc.speaker.SetDivisor(1000);
  for (const int bits : {0, 1, 2}) {
    pc.speaker.AndPort61(0xFC);
    pc.speaker.OrPort61(static_cast<std::uint8_t>(bits));
    EXPECT_EQ(pc.speaker.AudibleHz(), 0) << bits;
  }
  pc.speaker.OrPort61(3);
  EXPECT_DOUBLE_EQ(pc.speaker.AudibleHz(), 1193.182);
  // A divisor of 0 counts as 65536, about 18.2 Hz.
  pc.speaker.SetDivisor(0);
  EXPECT_DOUBLE_EQ(pc.speaker.AudibleHz(), 1193182.0 / 65536);
}

// One entry per change of what is heard, at the virtual time of the write.
TEST_F(SpeakerTest, TimelineOfChanges) {
  // The SpeakerOff while silent, the repeated Sound(1000), Sound(10) and the last NoSound change
  // nothing that is heard, so they add no entry.
  SpeakerOff(pc);
  Sound(pc, 440);
  Delay(pc, 100);
  NoSound(pc);
  Delay(pc, 50);
  Sound(pc, 1000);
  Sound(pc, 1000);
  Sound(pc, 10);
  Delay(pc, 10);
  SpeakerOff(pc);
  NoSound(pc);
  const std::vector<std::pair<std::int64_t, double>> expected = {
      {0, 1193182.0 / 2711}, {100'000'000, 0}, {150'000'000, 1193182.0 / 1193}, {160'000'000, 0}};
  EXPECT_EQ(Timeline(), expected);
}

// Loads 2000 Hz on every tick; only the first load changes what is heard, so one entry is
// expected.
class ToneOnTick final : public TickHandler {
 public:
  explicit ToneOnTick(VirtualPC& pc) : pc_(pc) {}
  void OnTick() override { SpeakerTone(pc_, 2000); }

 private:
  VirtualPC& pc_;
};

TEST_F(SpeakerTest, TickHandlerWritesAtTheTicksTime) {
  ToneOnTick handler(pc);
  pc.timer.SetTickVector(&handler);
  Delay(pc, 100);
  // Cleared before the local handler goes away while pc lives on.
  pc.timer.SetTickVector(nullptr);
  const std::vector<std::pair<std::int64_t, double>> expected = {{TickTimeNs(1), 1193182.0 / 2000}};
  EXPECT_EQ(Timeline(), expected);
}

}  // namespace
}  // namespace tavolen
