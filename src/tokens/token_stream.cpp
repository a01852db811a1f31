/*
 * Builds, joins and unpacks flat token buffers. Tokens refer to their text by offset and groups
 * link their markers by distance, so joining streams shifts the offsets but leaves the distances
 * alone. Packed streams sit in `packed_` in the order of their `Packed` tokens, and each operation
 * that moves such tokens has to keep the two in step.
 */
#include "tokens/token_stream.h"

#include <limits>

#include "tokens/fault.h"

namespace quarvel_derive {
namespace {

// Offsets and lengths have 32 bits; a larger size is a fault and does not wrap around.
std::uint32_t narrow(std::size_t size) {
  if (size > std::numeric_limits<std::uint32_t>::max()) fault("token stream too large");
  return static_cast<std::uint32_t>(size);
}

}  // namespace

QUARVEL_DEFINE_SPECIAL_MEMBERS(TokenStream);

bool TokenStream::is_ident(const Token& token, std::string_view word) const {
  return token.kind == TokenKind::Ident && text(token) == word;
}

std::size_t TokenStream::tree_end(std::size_t index) const {
  const Token& token = tokens_[index];
  // With `(a)` at 3 to 5, the `Open` has length 2, which gives 3 + 1 + 2 = 6.
  return index + 1 + (token.kind == TokenKind::Open ? token.length : 0);
}

Span TokenStream::span_ending_at(std::size_t index) const {
  const Token& token = tokens_[index];
  // Goes back to the `Open`, because only that marker has the span of the whole group.
  return token.kind == TokenKind::Close ? tokens_[index - token.length].span : token.span;
}

void TokenStream::reserve(std::size_t tokens, std::size_t text_size) {
  tokens_.reserve(tokens);
  text_.reserve(text_size);
}

void TokenStream::push_word(TokenKind kind, std::string_view text, Span span) {
  // The offset is the size of the text before the new word is added.
  tokens_.push_back(
      {.kind = kind, .span = span, .offset = narrow(text_.size()), .length = narrow(text.size())});
  text_ += text;
}

void TokenStream::push_ident(std::string_view text, Span span) {
  push_word(TokenKind::Ident, text, span);
}

void TokenStream::push_literal(std::string_view text, Span span) {
  push_word(TokenKind::Literal, text, span);
}

void TokenStream::push_punct(char punct, Span span, Spacing spacing) {
  tokens_.push_back({.kind = TokenKind::Punct, .spacing = spacing, .punct = punct, .span = span});
}

std::size_t TokenStream::open(Delimiter delimiter, Span span) {
  // The length stays 0 until `close` sets it, so the group cannot be skipped with `tree_end`
  // before then.
  tokens_.push_back({.kind = TokenKind::Open, .delimiter = delimiter, .span = span});
  return tokens_.size() - 1;
}

void TokenStream::close(std::size_t group) {
  close(group, tokens_[group].span);
}

void TokenStream::close(std::size_t group, Span closing_delimiter) {
  // Measured before the `Close` is added, whose index will be the current size. The marker copied
  // below has the same length, so each partner leads to the other.
  tokens_[group].length = narrow(tokens_.size() - group);
  Token marker = tokens_[group];
  marker.kind = TokenKind::Close;
  marker.span = closing_delimiter;
  tokens_.push_back(marker);
}

void TokenStream::append(const TokenStream& other) {
  const std::size_t first = tokens_.size();
  const std::uint32_t shift = narrow(text_.size());
  // A bare `insert` leaves no room behind a long piece, so the next token would move it all again.
  if (first + other.size() > tokens_.capacity()) tokens_.reserve(2 * first + other.size() + 32);
  tokens_.insert(tokens_.end(), other.tokens_.begin(), other.tokens_.end());
  // Shares the packed streams without copying their tokens.
  for (const auto& contents : other.packed_) packed_.push_back(contents);
  text_ += other.text_;
  // Called only for its check: the joined text must fit before offsets are shifted.
  narrow(text_.size());
  // Shifting the unused offsets of punctuation and markers too keeps this loop free of branches.
  for (std::size_t i = first; i < tokens_.size(); ++i) tokens_[i].offset += shift;
}

void TokenStream::append(const TokenStream& other, std::size_t first, std::size_t last) {
  for (std::size_t i = first; i < last; ++i) {
    Token token = other[i];
    // Groups nest, so a marker dropped here or below never lies within a group that is kept, and
    // the distances of kept groups stay right.
    if (token.kind == TokenKind::Open && i + token.length >= last) continue;
    // The partner is at `i - token.length`; adding on the other side avoids going below zero. For
    // `(a)` and the range 1 to 3, the `Close` at 2 is dropped because 2 < 1 + 2.
    if (token.kind == TokenKind::Close && i < first + token.length) continue;
    if (token.kind == TokenKind::Ident || token.kind == TokenKind::Literal) {
      push_word(token.kind, other.text(token), token.span);
    } else {
      token.offset = 0;
      tokens_.push_back(token);
    }
  }
}

TokenStream TokenStream::pack(TokenStream contents) {
  TokenStream out;
  out.tokens_.push_back({.kind = TokenKind::Packed, .span = {}});
  out.packed_.push_back(std::make_shared<const TokenStream>(std::move(contents)));
  return out;
}

TokenStream TokenStream::unpacked() const {
  // The full size is added up first, so that the buffers are allocated once.
  std::size_t tokens = 0;
  std::size_t text_size = 0;
  add_unpacked_size(tokens, text_size);
  TokenStream out;
  out.reserve(tokens, narrow(text_size));
  std::vector<std::size_t> open_groups;
  out.append_unpacked(*this, open_groups);
  return out;
}

// These two recurse only as deep as templates are nested, which the input has no say in.

void TokenStream::add_unpacked_size(std::size_t& tokens, std::size_t& text_size) const {
  // Slightly too high, as it counts the `Packed` tokens that their contents will replace.
  tokens += tokens_.size();
  text_size += text_.size();
  for (const auto& contents : packed_) contents->add_unpacked_size(tokens, text_size);
}

void TokenStream::append_unpacked(const TokenStream& other, std::vector<std::size_t>& open_groups) {
  // All of this stream's own text goes in before any nested text, so one shift holds for all of
  // its tokens.
  const std::uint32_t shift = narrow(text_.size());
  text_ += other.text_;
  auto next_packed = other.packed_.begin();
  for (const Token& token : other) {
    if (token.kind == TokenKind::Packed) {
      append_unpacked(**next_packed++, open_groups);
    } else if (token.kind == TokenKind::Close) {
      // The distance is measured anew, because unpacking moves the markers apart: around a packed
      // stream of three tokens it grows from 2 to 4.
      close(open_groups.back(), token.span);
      open_groups.pop_back();
    } else {
      if (token.kind == TokenKind::Open) open_groups.push_back(tokens_.size());
      tokens_.emplace_back(token).offset += shift;
    }
  }
}

}  // namespace quarvel_derive
