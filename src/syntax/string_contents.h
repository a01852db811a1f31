#pragma once

#include "syntax/grammar.h"
#include "tokens/literal.h"

namespace quarvel_derive::syntax {

// The value of a string literal as tokens, each with the literal's span.
Result<TokenStream> lex_contents(const LitStr& literal);

// Reads all of a string literal's value as one node.
template <class Production>
auto parse_contents(const LitStr& literal, Production production)
    -> Result<decltype(production(std::declval<Parser&>()))> {
  Result<TokenStream> tokens = lex_contents(literal);
  if (!tokens) return tokens.error();
  return parse_all(Parser(*tokens, literal.token.span), production);
}

// What is wrong with a literal that has a suffix.
std::string unexpected_suffix(const LitStr& literal);

}  // namespace quarvel_derive::syntax
