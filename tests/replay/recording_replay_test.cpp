// Recordings of whole runs on the headless backend: a recorded run replays
// exactly, from the recording alone, and a changed recording is refused at
// the point where the run parts from it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <variant>

#include "platform/dos.h"
#include "recording/recording.h"
#include "replay/recording_replay.h"
#include "replay/replay_runner.h"

namespace tavolen::testing {
namespace {

namespace fs = std::filesystem;

// One game of five lives, each steered into a wall, the name typed into
// both tables, and the program ended from the main menu.
constexpr const char* kGameScript =
    "wait 1500\n"
    "key F1\n"
    "wait 300\n"
    "key Space\n"
    "wait 700\n"
    "key Up\n"
    "wait 2500\n"
    "key Space\n"
    "wait 400\n"
    "key Left\n"
    "wait 2500\n"
    "key Space\n"
    "wait 3000\n"
    "key Space\n"
    "wait 3000\n"
    "key Space\n"
    "wait 3000\n"
    "type Ada\n"
    "key Enter\n"
    "wait 1200\n"
    "key Space\n"
    "wait 700\n"
    "key Esc\n"
    "wait 100\n";

class RecordingReplayTest : public ::testing::Test {
 protected:
  RecordingReplayTest() {
    // Named with the process id, emptied, and given copies of the shipped game files.
    directory_ = fs::temp_directory_path() / ("tavolen-recording-" + std::to_string(getpid()));
    fs::remove_all(directory_);
    fs::create_directories(directory_);
    const fs::path data = fs::path(TAVOLEN_SOURCE_DIR) / "data";
    for (const char* file : {"muros.fil", "bestscor.fil", "bestworm.fil"}) fs::copy_file(data / file, directory_ / file);
  }
  ~RecordingReplayTest() override { fs::remove_all(directory_); }

  // Runs the script in the game directory, recorded; returns the recording.
  Recording Record(const std::string& script, int expectedExitCode = 0) {
    const auto parsed = ParseReplayScript(script);
    std::ostringstream out, err;
    const std::string path = (directory_ / "run.rec").string();
    EXPECT_EQ(RunReplay(std::get<std::vector<ReplayCommand>>(parsed), {directory_.string() + "/", 7, path}, out, err),
              expectedExitCode)
        << err.str();
    std::string text;
    EXPECT_EQ(ReadWholeFile(path, text), 0);
    recordingText_ = text;
    const RecordingReading reading = ReadRecording(text);
    EXPECT_TRUE(std::holds_alternative<Recording>(reading)) << text;
    return std::get<Recording>(reading);
  }

  int Replay(const Recording& recording, const std::string& snapshots = "") {
    // Both streams are cleared so each call's output stands alone.
    out_.str("");
    err_.str("");
    const auto parsed = ParseReplayScript(snapshots);
    return ReplayRecording(recording, std::get<std::vector<ReplayCommand>>(parsed), "", out_, err_);
  }

  fs::path directory_;
  std::string recordingText_;
  std::ostringstream out_, err_;
};

TEST_F(RecordingReplayTest, ARecordedGameReplaysExactlyFromTheRecordingAlone) {
  // The recording is made once from the script and then replayed without it.
  const Recording recording = Record(kGameScript);
  // The whole game's recording stays under 4 KiB.
  EXPECT_LT(recordingText_.size(), 4096u) << recordingText_;
  const std::string scoresAfter = [&] {
    std::string text;
    ReadWholeFile((directory_ / "bestworm.fil").string(), text);
    return text;
  }();
  ASSERT_NE(scoresAfter.find("Ada"), std::string::npos) << "the game entered the tables";
  // The score files are back to the shipped ones; the replay reads the recorded ones anyway.
  fs::remove(directory_ / "bestworm.fil");
  EXPECT_EQ(Replay(recording), 0) << err_.str();
  EXPECT_NE(out_.str().find("matched: program ended with exit code 0"), std::string::npos) << out_.str();
  // The final state in the output reports level 1 and no lives left.
  EXPECT_NE(out_.str().find("\nlevel 1\nlives 0\n"), std::string::npos) << out_.str();
  EXPECT_FALSE(fs::exists(directory_ / "bestworm.fil")) << "nothing written to the player's directory";
}

TEST_F(RecordingReplayTest, SnapshotsBesideARecordingShowTheRecordedRun) {
  const fs::path live = directory_ / "live.png";
  const fs::path replayed = directory_ / "replayed.png";
  // The live screenshot is taken at 2000 + 300 + 900 = 3200 ms, so the replay's snapshot at 3200
  // ms must give the same PNG bytes.
  Record(std::string("wait 2000\nkey F1\nwait 300\nkey Space\nwait 900\nscreenshot ") + live.string() + "\nwait 10\n");
  const RecordingReading reading = ReadRecording(recordingText_);
  EXPECT_EQ(Replay(std::get<Recording>(reading), "wait 3200\nscreenshot " + replayed.string() + "\n"), 0)
      << err_.str();
  std::string seen, expected;
  ReadWholeFile(live.string(), expected);
  ReadWholeFile(replayed.string(), seen);
  EXPECT_FALSE(expected.empty());
  EXPECT_EQ(seen, expected);
}

// Each change makes the run part from the recording somewhere.
TEST_F(RecordingReplayTest, AChangedRecordingIsRefusedWhereTheRunPartsFromIt) {
  const Recording recording = Record(kGameScript);
  // Returns the first key entry of the delay kind inside the copy being changed; a recording
  // without one throws.
  const auto firstKeys = [](Recording& changed) -> KeyEntry& {
    for (RecordingEvent& event : changed.events) {
      if (auto* keys = std::get_if<KeyEntry>(&event); keys != nullptr && keys->wait == WaitKind::Delay) return *keys;
    }
    throw std::logic_error("no keys at a delay");
  };
  // Each change alters one thing: a key, the delay a key comes after, the lowest seed bit, every
  // game score by 1, or the end time by 1 ns.
  const struct {
    const char* what;
    void (*change)(Recording&, KeyEntry&);
  } kChanges[] = {
      {"another key", [](Recording&, KeyEntry& keys) { keys.keys[0] = 0x5000; }},
      {"a key later", [](Recording&, KeyEntry& keys) { ++keys.delaysEnded; }},
      {"another seed",
       [](Recording& changed, KeyEntry&) { std::get<SeedEntry>(changed.events[0]).seed ^= 1; }},
      {"another score", [](Recording& changed, KeyEntry&) {
         for (RecordingEvent& event : changed.events) {
           if (auto* game = std::get_if<GameEntry>(&event)) game->score += 1;
         }
       }},
      {"a later end", [](Recording& changed, KeyEntry&) { changed.end.timeNs += 1; }},
  };
  for (const auto& change : kChanges) {
    // Each change starts from an unchanged copy, so only one thing differs per run; the replay
    // must exit with kRecordingDiverged and name the tick.
    Recording changed = recording;
    change.change(changed, firstKeys(changed));
    EXPECT_EQ(Replay(changed), kRecordingDiverged) << change.what;
    EXPECT_NE(err_.str().find("diverged from the recording at tick "), std::string::npos) << err_.str();
  }
}

}  // namespace
}  // namespace tavolen::testing
