#pragma once

// The model of a derive's input that the checks and both generators work on. It refers into the
// parsed input and must not outlive it.

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "internals/attr/container.h"
#include "internals/attr/field.h"
#include "internals/attr/variant.h"
#include "internals/ctxt.h"
#include "syntax/item.h"

namespace quarvel_derive {

enum class Shape {
  Struct,   // Named fields, any number.
  Tuple,    // Unnamed fields, any number but one.
  Newtype,  // One unnamed field.
  Unit,     // No body.
};

enum class DeriveKind { Serialize, Deserialize };

namespace internals::ast {

// How code names a field: by its identifier or, if it has none, by its position.
struct Member {
  const Ident* ident;
  // Among all fields of the body, skipped ones included.
  std::uint32_t index;

  void to_tokens(TokenStream& out) const;
};

struct Field {
  Member member;
  attr::Field attrs;
  const syntax::Type& ty;
  const syntax::Field& syntax;
};

struct Variant {
  Ident ident;
  attr::Variant attrs;
  Shape shape;
  std::vector<Field> fields;
  const syntax::Variant& syntax;
};

using Fields = std::span<const Field>;
using Variants = std::span<const Variant>;

struct Data {
  enum Kind { Enum, Struct };

  Kind kind = Struct;
  std::vector<Variant> variants;  // Enum
  Shape shape = Shape::Unit;      // Struct
  std::vector<Field> fields;      // Struct

  // A struct's fields, or those of one variant after the other.
  std::vector<const Field*> all_fields() const;
  bool has_getter() const;
  // The field that a transparent struct forwards to.
  const Field& transparent_field() const;
};

struct Container {
  // Reads and checks the attributes. Errors go to `cx`; only a union gives no model.
  static std::optional<Container> from_ast(Ctxt& cx, const syntax::DeriveInput& item,
                                           DeriveKind derive, const Ident& private_ident);

  Ident ident;
  attr::Container attrs;
  Data data;
  const syntax::Generics& generics;
  const syntax::DeriveInput& syntax;
};

}  // namespace internals::ast

namespace ast = internals::ast;
namespace attr = internals::attr;

}  // namespace quarvel_derive
