// Keeps a copy of what is written to standard error while it lives, so that
// the error stop's line can also be shown in a message box.
#pragma once

#include <mutex>
#include <streambuf>
#include <string>
#include <string_view>

namespace tavolen {

// The last three lines of text, each at most 160 bytes (cut between whole
// characters, "..." after the cut), control characters written as \xNN: a
// message box stays readable whatever the program wrote before it stopped.
std::string ShortMessage(std::string_view text);

class ErrorCopy final : public std::streambuf {
 public:
  ErrorCopy();
  ~ErrorCopy() override;
  ErrorCopy(const ErrorCopy&) = delete;
  ErrorCopy& operator=(const ErrorCopy&) = delete;

  std::string Text() const;
  // What a message box shows of it: the last lines, each cut short.
  std::string MessageText() const { return ShortMessage(Text()); }

 protected:
  int_type overflow(int_type character) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  int sync() override;

 private:
  std::streambuf* original_;
  mutable std::mutex mutex_;
  std::string text_;
};

}  // namespace tavolen
