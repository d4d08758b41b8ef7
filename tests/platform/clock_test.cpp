// Virtual time: the timer tick, Delay, the idle poll and scheduled actions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backends/headless/headless_backend.h"
#include "platform/key_table.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

constexpr std::int64_t kMs = 1'000'000;

class TickRecorder final : public TickHandler {
 public:
  explicit TickRecorder(const HeadlessBackend& backend) : backend_(backend) {}
  void OnTick() override { times.push_back(backend_.NowNs()); }
  std::vector<std::int64_t> times;

 private:
  const HeadlessBackend& backend_;
};

class ClockTest : public testing::Test {
 protected:
  HeadlessBackend backend;
  VirtualPC pc{backend};
};

TEST_F(ClockTest, TenSecondsHold182Ticks) {
  TickRecorder recorder(backend);
  pc.timer.SetTickVector(&recorder);
  Delay(pc, 10'000);
  EXPECT_EQ(backend.NowNs(), 10'000 * kMs);
  EXPECT_EQ(backend.TicksFired(), 182);
  ASSERT_EQ(recorder.times.size(), 182u);
  for (std::size_t n = 0; n < recorder.times.size(); ++n) EXPECT_EQ(recorder.times[n], TickTimeNs(std::int64_t(n) + 1));
  EXPECT_EQ(recorder.times.front(), 54'925'401);
}

TEST_F(ClockTest, ShortDelaysAddUpToTheSameTicks) {
  for (int i = 0; i < 1000; ++i) Delay(pc, 10);
  EXPECT_EQ(backend.TicksFired(), 182);
  for (int i = 0; i < 10'000; ++i) Delay(pc, 1);
  EXPECT_EQ(backend.TicksFired(), 364);
}

TEST_F(ClockTest, TickTimesStayExactOverLongRuns) {
  // Tick n comes n x 65536 timer periods after the start, so an hour's run
  // does not drift as it would with a rounded 54.9 ms.
  EXPECT_EQ(TickTimeNs(65'543), 3'599'975'567'851);
  EXPECT_EQ(TickTimeNs(0), 0);
}

TEST_F(ClockTest, DelayZeroReturnsAtOnce) {
  Delay(pc, 0);
  Delay(pc, -5);
  EXPECT_EQ(backend.NowNs(), 0);
  EXPECT_EQ(backend.TicksFired(), 0);
}

// A poll that finds nothing right after another empty poll, with no Delay
// or key between them, waits for a key: with nothing scheduled, time moves
// on to the next tick.
TEST_F(ClockTest, IdlePollRule) {
  struct Step {
    const char* what;
    void (*run)(VirtualPC&);
    std::int64_t nsAfter;
  };
  const std::int64_t t1 = TickTimeNs(1), t2 = TickTimeNs(2), t3 = TickTimeNs(3), t4 = TickTimeNs(4);
  const Step steps[] = {
      {"first empty poll", [](VirtualPC& machine) { GetKeyEvent(machine); }, 0},
      {"second empty poll", [](VirtualPC& machine) { GetKeyEvent(machine); }, t1},
      {"third empty poll", [](VirtualPC& machine) { GetKeyEvent(machine); }, t2},
      {"Delay 5", [](VirtualPC& machine) { Delay(machine, 5); }, t2 + 5 * kMs},
      {"empty poll after Delay", [](VirtualPC& machine) { GetKeyEvent(machine); }, t2 + 5 * kMs},
      {"KeyPressed after an empty poll", [](VirtualPC& machine) { KeyPressed(machine); }, t3},
      {"a key found", [](VirtualPC& machine) {
         machine.keyboard.Push(kKeyEsc);
         GetKeyEvent(machine);
       }, t3},
      {"empty poll after a key", [](VirtualPC& machine) { GetKeyEvent(machine); }, t3},
      {"empty KeyPressed", [](VirtualPC& machine) { KeyPressed(machine); }, t4},
      {"Delay 0", [](VirtualPC& machine) { Delay(machine, 0); }, t4},
      {"empty poll after Delay 0", [](VirtualPC& machine) { KeyPressed(machine); }, t4},
  };
  for (const Step& step : steps) {
    step.run(pc);
    EXPECT_EQ(backend.NowNs(), step.nsAfter) << step.what;
  }
}

// Waiting for a key, time jumps to the next moment something is scheduled,
// firing the ticks on the way, so a long wait in a menu costs one poll.
TEST_F(ClockTest, AnIdlePollMovesToTheNextScheduledAction) {
  backend.At(7 * kMs, [] {});
  backend.At(10'000 * kMs, [] {});
  GetKeyEvent(pc);
  GetKeyEvent(pc);
  EXPECT_EQ(backend.NowNs(), 7 * kMs);
  GetKeyEvent(pc);
  EXPECT_EQ(backend.NowNs(), 10'000 * kMs);
  EXPECT_EQ(backend.TicksFired(), 182);
}

TEST_F(ClockTest, ScheduledActionsRunAtTheirTime) {
  std::vector<std::pair<std::string, std::int64_t>> ran;
  backend.At(30 * kMs, [&] { ran.emplace_back("second", backend.NowNs()); });
  backend.At(20 * kMs, [&] { ran.emplace_back("first", backend.NowNs()); });
  backend.At(30 * kMs, [&] { ran.emplace_back("third", backend.NowNs()); });
  Delay(pc, 25);
  EXPECT_EQ(ran.size(), 1u);
  Delay(pc, 25);
  const std::vector<std::pair<std::string, std::int64_t>> expected = {
      {"first", 20 * kMs}, {"second", 30 * kMs}, {"third", 30 * kMs}};
  EXPECT_EQ(ran, expected);
  EXPECT_EQ(backend.NowNs(), 50 * kMs);
}

TEST_F(ClockTest, AnActionComesBeforeATickOfTheSameMoment) {
  std::int64_t ticksSeen = -1;
  backend.At(TickTimeNs(1), [&] { ticksSeen = backend.TicksFired(); });
  Delay(pc, 100);
  EXPECT_EQ(ticksSeen, 0);
}

TEST_F(ClockTest, AnActionDueAlreadyRunsAtTheNextWait) {
  Delay(pc, 10);
  std::int64_t ranAt = -1;
  backend.At(5 * kMs, [&] { ranAt = backend.NowNs(); });
  Delay(pc, 0);
  EXPECT_EQ(ranAt, 10 * kMs);
}

// A program waiting for a key in a polling loop gets it at the virtual time
// it was scheduled for.
TEST_F(ClockTest, PollingLoopMeetsAScheduledKey) {
  backend.At(250 * kMs, [&] { pc.keyboard.Push(kKeyF1); });
  KeyEvent event;
  while ((event = GetKeyEvent(pc)).keyCode == 0) {
  }
  EXPECT_EQ(event.keyCode, kKeyF1);
  EXPECT_EQ(backend.NowNs(), 250 * kMs);
  EXPECT_EQ(backend.TicksFired(), 4);
}

}  // namespace
}  // namespace tavolen
