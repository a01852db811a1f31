#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace quarvel_derive::internals::case_ {

// A case convention that `rename_all` applies. Only ASCII letters change their case.
class RenameRule {
 public:
  enum Kind : std::uint8_t {
    NoRule,
    Lowercase,
    Uppercase,
    PascalCase,
    CamelCase,
    SnakeCase,
    ScreamingSnakeCase,
    KebabCase,
    ScreamingKebabCase,
  };

  constexpr RenameRule(Kind kind = NoRule) : kind_(kind) {}

  // Nothing if the text names no rule; `ParseError` has the message for that.
  static std::optional<RenameRule> from_str(std::string_view text);

  // This rule, unless it is `NoRule`.
  RenameRule or_(RenameRule other) const { return kind_ == NoRule ? other : *this; }

  // Converts a name that is written in upper camel case.
  std::string apply_to_variant(std::string_view variant) const;
  // Converts a name that is written in snake case.
  std::string apply_to_field(std::string_view field) const;

 private:
  Kind kind_;
};

struct NamedRule {
  std::string_view text;
  RenameRule rule;
};

inline constexpr NamedRule RENAME_RULES[] = {
    {"lowercase", RenameRule::Lowercase},
    {"UPPERCASE", RenameRule::Uppercase},
    {"PascalCase", RenameRule::PascalCase},
    {"camelCase", RenameRule::CamelCase},
    {"snake_case", RenameRule::SnakeCase},
    {"SCREAMING_SNAKE_CASE", RenameRule::ScreamingSnakeCase},
    {"kebab-case", RenameRule::KebabCase},
    {"SCREAMING-KEBAB-CASE", RenameRule::ScreamingKebabCase},
};

struct ParseError {
  std::string_view unknown;

  std::string message() const;
};

}  // namespace quarvel_derive::internals::case_
