#pragma once

// What the enum representations share.

#include <vector>

#include "de/parameters.h"

namespace quarvel_derive::de {

// A newtype variant whose field is skipped is read like a unit variant.
Shape effective_style(const ast::Variant& variant);

// `Ok(Enum::Variant)` for a variant that is effectively a unit, with its default if it has a field.
TokenStream ok_unit_variant(const Parameters& params, const ast::Variant& variant,
                            const attr::Container& cattrs);

// The arguments by which the runtime's unit visitors name the variant in their errors.
TokenStream unit_visitor_arguments(const Parameters& params, const ast::Variant& variant);

// A variant that is not skipped.
struct KeptVariant {
  const ast::Variant& variant;
  // Its member of `__Field`.
  Ident tag;
};

std::vector<KeptVariant> kept_variants(ast::Variants variants);

// An arm for each kept variant: the template `pattern`, with `#tag`, and the code of `read`.
using VariantReader = Fragment (*)(const Parameters&, const ast::Variant&, const attr::Container&);
TokenStream variant_arms(std::string_view pattern, VariantReader read, const Parameters& params,
                         ast::Variants variants, const attr::Container& cattrs);

namespace enum_ {

struct VariantEnum {
  // The constant `VARIANTS`.
  TokenStream variants_stmt;
  // The enum `__Field`, which a tag is read as.
  fragment::Stmts variant_visitor;
};

VariantEnum prepare_enum_variant_enum(ast::Variants variants);

}  // namespace enum_
}  // namespace quarvel_derive::de
