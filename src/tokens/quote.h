#pragma once

#include <initializer_list>
#include <string_view>

#include "tokens/token_stream.h"

namespace quarvel_derive {

// The value of a template's `#name`: anything with `to_tokens`. It only refers to the value.
class Hole {
 public:
  template <class Node>
  Hole(std::string_view name, const Node& value)
      : name_(name), value_(&value), print_(print<Node>) {}

  std::string_view name() const { return name_; }
  void to_tokens(TokenStream& out) const { print_(value_, out); }

 private:
  template <class Node>
  static void print(const void* value, TokenStream& out) {
    static_cast<const Node*>(value)->to_tokens(out);
  }

  std::string_view name_;
  const void* value_;
  void (*print_)(const void*, TokenStream&);
};

using Holes = std::initializer_list<Hole>;

// The tokens of a piece of Rust, at the call site, with each `#name` replaced by the tokens of its
// value from `holes` or else from `shared`. A hole without a value is an internal fault.
// A long result is packed.
TokenStream quote(std::string_view text, Holes holes = {}, Holes shared = {});

// The same with the template's own tokens at `span`. Values, and `#private`, keep their spans.
TokenStream quote_spanned(Span span, std::string_view text, Holes holes = {});

// A list with commas, to be used as the value of a hole.
class CommaList {
 public:
  // `a, b`
  static CommaList separated() { return CommaList(false); }
  // `a, b,`
  static CommaList terminated() { return CommaList(true); }

  template <class Node>
  void add(const Node& item) {
    if (!is_terminated_ && !tokens_.empty()) tokens_.push_punct(',');
    item.to_tokens(tokens_);
    if (is_terminated_) tokens_.push_punct(',');
  }

  void to_tokens(TokenStream& out) const { out.append(tokens_); }

 private:
  explicit CommaList(bool is_terminated) : is_terminated_(is_terminated) {}

  TokenStream tokens_;
  bool is_terminated_;
};

}  // namespace quarvel_derive
