#pragma once

#include <optional>

#include "syntax/attribute.h"
#include "syntax/generics.h"
#include "syntax/type.h"

namespace quarvel_derive::syntax {

// Stable Rust cannot join spans, so the span of a field or a variant is that of its first token
// after the attributes.

struct Field {
  Span span;
  Attributes attrs;
  TokenStream vis;
  std::optional<Ident> ident;
  Span colon;
  Type ty;

  void to_tokens(TokenStream& out) const;
};

struct Fields {
  enum class Kind { Named, Unnamed, Unit };

  Kind kind = Kind::Unit;
  Span delimiters;
  Punctuated<Field> list;

  bool is_newtype() const { return kind == Kind::Unnamed && list.size() == 1; }
  void to_tokens(TokenStream& out) const;
};

struct Variant {
  Span span;
  Attributes attrs;
  TokenStream vis;
  Ident ident;
  Fields fields;
  // With its `=`; empty if there is none.
  TokenStream discriminant;

  void to_tokens(TokenStream& out) const;
};

// The item that a derive is written on.
struct DeriveInput {
  enum class Kind { Struct, Enum, Union };

  Attributes attrs;
  TokenStream vis;
  Kind kind = Kind::Struct;
  Ident keyword;
  Ident ident;
  Generics generics;
  Fields fields;                 // Struct, Union
  Span semicolon;                // Struct without braces
  Span braces;                   // Enum
  Punctuated<Variant> variants;  // Enum

  QUARVEL_DECLARE_SPECIAL_MEMBERS(DeriveInput);
  void to_tokens(TokenStream& out) const;
};

}  // namespace quarvel_derive::syntax
