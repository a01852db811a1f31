/*
 * Generates the code that writes the fields of a tuple or struct variant, which a match arm has
 * already bound. The context selects both the opening call and the trait that writes the fields,
 * and these two have to agree, since the call creates the state that the trait's methods take. A
 * struct variant with a flattened field takes a separate path through a map. The tag entry of an
 * internally tagged variant is placed ahead of the fields on either path.
 */
#include "ser/variant_body.h"

#include "ser/fields.h"
#include "ser/wrapper.h"

namespace quarvel_derive::ser {
namespace {

// The entry that names an internally tagged variant; nothing for any other.
TokenStream variant_tag_entry(StructVariantContext context, const StructTrait& trait,
                              const VariantName& name) {
  if (context.kind != StructVariantContext::InternallyTagged) return {};
  return quote("#func(&mut __quarvel_state, #tag, #variant_name,)?;",
               {{"func", trait.serialize_field(Span::call_site())},
                {"tag", Literal::string(context.tag)},
                {"variant_name", name.variant_name}});
}

Fragment serialize_struct_variant_with_flatten(StructVariantContext context,
                                               const Parameters& params, ast::Fields fields,
                                               const VariantName& name) {
  Fragment map = map_body(variant_tag_entry(context, StructTrait::SerializeMap, name), fields,
                          params, Owner::Variant);
  // The other two forms can be the map itself. An externally tagged variant must hand the
  // framework one value along with its name, so the map becomes the body of a local wrapper type,
  // which takes the bound fields along in `data` and binds them again under the same names.
  if (context.kind != StructVariantContext::ExternallyTagged) return map;

  Fragment body = statements(
      quote("let (#members) = self.data; #map",
            {{"members", binding_list(fields)}, {"map", fragment::Stmts{std::move(map)}}}));
  const Wrapper wrapper = wrap_variant_fields(params, {"__EnumFlatten"}, fields, std::move(body));
  return statements(quote(R"rs(
    #items
    _quarvel::Serializer::serialize_newtype_variant(__serializer, #name, &#wrapper)
  )rs",
                          {{"items", wrapper.items}, {"name", name}, {"wrapper", wrapper.value}}));
}

// Returns only the template; the caller fills the holes, of which each text uses a part.
std::string_view struct_variant_opening(StructVariantContext context) {
  switch (context.kind) {
    case StructVariantContext::ExternallyTagged:
      return "_quarvel::Serializer::serialize_struct_variant(__serializer, #name, #len,)";
    case StructVariantContext::InternallyTagged:
      // The added 1 is the tag, which `variant_tag_entry` writes but `serialized_len` does not
      // count. Two plain fields give `0 + 1 + 1 + 1`, which is 3.
      return "_quarvel::Serializer::serialize_struct(__serializer, #type_name, #len + 1,)";
    default:
      return "_quarvel::Serializer::serialize_struct(__serializer, #type_name, #len,)";
  }
}

}  // namespace

// This lets a template write `#name` for three arguments in the order that the variant calls take
// them. The index carries its type, as in `2u32`.
void VariantName::to_tokens(TokenStream& out) const {
  out.append(quote("#type_name, #variant_index, #variant_name",
                   {{"type_name", type_name},
                    {"variant_index", Literal::integer(variant_index, "u32")},
                    {"variant_name", variant_name}}));
}

Fragment serialize_tuple_variant(TupleVariantContext context, const Parameters& params,
                                 ast::Fields fields, const VariantName& name) {
  const bool is_tagged = context == TupleVariantContext::ExternallyTagged;
  const TupleTrait& trait =
      is_tagged ? TupleTrait::SerializeTupleVariant : TupleTrait::SerializeTuple;
  // Both texts get the same holes, but the untagged one has no `#name`: a plain tuple is written
  // without the variant's name.
  const TokenStream open =
      quote(is_tagged ? "_quarvel::Serializer::serialize_tuple_variant(__serializer, #name, #len)"
                      : "_quarvel::Serializer::serialize_tuple(__serializer, #len)",
            {{"name", name}, {"len", serialized_len("0", fields, params, Owner::Variant)}});
  return compound_body(trait.name, open,
                       serialize_tuple_struct_visitor(fields, params, Owner::Variant, trait));
}

Fragment serialize_struct_variant(StructVariantContext context, const Parameters& params,
                                  ast::Fields fields, const VariantName& name) {
  // Unlike in a struct, a flattened field makes this a map even if it is skipped.
  for (const ast::Field& field : fields) {
    if (field.attrs.flatten()) {
      return serialize_struct_variant_with_flatten(context, params, fields, name);
    }
  }
  const StructTrait& trait = context.kind == StructVariantContext::ExternallyTagged
                                 ? StructTrait::SerializeStructVariant
                                 : StructTrait::SerializeStruct;
  const TokenStream open = quote(struct_variant_opening(context),
                                 {{"name", name},
                                  {"type_name", name.type_name},
                                  {"len", serialized_len("0", fields, params, Owner::Variant)}});
  // The tag entry has to be in `writes` before the fields, so that it comes out first. It is empty
  // unless the variant is internally tagged, so a variant without written fields can leave
  // `writes` empty, and `compound_body` then drops the `mut`.
  TokenStream writes = variant_tag_entry(context, trait, name);
  writes.append(serialize_struct_visitor(fields, params, Owner::Variant, trait));
  return compound_body(trait.name, open, writes);
}

}  // namespace quarvel_derive::ser
