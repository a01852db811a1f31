#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quarvel_derive {

// The kinds of quoted literal, which differ in the characters and escapes that they allow.
enum class Quoted { Char, Byte, String, ByteString, CString };

// The value of the text between a literal's quotes, or nothing if the compiler would refuse it.
std::optional<std::string> unescape(std::string_view body, Quoted kind);

// Whether the compiler accepts the text between the quotes of a raw literal.
bool is_valid_raw_body(std::string_view body, Quoted kind);

// The text in double quotes, as Rust's `{:?}` shows it. This is a valid string literal as well.
std::string debug_quoted(std::string_view text);

// The bytes as the text of a byte-string literal.
std::string byte_string_quoted(std::string_view bytes);

}  // namespace quarvel_derive
