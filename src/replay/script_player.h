// Carries out a replay script in a running game on the headless backend:
// each command at its virtual time, the file snapshots written as it goes.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "platform/dos.h"
#include "replay/replay_script.h"

namespace tavolen {

class HeadlessBackend;
struct Game;

// Thrown from inside the running game when the script has no more lines.
struct ScriptFinished : ProgramStoppedFromOutside {};

// Thrown from inside the running game when a file cannot be written.
struct ReplayFailed : ProgramStoppedFromOutside {
  std::string message;
};

class ScriptPlayer {
 public:
  // The end of a script ends the run unless endEndsRun is false (a
  // recording drives the run). Start() schedules the first command at time 0.
  ScriptPlayer(const std::vector<ReplayCommand>& script, HeadlessBackend& backend, Game& game, bool endEndsRun)
      : script_(script), backend_(backend), game_(game), endEndsRun_(endEndsRun) {}
  void Start();

 private:
  // Carries out the commands up to the next wait, and schedules the rest
  // for when that wait is over.
  void Continue();
  void CarryOut(const ReplayCommand& command);
  std::string WritePngOf(const std::string& file);
  std::string WriteWavOf(const std::string& file);
  void WriteText(const ReplayCommand& command, const std::string& text);
  static void WriteOrFail(const ReplayCommand& command, const std::string& error);
  void Set(ReplaySetting setting, int value);

  const std::vector<ReplayCommand>& script_;
  HeadlessBackend& backend_;
  Game& game_;
  bool endEndsRun_;
  std::size_t next_ = 0;
};

// Whether a script asks for the speaker's timeline (speaker or audio).
bool NeedsSpeakerTimeline(const std::vector<ReplayCommand>& script);

}  // namespace tavolen
