/*
 * Generates the parts of an enum's `deserialize` that do not depend on how the enum is tagged.
 * kept_variants drops the skipped variants and gives the others their tags;
 * prepare_enum_variant_enum and variant_arms both build on it, so a `__Field` member and the match
 * arm for it carry the same name. The caller of variant_arms supplies a reader that writes the
 * body of an arm.
 */
#include "de/variants.h"

#include "de/fields.h"
#include "de/identifier.h"
#include "field_i.h"

namespace quarvel_derive::de {

Shape effective_style(const ast::Variant& variant) {
  // A newtype has exactly one field, so front() has something to return; the shape is tested first
  // for that reason.
  const bool is_empty =
      variant.shape == Shape::Newtype && variant.fields.front().attrs.skip_deserializing();
  return is_empty ? Shape::Unit : variant.shape;
}

TokenStream ok_unit_variant(const Parameters& params, const ast::Variant& variant,
                            const attr::Container& cattrs) {
  TokenStream field;
  if (!variant.fields.empty()) {
    field.push_group(Delimiter::Parenthesis,
                     fragment::Expr{expr_is_missing(variant.fields.front(), cattrs)});
  }
  return params.quote("_quarvel::#private::Ok(#this_value::#variant #field)",
                      {{"variant", variant.ident}, {"field", field}});
}

TokenStream unit_visitor_arguments(const Parameters& params, const ast::Variant& variant) {
  return quote("#type, #variant", {{"type", Literal::string(params.type_name())},
                                   {"variant", Literal::string(variant.ident.text)}});
}

std::vector<KeptVariant> kept_variants(ast::Variants variants) {
  std::vector<KeptVariant> kept;
  // The tag uses the position among all variants: if the second of three is skipped, the tags are
  // `__field0` and `__field2`.
  for (std::size_t i = 0; i < variants.size(); ++i) {
    if (!variants[i].attrs.skip_deserializing()) kept.push_back({variants[i], field_i(i)});
  }
  return kept;
}

TokenStream variant_arms(std::string_view pattern, VariantReader read, const Parameters& params,
                         ast::Variants variants, const attr::Container& cattrs) {
  TokenStream arms;
  for (const KeptVariant& kept : kept_variants(variants)) {
    arms.append(quote("#pattern => #body",
                      {{"pattern", quote(pattern, {{"tag", kept.tag}})},
                       {"body", fragment::Match{read(params, kept.variant, cattrs)}}}));
  }
  return arms;
}

enum_::VariantEnum enum_::prepare_enum_variant_enum(ast::Variants variants) {
  Identifiers identifiers;
  TokenStream fallthrough;
  for (const KeptVariant& kept : kept_variants(variants)) {
    identifiers.push_back({kept.tag, &kept.variant.attrs.aliases()});
    // With no kept `other` variant, `fallthrough` stays empty; with several, the last one wins.
    if (!kept.variant.attrs.other()) continue;
    fallthrough = quote("_quarvel::#private::Ok(__Field::#tag)", {{"tag", kept.tag}});
  }
  return {names_const({"VARIANTS"}, identifiers),
          {identifier::deserialize_generated(identifiers, /*has_flatten=*/false,
                                             /*is_variant=*/true, {}, std::move(fallthrough))}};
}

}  // namespace quarvel_derive::de
