/*
 * Prints a parsed struct, enum or union back as Rust source tokens, from the item down to its
 * variants and fields. Every level that has attributes and visibility prints them first, through
 * one shared helper.
 */
#include "syntax/item.h"

namespace quarvel_derive::syntax {
namespace {

void print_attrs_and_vis(const Attributes& attrs, const TokenStream& vis, TokenStream& out) {
  for (const Attribute& attr : attrs) attr.to_tokens(out);
  out.append(vis);
}

}  // namespace

QUARVEL_DEFINE_SPECIAL_MEMBERS(DeriveInput);

void Field::to_tokens(TokenStream& out) const {
  print_attrs_and_vis(attrs, vis, out);
  if (ident) {
    ident->to_tokens(out);
    out.push_punct(':', colon);
  }
  ty.to_tokens(out);
}

void Fields::to_tokens(TokenStream& out) const {
  if (kind == Kind::Unit) return;
  out.push_group(kind == Kind::Named ? Delimiter::Brace : Delimiter::Parenthesis, list, delimiters);
}

void Variant::to_tokens(TokenStream& out) const {
  print_attrs_and_vis(attrs, vis, out);
  ident.to_tokens(out);
  fields.to_tokens(out);
  out.append(discriminant);
}

void DeriveInput::to_tokens(TokenStream& out) const {
  print_attrs_and_vis(attrs, vis, out);
  keyword.to_tokens(out);
  ident.to_tokens(out);
  generics.to_tokens(out);
  // The where clause follows a tuple struct's fields but precedes named ones: `struct A<T>(T)
  // where T: B;` against `struct A<T> where T: B { t: T }`.
  if (fields.kind == Fields::Kind::Unnamed) fields.to_tokens(out);
  generics.where_clause.to_tokens(out);
  if (kind == Kind::Enum) {
    out.push_group(Delimiter::Brace, variants, braces);
  } else if (fields.kind == Fields::Kind::Named) {
    fields.to_tokens(out);
  } else {
    // Reached by tuple and unit structs, which end in a semicolon.
    out.push_punct(';', semicolon);
  }
}

}  // namespace quarvel_derive::syntax
