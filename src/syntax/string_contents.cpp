#include "syntax/string_contents.h"

#include "tokens/lexer.h"
#include "tokens/text.h"

namespace quarvel_derive::syntax {

Result<TokenStream> lex_contents(const LitStr& literal) {
  const Span span = literal.token.span;
  if (!literal.suffix.empty()) return Error(span, span, unexpected_suffix(literal));
  Lexed lexed = lex(literal.value);
  if (!lexed.problem.empty()) return Error(span, span, lexed.problem);
  for (std::size_t i = 0; i < lexed.tokens.size(); ++i) lexed.tokens.respan_token(i, span);
  return std::move(lexed.tokens);
}

std::string unexpected_suffix(const LitStr& literal) {
  return concat({"unexpected suffix `", literal.suffix, "` on string literal"});
}

}  // namespace quarvel_derive::syntax
