/*
 * Generates matches on `None` whose arms mention the definition's fields and build its variants,
 * so the compiler counts them as used though no arm with a value can run. One part destructures
 * the container to name its fields, in a separate way for structs, packed structs and enums. The
 * other constructs each variant from placeholder bindings. Both parts name placeholders by field
 * index, so the pattern that binds a value and the constructor that takes it agree.
 */
#include "pretend.h"

#include "tokens/quote.h"
#include "tokens/text.h"

namespace quarvel_derive::pretend {
namespace {

Ident placeholder(const ast::Field& field) {
  return {concat({"__v", decimal(field.member.index)})};
}

// The caller passes the empty list, and with it decides whether a comma follows the last item.
CommaList placeholders(ast::Fields fields, CommaList list) {
  for (const ast::Field& field : fields) list.add(placeholder(field));
  return list;
}

// `{ a: __v0, b: __v1 }`, which suits unnamed fields too.
TokenStream braced_placeholders(ast::Fields fields) {
  CommaList list = CommaList::separated();
  for (const ast::Field& field : fields) {
    // Rust accepts an index as a member name in braces, so a tuple struct gives `{ 0: __v0, 1:
    // __v1 }`, in a pattern as well as in a constructor.
    list.add(quote("#member: #value", {{"member", field.member}, {"value", placeholder(field)}}));
  }
  return quote("{ #list }", {{"list", list}});
}

// The option holds a reference, so the patterns borrow the fields and move nothing. The type is
// spelled out because `None` alone does not fix it, and the wildcard covers `None`, which the arms
// leave out.
TokenStream match_absent_value(const ast::Container& cont, const TokenStream& arms) {
  return quote(R"rs(
    match _quarvel::#private::None::<&#ident #ty_generics> {
        #arms
        _ => {}
    }
  )rs",
               {{"ident", cont.ident},
                {"ty_generics", syntax::TypeGenerics{cont.generics}},
                {"arms", arms}});
}

TokenStream pretend_fields_used_struct(const ast::Container& cont) {
  return match_absent_value(
      cont, quote("_quarvel::#private::Some(#ident #fields) => {}",
                  {{"ident", cont.ident}, {"fields", braced_placeholders(cont.data.fields)}}));
}

// A reference to a packed field may be misaligned, so none is formed.
TokenStream pretend_fields_used_struct_packed(const ast::Container& cont) {
  CommaList fields = CommaList::separated();
  TokenStream uses;
  for (const ast::Field& field : cont.data.fields) {
    const Holes member = {{"member", field.member}};
    // `_` names the field without binding it, and `addr_of!` then makes a raw pointer from the
    // whole value, with no reference in between.
    fields.add(quote("#member: _", member));
    uses.append(quote("let _ = _quarvel::#private::ptr::addr_of!(__v.#member);", member));
  }
  return match_absent_value(cont,
                            quote("_quarvel::#private::Some(__v @ #ident { #fields }) => { #uses }",
                                  {{"ident", cont.ident}, {"fields", fields}, {"uses", uses}}));
}

TokenStream pretend_fields_used_enum(const ast::Container& cont) {
  TokenStream arms;
  for (const ast::Variant& variant : cont.data.variants) {
    // There are no fields to name, and the variant is still constructed by pretend_variants_used.
    if (variant.shape == Shape::Unit) continue;
    arms.append(quote("_quarvel::#private::Some(#ident::#variant #fields) => {}",
                      {{"ident", cont.ident},
                       {"variant", variant.ident},
                       {"fields", braced_placeholders(variant.fields)}}));
  }
  return match_absent_value(cont, arms);
}

TokenStream pretend_fields_used(const ast::Container& cont, bool is_packed) {
  if (cont.data.kind == ast::Data::Enum) return pretend_fields_used_enum(cont);
  // A unit struct has no fields either, so no match is needed.
  if (cont.data.shape == Shape::Unit) return {};
  return is_packed ? pretend_fields_used_struct_packed(cont) : pretend_fields_used_struct(cont);
}

// The text after the variant's path: nothing for a unit variant, `{ a: __v0 }` for a struct
// variant, and `(__v0, __v1)` for the others.
TokenStream constructor_arguments(const ast::Variant& variant) {
  if (variant.shape == Shape::Unit) return {};
  if (variant.shape == Shape::Struct) return braced_placeholders(variant.fields);
  return quote("(#list)", {{"list", placeholders(variant.fields, CommaList::separated())}});
}

TokenStream pretend_variants_used(const ast::Container& cont) {
  TokenStream turbofish;
  // Nothing else in the generated match ties down the type parameters, so they are given as
  // `E::V::<T>`. Without parameters even the `::` is left out.
  if (!cont.generics.params.empty()) {
    turbofish = quote("::#ty_generics", {{"ty_generics", syntax::TypeGenerics{cont.generics}}});
  }
  TokenStream matches;
  for (const ast::Variant& variant : cont.data.variants) {
    // The option has no stated type; it is inferred from the constructor's arguments. The tuple
    // needs its trailing comma, since `(__v0)` would be a mere parenthesised pattern and not the
    // one-element tuple `(__v0,)`. A unit variant gives `()`.
    matches.append(quote(R"rs(
      match _quarvel::#private::None {
          _quarvel::#private::Some((#tuple)) => {
              let _ = #ident::#variant #turbofish #arguments;
          }
          _ => {}
      }
    )rs",
                         {{"tuple", placeholders(variant.fields, CommaList::terminated())},
                          {"ident", cont.ident},
                          {"variant", variant.ident},
                          {"turbofish", turbofish},
                          {"arguments", constructor_arguments(variant)}}));
  }
  return matches;
}

}  // namespace

TokenStream pretend_used(const ast::Container& cont, bool is_packed) {
  TokenStream code = pretend_fields_used(cont, is_packed);
  code.append(pretend_variants_used(cont));
  return code;
}

}  // namespace quarvel_derive::pretend
