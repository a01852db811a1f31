#include "de/conversion.h"

#include "de/fields.h"
#include "internals/attr/type_predicates.h"

namespace quarvel_derive::de {
namespace {

// Such a field is skipped, and has no default of its own only because the container has one.
bool takes_container_default(const ast::Field& field) {
  return !field.attrs.transparent() && field.attrs.default_().is_none() &&
         !attr::is_phantom_data(field.ty);
}

TokenStream transparent_member_value(const ast::Field& field, const attr::Container& cattrs) {
  if (field.attrs.transparent()) return quote("__transparent");
  if (takes_container_default(field)) return expr_is_missing(field, cattrs).tokens;
  const attr::Default& own = field.attrs.default_();
  if (own.kind == attr::Default::Function) return call_default_fn(own.path);
  return quote(own.is_none() ? "_quarvel::#private::PhantomData"
                             : "_quarvel::#private::Default::default()");
}

TokenStream let_default_if_needed(const ast::Container& cont, const Parameters& params) {
  for (const ast::Field& field : cont.data.fields) {
    if (!takes_container_default(field)) continue;
    const TokenStream type = params.quote("#this_type #ty_generics");
    return let_default(cont.attrs, &type);
  }
  return {};
}

}  // namespace

Fragment deserialize_transparent(const ast::Container& cont, const Parameters& params) {
  const ast::Field& inner = cont.data.transparent_field();
  const attr::OptionalPath& with = inner.attrs.deserialize_with();
  const TokenStream path =
      with ? TokenStream::of(*with)
           : quote_spanned(inner.syntax.span, "_quarvel::Deserialize::deserialize");
  CommaList assignments = CommaList::separated();
  for (const ast::Field& field : cont.data.fields) {
    assignments.add(
        quote("#member: #value",
              {{"member", field.member}, {"value", transparent_member_value(field, cont.attrs)}}));
  }
  return statements(params.quote(R"rs(
    #let_default
    _quarvel::#private::Result::map(
        #path(__deserializer),
        |__transparent| #this_value { #assignments })
  )rs",
                                 {{"let_default", let_default_if_needed(cont, params)},
                                  {"path", path},
                                  {"assignments", assignments}}));
}

Fragment deserialize_from(const syntax::Type& type_from) {
  return statements(quote(R"rs(
    _quarvel::#private::Result::map(
        <#type_from as _quarvel::Deserialize>::deserialize(__deserializer),
        _quarvel::#private::From::from)
  )rs",
                          {{"type_from", type_from}}));
}

Fragment deserialize_try_from(const syntax::Type& type_try_from) {
  return statements(quote(R"rs(
    _quarvel::#private::Result::and_then(
        <#type_try_from as _quarvel::Deserialize>::deserialize(__deserializer),
        |v| _quarvel::#private::TryFrom::try_from(v).map_err(_quarvel::de::Error::custom))
  )rs",
                          {{"type_try_from", type_try_from}}));
}

}  // namespace quarvel_derive::de
