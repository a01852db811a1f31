/*
 * Converts between UTF-8 bytes and code points, and answers questions about a character's
 * properties by binary search in sorted tables. Decoding takes the length from the lead byte, adds
 * six bits from each further byte and accepts the result only if encoding it would need that same
 * length. A rejected sequence yields INVALID with size 1, so a caller that advances by the size
 * resumes at the very next byte.
 */
#include "tokens/unicode.h"

#include <algorithm>

namespace quarvel_derive::unicode {
namespace {

#include "tokens/unicode_tables.inc"

// A table lists the code points at which its property switches on and off, in turn.
template <std::size_t N>
bool has_property(const char32_t (&switches)[N], char32_t code) {
  // Counts the switches at or below `code`; an odd count means on. With {0x41, 0x5B}, 0x41 gives 1
  // and 0x5B gives 2, so a range excludes its end.
  return (std::upper_bound(switches, switches + N, code) - switches) % 2 == 1;
}

std::size_t encoded_size(char32_t code) {
  if (code < 0x80) return 1;
  if (code < 0x800) return 2;
  return code < 0x10000 ? 3 : 4;
}

std::size_t size_announced_by(unsigned char lead) {
  if (lead < 0xC0 || lead >= 0xF8) return 0;
  if (lead < 0xE0) return 2;
  return lead < 0xF0 ? 3 : 4;
}

}  // namespace

Decoded decode(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text.front());
  if (lead < 0x80) return {lead, 1};
  const std::size_t size = size_announced_by(lead);
  if (size == 0 || size > text.size()) return {INVALID, 1};
  // Keeps the payload bits of the lead: for size 3 the mask is 0x7F >> 3 = 0x0F.
  char32_t code = lead & (0x7FU >> size);
  for (std::size_t i = 1; i < size; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if ((byte & 0xC0U) != 0x80) return {INVALID, 1};
    code = code << 6U | (byte & 0x3FU);
  }
  // The size check rejects overlong forms: C0 80 decodes to 0, which needs one byte, not two. The
  // other check rejects surrogates such as ED A0 80 (0xD800) and values above 0x10FFFF.
  if (encoded_size(code) != size || !is_scalar_value(code)) return {INVALID, 1};
  return {code, size};
}

void append_utf8(std::string& out, char32_t code) {
  std::size_t following = encoded_size(code) - 1;
  // Only the low byte survives the cast below: for two following bytes, 0xFF80 >> 2 = 0x3FE0,
  // which leaves 0xE0.
  const char32_t lead_bits = following == 0 ? 0 : 0xFF80U >> following;
  out += static_cast<char>(lead_bits | code >> (6 * following));
  while (following-- > 0) out += static_cast<char>(0x80U | (code >> (6 * following) & 0x3FU));
}

bool is_scalar_value(char32_t code) {
  return code < 0xD800 || (code > 0xDFFF && code < INVALID);
}
bool is_ident_start(char32_t code) {
  return has_property(IDENT_START, code);
}
bool is_ident_continue(char32_t code) {
  return has_property(IDENT_CONTINUE, code);
}
bool is_uppercase(char32_t code) {
  return has_property(UPPERCASE, code);
}
bool needs_unicode_escape(char32_t code) {
  return has_property(UNICODE_ESCAPED, code);
}

}  // namespace quarvel_derive::unicode
