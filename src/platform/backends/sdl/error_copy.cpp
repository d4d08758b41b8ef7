/*
 * ErrorCopy puts itself in place of standard error's buffer while it lives; every character
 * written goes into text_ under a mutex, for Text to read from another thread, and then on to the
 * original buffer, so the output still appears. ShortMessage splits text at newlines, drops empty
 * lines, keeps the last kLinesShown and shortens each with ShortLine.
 */
#include "platform/backends/sdl/error_copy.h"

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <vector>

namespace tavolen {
namespace {

constexpr std::size_t kLinesShown = 3;
constexpr std::size_t kLongestLine = 160;

// UTF-8 continuation bytes have the form 10xxxxxx.
bool ContinuesACharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

std::string ShortLine(std::string_view line) {
  std::size_t length = std::min(line.size(), kLongestLine);
  while (length < line.size() && length > 0 && ContinuesACharacter(line[length])) --length;
  std::string shown;
  for (const char byte : line.substr(0, length)) {
    if (static_cast<unsigned char>(byte) < 0x20 || byte == 0x7F) {
      // Room for \xNN and its terminating null.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned char>(byte));
      shown += escaped;
    } else {
      shown += byte;
    }
  }
  if (length < line.size()) shown += "...";
  return shown;
}

}  // namespace

std::string ShortMessage(std::string_view text) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    if (end > start) lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  std::string message;
  for (std::size_t i = lines.size() > kLinesShown ? lines.size() - kLinesShown : 0; i < lines.size(); ++i) {
    if (!message.empty()) message += '\n';
    message += ShortLine(lines[i]);
  }
  return message;
}

ErrorCopy::ErrorCopy() : original_(std::cerr.rdbuf(this)) {}

ErrorCopy::~ErrorCopy() { std::cerr.rdbuf(original_); }

std::string ErrorCopy::Text() const {
  const std::lock_guard lock(mutex_);
  return text_;
}

// With no put area set, each single character arrives here; end-of-file stores nothing.
ErrorCopy::int_type ErrorCopy::overflow(int_type character) {
  if (traits_type::eq_int_type(character, traits_type::eof())) return traits_type::not_eof(character);
  {
    const std::lock_guard lock(mutex_);
    text_.push_back(traits_type::to_char_type(character));
  }
  return original_->sputc(traits_type::to_char_type(character));
}

std::streamsize ErrorCopy::xsputn(const char* text, std::streamsize count) {
  {
    const std::lock_guard lock(mutex_);
    text_.append(text, static_cast<std::size_t>(count));
  }
  return original_->sputn(text, count);
}

// Flushing passes straight to the original buffer.
int ErrorCopy::sync() { return original_->pubsync(); }

}  // namespace tavolen
