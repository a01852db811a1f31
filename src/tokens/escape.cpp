/*
 * Converts between the written form of quoted literals and their values. `unescape` takes the body
 * one character or escape at a time; `read_escape` chooses how to read an escape, and the readers
 * shorten the view they are given and append to the value. The two quoting functions go the other
 * way and try the short escapes first. Both directions share one pair of tables.
 */
#include "tokens/escape.h"

#include "tokens/text.h"
#include "tokens/unicode.h"

namespace quarvel_derive {
namespace {

constexpr std::string_view ESCAPE_LETTERS = "nrt0\\\"'";
// Matches `ESCAPE_LETTERS` index by index, so the two must change together. The length is given
// because the NUL at index 3 would otherwise end the view.
constexpr std::string_view ESCAPED_CHARACTERS{"\n\r\t\0\\\"'", 7};
constexpr std::string_view HEX_DIGITS = "0123456789abcdef";

bool holds_bytes(Quoted kind) {
  return kind == Quoted::Byte || kind == Quoted::ByteString;
}
bool holds_one(Quoted kind) {
  return kind == Quoted::Char || kind == Quoted::Byte;
}

// A backslash passes, since it is ordinary in a raw body and `unescape` handles it separately.
bool may_stand_unescaped(char32_t code, Quoted kind) {
  if (code == unicode::INVALID || code == '\r') return false;
  if (holds_one(kind) && (code == '\n' || code == '\t' || code == '\'')) return false;
  if (kind == Quoted::CString) return code != 0;
  return !holds_bytes(kind) || code < 0x80;
}

// Each reader below consumes the rest of one escape and appends its value.

bool read_hex_escape(std::string_view& rest, Quoted kind, std::string& value) {
  if (rest.size() < 2 || hex_value(rest[0]) < 0 || hex_value(rest[1]) < 0) return false;
  const int byte = hex_value(rest[0]) * 16 + hex_value(rest[1]);
  rest.remove_prefix(2);
  value += static_cast<char>(byte);
  // `\x41` gives 4 * 16 + 1 = 65, which every kind allows; `\xff` gives 255, which a char or
  // string refuses. The byte is already appended by then, but `unescape` drops the whole value on
  // failure.
  return byte < 0x80 || (kind != Quoted::Char && kind != Quoted::String);
}

bool read_unicode_escape(std::string_view& rest, std::string& value) {
  const std::size_t close = rest.find('}');
  // Once `rest[0]` is `{`, the `}` that was found lies behind it, so `rest[1]` exists. A digit
  // must come first, which refuses `{}` and `{_1}`.
  if (close == std::string_view::npos || rest[0] != '{' || hex_value(rest[1]) < 0) return false;
  char32_t code = 0;
  int digits = 0;
  for (const char c : rest.substr(1, close - 1)) {
    if (c == '_') continue;
    // Underscores are not counted. Six digits reach 0xFFFFFF at most, so `code` cannot overflow.
    if (hex_value(c) < 0 || ++digits > 6) return false;
    code = code * 16 + static_cast<char32_t>(hex_value(c));
  }
  if (!unicode::is_scalar_value(code)) return false;
  rest.remove_prefix(close + 1);
  unicode::append_utf8(value, code);
  return true;
}

void skip_line_continuation(std::string_view& rest) {
  const std::size_t blanks = rest.find_first_not_of(" \t\n\r");
  rest.remove_prefix(blanks == std::string_view::npos ? rest.size() : blanks);
}

bool read_escape(std::string_view& rest, Quoted kind, std::string& value) {
  if (rest.empty()) return false;
  const char letter = rest.front();
  rest.remove_prefix(1);
  if (letter == 'x') return read_hex_escape(rest, kind, value);
  if (letter == 'u') return !holds_bytes(kind) && read_unicode_escape(rest, value);
  // In a char or byte literal a newline goes on to the table, which lacks it, and is refused.
  if (letter == '\n' && !holds_one(kind)) {
    skip_line_continuation(rest);
    return true;
  }
  const std::size_t row = ESCAPE_LETTERS.find(letter);
  if (row == std::string_view::npos) return false;
  value += ESCAPED_CHARACTERS[row];
  return true;
}

// Appends `\n` and its like, if `code` has such an escape between double quotes.
bool append_short_escape(std::string& out, char32_t code) {
  // The range check must come before the cast: U+010A cut down to a `char` would be 0x0A and pass
  // for a newline.
  if (code >= 0x80 || code == '\'') return false;
  const std::size_t row = ESCAPED_CHARACTERS.find(static_cast<char>(code));
  if (row == std::string_view::npos) return false;
  out += '\\';
  out += ESCAPE_LETTERS[row];
  return true;
}

// Recursing first puts the highest digit in front: 27 prints `1` for 27 / 16, then `b` for 27 %
// 16.
void append_hex(std::string& out, char32_t number) {
  if (number >= 16) append_hex(out, number / 16);
  out += HEX_DIGITS[number % 16];
}

bool is_printable_ascii(char32_t code) {
  return code >= ' ' && code <= '~';
}

}  // namespace

std::optional<std::string> unescape(std::string_view body, Quoted kind) {
  std::string value;
  std::size_t characters = 0;
  for (; !body.empty(); ++characters) {
    const auto [code, size] = unicode::decode(body);
    if (!may_stand_unescaped(code, kind)) return std::nullopt;
    if (code != '\\') value += body.substr(0, size);
    body.remove_prefix(size);
    if (code == '\\' && !read_escape(body, kind, value)) return std::nullopt;
  }
  if (holds_one(kind) && characters != 1) return std::nullopt;
  if (kind == Quoted::CString && value.find('\0') != std::string::npos) return std::nullopt;
  return value;
}

bool is_valid_raw_body(std::string_view body, Quoted kind) {
  while (!body.empty()) {
    const auto [code, size] = unicode::decode(body);
    if (!may_stand_unescaped(code, kind)) return false;
    body.remove_prefix(size);
  }
  return true;
}

std::string debug_quoted(std::string_view text) {
  std::string out = "\"";
  while (!text.empty()) {
    const auto [code, size] = unicode::decode(text);
    text.remove_prefix(size);
    if (append_short_escape(out, code)) continue;
    if (is_printable_ascii(code) || !unicode::needs_unicode_escape(code)) {
      unicode::append_utf8(out, code == unicode::INVALID ? U'\uFFFD' : code);
    } else {
      out += "\\u{";
      append_hex(out, code);
      out += '}';
    }
  }
  return out += '"';
}

std::string byte_string_quoted(std::string_view bytes) {
  std::string out = "b\"";
  for (const char c : bytes) {
    // A `char` may be signed, and a negative value would give negative indexes into `HEX_DIGITS`.
    // As unsigned, 0xff gives 15 and 15, hence `\xff`.
    const auto byte = static_cast<unsigned char>(c);
    if (append_short_escape(out, byte)) continue;
    if (is_printable_ascii(byte)) {
      out += c;
    } else {
      out += {'\\', 'x', HEX_DIGITS[byte / 16], HEX_DIGITS[byte % 16]};
    }
  }
  return out += '"';
}

}  // namespace quarvel_derive
