#pragma once

// The body of a variant's match arm in each of the four enum representations. The arm's pattern has
// bound every field by reference.

#include <string_view>

#include "ser/variant_body.h"

namespace quarvel_derive::ser {

Fragment serialize_externally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const VariantName& name);

Fragment serialize_internally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const VariantName& name, std::string_view tag);

Fragment serialize_adjacently_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const VariantName& name, std::string_view tag,
                                             std::string_view content);

Fragment serialize_untagged_variant(const Parameters& params, const ast::Variant& variant,
                                    const VariantName& name);

}  // namespace quarvel_derive::ser
