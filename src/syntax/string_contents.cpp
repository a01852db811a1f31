#include "syntax/string_contents.h"

#include "tokens/lexer.h"
#include "tokens/text.h"

namespace quarvel_derive::syntax {
namespace {

// A long `1 + 1 + ...`, a block or a macro call stays flat in our trees, so `Parser::MAX_DEPTH`
// does not see it, but the compiler would overflow its stack on it in our output. All of these
// stand in groups.
constexpr std::size_t MAX_GROUP_TOKENS = 1000;
constexpr int MAX_GROUP_DEPTH = 256;

bool has_oversized_group(const TokenStream& tokens) {
  int depth = 0;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    if (tokens[i].kind == TokenKind::Close) --depth;
    if (tokens[i].kind != TokenKind::Open) continue;
    if (++depth > MAX_GROUP_DEPTH || tokens.tree_end(i) - i > MAX_GROUP_TOKENS) return true;
  }
  return false;
}

}  // namespace

Result<TokenStream> lex_contents(const LitStr& literal) {
  const Span span = literal.token.span;
  if (!literal.suffix.empty()) return Error(span, span, unexpected_suffix(literal));
  Lexed lexed = lex(literal.value);
  if (!lexed.problem.empty()) return Error(span, span, lexed.problem);
  if (has_oversized_group(lexed.tokens)) {
    return Error(span, span, "this is nested too deeply or too long");
  }
  for (std::size_t i = 0; i < lexed.tokens.size(); ++i) lexed.tokens.set_span(i, span);
  return std::move(lexed.tokens);
}

std::string unexpected_suffix(const LitStr& literal) {
  return concat({"unexpected suffix `", literal.suffix, "` on string literal"});
}

}  // namespace quarvel_derive::syntax
