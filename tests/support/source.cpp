/*
 * Lets tests write invisible groups as `«...»`, which the lexer is not given. The marks are
 * swapped for parentheses of equal byte length, the result is lexed, and parentheses that stand at
 * a mark in the original text are rebuilt as groups without a delimiter. Token ranges thus stay
 * valid for the original text, and `show` turns the tokens back into marked text.
 */
#include "support/source.h"

#include <stdexcept>
#include <vector>

namespace quarvel_derive::testing {
namespace {

// Indexed by the numeric value of `Delimiter`, so both tables must keep its order.
constexpr std::string_view OPENERS[] = {"(", "{", "[", "«"};
constexpr std::string_view CLOSERS[] = {")", "}", "]", "»"};

// Both marks take two bytes, so no offset changes.
std::string with_marks_as_parentheses(std::string_view text) {
  std::string out(text);
  for (std::size_t i = 0; i < out.size(); ++i) {
    // The space fills the second byte: `«a»` becomes `( a) `, five bytes either way.
    if (text.substr(i).starts_with("«")) out.replace(i, 2, "( ");
    if (text.substr(i).starts_with("»")) out.replace(i, 2, ") ");
  }
  return out;
}

TokenStream with_invisible_groups(const Lexed& lexed, std::string_view text) {
  TokenStream out;
  std::vector<std::size_t> open_groups;
  for (std::size_t i = 0; i < lexed.tokens.size(); ++i) {
    const Token& token = lexed.tokens[i];
    if (token.kind == TokenKind::Open) {
      // Looks in the original text, because the lexed copy has a plain parenthesis here in both
      // cases.
      const bool is_marked = text.substr(lexed.ranges[token.span.handle].begin).starts_with("«");
      open_groups.push_back(out.open(is_marked ? Delimiter::None : token.delimiter, token.span));
    } else if (token.kind == TokenKind::Close) {
      // Groups close innermost first, which relies on the lexer having refused unbalanced text.
      out.close(open_groups.back(), token.span);
      open_groups.pop_back();
    } else {
      out.append(lexed.tokens, i, i + 1);
    }
  }
  return out;
}

bool is_glued(const Token& left, const Token& right) {
  if (left.kind != TokenKind::Punct || left.spacing != Spacing::Joint) return false;
  return left.punct == '\'' || (left.punct == ':' && right.is_punct(':')) ||
         ((left.punct == '-' || left.punct == '=') && right.is_punct('>'));
}

}  // namespace

Source::Source(std::string_view text) : text_(text), lexed_(lex(with_marks_as_parentheses(text))) {
  lexed_.tokens = with_invisible_groups(lexed_, text_);
}

const TokenStream& Source::tokens() const {
  if (!is_valid()) throw std::invalid_argument(std::string(lexed_.problem) + " in: " + text_);
  return lexed_.tokens;
}

std::string Source::text_at(Span start, Span end) const {
  const std::size_t begin = lexed_.ranges.at(start.handle).begin;
  std::size_t behind = lexed_.ranges.at(end.handle).end;
  // The lexer saw `) `, so a range that ends in a mark stops halfway through it. In `«a»` the
  // close covers byte 3 alone, and `behind` moves from 4 to 5. The check for 0 keeps `behind - 1`
  // from wrapping around on an empty range at the start.
  if (behind > 0 && text_.compare(behind - 1, 2, "»") == 0) ++behind;
  return text_.substr(begin, behind - begin);
}

std::string show(const TokenStream& tokens) {
  std::string out;
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    const Token& token = tokens[i];
    if (i > 0 && !is_glued(tokens[i - 1], token)) out += ' ';
    if (token.is_marker()) {
      out += (token.kind == TokenKind::Open ? OPENERS : CLOSERS)[static_cast<int>(token.delimiter)];
    } else if (token.kind == TokenKind::Punct) {
      out += token.punct;
    } else {
      out += tokens.text(token);
    }
  }
  return out;
}

std::string normalized(std::string_view text) {
  return show(Source(text).tokens());
}

}  // namespace quarvel_derive::testing
