/*
 * Recognizes types by their spelling alone, without resolving names: a user's own `Cow` matches
 * like the standard one, and an alias under another name does not. Predicates take a predicate for
 * the element and so can be nested, as `is_implicitly_borrowed` does with options, references and
 * `str`.
 */
#include "internals/attr/type_predicates.h"

#include "internals/ungroup.h"

namespace quarvel_derive::internals::attr {
namespace {

using syntax::GenericArgument;
using syntax::Type;

// The arguments of the last segment, if the type is a path that ends in `name`.
const std::vector<GenericArgument>* arguments_of(const Type& grouped, std::string_view name) {
  const Type& ty = ungroup(grouped);
  if (ty.kind != Type::Kind::Path) return nullptr;
  const syntax::PathSegment& last = ty.path.path.segments.back();
  // Null means no match, while a bare name without arguments gives a pointer to an empty vector.
  // The pointer refers into the type that was passed in.
  return last.ident.name() == name ? &last.arguments.args.items : nullptr;
}

bool is_type_argument(const GenericArgument& arg, TypePredicate element) {
  // The kind is tested first because `arg.type` is dereferenced only for a type argument.
  return arg.kind == GenericArgument::Kind::Type && element(*arg.type);
}

}  // namespace

// For `str`, the path `str` matches, but `::str`, `std::str` and `str<T>` do not.
bool is_primitive_path(const syntax::Path& path, std::string_view text) {
  if (path.has_leading_colon() || path.segments.size() != 1) return false;
  const syntax::PathSegment& segment = path.segments.front();
  return segment.ident.name() == text && segment.arguments.args.empty() &&
         !segment.arguments.signature;
}

bool is_primitive_type(const Type& ty, std::string_view text) {
  const Type& inner = ungroup(ty);
  return inner.kind == Type::Kind::Path && !inner.path.qself &&
         is_primitive_path(inner.path.path, text);
}

bool is_str(const Type& ty) {
  return is_primitive_type(ty, "str");
}

bool is_slice_u8(const Type& ty) {
  const Type& inner = ungroup(ty);
  return inner.kind == Type::Kind::Slice && is_primitive_type(inner.elem(), "u8");
}

bool is_reference(const Type& ty, TypePredicate element) {
  const Type& inner = ungroup(ty);
  return inner.kind == Type::Kind::Reference && !inner.is_mut && element(inner.elem());
}

bool is_option(const Type& ty, TypePredicate element) {
  const auto* args = arguments_of(ty, "Option");
  return args != nullptr && args->size() == 1 && is_type_argument(args->front(), element);
}

bool is_cow(const Type& ty, TypePredicate element) {
  const auto* args = arguments_of(ty, "Cow");
  // The lifetime has to be written out: `Cow<'a, str>` matches, `Cow<str>` has one argument and
  // does not.
  return args != nullptr && args->size() == 2 &&
         args->front().kind == GenericArgument::Kind::Lifetime &&
         is_type_argument(args->back(), element);
}

bool is_phantom_data(const Type& ty) {
  // Arguments are not examined, so `PhantomData` without any matches too.
  return arguments_of(ty, "PhantomData") != nullptr;
}

bool is_implicitly_borrowed_reference(const Type& ty) {
  return is_reference(ty, is_str) || is_reference(ty, is_slice_u8);
}

bool is_implicitly_borrowed(const Type& ty) {
  // Looks through one `Option` only: `Option<&str>` matches, `Option<Option<&str>>` does not.
  return is_implicitly_borrowed_reference(ty) || is_option(ty, is_implicitly_borrowed_reference);
}

}  // namespace quarvel_derive::internals::attr
