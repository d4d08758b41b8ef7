// A block steps across the window every 30 ms as the worm does at the
// default speed (its tick waits 1000 - 970 ms), while the timer tick runs;
// both against the real clock. The ticks fire inside the block's waits.
#include <cstdio>
#include <vector>

#include "measure.h"
#include "platform/backends/sdl/run_desktop.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

// Matches the worm's per-tick wait at the default speed. ReportSteps subtracts it from each
// measured wait to get how late Delay returned.
constexpr int kStepMs = 30;

// Each tick's real moment, as the pacer sees it.
class TickRecorder final : public TickHandler {
 public:
  // Reserving up front keeps push_back in OnTick from reallocating until 100,000 tick times are
  // stored.
  explicit TickRecorder(const RealTimePacer& pacer) : pacer_(pacer) { times_.reserve(100'000); }
  // Stores the pacer's DueNs at the moment the tick fires, so ReportTicks can compare it directly
  // with TickTimeNs.
  void OnTick() override { times_.push_back(pacer_.DueNs()); }
  const std::vector<std::int64_t>& Times() const { return times_; }

 private:
  const RealTimePacer& pacer_;
  std::vector<std::int64_t> times_;
};

// One step's wait, from just before Delay to just after it. Both ends are read from the pacer.
struct Step {
  std::int64_t waitStartNs;
  std::int64_t waitEndNs;
};

// Each step erases the block at x - 10 in colour 0, draws it at x in colour 12, then waits
// kStepMs. x moves 10 pixels a step, from 20 to 600, then starts again at 20. The loop stops once
// the backend's clock passes the given number of seconds.
std::vector<Step> StepBlock(VirtualPC& pc, const RealTimePacer& pacer, int seconds) {
  std::vector<Step> steps;
  InitGraph(pc.screen);
  const std::int64_t endNs = pc.backend.NowNs() + std::int64_t{seconds} * 1'000'000'000;
  for (int x = 20; pc.backend.NowNs() < endNs; x = x >= 600 ? 20 : x + 10) {
    SetColor(pc.screen, 0);
    FillEllipse(pc.screen, x - 10, 240, 5, 5);
    SetColor(pc.screen, 12);
    FillEllipse(pc.screen, x, 240, 5, 5);
    // Read before Delay so that waitEndNs - waitStartNs measures the wait alone, without the
    // drawing.
    const std::int64_t start = pacer.DueNs();
    Delay(pc, kStepMs);
    steps.push_back({start, pacer.DueNs()});
  }
  return steps;
}

void ReportSteps(const std::vector<Step>& steps) {
  std::vector<double> intervals, oversleeps, work;
  // Starts at 1 because interval and work need the previous step. The first step contributes only
  // its end time.
  for (std::size_t i = 1; i < steps.size(); ++i) {
    // Ends at 100 ms and then 130.4 ms give an interval of 30.4 ms. A 30.4 ms wait gives an
    // oversleep of 0.4 ms, and the gap from one wait's end to the next wait's start is the drawing
    // work.
    intervals.push_back(double(steps[i].waitEndNs - steps[i - 1].waitEndNs) / 1e6);
    oversleeps.push_back(double(steps[i].waitEndNs - steps[i].waitStartNs) / 1e6 - kStepMs);
    work.push_back(double(steps[i].waitStartNs - steps[i - 1].waitEndNs) / 1e6);
  }
  const Summary interval = Summarise(intervals), oversleep = Summarise(oversleeps), own = Summarise(work);
  std::printf("steps: %zu of %d ms\n", intervals.size(), kStepMs);
  std::printf("  time between steps: median %.3f ms, 95%% %.3f ms, max %.3f ms\n", interval.median, interval.p95,
              interval.max);
  std::printf("  the step's own work: median %.3f ms; Delay(%d) late by median %.3f ms, max %.3f ms\n", own.median,
              kStepMs, oversleep.median, oversleep.max);
}

void ReportTicks(const std::vector<std::int64_t>& times) {
  // Fewer than two ticks leave no span to divide by, so nothing is printed.
  if (times.size() < 2) return;
  std::vector<double> lateness;
  for (std::size_t i = 0; i < times.size(); ++i) {
    // The tick at index i is matched with scheduled tick i + 1, so the first recorded tick pairs
    // with the schedule's first tick.
    lateness.push_back(double(times[i] - TickTimeNs(static_cast<std::int64_t>(i) + 1)) / 1e6);
  }
  const Summary late = Summarise(lateness);
  const double spanNs = double(times.back() - times.front());
  // Drift compares the real first-to-last span with the scheduled span for the same count. A real
  // span of 10.01 s against 10.00 s scheduled gives 0.1 %.
  const double scheduledNs = double(TickTimeNs(std::int64_t(times.size())) - TickTimeNs(1));
  std::printf("timer ticks: %zu, rate %.4f Hz (%.4f Hz due)\n", times.size(), double(times.size() - 1) / spanNs * 1e9,
              kTicksPerSecond);
  std::printf("  late against the schedule: median %.3f ms, 95%% %.3f ms, max %.3f ms; drift over the run %.4f %%\n",
              late.median, late.p95, late.max, (spanNs - scheduledNs) / scheduledNs * 100);
}

}  // namespace

int MeasureTiming(int seconds) {
  SdlBackend backend;
  VirtualPC pc(backend);
  TickRecorder ticks(backend.Pacer());
  // Installed before RunDesktop so that every tick during the run is recorded.
  pc.timer.SetTickVector(&ticks);
  std::vector<Step> steps;
  // StepBlock runs inside RunDesktop's callback. steps is captured by reference and reported only
  // after RunDesktop returns.
  const int exitCode = RunDesktop(backend, [&] {
    steps = StepBlock(pc, backend.Pacer(), seconds);
    return 0;
  });
  ReportSteps(steps);
  ReportTicks(ticks.Times());
  return exitCode;
}

}  // namespace tavolen
