/*
 * Works out once per container what its body generators share: the lifetimes its fields borrow
 * from the input and the generics with their `where` bounds. The borrowed lifetimes come first,
 * because the inferred `Deserialize` bound names the deserializer's lifetime. The stored generics
 * leave `'de` out; it is put in front only when the impl or type generics are written as tokens.
 * Those token forms refer back to the `Parameters` they came from, so they must not outlive it.
 */
#include "de/parameters.h"

#include "bound.h"
#include "this.h"

namespace quarvel_derive::de {
namespace {

using syntax::Generics;

// A member that is skipped, has a function of its own or states its own bound adds no inferred
// `Deserialize` bound.
bool is_deserialized_plainly(const attr::MemberAttrs& attrs) {
  return !attrs.skip_deserializing() && !attrs.deserialize_with() && !attrs.de_bound();
}

// The variant's attributes count as well as the field's: a variant that is skipped, or has its own
// function or bound, exempts all its fields. A null variant exempts nothing.
bool needs_deserialize_bound(const attr::Field& field, const attr::Variant* variant) {
  return is_deserialized_plainly(field) &&
         (variant == nullptr || is_deserialized_plainly(*variant));
}

bool requires_default(const attr::Field& field, const attr::Variant* /*variant*/) {
  return field.default_().kind == attr::Default::TypeDefault;
}

syntax::Result<Generics> with_inferred_bounds(const ast::Container& cont, Generics generics,
                                              const BorrowedLifetimes& borrowed) {
  const syntax::Path default_trait = bound::trait_path(quote("_quarvel::#private::Default"));
  const syntax::Path deserialize_trait = bound::trait_path(
      quote("_quarvel::Deserialize<#delife>", {{"delife", borrowed.de_lifetime()}}));
  // With a type default on the container, the bound concerns the container's own type instead of
  // its fields. This is the one step here that can fail, and its error is passed on unchanged.
  if (cont.attrs.default_().kind == attr::Default::TypeDefault) {
    auto with_self = bound::with_self_bound(cont, std::move(generics), default_trait);
    if (!with_self) return with_self;
    generics = std::move(*with_self);
  }
  generics =
      bound::with_bound(cont, std::move(generics), needs_deserialize_bound, deserialize_trait);
  // This filter does not look at skipping, so a skipped field with a type default asks for
  // `Default` although it asks for no `Deserialize`.
  return bound::with_bound(cont, std::move(generics), requires_default, default_trait);
}

syntax::Result<Generics> build_generics(const ast::Container& cont,
                                        const BorrowedLifetimes& borrowed) {
  const bound::BoundOf de_bound = &attr::MemberAttrs::de_bound;
  // Rust does not allow defaults for type parameters on an `impl`, so they are removed before
  // anything else.
  Generics generics = bound::without_defaults(cont.generics);
  generics = bound::with_where_predicates_from_fields(cont, std::move(generics), de_bound);
  generics = bound::with_where_predicates_from_variants(cont, std::move(generics), de_bound);
  // A bound on the container replaces the inference altogether. Predicates from single fields and
  // variants were added above and stay in both cases.
  if (!cont.attrs.de_bound()) return with_inferred_bounds(cont, std::move(generics), borrowed);
  return bound::with_where_predicates(std::move(generics), *cont.attrs.de_bound());
}

void de_type_generics_to_tokens(Generics generics, const BorrowedLifetimes& borrowed,
                                TokenStream& out) {
  // `generics` is this function's own object, so the extra parameter does not reach the stored
  // generics.
  if (auto de = borrowed.de_lifetime_param()) generics.prepend(std::move(*de));
  syntax::TypeGenerics{generics}.to_tokens(out);
}

}  // namespace

syntax::Lifetime BorrowedLifetimes::de_lifetime() const {
  return syntax::Lifetime::named(kind == Static ? "'static" : "'de");
}

std::optional<syntax::GenericParam> BorrowedLifetimes::de_lifetime_param() const {
  if (kind == Static) return std::nullopt;
  syntax::GenericParam param(de_lifetime());
  for (const syntax::Lifetime& lifetime : lifetimes) {
    param.bounds.items.push_back(syntax::TypeParamBound::of(lifetime));
  }
  return param;
}

BorrowedLifetimes borrowed_lifetimes(const ast::Container& cont) {
  BorrowedLifetimes borrowed;
  for (const ast::Field* field : cont.data.all_fields()) {
    // A skipped field takes nothing from the input, so its lifetimes put no demand on `'de`.
    if (field->attrs.skip_deserializing()) continue;
    for (const syntax::Lifetime& lifetime : field->attrs.borrowed_lifetimes()) {
      // One `'static` settles the matter: it outlives every other lifetime, so those found so far
      // are dropped and no `'de` parameter is declared.
      if (lifetime.ident.name() == "static") return {BorrowedLifetimes::Static, {}};
      borrowed.lifetimes.insert(lifetime);
    }
  }
  return borrowed;
}

syntax::Result<Parameters> Parameters::new_(const ast::Container& cont) {
  Parameters params;
  params.container_ident = cont.ident;
  params.this_type = this_::this_type(cont);
  params.this_value = this_::this_value(cont);
  params.borrowed_lifetimes = de::borrowed_lifetimes(cont);
  syntax::Result<Generics> generics = build_generics(cont, params.borrowed_lifetimes);
  if (!generics) return generics.error();
  params.generics = std::move(*generics);
  params.has_getter = cont.data.has_getter();
  params.is_packed = cont.attrs.is_packed();
  return params;
}

void DeImplGenerics::to_tokens(TokenStream& out) const {
  Generics generics = params.generics;
  if (auto de = params.borrowed_lifetimes.de_lifetime_param()) generics.prepend(std::move(*de));
  syntax::ImplGenerics{generics}.to_tokens(out);
}

void DeTypeGenerics::to_tokens(TokenStream& out) const {
  de_type_generics_to_tokens(params.generics, params.borrowed_lifetimes, out);
}

// The result refers to this object and to its `where` clause, so it must be used while the
// `Parameters` is alive and unchanged.
SplitGenerics Parameters::generics_with_de_lifetime() const {
  return {{*this}, {*this}, {generics}, generics.where_clause};
}

TokenStream Parameters::quote(std::string_view text, Holes holes) const {
  const SplitGenerics split = generics_with_de_lifetime();
  return quarvel_derive::quote(text, holes,
                               {{"this_type", this_type},
                                {"this_value", this_value},
                                {"delife", delife()},
                                {"de_impl_generics", split.de_impl_generics},
                                {"de_ty_generics", split.de_ty_generics},
                                {"ty_generics", split.ty_generics},
                                {"where_clause", split.where_clause}});
}

}  // namespace quarvel_derive::de
