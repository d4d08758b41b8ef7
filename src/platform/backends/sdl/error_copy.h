// Keeps a copy of what is written to standard error while it lives, so that
// the error stop's line can also be shown in a message box.
#pragma once

#include <mutex>
#include <streambuf>
#include <string>

namespace tavolen {

class ErrorCopy final : public std::streambuf {
 public:
  ErrorCopy();
  ~ErrorCopy() override;
  ErrorCopy(const ErrorCopy&) = delete;
  ErrorCopy& operator=(const ErrorCopy&) = delete;

  std::string Text() const;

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
