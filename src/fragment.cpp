/*
 * Fits a fragment into an expression's place or a match arm by adding braces or a comma.
 */
#include "fragment.h"

namespace quarvel_derive::fragment {

void Expr::to_tokens(TokenStream& out) const {
  if (fragment.kind == Fragment::Expression) return out.append(fragment.tokens);
  out.push_group(Delimiter::Brace, fragment.tokens);
}

void Match::to_tokens(TokenStream& out) const {
  // A braced arm needs no comma after it.
  if (fragment.kind == Fragment::Statements)
    return out.push_group(Delimiter::Brace, fragment.tokens);
  out.append(fragment.tokens);
  out.push_punct(',');
}

}  // namespace quarvel_derive::fragment
