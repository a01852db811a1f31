/*
 * Prints types, bounds and signatures back into tokens, with parentheses where a `+` would
 * otherwise attach to the wrong type. Printing recurses through `Type::to_tokens`, which writes
 * the leading tokens and then the children that the kind calls for. `Pointee` and `Signature`
 * decide on parentheses while printing, but `TypeParamBound::close` stores its decision in the
 * bound, so it has to run before the bound is printed.
 */
#include "syntax/type.h"

#include "syntax/grouping.h"

namespace quarvel_derive::syntax {
namespace {

bool is_bound_list(const Type& type) {
  return type.kind == Type::Kind::TraitObject || type.kind == Type::Kind::ImplTrait;
}

// Whether a `+` behind the type would be read as part of it.
bool ends_in_bounds(const Type& grouped) {
  const Type& type = grouped.ungrouped();
  if (type.kind == Type::Kind::Reference || type.kind == Type::Kind::Ptr) {
    return ends_in_bounds(type.elem());
  }
  if (type.kind != Type::Kind::BareFn) return is_bound_list(type);
  // Without an output the type ends in its `)`, and no `+` can run into that.
  return type.signature->output && ends_in_bounds(*type.signature->output);
}

// The same, where only an invisible group shows that the bounds have ended.
bool ends_in_grouped_bounds(const Type& type) {
  if (type.kind == Type::Kind::Reference || type.kind == Type::Kind::Ptr) {
    return ends_in_grouped_bounds(type.elem());
  }
  // A `dyn A` written directly gives false, a group that holds it gives true. A `BareFn` gives
  // false because its own `Signature` parenthesizes such an output.
  return type.kind == Type::Kind::Group && ends_in_bounds(type);
}

void print_array(const Type& array, TokenStream& out) {
  const std::size_t brackets = out.open(Delimiter::Bracket, array.delimiters);
  array.elem().to_tokens(out);
  out.push_punct(';', array.semicolon);
  array.length.to_tokens(out);
  out.close(brackets);
}

}  // namespace

QUARVEL_DEFINE_SPECIAL_MEMBERS(Type);
QUARVEL_DEFINE_SPECIAL_MEMBERS(Signature);

TypeParamBound TypeParamBound::of(const Lifetime& lifetime) {
  return {Kind::Lifetime, std::nullopt, TokenStream::of(lifetime), {}};
}

TypeParamBound TypeParamBound::of(Path trait) {
  return {Kind::Trait, std::nullopt, {}, std::move(trait)};
}

// The output of `Fn() -> &dyn A` ends in bounds, so the bound becomes `(Fn() -> &dyn A)`, while
// `Fn() -> u8` stays as it is. The path of a trait bound must have a segment, as `back()` is taken
// unchecked.
void TypeParamBound::close() {
  if (parentheses || kind != Kind::Trait) return;
  const Box<Signature>& signature = path.segments.back().arguments.signature;
  if (signature && signature->output && ends_in_bounds(*signature->output)) {
    parentheses = Span::call_site();
  }
}

void TypeParamBound::to_tokens(TokenStream& out) const {
  // The 0 is a filler that is not read, since `close` runs under the same condition as `open`.
  const std::size_t group = parentheses ? out.open(Delimiter::Parenthesis, *parentheses) : 0;
  out.append(tokens);
  path.to_tokens(out);
  if (parentheses) out.close(group);
}

Type::Type(TypePath type_path) : kind(Kind::Path), path(std::move(type_path)) {}

const Type& Type::ungrouped() const {
  return kind == Kind::Group ? elem().ungrouped() : *this;
}

void Type::to_tokens(TokenStream& out) const {
  // The tokens are the whole macro call, so this returns before the plain append would print them
  // again.
  if (kind == Kind::Macro) return append_keeping_groups(out, tokens);
  out.append(tokens);
  switch (kind) {
    case Kind::Array:
      return print_array(*this, out);
    case Kind::BareFn:
      return signature.to_tokens(out);
    case Kind::Group:
      return out.push_group(Delimiter::None, elems, delimiters);
    case Kind::ImplTrait:
    case Kind::TraitObject:
      return bounds.to_tokens(out);
    case Kind::Paren:
    case Kind::Tuple:
      return out.push_group(Delimiter::Parenthesis, elems, delimiters);
    case Kind::Path:
      return path.to_tokens(out);
    case Kind::Ptr:
    case Kind::Reference:
      return Pointee{elem()}.to_tokens(out);
    case Kind::Slice:
      return out.push_group(Delimiter::Bracket, elems, delimiters);
    // `Infer`, `Never` and `Verbatim` are complete with the tokens appended above.
    default:
      return;
  }
}

void Pointee::to_tokens(TokenStream& out) const {
  // A single bound has no separator, so `&dyn A` stays bare; `dyn A + B` has one and becomes
  // `&(dyn A + B)`.
  if (type.ungrouped().bounds.separators.empty()) return type.to_tokens(out);
  out.push_group(Delimiter::Parenthesis, type);
}

void FnInput::to_tokens(TokenStream& out) const {
  out.append(tokens);
  type.to_tokens(out);
}

void Signature::to_tokens(TokenStream& out) const {
  out.push_group(Delimiter::Parenthesis, inputs, parentheses);
  out.append(arrow);
  // The bounds of `dyn Fn() -> $t + Send` must not run into those of `$t`.
  if (output && ends_in_grouped_bounds(*output)) {
    return out.push_group(Delimiter::Parenthesis, output);
  }
  output.to_tokens(out);
}

}  // namespace quarvel_derive::syntax
