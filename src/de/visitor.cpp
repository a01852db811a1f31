/*
 * Builds the Rust items around a body of `deserialize` from templates. marker_struct declares a
 * struct that carries generics; visitor_items adds a `Visitor` implementation to it, and
 * value_visitor_items does so for `__Visitor` with the `expecting` method in front.
 * marker_struct_value and value_visitor give the expression that creates such a struct, which
 * compiles only where the matching items are in scope.
 */
#include "de/visitor.h"

#include "tokens/text.h"

namespace quarvel_derive::de {

std::string expecting_text(const attr::Container& cattrs, std::string otherwise) {
  return cattrs.expecting().value_or(std::move(otherwise));
}

std::string expecting_text(const Parameters& params, const attr::Container& cattrs,
                           std::string_view plain, std::string_view of_variant,
                           const Ident* variant) {
  // For a type `Point` and the plain text `struct` this gives `struct Point`; with a variant `A`
  // and the text `struct variant` it gives `struct variant Point::A`.
  if (variant == nullptr) return expecting_text(cattrs, concat({plain, " ", params.type_name()}));
  return expecting_text(cattrs, concat({of_variant, " ", params.type_name(), "::", variant->text}));
}

TokenStream expecting_fn(std::string_view text) {
  return quote(R"rs(
    fn expecting(&self, __formatter: &mut _quarvel::#private::Formatter)
        -> _quarvel::#private::fmt::Result
    {
        _quarvel::#private::Formatter::write_str(__formatter, #text)
    }
  )rs",
               {{"text", Literal::string(text)}});
}

TokenStream deserialize_fn(const syntax::Lifetime& delife, Fragment body) {
  // The body may refer to `__deserializer`. It ends the function's block, so an expression and
  // statements both fit without extra braces.
  return quote(R"rs(
    fn deserialize<__D>(__deserializer: __D) -> _quarvel::#private::Result<Self, __D::Error>
    where
        __D: _quarvel::Deserializer<#delife>,
    {
        #body
    }
  )rs",
               {{"delife", delife}, {"body", fragment::Stmts{std::move(body)}}});
}

TokenStream visit_access_fn(const Parameters& params, const Ident& method,
                            std::string_view parameter, const Ident& access, Fragment body) {
  // `parameter` is quoted as a template, not passed as one identifier, so it can hold more than
  // one token, such as `mut __map`. params.quote supplies `#delife`, which the list does not name.
  return params.quote(R"rs(
    fn #method<__A>(self, #parameter: __A) -> _quarvel::#private::Result<Self::Value, __A::Error>
    where
        __A: _quarvel::de::#access<#delife>,
    {
        #body
    }
  )rs",
                      {{"method", method},
                       {"parameter", quote(parameter)},
                       {"access", access},
                       {"body", fragment::Stmts{std::move(body)}}});
}

TokenStream marker_struct(const Parameters& params, const Ident& name, const TokenStream& fields) {
  // Rust rejects a struct with unused generic parameters, so the two markers mention the type with
  // its generics and the lifetime.
  return params.quote(R"rs(
    #[doc(hidden)]
    struct #name #de_impl_generics #where_clause {
        #fields
        marker: _quarvel::#private::PhantomData<#this_type #ty_generics>,
        lifetime: _quarvel::#private::PhantomData<&#delife ()>,
    }
  )rs",
                      {{"name", name}, {"fields", fields}});
}

TokenStream marker_struct_value(const Parameters& params, const Ident& name) {
  // Sets the markers alone, so it does not fit a struct that was declared with extra `fields`.
  return params.quote(R"rs(
    #name {
        marker: _quarvel::#private::PhantomData::<#this_type #ty_generics>,
        lifetime: _quarvel::#private::PhantomData,
    }
  )rs",
                      {{"name", name}});
}

TokenStream visitor_items(const Parameters& params, const Ident& name, const TokenStream& methods) {
  return params.quote(
      R"rs(
    #struct

    #[automatically_derived]
    impl #de_impl_generics _quarvel::de::Visitor<#delife> for #name #de_ty_generics #where_clause {
        type Value = #this_type #ty_generics;

        #methods
    }
  )rs",
      {{"struct", marker_struct(params, name)}, {"name", name}, {"methods", methods}});
}

TokenStream value_visitor_items(const Parameters& params, std::string_view expecting,
                                const TokenStream& visit_methods) {
  TokenStream methods = expecting_fn(expecting);
  methods.append(visit_methods);
  return visitor_items(params, {"__Visitor"}, methods);
}

TokenStream value_visitor(const Parameters& params) {
  return marker_struct_value(params, {"__Visitor"});
}

TokenStream seed_impl(const Parameters& params, const Ident& name, const TokenStream& body) {
  // The struct itself is not declared here. `body` may use both `self` and `__deserializer`.
  return params.quote(R"rs(
    #[automatically_derived]
    impl #de_impl_generics _quarvel::de::DeserializeSeed<#delife>
        for #name #de_ty_generics #where_clause
    {
        type Value = #this_type #ty_generics;

        fn deserialize<__D>(self, __deserializer: __D)
            -> _quarvel::#private::Result<Self::Value, __D::Error>
        where
            __D: _quarvel::Deserializer<#delife>,
        {
            #body
        }
    }
  )rs",
                      {{"name", name}, {"body", body}});
}

}  // namespace quarvel_derive::de
