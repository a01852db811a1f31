#pragma once

// The bodies of tuple and struct variants, which the representations share.

#include <cstdint>
#include <string_view>

#include "ser/parameters.h"

namespace quarvel_derive::ser {

// How the framework is told which variant is written.
struct VariantName {
  const Name& type_name;
  std::uint32_t variant_index;
  const Name& variant_name;

  // The three as the arguments of a call, without a trailing comma.
  void to_tokens(TokenStream& out) const;
};

enum class TupleVariantContext { ExternallyTagged, Untagged };

struct StructVariantContext {
  enum Kind { ExternallyTagged, InternallyTagged, Untagged };

  Kind kind;
  std::string_view tag = {};  // InternallyTagged
};

Fragment serialize_tuple_variant(TupleVariantContext context, const Parameters& params,
                                 ast::Fields fields, const VariantName& name);

// Unless it is externally tagged, the variant is written as a struct called `name.type_name`.
Fragment serialize_struct_variant(StructVariantContext context, const Parameters& params,
                                  ast::Fields fields, const VariantName& name);

}  // namespace quarvel_derive::ser
