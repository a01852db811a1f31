/*
 * Generates the code that serializes a struct, from forwarding to one field or to a converted
 * value up to writing all fields by name. The simple forms are a single call on `__serializer`,
 * while tuple and named structs open a compound state and let the field visitors fill it. A struct
 * with named fields is written as a map if a flattened field takes part, and as a struct of stated
 * length otherwise. In both cases the tag entry of an internally tagged struct comes before the
 * fields.
 */
#include "ser/struct_.h"

#include "ser/fields.h"
#include "ser/wrapper.h"
#include "tokens/fault.h"
#include "tokens/text.h"

namespace quarvel_derive::ser {
namespace {

// The entry that names an internally tagged struct; nothing for any other.
TokenStream serialize_struct_tag_field(const attr::Container& cattrs, const StructTrait& trait) {
  if (cattrs.tag().kind != attr::TagType::InternallyTagged) return {};
  return quote("#func(&mut __quarvel_state, #tag, #name)?;",
               {{"func", trait.serialize_field(Span::call_site())},
                {"tag", Literal::string(cattrs.tag().tag)},
                {"name", cattrs.name().serialize_name()}});
}

Fragment serialize_struct_as_struct(const Parameters& params, ast::Fields fields,
                                    const attr::Container& cattrs) {
  const StructTrait& trait = StructTrait::SerializeStruct;
  TokenStream writes = serialize_struct_tag_field(cattrs, trait);
  // `writes` holds at most the tag entry at this point, so this must be asked before the fields
  // are appended. In Rust `true as usize` is 1: a tagged struct with two plain fields has the
  // length `true as usize + 1 + 1`, which is 3.
  const std::string_view tag_count = writes.empty() ? "false as usize" : "true as usize";
  writes.append(serialize_struct_visitor(fields, params, Owner::Struct, trait));
  const TokenStream open =
      quote("_quarvel::Serializer::serialize_struct(__serializer, #name, #len)",
            {{"name", cattrs.name().serialize_name()},
             {"len", serialized_len(tag_count, fields, params, Owner::Struct)}});
  return compound_body(trait.name, open, writes);
}

Fragment serialize_struct_as_map(const Parameters& params, ast::Fields fields,
                                 const attr::Container& cattrs) {
  return map_body(serialize_struct_tag_field(cattrs, StructTrait::SerializeMap), fields, params,
                  Owner::Struct);
}

}  // namespace

Fragment serialize_transparent(const ast::Container& cont, const Parameters& params) {
  // The output of this one field is the whole output, without the struct's name or a compound
  // state around it. A custom function is called with the same two arguments as
  // `Serialize::serialize`, so either fits the template.
  const ast::Field& field = cont.data.transparent_field();
  const attr::OptionalPath& with = field.attrs.serialize_with();
  return statements(params.quote("#func(&#self_ident.#member, __serializer)",
                                 {{"func", with ? TokenStream::of(*with) : serialize_fn_at(field)},
                                  {"member", field.member}}));
}

Fragment serialize_into(const Parameters& params, const syntax::Type& type_into) {
  // `into` consumes its argument, but the body has only a reference to the value, so it converts a
  // clone. The type therefore needs `Clone` and a conversion into `type_into`.
  return statements(params.quote(R"rs(
    _quarvel::Serialize::serialize(
        &_quarvel::#private::Into::<#type_into>::into(_quarvel::#private::Clone::clone(#self_ident)),
        __serializer)
  )rs",
                                 {{"type_into", type_into}}));
}

Fragment serialize_unit_struct(const attr::Container& cattrs) {
  return expression(quote("_quarvel::Serializer::serialize_unit_struct(__serializer, #name)",
                          {{"name", cattrs.name().serialize_name()}}));
}

Fragment serialize_newtype_struct(const Parameters& params, const ast::Field& field,
                                  const attr::Container& cattrs) {
  return expression(quote(
      "#func(__serializer, #name, #value)",
      {{"func", quote_spanned(field.syntax.span, "_quarvel::Serializer::serialize_newtype_struct")},
       {"name", cattrs.name().serialize_name()},
       {"value", wrap_serialize_field_with(params, field, get_member(params, field))}}));
}

Fragment serialize_tuple_struct(const Parameters& params, ast::Fields fields,
                                const attr::Container& cattrs) {
  const TupleTrait& trait = TupleTrait::SerializeTupleStruct;
  // The count starts from "0" because no tag is written into a tuple. With three fields of which
  // one is always skipped, the length is `0 + 1 + 1`, the number of elements that the visitor
  // writes.
  const TokenStream open =
      quote("_quarvel::Serializer::serialize_tuple_struct(__serializer, #name, #len)",
            {{"name", cattrs.name().serialize_name()},
             {"len", serialized_len("0", fields, params, Owner::Struct)}});
  return compound_body(trait.name, open,
                       serialize_tuple_struct_visitor(fields, params, Owner::Struct, trait));
}

Fragment serialize_struct(const Parameters& params, ast::Fields fields,
                          const attr::Container& cattrs) {
  // The limit is inclusive: exactly `UINT32_MAX` fields are still accepted.
  if (fields.size() > UINT32_MAX) {
    fault(concat({"too many fields in ", cattrs.name().serialize_name().value, ": ",
                  decimal(fields.size()), ", maximum supported count is ", decimal(UINT32_MAX)}));
  }
  // One flattened field that is written turns the whole struct into a map, since its entries
  // cannot be counted here. If it is skipped it adds nothing, and the struct keeps its name and
  // length.
  for (const ast::Field& field : fields) {
    if (field.attrs.flatten() && !field.attrs.skip_serializing()) {
      return serialize_struct_as_map(params, fields, cattrs);
    }
  }
  return serialize_struct_as_struct(params, fields, cattrs);
}

}  // namespace quarvel_derive::ser
