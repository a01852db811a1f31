/*
 * Classifies what follows an attribute's path and prints the attribute back as `#[...]`.
 */
#include "syntax/attribute.h"

namespace quarvel_derive::syntax {

bool Attribute::is_parenthesized() const {
  return !arguments.empty() && arguments[0].opens(Delimiter::Parenthesis);
}

bool Attribute::is_empty_list() const {
  // Two tokens starting with an opening one are a bare pair, whatever the delimiter.
  return arguments.size() == 2 && arguments[0].kind == TokenKind::Open;
}

void Attribute::to_tokens(TokenStream& out) const {
  out.push_punct('#', pound);
  const std::size_t group = out.open(Delimiter::Bracket, brackets);
  path.to_tokens(out);
  out.append(arguments);
  out.close(group);
}

}  // namespace quarvel_derive::syntax
