/*
 * Replaces each `Self` it reaches by the item's own type, spelled as its identifier and generics.
 * The visitor walks the generics first and then the field types, descending through paths,
 * signatures, bounds and array lengths, and edits the tree in place. Every path, in a type or an
 * expression, goes through one function that picks between plain replacement and the qualified
 * form. The visitor holds a single reference to the tokens of the item's type, and parses a fresh
 * type from them at each place that needs one.
 */
#include "internals/receiver.h"

#include "internals/respan.h"
#include "syntax/grammar.h"
#include "tokens/fault.h"

namespace quarvel_derive::internals::receiver {
namespace {

using syntax::PathArguments;
using syntax::QualifiedPath;
using syntax::Type;

class ReplaceReceiver {
 public:
  explicit ReplaceReceiver(const TokenStream& self_type) : self_type_(self_type) {}

  void visit_generics_mut(syntax::Generics& generics) const {
    for (syntax::GenericParam& param : generics.params) visit_bounds_mut(param.bounds);
    for (syntax::WherePredicate& predicate : generics.where_clause.predicates) {
      // A predicate may have no bounded type; its bounds are visited all the same.
      if (predicate.bounded_type) visit_type_mut(*predicate.bounded_type);
      visit_bounds_mut(predicate.bounds);
    }
  }

  void visit_data_mut(syntax::DeriveInput& input) const {
    // Leaves a union's fields alone, though its generics have been rewritten by then.
    if (input.kind == syntax::DeriveInput::Kind::Union) return;
    for (syntax::Field& field : input.fields.list) visit_type_mut(field.ty);
    for (syntax::Variant& variant : input.variants) {
      for (syntax::Field& field : variant.fields.list) visit_type_mut(field.ty);
    }
  }

 private:
  // Parses a new tree on each call, with all its tokens at the span of the `Self` being replaced,
  // so that a compiler message about the type points to where the user wrote `Self`.
  Type self_ty(Span span) const {
    const TokenStream tokens = respan::respan(self_type_, span);
    syntax::Parser p(tokens);
    Type type = syntax::parse_type(p);
    if (!p.succeeded()) unreachable("the item's own type does not parse");
    return type;
  }

  // `Self` becomes `S::<T>`, which is valid in a type and in an expression.
  void self_to_expr_path(syntax::Path& path) const {
    path = self_ty(path.span()).path.path;
    PathArguments& arguments = path.segments.front().arguments;
    // In an expression `S<T>` would read as a comparison, hence the `::`. Without arguments the
    // path stays a plain `S`.
    if (!arguments.args.empty()) arguments.turbofish = syntax::PathSep{};
  }

  // `Self::Name` becomes `<S<T>>::Name`.
  void self_to_qself(QualifiedPath& qualified) const {
    syntax::Path& path = qualified.path;
    // Only a leading `Self` segment means the item; `::Self` and paths such as `a::b` pass through
    // untouched.
    if (path.has_leading_colon() || path.segments.front().ident.text != "Self") return;
    if (path.segments.size() == 1) return self_to_expr_path(path);
    const Span span = path.span();
    qualified.qself = syntax::QSelf{span, self_ty(span), span, 0, span};
    // The type now sits in the qualified part, so its segment has to go: in `S<T>`, `Self::A::B`
    // becomes `<S<T>>::A::B`.
    path.segments.erase(path.segments.begin());
  }

  void visit_type_mut(Type& type) const {
    if (type.kind != Type::Kind::Path) return visit_type_mut_impl(type);
    // Only a bare `Self` is replaced whole. A longer or already qualified path keeps its own
    // segments and is handled as a path.
    if (type.path.qself || !type.path.path.is_ident("Self")) return visit_type_path_mut(type.path);
    type = self_ty(type.path.span());
  }

  // A macro call has no children, so its tokens stay as they are.
  void visit_type_mut_impl(Type& type) const {
    for (Type& elem : type.elems) visit_type_mut(elem);
    if (type.length) visit_expr_mut(*type.length);
    if (type.signature) visit_signature_mut(*type.signature);
    visit_bounds_mut(type.bounds);
  }

  void visit_type_path_mut(syntax::TypePath& path) const {
    if (!path.qself) self_to_qself(path);
    // Runs after the rewrite and so also walks the type just inserted. This ends, because that
    // type begins with the item's name and not with `Self`.
    visit_type_path_mut_impl(path);
  }

  void visit_type_path_mut_impl(syntax::TypePath& path) const {
    // Catches `<Self as Trait>::Name`, where `Self` is the qualified type and not the first
    // segment.
    if (path.qself) visit_type_mut(*path.qself->type);
    visit_path_mut(path.path);
  }

  // Blocks, method calls and the other kinds that are only tokens stay as they are. A path is the
  // same node here as in a type.
  void visit_expr_mut(syntax::Expr& expr) const {
    if (expr.kind == syntax::Expr::Kind::Path) visit_type_path_mut(expr.path);
    for (syntax::Expr& operand : expr.operands) visit_expr_mut(operand);
    if (expr.type) visit_type_mut(*expr.type);
  }

  void visit_path_mut(syntax::Path& path) const {
    for (syntax::PathSegment& segment : path.segments) visit_path_arguments_mut(segment.arguments);
  }

  void visit_path_arguments_mut(PathArguments& arguments) const {
    for (syntax::GenericArgument& arg : arguments.args) {
      if (arg.type) visit_type_mut(*arg.type);
    }
    if (arguments.signature) visit_signature_mut(*arguments.signature);
  }

  void visit_signature_mut(syntax::Signature& signature) const {
    for (syntax::FnInput& input : signature.inputs) visit_type_mut(input.type);
    visit_return_type_mut(signature.output);
  }

  void visit_return_type_mut(syntax::Box<Type>& output) const {
    if (output) visit_type_mut(*output);
  }

  void visit_bounds_mut(syntax::Bounds& bounds) const {
    for (syntax::TypeParamBound& bound : bounds) visit_type_param_bound_mut(bound);
  }

  void visit_type_param_bound_mut(syntax::TypeParamBound& bound) const {
    // The other kinds of bound, such as lifetimes, are skipped.
    if (bound.kind == syntax::TypeParamBound::Kind::Trait) visit_path_mut(bound.path);
  }

  const TokenStream& self_type_;
};

}  // namespace

void replace_receiver(syntax::DeriveInput& input) {
  // Spelled out before the walk starts to edit the generics. The visitor only borrows these
  // tokens, so they must outlive it.
  TokenStream self_type = TokenStream::of(input.ident);
  syntax::TypeGenerics{input.generics}.to_tokens(self_type);
  const ReplaceReceiver visitor(self_type);
  visitor.visit_generics_mut(input.generics);
  visitor.visit_data_mut(input);
}

}  // namespace quarvel_derive::internals::receiver
