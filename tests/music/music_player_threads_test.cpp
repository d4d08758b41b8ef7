// On the desktop the tick runs on a thread of its own; whatever it is doing
// when the game stops the music, the music stays stopped and the speaker
// closed.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "music/music_player.h"
#include "platform/backends/still_backend.h"
#include "platform/virtual_pc.h"

namespace tavolen {
namespace {

TEST(MusicPlayerThreads, StopHoldsAgainstATickOnAnotherThread) {
  StillBackend backend;
  VirtualPC pc(backend);
  MusicPlayer player;
  InstallMusicPlayer(player, pc);
  // A note on every tick, so that most ticks are reading one.
  std::string tune = "T255L64";
  while (tune.size() + 7 <= kMusicStringMax) tune += "CDEFGAB";

  std::atomic<bool> done{false};
  std::atomic<int> ticks{0};
  std::thread tickThread([&] {
    while (!done.load()) {
      MusicTick(player);
      ticks.fetch_add(1);
    }
  });
  int failedRound = -1;
  for (int round = 0; round < 500 && failedRound < 0; ++round) {
    PlayMusic(player, tune);
    const int started = ticks.load();
    while (ticks.load() < started + round % 40) std::this_thread::yield();
    StopMusic(player);
    // Two whole ticks after the stop: any tick that overlapped it is over.
    const int stopped = ticks.load();
    while (ticks.load() < stopped + 2) std::this_thread::yield();
    if (MusicPlaying(player) || (pc.speaker.Port61() & 3) != 0) failedRound = round;
  }
  done.store(true);
  tickThread.join();
  EXPECT_EQ(failedRound, -1) << "the music played on, or the speaker stayed open, after a stop";
}

}  // namespace
}  // namespace tavolen
