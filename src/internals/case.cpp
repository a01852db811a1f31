#include "internals/case.h"

#include "tokens/escape.h"
#include "tokens/text.h"
#include "tokens/unicode.h"

namespace quarvel_derive::internals::case_ {
namespace {

char lowered(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
char raised(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
char dashed(char c) {
  return c == '_' ? '-' : c;
}

std::string with_each(char (*change)(char), std::string_view name) {
  std::string out;
  for (const char c : name) out += change(c);
  return out;
}

std::string with_first_lowered(std::string_view name) {
  std::string out(name);
  if (!out.empty()) out.front() = lowered(out.front());
  return out;
}

std::string snake_form(std::string_view variant) {
  std::string out;
  while (!variant.empty()) {
    const auto [code, size] = unicode::decode(variant);
    if (!out.empty() && unicode::is_uppercase(code)) out += '_';
    out += with_each(lowered, variant.substr(0, size));
    variant.remove_prefix(size);
  }
  return out;
}

std::string upper_camel_form(std::string_view field) {
  std::string out;
  bool capitalize_next = true;
  for (const char c : field) {
    if (c != '_') out += capitalize_next ? raised(c) : c;
    capitalize_next = c == '_';
  }
  return out;
}

}  // namespace

std::optional<RenameRule> RenameRule::from_str(std::string_view text) {
  for (const NamedRule& row : RENAME_RULES) {
    if (row.text == text) return row.rule;
  }
  return std::nullopt;
}

std::string RenameRule::apply_to_variant(std::string_view variant) const {
  switch (kind_) {
    case NoRule:
    case PascalCase:
      return std::string(variant);
    case Lowercase:
      return with_each(lowered, variant);
    case Uppercase:
      return with_each(raised, variant);
    case CamelCase:
      return with_first_lowered(variant);
    default:
      return apply_to_field(snake_form(variant));
  }
}

std::string RenameRule::apply_to_field(std::string_view field) const {
  switch (kind_) {
    case Uppercase:
    case ScreamingSnakeCase:
      return with_each(raised, field);
    case PascalCase:
      return upper_camel_form(field);
    case CamelCase:
      return with_first_lowered(upper_camel_form(field));
    case KebabCase:
      return with_each(dashed, field);
    case ScreamingKebabCase:
      return with_each(dashed, with_each(raised, field));
    default:
      return std::string(field);
  }
}

std::string ParseError::message() const {
  std::string rules;
  for (const NamedRule& row : RENAME_RULES) {
    rules += concat({rules.empty() ? "" : ", ", debug_quoted(row.text)});
  }
  return concat(
      {"unknown rename rule `rename_all = ", debug_quoted(unknown), "`, expected one of ", rules});
}

}  // namespace quarvel_derive::internals::case_
