#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tokens/token_stream.h"

namespace quarvel_derive::syntax {

// Mistakes in the user's input: one or more messages, in the order in which they are reported.
class Error {
 public:
  struct Message {
    Span start;
    Span end;
    std::string text;
  };

  Error(Span start, Span end, std::string_view text);
  // From the first token to the last; at the call site if there are none.
  static Error spanned(const TokenStream& tokens, std::string_view text);

  void combine(const Error& later);

  const std::vector<Message>& messages() const { return messages_; }
  // The text of the first message.
  const std::string& text() const { return messages_.front().text; }

  // One `::core::compile_error!` for each message.
  TokenStream to_compile_error() const;

 private:
  std::vector<Message> messages_;
};

// A value, or the error that stands in its place.
template <class T>
class [[nodiscard]] Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Error error) : error_(std::move(error)) {}

  explicit operator bool() const { return value_.has_value(); }
  T& operator*() { return *value_; }
  T* operator->() { return &*value_; }
  const Error& error() const { return *error_; }

 private:
  std::optional<T> value_;
  std::optional<Error> error_;
};

}  // namespace quarvel_derive::syntax
