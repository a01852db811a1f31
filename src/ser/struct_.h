/*
 * Offers one generator for each form of struct, whose code expects `__serializer` to be in scope.
 */
#pragma once

// The bodies of `serialize` for everything but an enum.

#include "ser/parameters.h"

namespace quarvel_derive::ser {

Fragment serialize_transparent(const ast::Container& cont, const Parameters& params);
// The generated code clones the value and converts the clone into `type_into`.
Fragment serialize_into(const Parameters& params, const syntax::Type& type_into);
Fragment serialize_unit_struct(const attr::Container& cattrs);
Fragment serialize_newtype_struct(const Parameters& params, const ast::Field& field,
                                  const attr::Container& cattrs);
Fragment serialize_tuple_struct(const Parameters& params, ast::Fields fields,
                                const attr::Container& cattrs);
// Writes a map instead of a struct if a flattened field is to be written.
Fragment serialize_struct(const Parameters& params, ast::Fields fields,
                          const attr::Container& cattrs);

}  // namespace quarvel_derive::ser
