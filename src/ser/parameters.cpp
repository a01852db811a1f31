/*
 * Works out once, from a container, what the body generators share: how the value and its type are
 * named, the generics with their bounds, and how a field is read. The constructor computes these,
 * and `quote` offers the names and generics as ready-made holes. Struct bodies then reach a field
 * through `get_member`, variant bodies through `get_binding`.
 */
#include "ser/parameters.h"

#include "bound.h"
#include "field_i.h"
#include "this.h"
#include "tokens/fault.h"

namespace quarvel_derive::ser {
namespace {

bool is_serialized_plainly(const attr::MemberAttrs& attrs) {
  return !attrs.skip_serializing() && !attrs.serialize_with() && !attrs.ser_bound();
}

// An inferred bound is needed when the output relies on the `Serialize` impl of the field's type.
// A skip, a custom function or an explicit bound removes that need, and on a variant it does so
// for all its fields. `variant` is null for a field that is in no variant.
bool needs_serialize_bound(const attr::Field& field, const attr::Variant* variant) {
  return is_serialized_plainly(field) && (variant == nullptr || is_serialized_plainly(*variant));
}

syntax::Generics build_generics(const ast::Container& cont) {
  const bound::BoundOf ser_bound = &attr::MemberAttrs::ser_bound;
  syntax::Generics generics = bound::without_defaults(cont.generics);
  generics = bound::with_where_predicates_from_fields(cont, std::move(generics), ser_bound);
  generics = bound::with_where_predicates_from_variants(cont, std::move(generics), ser_bound);
  // An explicit bound on the container replaces the inferred ones, so this returns before they are
  // added. Bounds written on fields and variants are kept.
  if (cont.attrs.ser_bound()) {
    return bound::with_where_predicates(std::move(generics), *cont.attrs.ser_bound());
  }
  return bound::with_bound(cont, std::move(generics), needs_serialize_bound,
                           bound::trait_path(quote("_quarvel::Serialize")));
}

TokenStream read_field(const Parameters& params, const ast::Field& field) {
  if (const attr::OptionalPath& getter = field.attrs.getter()) {
    if (!params.is_remote) unreachable("getter is only allowed for remote impls");
    return params.quote("&#getter(#self_ident)", {{"getter", *getter}});
  }
  // The braces copy a packed field, since a reference to it might be misaligned.
  return params.quote(params.is_packed ? "&{ #self_ident.#member }" : "&#self_ident.#member",
                      {{"member", field.member}});
}

}  // namespace

Parameters::Parameters(const ast::Container& cont)
    : self_ident{cont.attrs.remote() ? "__self" : "self"},
      this_type(this_::this_type(cont)),
      this_value(this_::this_value(cont)),
      generics(build_generics(cont)),
      is_remote(cont.attrs.remote().has_value()),
      is_packed(cont.attrs.is_packed()) {}

TokenStream Parameters::quote(std::string_view text, Holes holes) const {
  return quarvel_derive::quote(text, holes,
                               {{"self_ident", self_ident},
                                {"this_type", this_type},
                                {"this_value", this_value},
                                {"impl_generics", syntax::ImplGenerics{generics}},
                                {"ty_generics", syntax::TypeGenerics{generics}},
                                {"where_clause", generics.where_clause}});
}

TokenStream get_member(const Parameters& params, const ast::Field& field) {
  TokenStream read = read_field(params, field);
  if (!params.is_remote) return read;
  // The remote field must have the type that the definition declares.
  return quote("_quarvel::#private::ser::constrain::<#ty>(#read)",
               {{"ty", field.ty}, {"read", read}});
}

// The pattern of the match arm must use these same names: a named field is bound under its own
// name, an unnamed one under a name made from its index.
Ident get_binding(const ast::Field& field) {
  return field.member.ident != nullptr ? *field.member.ident : de::field_i(field.member.index);
}

}  // namespace quarvel_derive::ser
