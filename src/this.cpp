/*
 * Picks the path of the `remote` type if there is one, else the container's own name, and returns
 * it with the `::` before `<` removed or added to suit the place where it will stand.
 */
#include "this.h"

namespace quarvel_derive::this_ {
namespace {

// The fallback is a bare identifier without generic arguments, so both functions below return it
// unchanged.
syntax::Path target_path(const ast::Container& cont) {
  return cont.attrs.remote() ? *cont.attrs.remote() : syntax::Path(cont.ident);
}

bool is_angled(const syntax::PathArguments& arguments) {
  return arguments.kind == syntax::PathArguments::Kind::AngleBracketed;
}

}  // namespace

syntax::Path this_type(const ast::Container& cont) {
  syntax::Path path = target_path(cont);
  for (syntax::PathSegment& segment : path.segments) {
    if (is_angled(segment.arguments)) segment.arguments.turbofish.reset();
  }
  return path;
}

syntax::Path this_value(const ast::Container& cont) {
  syntax::Path path = target_path(cont);
  path.add_turbofishes();
  return path;
}

}  // namespace quarvel_derive::this_
