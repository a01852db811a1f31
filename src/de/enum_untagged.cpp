#include "de/enum_untagged.h"

#include "de/fields.h"
#include "de/struct_.h"
#include "de/tuple.h"
#include "de/variants.h"
#include "de/visitor.h"
#include "de/with.h"
#include "tokens/text.h"

namespace quarvel_derive::de::enum_untagged {
namespace {

Fragment deserialize_unit_variant(const Parameters& params, const ast::Variant& variant,
                                  const attr::Container& cattrs) {
  return expression(quote(R"rs(
    match _quarvel::Deserializer::deserialize_any(
        __deserializer,
        _quarvel::#private::de::UntaggedUnitVisitor::new(#names)
    ) {
        _quarvel::#private::Ok(()) => #result,
        _quarvel::#private::Err(__err) => _quarvel::#private::Err(__err),
    }
  )rs",
                          {{"names", unit_visitor_arguments(params, variant)},
                           {"result", ok_unit_variant(params, variant, cattrs)}}));
}

Fragment deserialize_newtype_variant(const Ident& variant_ident, const Parameters& params,
                                     const ast::Field& field) {
  if (const attr::OptionalPath& path = field.attrs.deserialize_with()) {
    return statements(
        params.quote(R"rs(
      let __value: _quarvel::#private::Result<#field_ty, _> = #path(__deserializer);
      _quarvel::#private::Result::map(__value, #this_value::#variant)
    )rs",
                     {{"field_ty", field.ty}, {"path", *path}, {"variant", variant_ident}}));
  }
  return expression(
      params.quote("_quarvel::#private::Result::map(#func(__deserializer), #this_value::#variant)",
                   {{"func", qualified_deserialize_fn(field)}, {"variant", variant_ident}}));
}

}  // namespace

Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs, const TokenStream& first_attempt) {
  TokenStream attempts = first_attempt;
  for (const KeptVariant& kept : kept_variants(variants)) {
    attempts.append(
        quote(R"rs(
      if let _quarvel::#private::Ok(__ok) = #attempt {
          return _quarvel::#private::Ok(__ok);
      }
    )rs",
              {{"attempt", fragment::Expr{deserialize_variant(params, kept.variant, cattrs)}}}));
  }
  const std::string message = expecting_text(
      cattrs, concat({"data did not match any variant of untagged enum ", params.type_name()}));
  return statements(quote(R"rs(
    let __content = _quarvel::de::DeserializeSeed::deserialize(
        _quarvel::#private::de::ContentVisitor::new(), __deserializer)?;
    let __deserializer =
        _quarvel::#private::de::ContentRefDeserializer::<__D::Error>::new(&__content);
    #attempts
    _quarvel::#private::Err(_quarvel::de::Error::custom(#message))
  )rs",
                          {{"attempts", attempts}, {"message", Literal::string(message)}}));
}

Fragment deserialize_variant(const Parameters& params, const ast::Variant& variant,
                             const attr::Container& cattrs) {
  if (const attr::OptionalPath& path = variant.attrs.deserialize_with()) {
    return statements(
        quote("_quarvel::#private::Result::map(#path(__deserializer), #unwrap_fn)",
              {{"path", *path},
               {"unwrap_fn", unwrap_to_variant_closure(params, variant, /*with_wrapper=*/false)}}));
  }
  switch (effective_style(variant)) {
    case Shape::Unit:
      return deserialize_unit_variant(params, variant, cattrs);
    case Shape::Newtype:
      return deserialize_newtype_variant(variant.ident, params, variant.fields.front());
    case Shape::Tuple:
      return tuple::deserialize(params, variant.fields, cattrs,
                                {TupleContext::Untagged, &variant.ident});
    default:
      return struct_::deserialize(params, variant.fields, cattrs,
                                  {StructContext::Untagged, &variant.ident});
  }
}

}  // namespace quarvel_derive::de::enum_untagged
