#pragma once

// Holders keep a setting while the attributes of one element are read, and report a setting that
// is given twice. `occurrence` is the keyword as the user wrote it. Reading a holder empties it.

#include <optional>
#include <utility>
#include <vector>

#include "internals/ctxt.h"
#include "internals/symbol.h"

namespace quarvel_derive::internals::attr {

void report_duplicate(Ctxt& cx, symbol::Symbol keyword, const TokenStream& occurrence);

// One optional value. The first one given stays.
template <class T>
class Attr {
 public:
  static Attr none(Ctxt& cx, symbol::Symbol keyword) { return Attr(cx, keyword); }

  void set(const syntax::Path& occurrence, T value) {
    if (value_) return report_duplicate(context_, keyword_, TokenStream::of(occurrence));
    occurrence.to_tokens(tokens_);
    value_.emplace(std::move(value));
  }
  void set_opt(const syntax::Path& occurrence, std::optional<T> value) {
    if (value) set(occurrence, std::move(*value));
  }
  void set_if_none(T value) {
    if (!value_) value_.emplace(std::move(value));
  }

  bool is_set() const { return value_.has_value(); }
  std::optional<T> get() { return std::move(value_); }

  struct WithTokens {
    TokenStream tokens;
    T value;
  };
  std::optional<WithTokens> get_with_tokens() {
    if (!value_) return std::nullopt;
    return WithTokens{std::move(tokens_), std::move(*value_)};
  }

 private:
  Attr(Ctxt& cx, symbol::Symbol keyword) : context_(cx), keyword_(keyword) {}

  Ctxt& context_;
  symbol::Symbol keyword_;
  TokenStream tokens_;
  std::optional<T> value_;
};

// A flag.
class BoolAttr {
 public:
  static BoolAttr none(Ctxt& cx, symbol::Symbol keyword) { return BoolAttr(cx, keyword); }

  void set_true(const syntax::Path& occurrence);
  bool get() const { return inner_.is_set(); }
  // The occurrence that set the flag, if one did.
  std::optional<TokenStream> get_tokens();

 private:
  struct Unit {};

  BoolAttr(Ctxt& cx, symbol::Symbol keyword) : inner_(Attr<Unit>::none(cx, keyword)) {}

  Attr<Unit> inner_;
};

// Any number of values. Whether a second one is a duplicate is decided on reading.
template <class T>
class VecAttr {
 public:
  static VecAttr none(Ctxt& cx, symbol::Symbol keyword) { return VecAttr(cx, keyword); }

  void insert(const syntax::Path& occurrence, T value) {
    if (values_.size() == 1) occurrence.to_tokens(duplicate_tokens_);
    values_.push_back(std::move(value));
  }

  // Several values are reported, and none of them is used.
  std::optional<T> at_most_one() {
    if (values_.size() > 1) report_duplicate(context_, keyword_, duplicate_tokens_);
    if (values_.size() != 1) return std::nullopt;
    return std::move(values_.front());
  }
  std::vector<T> get() { return std::move(values_); }

 private:
  VecAttr(Ctxt& cx, symbol::Symbol keyword) : context_(cx), keyword_(keyword) {}

  Ctxt& context_;
  symbol::Symbol keyword_;
  TokenStream duplicate_tokens_;
  std::vector<T> values_;
};

}  // namespace quarvel_derive::internals::attr
