#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "syntax/error.h"
#include "tokens/token_stream.h"

namespace quarvel_derive::syntax {

// A cursor over a token stream, for the productions of grammar.h.
//
// The first error sticks: from then on the input looks exhausted, so every production soon returns
// a node of no meaning, and only the outermost caller has to ask `failed()`.
//
// Invisible groups are looked through, unless a production enters one on purpose.
class Parser {
 public:
  // How deep a tree may be. This bounds the recursion of the parser and of everything that walks,
  // prints, copies or destroys its trees.
  static constexpr int MAX_DEPTH = 400;

  // Running out of input is reported at `end_span`.
  explicit Parser(const TokenStream& tokens, Span end_span = Span::call_site());

  // A parser of the contents of a group, for the printer to find out what they are.
  static Parser probe(const TokenStream& tokens, std::size_t group);

  bool failed() const { return error_.has_value(); }
  // Whether all of the input was read without an error.
  bool succeeded() const { return !failed() && at_end(); }
  const Error& error() const { return *error_; }
  void fail(const Error& error);
  // At the next token.
  void fail(std::string_view message);
  void fail_expecting(std::string_view what);

  // Look-ahead. `ahead` counts tokens and whole groups.
  bool at_end() const { return position_ >= end_; }
  bool at_punct(std::string_view characters, std::size_t ahead = 0) const;
  bool at_keyword(std::string_view keyword, std::size_t ahead = 0) const;
  // An identifier or a keyword.
  bool at_word(std::size_t ahead = 0) const;
  // An identifier that is not reserved.
  bool at_ident(std::size_t ahead = 0) const;
  bool at_lifetime() const { return at_punct("'") && at_word(1); }
  bool at_literal() const;
  bool at_group(Delimiter delimiter, std::size_t ahead = 0) const;
  bool at_visible_group(std::size_t ahead = 0) const;
  bool at_path_sep(std::size_t ahead = 0) const;
  Span next_span() const;
  Span last_span() const { return last_span_; }

  // Consumes one token or visible group; the result is its span.
  Span skip();
  void skip_invisible_group();
  bool eat_punct(std::string_view characters);
  bool eat_keyword(std::string_view keyword);
  Span expect_punct(std::string_view characters);
  void expect_keyword(std::string_view keyword);
  Ident expect_word();
  Ident expect_ident();
  void expect_end();

  // Between `enter` and `leave` the input is the contents of a group, which must all be read.
  struct Group {
    Span span;
    std::size_t outer_end;
    Span outer_end_span;
  };
  Group enter(Delimiter delimiter);
  void leave(const Group& group);

  std::size_t position() const { return position_; }
  TokenStream tokens_since(std::size_t start) const;

  // Turns a node that was just read back into tokens, unless nobody will look at them. Printing
  // probes, so a probe that printed would take exponential time.
  template <class Node>
  void print(const Node& node, TokenStream& out) const {
    if (!failed() && !is_probe_) node.to_tokens(out);
  }

  // Accounts for one level of the tree while it lives, and fails the parse beyond `MAX_DEPTH`.
  class Level {
   public:
    explicit Level(Parser& parser);
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;
    ~Level();

    // Accounts for a new node on top of all that was read at this level, as `.b` is in `a.b`.
    void wrap();

   private:
    Parser& parser_;
    int outer_deepest_;
  };

 private:
  // The index of a visible token, or `end_`.
  std::size_t find(std::size_t ahead) const;
  const Token* peek(TokenKind kind, std::size_t ahead) const;
  void move_to(std::size_t position);

  const TokenStream& tokens_;
  std::size_t position_ = 0;
  std::size_t end_;
  Span end_span_;
  Span last_span_;
  int depth_ = 0;
  int deepest_ = 0;
  bool is_probe_ = false;
  std::optional<Error> error_;
};

}  // namespace quarvel_derive::syntax
