/*
 * Checks ParseReplayScript on a script that uses eight command words and on a table of malformed
 * scripts, each of which must be refused with the number of the offending line and a message
 * naming the problem. Parse unwraps the command list from the returned variant and turns the error
 * alternative into a recorded test failure.
 */
#include "replay/replay_script.h"

#include <gtest/gtest.h>

namespace tavolen::testing {
namespace {

// On an error it records a failure and returns an empty vector, so the size check below then fails
// instead of the test hitting a bad variant access.
std::vector<ReplayCommand> Parse(std::string_view text) {
  ReplayScript script = ParseReplayScript(text);
  if (auto* error = std::get_if<ReplayScriptError>(&script)) {
    ADD_FAILURE() << "line " << error->line << ": " << error->message;
    return {};
  }
  return std::get<std::vector<ReplayCommand>>(script);
}

TEST(ReplayScriptTest, ReadsEveryCommand) {
  const auto commands = Parse(
      "# a comment\n"
      "\n"
      "wait 250\r\n"
      "key F1 Esc a A ! 0x2C1A Up\n"
      "type Hi there \n"
      "screenshot shot.png\n"
      "state state.json\n"
      "set musicOn 0\n"
      "speaker tones.csv\n"
      "audio tones.wav\n");
  ASSERT_EQ(commands.size(), 8u);
  EXPECT_EQ(commands[0].action, ReplayAction::Wait);
  EXPECT_EQ(commands[0].waitMs, 250);
  EXPECT_EQ(commands[0].line, 3);
  // Each blank-separated token gives one key code in order: seven tokens give seven codes, and the
  // hex token 0x2C1A is taken as the code itself.
  EXPECT_EQ(commands[1].keys, (std::vector<KeyCode>{0x3B00, 0x011B, 0x1E61, 0x1E41, 0x0221, 0x2C1A, 0x4800}));
  // The text after the command word becomes one key code per character: "Hi there " gives nine
  // codes, the trailing blank kept.
  EXPECT_EQ(commands[2].keys, (std::vector<KeyCode>{0x2348, 0x1769, 0x3920, 0x1474, 0x2368, 0x1265, 0x1372, 0x1265,
                                                    0x3920}))
      << "the rest of the line, blanks included";
  EXPECT_EQ(commands[3].action, ReplayAction::Screenshot);
  EXPECT_EQ(commands[3].file, "shot.png");
  EXPECT_EQ(commands[5].action, ReplayAction::Set);
  EXPECT_EQ(commands[5].setting, ReplaySetting::MusicOn);
  EXPECT_EQ(commands[5].value, 0);
  EXPECT_EQ(commands[7].action, ReplayAction::Audio);
}

// A wait accepted on its own is refused once the running total of waits passes the limit, and that
// error names the later line; set values must fit the signed 16-bit range, so the message quotes
// 32767.
TEST(ReplayScriptTest, RefusesAMalformedLineWithItsNumber) {
  const struct {
    const char* script;
    int line;
    const char* mentions;
  } cases[] = {
      {"wait 10\nkey F13\n", 2, "F13"},
      {"key\n", 1, "key"},
      {"wait soon\n", 1, "milliseconds"},
      {"wait -5\n", 1, "milliseconds"},
      {"wait 10000000000000\n", 1, "milliseconds"},
      {"wait 99999999999999999999\n", 1, "milliseconds"},
      {"wait 1000000000000\nwait 1\n", 2, "add up"},
      {"set score 32768\n", 1, "32767"},
      {"set lives -32769\n", 1, "32767"},
      {"set lives\n", 1, "set"},
      {"set colour 3\n", 1, "colour"},
      {"screenshot\n", 1, "file"},
      {"\n\njump 3\n", 3, "jump"},
      {"type caf\xC3\xA9\n", 1, "character"},
  };
  for (const auto& c : cases) {
    const ReplayScript script = ParseReplayScript(c.script);
    const auto* error = std::get_if<ReplayScriptError>(&script);
    ASSERT_NE(error, nullptr) << c.script;
    EXPECT_EQ(error->line, c.line) << c.script;
    // Only a substring of the message is checked, so its wording may change as long as it still
    // names the token or the limit.
    EXPECT_NE(error->message.find(c.mentions), std::string::npos) << error->message;
  }
}

}  // namespace
}  // namespace tavolen::testing
