#include "platform/backends/sdl/error_copy.h"

#include <iostream>

namespace tavolen {

ErrorCopy::ErrorCopy() : original_(std::cerr.rdbuf(this)) {}

ErrorCopy::~ErrorCopy() { std::cerr.rdbuf(original_); }

std::string ErrorCopy::Text() const {
  const std::lock_guard lock(mutex_);
  return text_;
}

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

int ErrorCopy::sync() { return original_->pubsync(); }

}  // namespace tavolen
