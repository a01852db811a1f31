/*
 * Builds one match over the enum, asking for an arm per variant in declaration order. An arm pairs
 * a pattern that borrows the variant's fields with a body chosen by the tagging in force, while a
 * skipped variant gets an arm that returns an error. The patterns of both come from the same
 * function, so they follow the variant's shape in the same way.
 */
#include "ser/enum_.h"

#include "ser/representation.h"
#include "tokens/fault.h"
#include "tokens/text.h"

namespace quarvel_derive::ser {
namespace {

// The variant's path with `fields` between the delimiters of its shape.
TokenStream variant_pattern(const Parameters& params, const ast::Variant& variant,
                            const TokenStream& fields) {
  TokenStream pattern = params.quote("#this_value::#variant", {{"variant", variant.ident}});
  if (variant.shape == Shape::Unit) return pattern;
  // Newtype and tuple variants both take parentheses.
  pattern.push_group(variant.shape == Shape::Struct ? Delimiter::Brace : Delimiter::Parenthesis,
                     fields);
  return pattern;
}

// The match must stay exhaustive, so a skipped variant needs an arm too, and the failure comes
// when such a value is serialized. `..` passes over its fields; for a unit variant it is dropped
// and the pattern is the bare path.
TokenStream skipped_variant_arm(const Parameters& params, const ast::Variant& variant) {
  const std::string message = concat(
      {"the enum variant ", params.type_name(), "::", variant.ident.text, " cannot be serialized"});
  return quote("#pattern => _quarvel::#private::Err(_quarvel::ser::Error::custom(#message)),",
               {{"pattern", variant_pattern(params, variant, quote(".."))},
                {"message", Literal::string(message)}});
}

Fragment variant_arm_body(const Parameters& params, const ast::Variant& variant,
                          const VariantName& name, const attr::TagType& tag) {
  // A variant's own `untagged` wins over the tagging of the enum. Both routes to untagged end in
  // the default case.
  switch (variant.attrs.untagged() ? attr::TagType::Untagged : tag.kind) {
    case attr::TagType::ExternallyTagged:
      return serialize_externally_tagged_variant(params, variant, name);
    case attr::TagType::InternallyTagged:
      return serialize_internally_tagged_variant(params, variant, name, tag.tag);
    case attr::TagType::AdjacentlyTagged:
      return serialize_adjacently_tagged_variant(params, variant, name, tag.tag, tag.content);
    default:
      return serialize_untagged_variant(params, variant, name);
  }
}

TokenStream serialize_variant(const Parameters& params, const ast::Variant& variant,
                              std::uint32_t variant_index, const attr::Container& cattrs) {
  if (variant.attrs.skip_serializing()) return skipped_variant_arm(params, variant);
  CommaList bindings = CommaList::separated();
  for (const ast::Field& field : variant.fields) {
    // The match is on the dereferenced value, so binding without `ref` would try to move the field
    // out of a borrow.
    bindings.add(quote("ref #binding", {{"binding", get_binding(field)}}));
  }
  // The index is the position among all variants, skipped ones included: with `A`, a skipped `B`
  // and `C`, the last still gets 2.
  const VariantName name{cattrs.name().serialize_name(), variant_index,
                         variant.attrs.name().serialize_name()};
  return quote("#pattern => #body",
               {{"pattern", variant_pattern(params, variant, TokenStream::of(bindings))},
                {"body", fragment::Match{variant_arm_body(params, variant, name, cattrs.tag())}}});
}

}  // namespace

Fragment serialize_enum(const Parameters& params, ast::Variants variants,
                        const attr::Container& cattrs) {
  // Stands before the loop, whose 32-bit index would wrap round and never reach a larger size.
  if (variants.size() > UINT32_MAX) {
    fault("assertion failed: variants.len() as u64 <= u64::from(u32::MAX)");
  }
  TokenStream arms;
  for (std::uint32_t index = 0; index < variants.size(); ++index) {
    arms.append(serialize_variant(params, variants[index], index, cattrs));
  }
  // Outside its own crate a non-exhaustive enum can only be matched with a catch-all arm. It goes
  // last, because arms are tried in order and it would hide those after it.
  if (cattrs.remote() && cattrs.non_exhaustive()) {
    arms.append(quote(R"rs(
      ref unrecognized => _quarvel::#private::Err(_quarvel::ser::Error::custom(
          _quarvel::#private::ser::CannotSerializeVariant(unrecognized)
      )),
    )rs"));
  }
  // An enum without variants gives a match with no arms, which Rust accepts on the empty type
  // itself but not on a reference to it, so the dereference matters there too.
  return expression(params.quote("match *#self_ident { #arms }", {{"arms", arms}}));
}

}  // namespace quarvel_derive::ser
