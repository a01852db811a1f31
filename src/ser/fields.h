#pragma once

// Writing a run of fields through one of the framework's compound serializers, whose state is the
// local `__quarvel_state`. Each call is at its field's span, so that a type error points there.

#include <optional>
#include <string_view>

#include "ser/parameters.h"

namespace quarvel_derive::ser {

// A trait of `_quarvel::ser` for unnamed fields.
struct TupleTrait {
  static const TupleTrait SerializeTuple;
  static const TupleTrait SerializeTupleStruct;
  static const TupleTrait SerializeTupleVariant;

  std::string_view name;
  std::string_view element_method;

  TokenStream serialize_element(Span span) const;
};

// A trait of `_quarvel::ser` for named fields.
struct StructTrait {
  static const StructTrait SerializeMap;
  static const StructTrait SerializeStruct;
  static const StructTrait SerializeStructVariant;

  std::string_view name;
  std::string_view field_method;
  bool can_skip;

  TokenStream serialize_field(Span span) const;
  std::optional<TokenStream> skip_field(Span span) const;
};

// A struct's fields are read through `self`, a variant's through the bindings of its match arm.
enum class Owner { Struct, Variant };

// One statement for each field that is not skipped.
TokenStream serialize_tuple_struct_visitor(ast::Fields fields, const Parameters& params,
                                           Owner owner, const TupleTrait& trait);
TokenStream serialize_struct_visitor(ast::Fields fields, const Parameters& params, Owner owner,
                                     const StructTrait& trait);

// `start` plus the number of fields that those statements will write.
TokenStream serialized_len(std::string_view start, ast::Fields fields, const Parameters& params,
                           Owner owner);

// Takes the state from the call `open`, runs the statements `writes`, and ends the state.
Fragment compound_body(std::string_view trait_name, const TokenStream& open,
                       const TokenStream& writes);

// A map of unknown length that holds `tag_entry`, which may be empty, and the fields.
Fragment map_body(const TokenStream& tag_entry, ast::Fields fields, const Parameters& params,
                  Owner owner);

// `_quarvel::Serialize::serialize`, at the field.
TokenStream serialize_fn_at(const ast::Field& field);

}  // namespace quarvel_derive::ser
