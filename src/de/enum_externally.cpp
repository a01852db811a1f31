#include "de/enum_externally.h"

#include "de/struct_.h"
#include "de/tuple.h"
#include "de/variants.h"
#include "de/visitor.h"
#include "de/with.h"
#include "tokens/text.h"

namespace quarvel_derive::de::enum_externally {
namespace {

Fragment read_through(const Wrapper& wrapper, const TokenStream& unwrap_fn) {
  return statements(
      quote(R"rs(
    #wrapper
    _quarvel::#private::Result::map(
        _quarvel::de::VariantAccess::newtype_variant::<#wrapper_ty>(__variant),
        #unwrap_fn)
  )rs",
            {{"wrapper", wrapper.items}, {"wrapper_ty", wrapper.type}, {"unwrap_fn", unwrap_fn}}));
}

Wrapper wrap_deserialize_variant_with(const Parameters& params, const ast::Variant& variant) {
  return wrap_deserialize_with(params, variant_value_type(variant),
                               *variant.attrs.deserialize_with());
}

Fragment deserialize_externally_tagged_newtype_variant(const Ident& variant_ident,
                                                       const Parameters& params,
                                                       const ast::Field& field) {
  if (field.attrs.deserialize_with()) {
    return read_through(wrap_deserialize_field_with(params, field),
                        params.quote("|__wrapper| #this_value::#variant(__wrapper.value)",
                                     {{"variant", variant_ident}}));
  }
  const TokenStream func = quote_spanned(
      field.syntax.span, "_quarvel::de::VariantAccess::newtype_variant::<#ty>", {{"ty", field.ty}});
  return expression(
      params.quote("_quarvel::#private::Result::map(#func(__variant), #this_value::#variant)",
                   {{"func", func}, {"variant", variant_ident}}));
}

Fragment deserialize_externally_tagged_variant(const Parameters& params,
                                               const ast::Variant& variant,
                                               const attr::Container& cattrs) {
  if (variant.attrs.deserialize_with()) {
    return read_through(wrap_deserialize_variant_with(params, variant),
                        unwrap_to_variant_closure(params, variant, /*with_wrapper=*/true));
  }
  switch (effective_style(variant)) {
    case Shape::Unit:
      return statements(quote("_quarvel::de::VariantAccess::unit_variant(__variant)?; #result",
                              {{"result", ok_unit_variant(params, variant, cattrs)}}));
    case Shape::Newtype:
      return deserialize_externally_tagged_newtype_variant(variant.ident, params,
                                                           variant.fields.front());
    case Shape::Tuple:
      return tuple::deserialize(params, variant.fields, cattrs,
                                {TupleContext::ExternallyTagged, &variant.ident});
    default:
      return struct_::deserialize(params, variant.fields, cattrs,
                                  {StructContext::ExternallyTagged, &variant.ident});
  }
}

TokenStream match_variant(const Parameters& params, ast::Variants variants,
                          const attr::Container& cattrs) {
  const TokenStream arms =
      variant_arms("_quarvel::#private::Ok((__Field::#tag, __variant))",
                   deserialize_externally_tagged_variant, params, variants, cattrs);
  if (arms.empty()) {
    return quote(R"rs(
      _quarvel::#private::Result::map(
          _quarvel::de::EnumAccess::variant::<__Field>(__data),
          |(__impossible, _)| match __impossible {})
    )rs");
  }
  return quote(R"rs(
    match _quarvel::de::EnumAccess::variant(__data) {
        #arms
        _quarvel::#private::Err(__err) => _quarvel::#private::Err(__err),
    }
  )rs",
               {{"arms", arms}});
}

}  // namespace

Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs) {
  const enum_::VariantEnum tags = enum_::prepare_enum_variant_enum(variants);
  const std::string expecting = expecting_text(cattrs, concat({"enum ", params.type_name()}));
  const TokenStream visit_enum =
      visit_access_fn(params, {"visit_enum"}, "__data", {"EnumAccess"},
                      expression(match_variant(params, variants, cattrs)));
  return statements(quote(R"rs(
    #variant_visitor
    #items
    #variants_stmt
    _quarvel::Deserializer::deserialize_enum(__deserializer, #type_name, VARIANTS, #visitor,)
  )rs",
                          {{"variant_visitor", tags.variant_visitor},
                           {"items", value_visitor_items(params, expecting, visit_enum)},
                           {"variants_stmt", tags.variants_stmt},
                           {"type_name", cattrs.name().deserialize_name()},
                           {"visitor", value_visitor(params)}}));
}

}  // namespace quarvel_derive::de::enum_externally
