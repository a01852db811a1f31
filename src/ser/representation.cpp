/*
 * Generates the code that writes one enum variant, in a form that depends on how the enum is
 * tagged. Each generator first asks `as_single_value` whether the content is a single value, and
 * looks at the variant's shape only if it is not. Tuple and struct content goes to the shared
 * variant bodies, and what remains is written as a unit. The adjacently tagged form reuses the
 * untagged one: it puts that body into a local wrapper type and writes the wrapper as the content
 * entry.
 */
#include "ser/representation.h"

#include "ser/fields.h"
#include "ser/wrapper.h"
#include "tokens/fault.h"

namespace quarvel_derive::ser {
namespace {

// A newtype variant whose field is skipped is written like a unit variant.
Shape effective_style(const ast::Variant& variant) {
  // The shape is tested first because `front()` needs a field, which a unit variant does not have.
  const bool is_empty =
      variant.shape == Shape::Newtype && variant.fields.front().attrs.skip_serializing();
  return is_empty ? Shape::Unit : variant.shape;
}

// The content of a variant that is written as one value.
struct SingleValue {
  TokenStream value;
  // For the call that writes it.
  Span span;
};

std::optional<SingleValue> as_single_value(const Parameters& params, const ast::Variant& variant) {
  // This comes before the shape is looked at, so a variant with its own function is one value even
  // if it has no field or several. The call then belongs to no single field, hence the call-site
  // span.
  if (variant.attrs.serialize_with()) {
    return SingleValue{wrap_serialize_variant_with(params, variant), Span::call_site()};
  }
  if (effective_style(variant) != Shape::Newtype) return std::nullopt;
  const ast::Field& field = variant.fields.front();
  return SingleValue{wrap_serialize_field_with(params, field, TokenStream::of(get_binding(field))),
                     field.syntax.span};
}

// A struct of the tag entry and, unless it is empty, the statement `content_entry`.
TokenStream tagged_struct(const VariantName& name, std::string_view tag,
                          const TokenStream& tag_value, const TokenStream& content_entry = {}) {
  // The length counts the entries below: 1 for the tag alone, as for a unit variant, and 2 with
  // content.
  return quote(R"rs(
    let mut __struct = _quarvel::Serializer::serialize_struct(__serializer, #type_name, #len)?;
    _quarvel::ser::SerializeStruct::serialize_field(&mut __struct, #tag, #tag_value)?;
    #content_entry
    _quarvel::ser::SerializeStruct::end(__struct)
  )rs",
               {{"type_name", name.type_name},
                {"len", Literal::integer(content_entry.empty() ? 1 : 2)},
                {"tag", Literal::string(tag)},
                {"tag_value", tag_value},
                {"content_entry", content_entry}});
}

TokenStream adjacent_tag_value(const VariantName& name) {
  return quote(R"rs(
    &_quarvel::#private::ser::AdjacentlyTaggedEnumVariant {
        enum_name: #type_name,
        variant_index: #variant_index,
        variant_name: #variant_name,
    }
  )rs",
               {{"type_name", name.type_name},
                {"variant_index", Literal::integer(name.variant_index, "u32")},
                {"variant_name", name.variant_name}});
}

TokenStream adjacent_content_entry(std::string_view content, const SingleValue& single) {
  return quote("#func(&mut __struct, #content, #value)?;",
               {{"func", StructTrait::SerializeStruct.serialize_field(single.span)},
                {"content", Literal::string(content)},
                {"value", single.value}});
}

// Writes the fields as the untagged form would, but as a struct that has the variant's name.
Wrapper adjacent_content_wrapper(const Parameters& params, const ast::Variant& variant,
                                 const VariantName& name) {
  // The untagged struct body calls its struct `type_name`, so the variant's name is put there: for
  // a variant `V` of an enum `E`, the content is a struct called `V`, not `E`.
  const VariantName inner_name{name.variant_name, name.variant_index, name.variant_name};
  // The fields travel in the wrapper's `data` and are bound again here under the names that the
  // inner body expects. The binding of a skipped field stays unused, hence the `allow`.
  Fragment body = statements(
      quote(R"rs(
    #[allow(unused_variables)]
    let (#names) = self.data;
    #inner
  )rs",
            {{"names", binding_list(variant.fields)},
             {"inner", fragment::Stmts{serialize_untagged_variant(params, variant, inner_name)}}}));
  return wrap_variant_fields(params, {"__AdjacentlyTagged"}, variant.fields, std::move(body));
}

}  // namespace

Fragment serialize_externally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const VariantName& name) {
  if (const auto single = as_single_value(params, variant)) {
    return expression(quote(
        "#func(__serializer, #name, #value,)",
        {{"func", quote_spanned(single->span, "_quarvel::Serializer::serialize_newtype_variant")},
         {"name", name},
         {"value", single->value}}));
  }
  if (variant.shape == Shape::Tuple) {
    return serialize_tuple_variant(TupleVariantContext::ExternallyTagged, params, variant.fields,
                                   name);
  }
  if (variant.shape == Shape::Struct) {
    return serialize_struct_variant({StructVariantContext::ExternallyTagged}, params,
                                    variant.fields, name);
  }
  // Also reached by a newtype variant whose field is skipped: `as_single_value` gives nothing for
  // it, and its shape is neither tuple nor struct.
  return expression(quote("_quarvel::Serializer::serialize_unit_variant(__serializer, #name,)",
                          {{"name", name}}));
}

Fragment serialize_internally_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const VariantName& name, std::string_view tag) {
  if (const auto single = as_single_value(params, variant)) {
    // The tag has to join whatever the value itself writes, so a helper gets both. `enum_ident`
    // and `variant_ident` are the names in the source, whatever a rename says, while the tag is
    // paired with `name.variant_name`.
    return expression(quote(
        "#func(__serializer, #enum_ident, #variant_ident, #tag, #variant_name, #value,)",
        {{"func", quote_spanned(single->span, "_quarvel::#private::ser::serialize_tagged_newtype")},
         {"enum_ident", Literal::string(params.type_name())},
         {"variant_ident", Literal::string(variant.ident.text)},
         {"tag", Literal::string(tag)},
         {"variant_name", name.variant_name},
         {"value", single->value}}));
  }
  // A tuple has no keys among which the tag could stand. A tuple variant with `serialize_with`
  // does not get here, since it has returned above as a single value.
  if (variant.shape == Shape::Tuple) unreachable(CHECKED_IN_INTERNALS);
  if (variant.shape == Shape::Struct) {
    return serialize_struct_variant({StructVariantContext::InternallyTagged, tag}, params,
                                    variant.fields, name);
  }
  return statements(tagged_struct(name, tag, TokenStream::of(name.variant_name)));
}

Fragment serialize_adjacently_tagged_variant(const Parameters& params, const ast::Variant& variant,
                                             const VariantName& name, std::string_view tag,
                                             std::string_view content) {
  const Shape shape = effective_style(variant);
  TokenStream code;
  TokenStream content_entry;
  // The content entry takes exactly one value, so content that needs a body of its own is moved
  // into a wrapper, whose items go ahead of the struct. A newtype's value can be used directly. A
  // unit variant, or a newtype whose field is skipped, leaves the entry empty, and only the tag is
  // written.
  if (variant.attrs.serialize_with() || shape == Shape::Tuple || shape == Shape::Struct) {
    Wrapper wrapper = adjacent_content_wrapper(params, variant, name);
    code = std::move(wrapper.items);
    content_entry = adjacent_content_entry(
        content, {quote("&#wrapper", {{"wrapper", wrapper.value}}), Span::call_site()});
  } else if (const auto single = as_single_value(params, variant)) {
    content_entry = adjacent_content_entry(content, *single);
  }
  code.append(tagged_struct(name, tag, adjacent_tag_value(name), content_entry));
  return statements(std::move(code));
}

// Only a struct variant makes use of `name` here; a single value, a tuple and a unit are written
// without one.
Fragment serialize_untagged_variant(const Parameters& params, const ast::Variant& variant,
                                    const VariantName& name) {
  if (const auto single = as_single_value(params, variant)) {
    return expression(
        quote("#func(#value, __serializer)",
              {{"func", quote_spanned(single->span, "_quarvel::Serialize::serialize")},
               {"value", single->value}}));
  }
  if (variant.shape == Shape::Tuple) {
    return serialize_tuple_variant(TupleVariantContext::Untagged, params, variant.fields, name);
  }
  if (variant.shape == Shape::Struct) {
    return serialize_struct_variant({StructVariantContext::Untagged}, params, variant.fields, name);
  }
  return expression(quote("_quarvel::Serializer::serialize_unit(__serializer)"));
}

}  // namespace quarvel_derive::ser
