#pragma once

#include <vector>

#include "syntax/type.h"

namespace quarvel_derive::syntax {

// An outer attribute. The compiler has already turned doc comments into these.
struct Attribute {
  Span pound;
  Span brackets;
  Path path;
  // Whatever follows the path: nothing, a group, or `=` and a value.
  TokenStream arguments;

  bool is_parenthesized() const;
  bool is_empty_list() const;
  void to_tokens(TokenStream& out) const;
};

using Attributes = std::vector<Attribute>;

}  // namespace quarvel_derive::syntax
