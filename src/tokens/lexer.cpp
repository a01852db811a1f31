/*
 * Turns source text into a flat token stream and a table of byte ranges in one pass over the
 * scanner's lexemes. A stack of open groups pairs the delimiters, and the first problem ends the
 * pass with an empty stream.
 */
#include "tokens/lexer.h"

#include "tokens/scanner.h"

namespace quarvel_derive {
namespace {

Lexed refused(std::string_view problem) {
  return {{}, {}, problem};
}

}  // namespace

Lexed lex(std::string_view text) {
  Lexed lexed{{}, {SourceRange{}}, {}};
  TokenStream& tokens = lexed.tokens;
  std::vector<std::size_t> open_groups;
  Scanner scanner(text, Scanner::Mode::Source);
  for (Lexeme lexeme = scanner.next(); lexeme.kind != Lexeme::End; lexeme = scanner.next()) {
    if (lexeme.kind == Lexeme::Invalid) return refused(lexeme.text);
    // The handle is the index that the next line fills. Entry 0 is the call site, so the first
    // lexeme gets 1.
    const Span span{static_cast<std::uint32_t>(lexed.ranges.size())};
    lexed.ranges.push_back({scanner.start(), scanner.position()});
    if (lexeme.kind == Lexeme::Open) {
      open_groups.push_back(tokens.open(lexeme.delimiter(), span));
    } else if (lexeme.kind != Lexeme::Close) {
      lexeme.push_to(tokens, span);
    } else if (open_groups.empty() || !tokens[open_groups.back()].opens(lexeme.delimiter())) {
      return refused("unexpected closing delimiter");
    } else {
      // Widens the opening delimiter's range to the whole group: in `(a)` it grows from 0..1 to
      // 0..3, while the closing one keeps 2..3.
      lexed.ranges[tokens[open_groups.back()].span.handle].end = scanner.position();
      tokens.close(open_groups.back(), span);
      open_groups.pop_back();
    }
  }
  if (!open_groups.empty()) return refused("unclosed delimiter");
  return lexed;
}

}  // namespace quarvel_derive
