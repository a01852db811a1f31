#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "tokens/out_of_line.h"
#include "tokens/token.h"

namespace quarvel_derive {

// A flat sequence of tokens that owns their text.
//
// Whatever can be written as tokens has a member `void to_tokens(TokenStream& out) const`.
class TokenStream {
 public:
  QUARVEL_DECLARE_SPECIAL_MEMBERS(TokenStream);

  template <class Node>
  static TokenStream of(const Node& node) {
    TokenStream out;
    node.to_tokens(out);
    return out;
  }

  bool empty() const { return tokens_.empty(); }
  std::size_t size() const { return tokens_.size(); }
  const Token& operator[](std::size_t index) const { return tokens_[index]; }
  const Token* begin() const { return tokens_.data(); }
  const Token* end() const { return tokens_.data() + tokens_.size(); }

  // The source text of one of this stream's identifiers or literals.
  std::string_view text(const Token& token) const {
    return {text_.data() + token.offset, token.length};
  }
  bool is_ident(const Token& token, std::string_view word) const;

  // The index behind the token or the whole group that starts at `index`.
  std::size_t tree_end(std::size_t index) const;
  // The span of the token or the whole group that ends at `index`.
  Span span_ending_at(std::size_t index) const;

  void reserve(std::size_t tokens, std::size_t text_size);
  void push_ident(std::string_view text, Span span = Span::call_site());
  void push_literal(std::string_view text, Span span = Span::call_site());
  void push_punct(char punct, Span span = Span::call_site(), Spacing spacing = Spacing::Alone);

  // Starts a group. The result must be given to `close` once the contents are written.
  [[nodiscard]] std::size_t open(Delimiter delimiter, Span span = Span::call_site());
  void close(std::size_t group);
  void close(std::size_t group, Span closing_delimiter);

  template <class Node>
  void push_group(Delimiter delimiter, const Node& contents, Span span = Span::call_site()) {
    const std::size_t group = open(delimiter, span);
    contents.to_tokens(*this);
    close(group);
  }

  void append(const TokenStream& other);
  // Appends `other[first, last)`. Markers whose partner lies outside of the range are left out.
  void append(const TokenStream& other, std::size_t first, std::size_t last);

  void set_span(std::size_t index, Span span) { tokens_[index].span = span; }

  // Generated code is put into one template after another, and would be copied each time. This
  // turns it into a single token that shares it. Such a stream can be appended, but must be
  // unpacked before its tokens are read.
  static TokenStream pack(TokenStream contents);
  TokenStream unpacked() const;

  void to_tokens(TokenStream& out) const { out.append(*this); }

 private:
  void add_unpacked_size(std::size_t& tokens, std::size_t& text_size) const;
  void append_unpacked(const TokenStream& other, std::vector<std::size_t>& open_groups);
  void push_word(TokenKind kind, std::string_view text, Span span);

  std::vector<Token> tokens_;
  std::string text_;
  // What the `Packed` tokens stand for, in their order.
  std::vector<std::shared_ptr<const TokenStream>> packed_;
};

// An identifier or a keyword. The text of a raw identifier includes the `r#`.
struct Ident {
  std::string text;
  Span span = Span::call_site();

  // Without the `r#`, which does not make it another identifier.
  std::string_view name() const {
    return std::string_view(text).substr(text.starts_with("r#") ? 2 : 0);
  }
  void to_tokens(TokenStream& out) const { out.push_ident(text, span); }
};

}  // namespace quarvel_derive
