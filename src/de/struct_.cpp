/*
 * Generates the code that reads named fields: a `__Field` enum for the keys, a visitor, and a
 * final call that hands the visitor to the deserializer or the variant access. Whether any field
 * is flattened shapes all three parts, since flattened fields need the unknown keys kept and the
 * input read as a map. The kind of context then decides whether a sequence is accepted and which
 * call is made, and the parts have to agree on it.
 */
#include "de/struct_.h"

#include "de/fields.h"
#include "de/identifier.h"
#include "de/seq.h"
#include "de/struct_map.h"
#include "de/visitor.h"

namespace quarvel_derive::de::struct_ {
namespace {

// The entries point to the alias sets inside the fields' attributes, so the fields must outlive
// the list.
Identifiers field_identifiers(ast::Fields fields) {
  Identifiers identifiers;
  for (const ast::Field& field : fields) {
    if (has_own_key(field)) identifiers.push_back({field_binding(field), &field.attrs.aliases()});
  }
  return identifiers;
}

// The enum `__Field`. Other keys are kept for the flattened fields, refused, or ignored.
fragment::Stmts deserialize_field_identifier(const Identifiers& fields,
                                             const attr::Container& cattrs, bool has_flatten) {
  // Both stay empty if unknown fields are denied and nothing is flattened; an unknown key is then
  // an error in `__Field` itself.
  TokenStream ignore_variant;
  TokenStream fallthrough;
  // Flattening is tested before denial on purpose. Which keys are unknown is not settled until the
  // flattened fields have taken theirs, so the refusal waits for `collected_deny` in the map body.
  if (has_flatten) {
    ignore_variant = quote("__other(_quarvel::#private::de::Content<'de>),");
    fallthrough = quote("_quarvel::#private::Ok(__Field::__other(__value))");
  } else if (!cattrs.deny_unknown_fields()) {
    ignore_variant = quote("__ignore,");
    fallthrough = quote("_quarvel::#private::Ok(__Field::__ignore)");
  }
  return {identifier::deserialize_generated(fields, has_flatten, /*is_variant=*/false,
                                            ignore_variant, std::move(fallthrough))};
}

TokenStream struct_visitor(const Parameters& params, ast::Fields fields,
                           const attr::Container& cattrs, StructContext context) {
  const bool is_flattening = has_flatten(fields);
  const TokenStream type_path = construction_path(params, context.variant);
  const std::string expecting =
      expecting_text(params, cattrs, "struct", "struct variant", context.variant);
  // Without a tag, a sequence could as well be meant for a tuple variant.
  TokenStream methods;
  // Flattened fields are filled from leftover map entries, which a sequence does not have.
  if (context.kind != StructContext::Untagged && !is_flattening) {
    methods = visit_seq_fn(type_path, params, fields, /*is_struct=*/true, cattrs, expecting);
  }
  methods.append(quote("#[inline]"));
  methods.append(
      visit_access_fn(params, {"visit_map"}, "mut __map", {"MapAccess"},
                      deserialize_map(type_path, params, fields, cattrs, is_flattening)));
  return value_visitor_items(params, expecting, methods);
}

// A flattened struct asks for a map, as its set of keys is not known in advance. A flattened
// variant passes the visitor as a seed, because `VariantAccess` has no call for a map of open
// size. The remaining kinds use `deserialize_any` and let the content decide.
std::string_view dispatch_template(StructContext context, bool has_flatten) {
  switch (context.kind) {
    case StructContext::Struct:
      if (has_flatten) return "_quarvel::Deserializer::deserialize_map(__deserializer, #visitor)";
      return "_quarvel::Deserializer::deserialize_struct(__deserializer, #name, FIELDS, #visitor)";
    case StructContext::ExternallyTagged:
      return has_flatten
                 ? "_quarvel::de::VariantAccess::newtype_variant_seed(__variant, #visitor)"
                 : "_quarvel::de::VariantAccess::struct_variant(__variant, FIELDS, #visitor)";
    default:
      return "_quarvel::Deserializer::deserialize_any(__deserializer, #visitor)";
  }
}

}  // namespace

Fragment deserialize(const Parameters& params, ast::Fields fields, const attr::Container& cattrs,
                     StructContext context) {
  const bool is_flattening = has_flatten(fields);
  const Identifiers identifiers = field_identifiers(fields);
  TokenStream code =
      TokenStream::of(deserialize_field_identifier(identifiers, cattrs, is_flattening));
  code.append(struct_visitor(params, fields, cattrs, context));
  // `FIELDS` is needed by the calls with a fixed set of fields and by the unknown key error. With
  // flattening, neither occurs: the dispatch does not mention it, and the fallthrough for unknown
  // keys is not empty.
  if (!is_flattening) {
    code.append(names_const({"FIELDS"}, identifiers));
  } else if (context.kind == StructContext::ExternallyTagged) {
    // `newtype_variant_seed` needs a `DeserializeSeed`, so the visitor becomes one that asks the
    // variant's content for a map.
    code.append(seed_impl(params, {"__Visitor"},
                          quote("_quarvel::Deserializer::deserialize_map(__deserializer, self)")));
  }
  // The call comes last because it is the value of the generated block.
  code.append(
      quote(dispatch_template(context, is_flattening),
            {{"name", cattrs.name().deserialize_name()}, {"visitor", value_visitor(params)}}));
  return statements(std::move(code));
}

}  // namespace quarvel_derive::de::struct_
