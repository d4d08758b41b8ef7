#include "platform/backends/web/page_bridge.h"

#include <emscripten.h>

// The page's scripts keep their parts in the global object Tavolen.

EM_JS(double, PageNowMs, (), { return performance.now(); });
EM_ASYNC_JS(double, PageSleepUntil, (double ms, int wakeOnKey), {
  return await Tavolen.clock.sleepUntil(ms, wakeOnKey != 0);
});
EM_JS(int, PageFilesChanged, (), { return Tavolen.files.changed() ? 1 : 0; });
EM_ASYNC_JS(void, PageSaveFiles, (), { await Tavolen.files.persist(); });
EM_JS(void, PageShowPicture, (const std::uint8_t* rgba), { Tavolen.screen.show(rgba); });
EM_JS(void, PagePlaySpeakerChanges, (const double* pairs, int count), {
  Tavolen.sound.play(HEAPF64.subarray(pairs >> 3, (pairs >> 3) + 2 * count));
});
EM_JS(void, PageTellEpoch, (double ms), { Tavolen.sound.setEpoch(ms); });
EM_JS(int, PageTakeKeys, (std::uint16_t* codes, double* times, int room), {
  return Tavolen.keys.take(HEAPU16.subarray(codes >> 1, (codes >> 1) + room),
                           HEAPF64.subarray(times >> 3, (times >> 3) + room));
});
EM_JS(void, PageShowEnd, (int exitCode), { Tavolen.ending.show(exitCode); });

namespace tavolen::page {

double NowMs() { return PageNowMs(); }

double SleepUntil(double ms, bool wakeOnKey) { return PageSleepUntil(ms, wakeOnKey ? 1 : 0); }

bool FilesChanged() { return PageFilesChanged() != 0; }

void SaveFiles() { PageSaveFiles(); }

void ShowPicture(const std::uint8_t* rgba) { PageShowPicture(rgba); }

void PlaySpeakerChanges(std::span<const SpeakerEvent> changes) {
  if (changes.empty()) return;
  std::vector<double> pairs;
  pairs.reserve(changes.size() * 2);
  for (const SpeakerEvent& change : changes) pairs.insert(pairs.end(), {static_cast<double>(change.timeNs), change.hz});
  PagePlaySpeakerChanges(pairs.data(), static_cast<int>(changes.size()));
}

void TellEpoch(double ms) { PageTellEpoch(ms); }

std::vector<ArrivedKey> TakeArrivedKeys() {
  constexpr int kRoom = 64;
  std::uint16_t codes[kRoom];
  double times[kRoom];
  const int count = PageTakeKeys(codes, times, kRoom);
  std::vector<ArrivedKey> keys;
  for (int i = 0; i < count; ++i) keys.push_back({codes[i], times[i]});
  return keys;
}

void ShowEnd(int exitCode) { PageShowEnd(exitCode); }

}  // namespace tavolen::page
