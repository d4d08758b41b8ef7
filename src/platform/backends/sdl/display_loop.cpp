/*
 * DisplayLoop's Run sleeps in SDL's event wait no longer than the next timed deadline, handles
 * every queued event, then does whatever came due: the waiting picture, the end of a title
 * message, the cursor. Handle sends each event one way: flags for the game thread's two events,
 * redraws for window changes, pause changes to the pacer and the sound, keys or pad buttons to the
 * backend. A newFrame event only sets frameWaiting_; the picture is shown once nextShow_, one
 * refresh period after the last, is reached.
 */
#include "platform/backends/sdl/display_loop.h"

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "platform/backends/sdl/gamepads.h"
#include "platform/backends/sdl/mouse_cursor.h"
#include "platform/backends/sdl/pause_switch.h"
#include "platform/backends/sdl/screenshot.h"
#include "platform/backends/sdl/sdl_keys.h"

namespace tavolen {
namespace {

using Clock = std::chrono::steady_clock;

// How long the window's title tells where a screenshot went.
constexpr auto kMessageShown = std::chrono::seconds(4);

bool IsScreenshotKey(const SDL_Event& event) {
  // Repeat 0 means a held F12 saves one picture.
  return event.type == SDL_KEYDOWN && event.key.repeat == 0 && event.key.keysym.sym == SDLK_F12;
}

bool IsFullScreenToggle(const SDL_Event& event) {
  // KMOD_ALT takes either Alt key.
  return event.type == SDL_KEYDOWN && event.key.repeat == 0 && (event.key.keysym.mod & KMOD_ALT) != 0 &&
         (event.key.keysym.sym == SDLK_RETURN || event.key.keysym.sym == SDLK_KP_ENTER);
}

class DisplayLoop {
 public:
  DisplayLoop(DesktopWindow& window, SdlBackend& backend, SdlAudio& audio, const DisplayEvents& events)
      : window_(window), backend_(backend), audio_(audio), events_(events) {}

  void Run() {
    while (!programEnded_) {
      SDL_Event event;
      if (SDL_WaitEventTimeout(&event, TimeoutMs()) != 0) {
        // The event that ended the wait is handled, then the queue is drained without waiting, so
        // a burst of events leads to one check of the timers.
        do Handle(event);
        while (SDL_PollEvent(&event) != 0);
      }
      const Clock::time_point now = Clock::now();
      if (frameWaiting_ && now >= nextShow_) ShowNewestFrame();
      if (messageUntil_ && now >= *messageUntil_) EndMessage();
      cursor_.Update(now, window_.FullScreen());
    }
  }

 private:
  // Until the next thing due: the next picture when one waits, the end of
  // the title's message, hiding the mouse cursor; for ever when nothing is.
  int TimeoutMs() const {
    std::optional<Clock::time_point> next = cursor_.HideAt();
    const auto keepEarlier = [&next](Clock::time_point moment) {
      if (!next || moment < *next) next = moment;
    };
    if (frameWaiting_) keepEarlier(nextShow_);
    if (messageUntil_) keepEarlier(*messageUntil_);
    if (!next) return -1;
    // Rounded up so the wait does not end just short of the moment and spin: 2.3 ms left waits 3;
    // a moment already past gives 0, and -1 waits for ever.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now());
    return static_cast<int>(std::max<std::chrono::milliseconds::rep>(left.count(), 0));
  }

  void Handle(const SDL_Event& event) {
    // The pause switch sees every event first, window events included, before the chain below
    // picks one branch.
    if (pause_.Follow(event)) FollowPause();
    if (event.type == events_.newFrame) {
      frameWaiting_ = true;
    } else if (event.type == events_.programEnded) {
      programEnded_ = true;
    } else if (event.type == SDL_QUIT) {
      window_.Hide();  // the game is gone for the player; the program still unwinds
      backend_.Quit();
    } else if (event.type == SDL_WINDOWEVENT) {
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED || event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        window_.Redraw();
      }
    } else if (event.type == SDL_RENDER_TARGETS_RESET) {
      window_.TargetsLost();
      window_.Redraw();
    } else if (event.type == SDL_MOUSEMOTION) {
      cursor_.Moved(Clock::now());
    } else if (IsFullScreenToggle(event)) {
      window_.ToggleFullScreen();
    } else if (IsScreenshotKey(event)) {
      TakeScreenshot();
    } else if (!IsPauseKey(event) && !pause_.Paused()) {
      TakeKeys(event);
    }
  }

  void FollowPause() {
    const bool paused = pause_.Paused();
    backend_.Pacer().SetPaused(paused);
    audio_.SetPaused(paused);
    ShowTitle();
  }

  // A key's repeats, and the text they type, only repeat a held key.
  void TakeKeys(const SDL_Event& event) {
    if (const auto button = pads_.Pressed(event)) {
      backend_.PadPressed(*button);
      return;
    }
    // Events after a key down, such as the text it types, carry that key down's repeat flag; e.g.
    // a held A's repeated key down and the text that follows both count as repeats.
    if (event.type == SDL_KEYDOWN) heldKeyRepeats_ = event.key.repeat != 0;
    const bool repeat = event.type == SDL_KEYDOWN ? event.key.repeat != 0 : heldKeyRepeats_;
    std::vector<TypedKey> keys;
    for (const KeyCode code : KeyCodesOfEvent(event)) keys.push_back({code, repeat});
    if (!keys.empty()) backend_.KeysTyped(keys);
  }

  void TakeScreenshot() {
    // Before the first picture there is nothing to save.
    if (!shown_) return;
    std::string error;
    const std::string path = SaveScreenshot(*shown_, error);
    // An empty path means the save failed, and error says why.
    message_ = path.empty() ? error : "picture saved as " + path;
    messageUntil_ = Clock::now() + kMessageShown;
    ShowTitle();
  }

  void EndMessage() {
    messageUntil_.reset();
    ShowTitle();
  }

  void ShowTitle() { window_.ShowMessage(messageUntil_ ? message_ : pause_.Paused() ? "paused" : ""); }

  void ShowNewestFrame() {
    frameWaiting_ = false;
    // frameWaiting_ is cleared even when the mailbox had nothing new.
    if (!backend_.Frames().TakeNewest(shown_)) return;
    window_.Show(*shown_);
    // E.g. at 60 Hz the next picture waits 16,666,666 ns.
    nextShow_ = Clock::now() + std::chrono::nanoseconds(1'000'000'000 / window_.RefreshRate());
  }

  DesktopWindow& window_;
  SdlBackend& backend_;
  SdlAudio& audio_;
  const DisplayEvents& events_;
  bool programEnded_ = false;
  bool frameWaiting_ = false;
  Clock::time_point nextShow_{};
  std::unique_ptr<Screen> shown_;
  std::string message_;
  std::optional<Clock::time_point> messageUntil_;
  MouseCursor cursor_;
  PauseSwitch pause_;
  Gamepads pads_;
  bool heldKeyRepeats_ = false;
};

}  // namespace

void RunDisplayLoop(DesktopWindow& window, SdlBackend& backend, SdlAudio& audio, const DisplayEvents& events) {
  DisplayLoop(window, backend, audio, events).Run();
}

}  // namespace tavolen
