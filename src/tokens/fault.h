#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace quarvel_derive {

// A bug in this library, as opposed to a mistake in the user's input. It is caught at the C ABI
// and reaches the user as a panic with the same text.
class InternalFault : public std::exception {
 public:
  explicit InternalFault(std::string_view text) : text_(text) {}
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  std::string text_;
};

[[noreturn]] void fault(std::string_view text);

// Marks a case that an earlier check excludes.
[[noreturn]] void unreachable(std::string_view reason = {});

// The reason given where the model's checks exclude a case.
inline constexpr std::string_view CHECKED_IN_INTERNALS = "checked in quarvel_derive_internals";

}  // namespace quarvel_derive
