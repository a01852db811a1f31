/*
 * Builds lifetimes and paths and prints them back into tokens. Printing runs from the outside in:
 * a qualified path walks its segments, and a segment prints its `::`, its identifier and its
 * arguments in source order. The `::` in front of a segment is stored with it, so printing does
 * not have to work out where one belongs.
 */
#include "syntax/type.h"
#include "tokens/text.h"

namespace quarvel_derive::syntax {

QUARVEL_DEFINE_SPECIAL_MEMBERS(GenericArgument);
QUARVEL_DEFINE_SPECIAL_MEMBERS(PathArguments);
QUARVEL_DEFINE_SPECIAL_MEMBERS(Path);
QUARVEL_DEFINE_SPECIAL_MEMBERS(QualifiedPath);

// Drops the first character, so `'a` gives the identifier `a`. Empty text makes `substr` throw.
Lifetime Lifetime::named(std::string_view text_with_apostrophe) {
  return {{std::string(text_with_apostrophe.substr(1))}};
}

std::string Lifetime::text() const {
  return concat({"'", ident.text});
}

void Lifetime::to_tokens(TokenStream& out) const {
  out.push_punct('\'', apostrophe, Spacing::Joint);
  ident.to_tokens(out);
}

void PathSep::to_tokens(TokenStream& out) const {
  out.push_punct(':', first, Spacing::Joint);
  out.push_punct(':', second);
}

void GenericArgument::to_tokens(TokenStream& out) const {
  // Guarded by the kind because a lifetime prints its apostrophe even when nothing was set.
  if (kind == Kind::Lifetime) lifetime.to_tokens(out);
  out.append(tokens);
  type.to_tokens(out);
}

void PathArguments::to_tokens(TokenStream& out) const {
  if (turbofish) turbofish->to_tokens(out);
  if (kind == Kind::AngleBracketed) {
    out.push_punct('<', less_than);
    args.to_tokens(out);
    out.push_punct('>', greater_than);
  }
  signature.to_tokens(out);
}

void PathSegment::to_tokens(TokenStream& out) const {
  if (separator) separator->to_tokens(out);
  ident.to_tokens(out);
  arguments.to_tokens(out);
}

Path::Path(Ident ident) {
  push(std::move(ident));
}

bool Path::is_ident(std::string_view text) const {
  return segments.size() == 1 && segments[0].ident.text == text && !has_leading_colon() &&
         segments[0].arguments.kind == PathArguments::Kind::None;
}

void Path::push(Ident ident) {
  PathSegment& segment = segments.emplace_back();
  segment.ident = std::move(ident);
  // The first segment stays without a separator, so pushing `a` and then `b` gives `a::b`.
  if (segments.size() > 1) segment.separator = PathSep{};
}

void Path::add_turbofishes() {
  for (PathSegment& segment : segments) {
    PathArguments& arguments = segment.arguments;
    if (arguments.kind != PathArguments::Kind::AngleBracketed || arguments.turbofish) continue;
    // The new `::` has no place in the source, so both colons take the span of the `<`.
    arguments.turbofish = PathSep{arguments.less_than, arguments.less_than};
  }
}

// Needs at least one segment.
Span Path::span() const {
  const PathSegment& first = segments.front();
  return first.separator ? first.separator->first : first.ident.span;
}

void Path::to_tokens(TokenStream& out) const {
  for (const PathSegment& segment : segments) segment.to_tokens(out);
}

QualifiedPath::QualifiedPath(Path unqualified) : path(std::move(unqualified)) {}

void QualifiedPath::to_tokens(TokenStream& out) const {
  if (!qself) return path.to_tokens(out);
  out.push_punct('<', qself->less_than);
  qself->type.to_tokens(out);
  if (qself->position > 0) out.push_ident("as", qself->as_token);
  for (std::size_t i = 0; i < path.segments.size(); ++i) {
    // For `<T as A>::B` the position is 1, so `>` lands between `A` and `::B`; for `<T>::B` it is
    // 0 and `>` comes first. The position must be below the number of segments, or no `>` is
    // printed.
    if (i == qself->position) out.push_punct('>', qself->greater_than);
    path.segments[i].to_tokens(out);
  }
}

}  // namespace quarvel_derive::syntax
