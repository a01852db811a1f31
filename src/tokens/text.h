#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace quarvel_derive {

std::string concat(std::initializer_list<std::string_view> pieces);

std::string decimal(std::uint64_t number);

constexpr bool is_digit(char c) {
  return c >= '0' && c <= '9';
}
constexpr bool is_ascii(char c) {
  return static_cast<unsigned char>(c) < 0x80;
}

// The value of a hexadecimal digit, or -1 for any other character.
int hex_value(char c);

}  // namespace quarvel_derive
