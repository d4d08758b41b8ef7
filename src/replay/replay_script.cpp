/*
 * Parses replay script text into ReplayCommands, one line at a time. Lines are split into words on
 * spaces and tabs; blank lines and lines whose first word starts with '#' are skipped. Each
 * remaining line is dispatched on its first word to a parser that returns either a command or a
 * reason. The first reason stops parsing, with its line number. A running total of waits is held
 * to kLongestReplayMs.
 */
#include "replay/replay_script.h"

#include <charconv>
#include <cstdint>
#include <string>
#include <utility>

#include "platform/key_table.h"
#include "platform/quoted_input.h"

namespace tavolen {
namespace {

// Names are matched exactly, case included, by a linear search in SettingOfName.
constexpr std::pair<std::string_view, ReplaySetting> kSettings[] = {
    {"score", ReplaySetting::Score},
    {"greatestLength", ReplaySetting::GreatestLength},
    {"lives", ReplaySetting::Lives},
    {"shots", ReplaySetting::Shots},
    {"level", ReplaySetting::Level},
    {"foodsEaten", ReplaySetting::FoodsEaten},
    {"speed", ReplaySetting::Speed},
    {"backgroundColour", ReplaySetting::BackgroundColour},
    {"foregroundColour", ReplaySetting::ForegroundColour},
    {"musicOn", ReplaySetting::MusicOn},
};

std::optional<ReplaySetting> SettingOfName(std::string_view name) {
  for (const auto& [settingName, setting] : kSettings) {
    if (name == settingName) return setting;
  }
  return std::nullopt;
}

// A script written on DOS or Windows ends its lines with CR LF.
std::string_view WithoutCarriageReturn(std::string_view text) {
  if (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return text;
}

std::vector<std::string_view> Words(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  while (start < text.size()) {
    while (start < text.size() && (text[start] == ' ' || text[start] == '\t')) ++start;
    std::size_t end = start;
    while (end < text.size() && text[end] != ' ' && text[end] != '\t') ++end;
    if (end > start) words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text, int base = 10) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  // The whole word must be a number. "12ms" is refused, and so is a value outside Number's range.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<KeyCode> KeyOfWord(std::string_view word) {
  // "0x" with exactly four hex digits is a raw code, so "0x00ff" gives 255. A single character
  // goes through the character table, and anything else through the name table.
  if (word.size() == 6 && word.starts_with("0x")) return ParseNumber<KeyCode>(word.substr(2), 16);
  if (word.size() == 1) return KeyCodeOfCharacter(word[0]);
  return KeyCodeOfName(word);
}

// A parsed command, or the reason its line is refused.
using ParsedLine = std::variant<ReplayCommand, std::string>;

ReplayCommand CommandOf(ReplayAction action) {
  ReplayCommand command;
  command.action = action;
  return command;
}

ParsedLine ParseType(std::string_view line) {
  // Skips the verb and the one character after it, then types the rest verbatim, spaces included:
  // "type hi there" types "hi there". A bare "type" gives a command with no keys.
  const std::size_t textStart = line.find("type") + 5;
  ReplayCommand command = CommandOf(ReplayAction::Keys);
  for (const char character : line.size() > textStart ? line.substr(textStart) : std::string_view{}) {
    const auto key = KeyCodeOfCharacter(character);
    if (!key) return "no key types the character " + QuotedInput(std::string_view(&character, 1));
    command.keys.push_back(*key);
  }
  return command;
}

ParsedLine ParseKeys(const std::vector<std::string_view>& words) {
  // Word 0 is the verb, so at least one key name must follow.
  if (words.size() < 2) return std::string("key needs at least one key name");
  ReplayCommand command = CommandOf(ReplayAction::Keys);
  for (std::size_t i = 1; i < words.size(); ++i) {
    const auto key = KeyOfWord(words[i]);
    if (!key) return "unknown key name " + QuotedInput(words[i]);
    command.keys.push_back(*key);
  }
  return command;
}

ParsedLine ParseWait(const std::vector<std::string_view>& words) {
  // Exactly one argument is allowed, from 0 to kLongestReplayMs inclusive.
  const auto ms = words.size() == 2 ? ParseNumber<std::int64_t>(words[1]) : std::nullopt;
  if (!ms || *ms < 0 || *ms > kLongestReplayMs) {
    return "wait needs a number of milliseconds from 0 to " + std::to_string(kLongestReplayMs);
  }
  ReplayCommand command = CommandOf(ReplayAction::Wait);
  command.waitMs = *ms;
  return command;
}

ParsedLine ParseSet(const std::vector<std::string_view>& words) {
  // The value is checked before the name, so a bad value is reported even when the name is also
  // unknown.
  const auto value = words.size() == 3 ? ParseNumber<std::int16_t>(words[2]) : std::nullopt;
  if (!value) return std::string("set needs a name and a whole number from -32768 to 32767");
  const auto setting = SettingOfName(words[1]);
  if (!setting) return "set cannot change " + QuotedInput(words[1]);
  ReplayCommand command = CommandOf(ReplayAction::Set);
  command.setting = *setting;
  command.value = *value;
  return command;
}

// The commands that write a file.
std::optional<ParsedLine> ParseFileCommand(const std::vector<std::string_view>& words) {
  constexpr std::pair<std::string_view, ReplayAction> kFileCommands[] = {
      {"screenshot", ReplayAction::Screenshot},
      {"state", ReplayAction::State},
      {"speaker", ReplayAction::Speaker},
      {"audio", ReplayAction::Audio},
  };
  for (const auto& [name, action] : kFileCommands) {
    if (words[0] != name) continue;
    // A file name cannot contain spaces, since it must be the single word after the verb.
    if (words.size() != 2) return std::string(name) + " needs one file name";
    ReplayCommand command = CommandOf(action);
    command.file = words[1];
    return command;
  }
  return std::nullopt;
}

ParsedLine ParseLine(std::string_view line, const std::vector<std::string_view>& words) {
  const std::string_view verb = words[0];
  if (verb == "type") return ParseType(line);
  if (verb == "key") return ParseKeys(words);
  if (verb == "wait") return ParseWait(words);
  if (verb == "set") return ParseSet(words);
  if (auto parsed = ParseFileCommand(words)) return *parsed;
  return "unknown command " + QuotedInput(verb);
}

}  // namespace

ReplayScript ParseReplayScript(std::string_view text) {
  std::vector<ReplayCommand> commands;
  std::int64_t totalWaitMs = 0;
  int lineNumber = 0;
  while (!text.empty()) {
    // With no newline left, find gives npos and substr takes the rest of the text as the last
    // line.
    const std::size_t end = text.find('\n');
    const std::string_view line = WithoutCarriageReturn(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    ++lineNumber;
    const auto words = Words(line);
    // '#' marks a comment only as the first word; elsewhere it is ordinary text.
    if (words.empty() || words[0].starts_with('#')) continue;
    auto parsed = ParseLine(line, words);
    if (auto* reason = std::get_if<std::string>(&parsed)) return ReplayScriptError{lineNumber, *reason};
    auto& command = std::get<ReplayCommand>(parsed);
    // The total is checked after each command, so the error names the line whose wait pushes the
    // sum past the limit.
    totalWaitMs += command.waitMs;
    if (totalWaitMs > kLongestReplayMs) {
      return ReplayScriptError{lineNumber, "the waits add up to more than " + std::to_string(kLongestReplayMs) + " ms"};
    }
    // Keeps the script's line number, blank and comment lines counted, with the command.
    command.line = lineNumber;
    commands.push_back(std::move(command));
  }
  return commands;
}

}  // namespace tavolen
