#pragma once

// Every user compiles this library once. Types that are copied and destroyed all over it keep
// their special members out of line, so that those are compiled once and not at every use.

// NOLINTBEGIN(bugprone-macro-parentheses)
#define QUARVEL_DECLARE_SPECIAL_MEMBERS(Type) \
  Type();                                     \
  Type(const Type&);                          \
  Type(Type&&) noexcept;                      \
  Type& operator=(const Type&);               \
  Type& operator=(Type&&) noexcept;           \
  ~Type()

#define QUARVEL_DEFINE_SPECIAL_MEMBERS(Type)        \
  Type::Type() = default;                           \
  Type::Type(const Type&) = default;                \
  Type::Type(Type&&) noexcept = default;            \
  Type& Type::operator=(const Type&) = default;     \
  Type& Type::operator=(Type&&) noexcept = default; \
  Type::~Type() = default
// NOLINTEND(bugprone-macro-parentheses)
