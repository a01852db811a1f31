/*
 * Generates Rust tokens for a struct that borrows a tuple of values, implements `Serialize` with a
 * supplied body, and is constructed beside its declaration. One WrapperNames feeds both the items
 * and the constructing expression, so that type and tuple names agree. For `serialize_with`, the
 * body is a call to the user's function, and items and value end up in one block expression; for
 * variant fields, the two parts are returned separately and the caller supplies name and body.
 */
#include "ser/wrapper.h"

#include "bound.h"

namespace quarvel_derive::ser {
namespace {

struct WrapperNames {
  Ident type;
  Ident tuple;
  Ident serializer;
};

TokenStream wrapper_items(const Parameters& params, const WrapperNames& names, ast::Fields fields,
                          Fragment body) {
  // Without fields nothing borrows, and Rust rejects a struct whose lifetime parameter `'__a` is
  // unused, so the bound is added only when there is a field.
  const syntax::Generics generics =
      fields.empty() ? params.generics : bound::with_lifetime_bound(params.generics, "'__a");
  // The list ends in a comma because `(&'__a T,)` is a tuple of one, while `(&'__a T)` would be
  // just the reference, without a `.0`.
  CommaList types = CommaList::terminated();
  for (const ast::Field& field : fields) {
    types.add(quote("&'__a #ty", {{"ty", syntax::Pointee{field.ty}}}));
  }
  // The `phantom` field uses the input's own generics, since a parameter that none of the wrapped
  // types mentions would otherwise be rejected as unused.
  return params.quote(R"rs(
    #[doc(hidden)]
    struct #name #wrapper_impl_generics #where_clause {
        #tuple: (#types),
        phantom: _quarvel::#private::PhantomData<#this_type #ty_generics>,
    }

    #[automatically_derived]
    impl #wrapper_impl_generics _quarvel::Serialize for #name #wrapper_ty_generics #where_clause {
        #serialize
    }
  )rs",
                      {{"name", names.type},
                       {"tuple", names.tuple},
                       {"types", types},
                       {"wrapper_impl_generics", syntax::ImplGenerics{generics}},
                       {"wrapper_ty_generics", syntax::TypeGenerics{generics}},
                       {"serialize", serialize_method(names.serializer, std::move(body))}});
}

// The values must match the field types given to wrapper_items in number and order.
TokenStream wrapper_value(const Parameters& params, const WrapperNames& names,
                          const CommaList& values) {
  return params.quote(R"rs(
    #name {
        #tuple: (#values),
        phantom: _quarvel::#private::PhantomData::<#this_type #ty_generics>,
    }
  )rs",
                      {{"name", names.type}, {"tuple", names.tuple}, {"values", values}});
}

// The call is at the attribute's string, so that a function of the wrong type is reported there.
// `self` and `__s` must stay at the call site to mean our own parameters.
TokenStream call_serialize_with(const syntax::ExprPath& path, std::size_t value_count) {
  // Two fields give `path(self.values.0, self.values.1, __s)`; no fields give `path(__s)`.
  TokenStream values;
  for (std::size_t n = 0; n < value_count; ++n) {
    values.append(quote_spanned(path.span(), "#self.values.#n,",
                                {{"self", Ident{"self"}}, {"n", Literal::integer(n)}}));
  }
  return quote_spanned(path.span(), "#path(#values #serializer)",
                       {{"path", path}, {"values", values}, {"serializer", Ident{"__s"}}});
}

TokenStream wrap_serialize_with(const Parameters& params, const syntax::ExprPath& path,
                                ast::Fields fields, const CommaList& values) {
  // `values` and `__s` are also spelled out in call_serialize_with, so both places must change
  // together.
  const WrapperNames names{{"__SerializeWith"}, {"values"}, {"__s"}};
  Fragment call = expression(call_serialize_with(path, fields.size()));
  // The block gives each use its own scope, so that several fields can each declare a
  // `__SerializeWith` without a clash.
  return quote("&{ #items #value }",
               {{"items", wrapper_items(params, names, fields, std::move(call))},
                {"value", wrapper_value(params, names, values)}});
}

}  // namespace

TokenStream serialize_method(const Ident& serializer, Fragment body) {
  return quote(R"rs(
    fn serialize<__S>(&self, #serializer: __S) -> _quarvel::#private::Result<__S::Ok, __S::Error>
    where
        __S: _quarvel::Serializer,
    {
        #body
    }
  )rs",
               {{"serializer", serializer}, {"body", fragment::Stmts{std::move(body)}}});
}

Wrapper wrap_variant_fields(const Parameters& params, const Ident& name, ast::Fields fields,
                            Fragment body) {
  const WrapperNames names{name, {"data"}, {"__serializer"}};
  return {wrapper_items(params, names, fields, std::move(body)),
          wrapper_value(params, names, binding_list(fields))};
}

CommaList binding_list(ast::Fields fields) {
  CommaList bindings = CommaList::terminated();
  for (const ast::Field& field : fields) bindings.add(get_binding(field));
  return bindings;
}

TokenStream wrap_serialize_field_with(const Parameters& params, const ast::Field& field,
                                      TokenStream value) {
  if (!field.attrs.serialize_with()) return value;
  CommaList values = CommaList::terminated();
  values.add(value);
  // The single field is passed as a range of length one, so the user's function receives
  // `self.values.0` and the serializer.
  return wrap_serialize_with(params, *field.attrs.serialize_with(), {&field, 1}, values);
}

TokenStream wrap_serialize_variant_with(const Parameters& params, const ast::Variant& variant) {
  // The attribute is dereferenced unchecked, so callers must first make sure that the variant has
  // `serialize_with`.
  return wrap_serialize_with(params, *variant.attrs.serialize_with(), variant.fields,
                             binding_list(variant.fields));
}

}  // namespace quarvel_derive::ser
