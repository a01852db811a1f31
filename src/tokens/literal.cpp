/*
 * Writes values out as literal source text, and reads string literals back into value and suffix.
 */
#include "tokens/literal.h"

#include <utility>

#include "tokens/escape.h"
#include "tokens/text.h"

namespace quarvel_derive {

Literal Literal::string(std::string_view value, Span span) {
  return {debug_quoted(value), span};
}

Literal Literal::byte_string(std::string_view bytes) {
  return {byte_string_quoted(bytes)};
}

Literal Literal::integer(std::uint64_t value, std::string_view suffix) {
  return {concat({decimal(value), suffix})};
}

std::optional<LitStr> LitStr::from(Literal token) {
  const std::string_view text = token.text;
  const bool is_raw = text.starts_with('r');
  if (!is_raw && !text.starts_with('"')) return std::nullopt;

  const std::size_t open = text.find('"');
  const std::size_t close = text.rfind('"');
  // A raw literal has `open - 1` hashes, which also follow the closing quote. In `r#"a"#x` the
  // quotes are at 2 and 4, so the suffix starts at 4 + 1 + 1 = 6.
  const std::size_t suffix_start = close + 1 + (is_raw ? open - 1 : 0);
  // The positions are equal if there is one quote or none, as in the text `r`, where both are
  // `npos`.
  if (open == close || suffix_start > text.size()) return std::nullopt;

  const std::string_view body = text.substr(open + 1, close - open - 1);
  std::optional<std::string> value = is_raw ? std::string(body) : unescape(body, Quoted::String);
  if (!value) return std::nullopt;
  std::string suffix(text.substr(suffix_start));
  return LitStr{std::move(token), std::move(*value), std::move(suffix)};
}

}  // namespace quarvel_derive
