/*
 * Prints generics in the three forms that generated code needs: as declared, as parameters of an
 * `impl`, and as arguments of a type. The last two share one routine, which takes the printer of a
 * single parameter as an argument. Parameters and predicates can also be added by code, and spans
 * that were never written then come from the call site.
 */
#include "syntax/generics.h"

namespace quarvel_derive::syntax {
namespace {

void print_param_name(const GenericParam& param, TokenStream& out) {
  if (param.kind == GenericParam::Kind::Lifetime) return param.lifetime.to_tokens(out);
  param.ident.to_tokens(out);
}

void print_param_without_default(const GenericParam& param, TokenStream& out) {
  out.append(param.tokens);
  print_param_name(param, out);
  // Bounds may have been added to a parameter that was written without a colon, as when `T`
  // becomes `T: Bound`.
  if (param.colon || !param.bounds.empty()) {
    out.push_punct(':', param.colon.value_or(Span::call_site()));
  }
  param.bounds.to_tokens(out);
  param.type.to_tokens(out);
}

void print_lifetimes_first(const Generics& generics, TokenStream& out,
                           void (*print)(const GenericParam&, TokenStream&)) {
  if (generics.params.empty()) return;
  out.push_punct('<', generics.less_than);
  std::size_t printed = 0;
  // Two passes move lifetimes to the front and keep the order within each half: `<T, 'a, U>`
  // prints as `<'a, T, U>`.
  for (const bool lifetimes : {true, false}) {
    for (const GenericParam& param : generics.params) {
      if ((param.kind == GenericParam::Kind::Lifetime) != lifetimes) continue;
      // The commas are made anew, since the written separators belong to the declared order.
      if (printed++ > 0) out.push_punct(',');
      print(param, out);
    }
  }
  out.push_punct('>', generics.greater_than);
}

}  // namespace

QUARVEL_DEFINE_SPECIAL_MEMBERS(GenericParam);
QUARVEL_DEFINE_SPECIAL_MEMBERS(WherePredicate);
QUARVEL_DEFINE_SPECIAL_MEMBERS(Generics);

GenericParam::GenericParam(Lifetime name) : kind(Kind::Lifetime), lifetime(std::move(name)) {}

void GenericParam::to_tokens(TokenStream& out) const {
  print_param_without_default(*this, out);
  out.append(default_value);
}

WherePredicate::WherePredicate(Type type, Path trait) : bounded_type(std::move(type)) {
  bounds.items.push_back(TypeParamBound::of(std::move(trait)));
}

void WherePredicate::to_tokens(TokenStream& out) const {
  out.append(tokens);
  bounded_type.to_tokens(out);
  out.push_punct(':', colon);
  bounds.to_tokens(out);
}

void WhereClause::to_tokens(TokenStream& out) const {
  if (predicates.empty()) return;
  out.push_ident("where", where_token);
  predicates.to_tokens(out);
}

void Generics::prepend(GenericParam param) {
  // Separator i stands behind item i, so the new first item needs a separator at the front as
  // well. An empty list gets none, which avoids a trailing comma.
  if (!params.empty()) params.separators.insert(params.separators.begin(), Span::call_site());
  params.items.insert(params.items.begin(), std::move(param));
}

void Generics::to_tokens(TokenStream& out) const {
  if (params.empty()) return;
  out.push_punct('<', less_than);
  params.to_tokens(out);
  out.push_punct('>', greater_than);
}

void ImplGenerics::to_tokens(TokenStream& out) const {
  print_lifetimes_first(generics, out, print_param_without_default);
}

void TypeGenerics::to_tokens(TokenStream& out) const {
  print_lifetimes_first(generics, out, print_param_name);
}

}  // namespace quarvel_derive::syntax
