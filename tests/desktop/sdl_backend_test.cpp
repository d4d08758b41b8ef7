/*
 * Drives a real SdlBackend through a VirtualPC. Closing the window ends the program with code 0 at
 * the next wait, and keys and ticks reach the game only inside its waits. The tests also cover pad
 * buttons becoming the bound keys, changed screens being handed out as frames, and speaker changes
 * being queued with their times.
 */
#include "platform/backends/sdl/sdl_backend.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>

#include "platform/dos.h"
#include "platform/key_table.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

struct SdlBackendTest : testing::Test {
  SdlBackend backend;
  // Declared after backend, so the PC is built from the already-constructed backend.
  VirtualPC pc{backend};
};

TEST_F(SdlBackendTest, AClosedWindowEndsTheProgramThroughItsNextWaitOnce) {
  backend.Quit();
  try {
    // A very long wait: after Quit it must throw ProgramExit instead of sleeping.
    Delay(pc, 1000 * 1000);
    FAIL() << "the wait went on";
  } catch (const ProgramExit& exit) {
    EXPECT_EQ(exit.code, 0);
    EXPECT_EQ(exit.explanation, "");
  }
  // After the first ProgramExit, further waits and key reads return without throwing again.
  Delay(pc, 1000 * 1000);  // the exit chain may wait: it returns at once
  GetKeyEvent(pc);
  GetKeyEvent(pc);
}

TEST_F(SdlBackendTest, AClosedWindowWakesAnIdleGame) {
  int exitCode = -1;
  std::thread game([&] {
    // RunProgram is expected to turn the ProgramExit into exit code 0.
    exitCode = RunProgram(pc, [&] {
      for (;;) GetKeyEvent(pc);
    });
  });
  backend.Quit();
  game.join();
  EXPECT_EQ(exitCode, 0);
}

// A key typed while the game waits for one is taken at once, at the moment
// it came, not at the next tick.
TEST_F(SdlBackendTest, AKeyEndsTheIdlePollingAtOnce) {
  std::int64_t takenAtNs = -1;
  std::thread game([&] {
    while (GetKeyEvent(pc).keyCode == 0) {
    }
    takenAtNs = backend.NowNs();
  });
  // Gives the game thread time to start polling before the key arrives.
  std::this_thread::sleep_for(std::chrono::milliseconds(2));
  backend.KeysTyped({{kKeyEsc}});
  game.join();
  // Taken before the first tick's time, so the key was not held back until a tick.
  EXPECT_LT(takenAtNs, TickTimeNs(1));
}

// The game's thread sees typed keys only when it waits, and the ticks fire
// there too, each at its moment.
TEST_F(SdlBackendTest, KeysAndTicksComeOnlyInsideTheGamesWaits) {
  struct CountingHandler final : TickHandler {
    std::thread::id thread;
    int ticks = 0;
    void OnTick() override {
      thread = std::this_thread::get_id();
      ++ticks;
    }
  } handler;
  pc.timer.SetTickVector(&handler);
  backend.KeysTyped({{kKeyF1}, {kKeyEsc}});
  // Typed from outside the game's thread, the keys are not yet in the keyboard buffer.
  EXPECT_FALSE(pc.keyboard.HasKey());
  Delay(pc, 120);
  EXPECT_EQ(pc.keyboard.Waiting(), 2u);
  EXPECT_EQ(handler.ticks, 2);
  EXPECT_EQ(handler.thread, std::this_thread::get_id());
  // The backend's clock reads exactly the waited 120 ms, during which two ticks fired on this
  // thread.
  EXPECT_EQ(backend.NowNs(), 120'000'000);
}

TEST_F(SdlBackendTest, PadButtonsEnterAsTheKeysTheGameBinds) {
  // Start gives F1, but Enter while a line is being typed; Back gives Esc.
  pc.padKeys = [] { return PadKeys{0x1177, 0x1F73, 0x1E61, 0x2064, 0x1C0D}; };  // w s a d, Enter fires
  const struct {
    PadButton button;
    bool typingLine;
    KeyCode key;
  } cases[] = {
      {PadButton::Up, false, 0x1177},     {PadButton::Down, false, 0x1F73}, {PadButton::Left, false, 0x1E61},
      {PadButton::Right, false, 0x2064},  {PadButton::Fire, false, 0x1C0D}, {PadButton::Start, false, kKeyF1},
      {PadButton::Start, true, kKeyEnter}, {PadButton::Back, false, kKeyEsc},
  };
  for (const auto& c : cases) {
    pc.typingLine = c.typingLine;
    backend.PadPressed(c.button);
    // The pressed button reaches the keyboard only inside a wait, hence the 1 ms Delay before
    // Take.
    Delay(pc, 1);
    EXPECT_EQ(pc.keyboard.Take(), c.key) << static_cast<int>(c.button);
  }
}

TEST_F(SdlBackendTest, AWaitHandsTheChangedScreenToTheDisplay) {
  int told = 0;
  backend.OnNewFrame([&] { ++told; });
  InitGraph(pc.screen);
  PutPixel(pc.screen, 10, 20, 12);
  Delay(pc, 1);
  // A second wait with nothing drawn must not announce another frame, so told stays 1.
  Delay(pc, 1);
  EXPECT_EQ(told, 1);
  std::unique_ptr<Screen> shown;
  ASSERT_TRUE(backend.Frames().TakeNewest(shown));
  EXPECT_EQ(shown->At(10, 20), 12);
  EXPECT_TRUE(shown->graphicsMode);
}

TEST_F(SdlBackendTest, SendsTheSpeakersChangesWithTheirTimes) {
  Sound(pc, 1000);
  NoSound(pc);
  const auto tone = backend.SpeakerChanges().Pop();
  const auto silence = backend.SpeakerChanges().Pop();
  ASSERT_TRUE(tone && silence);
  // Sound(1000) is expected back as 1193182 / 1193 Hz, about 1000.15: the tone a whole-number
  // divisor of the 1193182 Hz timer clock gives.
  EXPECT_NEAR(tone->hz, 1193182.0 / 1193, 0.01);
  EXPECT_EQ(silence->hz, 0);
  EXPECT_LE(tone->timeNs, silence->timeNs);
}

}  // namespace
}  // namespace tavolen
