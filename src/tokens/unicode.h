#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace quarvel_derive::unicode {

// Stands for a byte that starts no valid UTF-8 sequence. It has none of the properties below.
inline constexpr char32_t INVALID = 0x110000;

struct Decoded {
  char32_t code;
  std::size_t size;  // In bytes; at least one.
};

// The first character of `text`, which must not be empty.
Decoded decode(std::string_view text);

void append_utf8(std::string& out, char32_t code);

bool is_scalar_value(char32_t code);
bool is_ident_start(char32_t code);
bool is_ident_continue(char32_t code);
bool is_uppercase(char32_t code);

// Whether Rust's `{:?}` writes the character of a string as `\u{...}`.
bool needs_unicode_escape(char32_t code);

}  // namespace quarvel_derive::unicode
