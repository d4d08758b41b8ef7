/*
 * Wraps functions of the page's global Tavolen object as C++ calls. EM_JS functions run
 * synchronously. EM_ASYNC_JS functions await the script's promise, suspending the C++ call until
 * it resolves. Arrays cross as subarray views of the wasm heap. A heap view indexes elements, not
 * bytes, so byte addresses are shifted by the element size.
 */
#include "platform/backends/web/page_bridge.h"

#include <emscripten.h>

// The page's scripts keep their parts in the global object Tavolen.

EM_JS(double, PageNowMs, (), { return performance.now(); });
EM_ASYNC_JS(void, PageSleep, (double ms, int wakeOnKey), { await Tavolen.clock.sleep(ms, wakeOnKey != 0); });
EM_JS(int, PageHidden, (), { return document.hidden ? 1 : 0; });
EM_JS(int, PageKeysWaiting, (), { return Tavolen.keys.waiting() ? 1 : 0; });
// HEAPU16 counts 2-byte elements, so the byte address is shifted right by 1; room bounds the view
// the script may fill.
EM_JS(int, PageTakeKeys, (std::uint16_t* codes, int room), {
  return Tavolen.keys.take(HEAPU16.subarray(codes >> 1, (codes >> 1) + room));
});
EM_JS(int, PageFilesChanged, (), { return Tavolen.files.changed() ? 1 : 0; });
EM_ASYNC_JS(void, PageSaveFiles, (), { await Tavolen.files.persist(); });
EM_JS(void, PageShowPicture, (const std::uint8_t* rgba, int top, int bottom), {
  Tavolen.screen.show(rgba, top, bottom);
});
// HEAPF64 counts 8-byte elements, so the byte address is shifted right by 3; the view holds 2 *
// count doubles.
EM_JS(void, PagePlaySpeakerChanges, (const double* pairs, int count), {
  Tavolen.sound.play(HEAPF64.subarray(pairs >> 3, (pairs >> 3) + 2 * count));
});
EM_JS(void, PageTellEpoch, (double ms), { Tavolen.sound.setEpoch(ms); });
EM_JS(void, PageShowEnd, (int exitCode), { Tavolen.ending.show(exitCode); });

namespace tavolen::page {

double NowMs() { return PageNowMs(); }

void Sleep(double ms, bool wakeOnKey) { PageSleep(ms, wakeOnKey ? 1 : 0); }

bool Hidden() { return PageHidden() != 0; }

bool KeysWaiting() { return PageKeysWaiting() != 0; }

std::vector<KeyCode> TakeArrivedKeys() {
  constexpr int kRoom = 64;
  std::vector<KeyCode> codes(kRoom);
  // Sized for 64 codes before the call, then shrunk to the count the script returns.
  codes.resize(static_cast<std::size_t>(PageTakeKeys(codes.data(), kRoom)));
  return codes;
}

bool FilesChanged() { return PageFilesChanged() != 0; }

void SaveFiles() { PageSaveFiles(); }

void ShowPicture(const std::uint8_t* rgba, int top, int bottom) { PageShowPicture(rgba, top, bottom); }

void PlaySpeakerChanges(std::span<const SpeakerEvent> changes) {
  // Nothing is sent to the page when there are no changes.
  if (changes.empty()) return;
  std::vector<double> pairs;
  pairs.reserve(changes.size() * 2);
  // Time and frequency are interleaved as pairs of doubles. Nanosecond times stay exact up to
  // 2^53, about 104 days.
  for (const SpeakerEvent& change : changes) pairs.insert(pairs.end(), {static_cast<double>(change.timeNs), change.hz});
  PagePlaySpeakerChanges(pairs.data(), static_cast<int>(changes.size()));
}

void TellEpoch(double ms) { PageTellEpoch(ms); }

void ShowEnd(int exitCode) { PageShowEnd(exitCode); }

}  // namespace tavolen::page
