/*
 * Gathers the lifetimes of a type by recursion through path arguments, element types and the raw
 * tokens of macros. Results are added to the caller's set, so repeats collapse and earlier entries
 * stay.
 */
#include "internals/attr/lifetimes.h"

#include "tokens/text.h"

namespace quarvel_derive::internals::attr {
namespace {

void collect_path_lifetimes(const syntax::TypePath& path, LifetimeSet& out) {
  // In `<T<'a> as Trait>::Out`, the lifetime sits in the self type and not in a path segment.
  if (path.qself) collect_lifetimes(*path.qself->type, out);
  for (const syntax::PathSegment& segment : path.path.segments) {
    for (const syntax::GenericArgument& arg : segment.arguments.args) {
      if (arg.kind == syntax::GenericArgument::Kind::Lifetime) out.insert(arg.lifetime);
      if (arg.type) collect_lifetimes(*arg.type, out);
    }
  }
}

}  // namespace

void collect_lifetimes(const syntax::Type& ty, LifetimeSet& out) {
  if (ty.kind == syntax::Type::Kind::Path) collect_path_lifetimes(ty.path, out);
  if (ty.kind == syntax::Type::Kind::Macro) collect_lifetimes_from_tokens(ty.tokens, out);
  if (ty.lifetime) out.insert(*ty.lifetime);
  for (const syntax::Type& elem : ty.elems) collect_lifetimes(elem, out);
}

void collect_lifetimes_from_tokens(const TokenStream& tokens, LifetimeSet& out) {
  // Writing the bound as `i + 1 < size` keeps `tokens[i + 1]` valid and avoids the wraparound that
  // `size - 1` has for an empty stream.
  for (std::size_t i = 0; i + 1 < tokens.size(); ++i) {
    const Token& apostrophe = tokens[i];
    if (!apostrophe.is_punct('\'') || apostrophe.spacing != Spacing::Joint) continue;
    const Token& name = tokens[i + 1];
    if (name.kind == TokenKind::Ident) {
      out.insert({{std::string(tokens.text(name)), name.span}, apostrophe.span});
    }
    // The `- 1` offsets the loop's `++i`, so scanning resumes exactly at the end of the tree after
    // the apostrophe.
    i = tokens.tree_end(i + 1) - 1;
  }
}

std::optional<LifetimeSet> borrowable_lifetimes(Ctxt& cx, std::string_view name,
                                                const syntax::Field& field) {
  LifetimeSet lifetimes;
  collect_lifetimes(field.ty, lifetimes);
  if (!lifetimes.empty()) return lifetimes;
  cx.error_spanned_by(field, concat({"field `", name, "` has no lifetimes to borrow"}));
  return std::nullopt;
}

}  // namespace quarvel_derive::internals::attr
