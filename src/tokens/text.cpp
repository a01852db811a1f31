/*
 * Small helpers for building text and reading digits. `hex_value` takes both cases: `f` and `F`
 * are 15.
 */
#include "tokens/text.h"

namespace quarvel_derive {

std::string concat(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text += piece;
  return text;
}

std::string decimal(std::uint64_t number) {
  return std::to_string(number);
}

int hex_value(char c) {
  if (is_digit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace quarvel_derive
