/*
 * Turns the tokens of a struct, enum or union into a DeriveInput. parse_derive_input reads the
 * shared head in source order, from the attributes to the generics, and hands the same input to
 * the body function for its kind, which adds the where clause and the fields or variants. Errors
 * are not returned: they stay in the Parser, which is then at its end, so the remaining calls run
 * through without reading more.
 */
#include "syntax/grammar.h"

namespace quarvel_derive::syntax {
namespace {

Attribute parse_attribute(Parser& p) {
  Attribute attr;
  attr.pound = p.skip();
  const Parser::Group group = p.enter(Delimiter::Bracket);
  attr.brackets = group.span;
  attr.path = parse_attribute_path(p);
  // Whatever follows the path is kept unparsed: `#[name(x = 1)]` gives the path `name` and the
  // arguments `(x = 1)`.
  const std::size_t start = p.position();
  while (!p.at_end()) p.skip();
  attr.arguments = p.tokens_since(start);
  p.leave(group);
  return attr;
}

// Parentheses behind `pub` may instead hold the type of a tuple field, as in `pub (u8, u8)`.
bool at_visibility_restriction(Parser ahead) {
  if (!ahead.at_group(Delimiter::Parenthesis)) return false;
  ahead.enter(Delimiter::Parenthesis);
  // `in` cannot begin a type, so it settles the matter. The other words can, hence the test for
  // the end: `pub (crate)` is a restriction, `pub (crate::A)` is not.
  if (ahead.at_keyword("in")) return true;
  return (ahead.eat_keyword("crate") || ahead.eat_keyword("self") || ahead.eat_keyword("super")) &&
         ahead.at_end();
}

TokenStream parse_visibility(Parser& p) {
  const std::size_t start = p.position();
  if (p.eat_keyword("pub") && at_visibility_restriction(p)) p.skip();
  return p.tokens_since(start);
}

Field parse_field_start(Parser& p) {
  Field field;
  field.attrs = parse_attributes(p);
  // Taken behind the attributes: for `#[a] pub b: u8` this is the span of `pub`.
  field.span = p.next_span();
  field.vis = parse_visibility(p);
  return field;
}

Field parse_named_field(Parser& p) {
  Field field = parse_field_start(p);
  field.ident = p.expect_ident();
  field.colon = p.expect_punct(":");
  field.ty = parse_type(p);
  return field;
}

Field parse_unnamed_field(Parser& p) {
  Field field = parse_field_start(p);
  field.ty = parse_type(p);
  return field;
}

Fields parse_delimited_fields(Parser& p, Fields::Kind kind) {
  const bool is_named = kind == Fields::Kind::Named;
  const Parser::Group group = p.enter(is_named ? Delimiter::Brace : Delimiter::Parenthesis);
  Fields fields{kind, group.span,
                parse_list(p, is_named ? parse_named_field : parse_unnamed_field)};
  p.leave(group);
  return fields;
}

Fields parse_fields(Parser& p) {
  if (p.at_group(Delimiter::Brace)) return parse_delimited_fields(p, Fields::Kind::Named);
  if (p.at_group(Delimiter::Parenthesis)) return parse_delimited_fields(p, Fields::Kind::Unnamed);
  return {};
}

Variant parse_variant(Parser& p) {
  Variant variant;
  variant.attrs = parse_attributes(p);
  variant.span = p.next_span();
  variant.vis = parse_visibility(p);
  variant.ident = p.expect_ident();
  variant.fields = parse_fields(p);
  if (p.at_punct("=")) {
    variant.discriminant.push_punct('=', p.skip());
    p.print(parse_expr(p), variant.discriminant);
  }
  return variant;
}

void parse_struct_body(Parser& p, DeriveInput& input) {
  // A where clause stands behind tuple fields but before named ones, as in `struct A<T>(T) where
  // T: B;` and `struct A<T> where T: B {}`. So parentheses are tried before it and braces after
  // it.
  if (p.at_group(Delimiter::Parenthesis)) input.fields = parse_fields(p);
  input.generics.where_clause = parse_where_clause(p);
  if (input.fields.kind == Fields::Kind::Unnamed || p.at_punct(";")) {
    input.semicolon = p.expect_punct(";");
  } else if (p.at_group(Delimiter::Brace)) {
    input.fields = parse_fields(p);
  } else {
    p.fail_expecting("one of: `where`, parentheses, curly braces, `;`");
  }
}

void parse_enum_body(Parser& p, DeriveInput& input) {
  input.generics.where_clause = parse_where_clause(p);
  const Parser::Group group = p.enter(Delimiter::Brace);
  input.braces = group.span;
  input.variants = parse_list(p, parse_variant);
  p.leave(group);
}

void parse_union_body(Parser& p, DeriveInput& input) {
  input.generics.where_clause = parse_where_clause(p);
  // Unlike parse_fields, this demands the braces, so a union without them is an error.
  input.fields = parse_delimited_fields(p, Fields::Kind::Named);
}

// Only looks at the keyword, which parse_derive_input then consumes. After a failure Struct is
// returned just to have a value; the recorded error stands.
DeriveInput::Kind item_kind(Parser& p) {
  if (p.at_keyword("enum")) return DeriveInput::Kind::Enum;
  if (p.at_keyword("union")) return DeriveInput::Kind::Union;
  if (!p.at_keyword("struct")) p.fail_expecting("one of: `struct`, `enum`, `union`");
  return DeriveInput::Kind::Struct;
}

}  // namespace

Attributes parse_attributes(Parser& p) {
  Attributes attrs;
  while (p.at_punct("#")) attrs.push_back(parse_attribute(p));
  return attrs;
}

Path parse_attribute_path(Parser& p) {
  Path path;
  do {
    PathSegment& segment = path.segments.emplace_back();
    if (p.at_path_sep()) segment.separator = parse_path_sep(p);
    // Reserved words are accepted too, so `#[type]` can be read.
    segment.ident = p.expect_word();
  } while (p.at_path_sep());
  return path;
}

DeriveInput parse_derive_input(Parser& p) {
  DeriveInput input;
  input.attrs = parse_attributes(p);
  input.vis = parse_visibility(p);
  input.kind = item_kind(p);
  input.keyword = p.expect_word();
  input.ident = p.expect_ident();
  // Replaces `generics` as a whole, so it must run before the body functions set `where_clause` in
  // it.
  input.generics = parse_generic_params(p);
  if (input.kind == DeriveInput::Kind::Struct) parse_struct_body(p, input);
  if (input.kind == DeriveInput::Kind::Enum) parse_enum_body(p, input);
  if (input.kind == DeriveInput::Kind::Union) parse_union_body(p, input);
  return input;
}

}  // namespace quarvel_derive::syntax
