/*
 * Lets a user's function stand in for a `Deserialize` implementation. wrap_deserialize_with
 * generates a struct whose `deserialize` runs the function and stores its result. For a variant,
 * that result is one value of the type from variant_value_type, and unwrap_to_variant_closure
 * generates the closure that spreads it over the variant's fields.
 */
#include "de/with.h"

#include "de/fields.h"
#include "de/visitor.h"

namespace quarvel_derive::de {
namespace {

// The variant's fields between its delimiters, each taken out of `value`.
TokenStream fields_taken_from(const TokenStream& value, const ast::Variant& variant) {
  const bool is_struct = variant.shape == Shape::Struct;
  CommaList list = CommaList::separated();
  for (const ast::Field& field : variant.fields) {
    const Literal index = Literal::integer(field.member.index);
    // One field's type in parentheses is the type itself in Rust, not a tuple, so the value is
    // used whole. With two fields the parts are `__wrap.0` and `__wrap.1`, or `__wrap.value.0` and
    // `__wrap.value.1` for a wrapper.
    const TokenStream part = variant.fields.size() == 1
                                 ? value
                                 : quote("#value.#index", {{"value", value}, {"index", index}});
    list.add(
        quote(is_struct ? "#member: #part" : "#part", {{"member", field.member}, {"part", part}}));
  }
  // A unit variant is named by its path alone, with no delimiters after it.
  if (variant.shape == Shape::Unit) return {};
  return quote(is_struct ? "{ #list }" : "(#list)", {{"list", list}});
}

}  // namespace

Wrapper wrap_deserialize_with(const Parameters& params, const TokenStream& value_ty,
                              const syntax::ExprPath& deserialize_with) {
  // `__deserializer` is the parameter that deserialize_fn declares around this body.
  Fragment body =
      expression(quote(R"rs(
    _quarvel::#private::Ok(__DeserializeWith {
        value: #value,
        phantom: _quarvel::#private::PhantomData,
        lifetime: _quarvel::#private::PhantomData,
    })
  )rs",
                       {{"value", call_deserialize_with(deserialize_with, {"__deserializer"})}}));

  // The two markers use the container's generics, which `value_ty` may not mention.
  TokenStream items = params.quote(
      R"rs(
    #[doc(hidden)]
    struct __DeserializeWith #de_impl_generics #where_clause {
        value: #value_ty,
        phantom: _quarvel::#private::PhantomData<#this_type #ty_generics>,
        lifetime: _quarvel::#private::PhantomData<&#delife ()>,
    }

    #[automatically_derived]
    impl #de_impl_generics _quarvel::Deserialize<#delife>
        for __DeserializeWith #de_ty_generics #where_clause
    {
        #deserialize
    }
  )rs",
      {{"value_ty", value_ty}, {"deserialize", deserialize_fn(params.delife(), std::move(body))}});
  return {std::move(items), params.quote("__DeserializeWith #de_ty_generics")};
}

Wrapper wrap_deserialize_field_with(const Parameters& params, const ast::Field& field) {
  // The attribute must be present, since it is dereferenced without a test.
  return wrap_deserialize_with(params, TokenStream::of(field.ty), *field.attrs.deserialize_with());
}

TokenStream variant_value_type(const ast::Variant& variant) {
  CommaList types = CommaList::separated();
  for (const ast::Field& field : variant.fields) types.add(field.ty);
  return quote("(#types)", {{"types", types}});
}

TokenStream unwrap_to_variant_closure(const Parameters& params, const ast::Variant& variant,
                                      bool with_wrapper) {
  // The bare value gets its type spelled out; a wrapper gets none here.
  const TokenStream arg = with_wrapper
                              ? quote("__wrap")
                              : quote("__wrap: #type", {{"type", variant_value_type(variant)}});
  const TokenStream value = quote(with_wrapper ? "__wrap.value" : "__wrap");
  return params.quote(
      "|#arg| #this_value::#variant #fields",
      {{"arg", arg}, {"variant", variant.ident}, {"fields", fields_taken_from(value, variant)}});
}

}  // namespace quarvel_derive::de
