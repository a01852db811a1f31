#include "bound.h"

#include <set>

#include "internals/ungroup.h"
#include "syntax/grammar.h"
#include "tokens/fault.h"

namespace quarvel_derive::bound {
namespace {

using syntax::GenericParam;
using syntax::Type;

Type type_named(const Ident& ident) {
  return Type(syntax::TypePath(syntax::Path(ident)));
}

void add_predicate(Generics& generics, Type type, const syntax::Path& bound) {
  generics.where_clause.predicates.items.emplace_back(std::move(type), bound);
}

// Finds where field types use the type parameters. It cannot see into a macro call.
class FindTyParams {
 public:
  explicit FindTyParams(const Generics& generics) {
    for (const GenericParam& param : generics.params) {
      if (param.kind == GenericParam::Kind::Type) declared_type_params_.insert(param.ident.name());
    }
  }

  void visit_field(const syntax::Field& field) {
    const Type& type = internals::ungroup(field.ty);
    const auto& segments = type.path.path.segments;
    if (segments.size() > 1 && declared_type_params_.contains(segments.front().ident.name())) {
      associated_type_paths_.push_back(&type);
    }
    visit_type(type);
  }

  bool is_used(const GenericParam& param) const {
    return used_type_params_.contains(param.ident.name());
  }
  const std::vector<const Type*>& associated_type_paths() const { return associated_type_paths_; }

 private:
  void visit_type(const Type& type) {
    if (type.path.qself) visit_type(*type.path.qself->type);
    visit_path(type.path.path);
    for (const Type& elem : type.elems) visit_type(elem);
    if (type.signature) visit_signature(*type.signature);
    for (const syntax::TypeParamBound& bound : type.bounds) visit_type_param_bound(bound);
  }

  void visit_path(const syntax::Path& path) {
    // `PhantomData<T>` implements both traits whatever `T` is.
    if (path.segments.empty() || path.segments.back().ident.name() == "PhantomData") return;
    const std::string_view first = path.segments.front().ident.name();
    if (!path.has_leading_colon() && path.segments.size() == 1 &&
        declared_type_params_.contains(first)) {
      used_type_params_.insert(first);
    }
    for (const syntax::PathSegment& segment : path.segments) visit_path_segment(segment);
  }

  void visit_path_segment(const syntax::PathSegment& segment) {
    visit_path_arguments(segment.arguments);
  }

  void visit_path_arguments(const syntax::PathArguments& arguments) {
    for (const syntax::GenericArgument& arg : arguments.args) {
      if (arg.type) visit_type(*arg.type);
    }
    if (arguments.signature) visit_signature(*arguments.signature);
  }

  void visit_signature(const syntax::Signature& signature) {
    for (const syntax::FnInput& input : signature.inputs) visit_type(input.type);
    visit_return_type(signature.output);
  }

  void visit_return_type(const syntax::Box<Type>& output) {
    if (output) visit_type(*output);
  }

  void visit_type_param_bound(const syntax::TypeParamBound& bound) {
    if (bound.kind == syntax::TypeParamBound::Kind::Trait) visit_path(bound.path);
  }

  // These refer to the generics and the fields that were given.
  std::set<std::string_view> declared_type_params_;
  std::set<std::string_view> used_type_params_;
  std::vector<const Type*> associated_type_paths_;
};

// `Container<'a, T>`, with angle brackets even if they are empty.
syntax::Result<Type> type_of_item(const ast::Container& cont) {
  Type item = type_named(cont.ident);
  syntax::PathArguments& arguments = item.path.path.segments.front().arguments;
  arguments.kind = syntax::PathArguments::Kind::AngleBracketed;
  for (const GenericParam& param : cont.generics.params) {
    if (param.kind == GenericParam::Kind::Const) {
      return syntax::Error::spanned({}, "Quarvel does not support const generics yet");
    }
    syntax::GenericArgument& arg = arguments.args.items.emplace_back();
    if (param.kind == GenericParam::Kind::Type) {
      arg.type = type_named(param.ident);
    } else {
      arg.kind = syntax::GenericArgument::Kind::Lifetime;
      arg.lifetime = param.lifetime;
    }
  }
  return item;
}

}  // namespace

syntax::Path trait_path(const TokenStream& tokens) {
  syntax::Parser p(tokens);
  syntax::Path path = syntax::parse_path(p, syntax::PathStyle::Type);
  if (!p.succeeded()) unreachable("the template of a bound is not a path");
  return path;
}

Generics without_defaults(Generics generics) {
  for (GenericParam& param : generics.params) {
    if (param.kind == GenericParam::Kind::Type) param.default_value = {};
  }
  return generics;
}

Generics with_where_predicates(Generics generics, const syntax::WherePredicates& predicates) {
  for (const syntax::WherePredicate& predicate : predicates) {
    generics.where_clause.predicates.items.push_back(predicate);
  }
  return generics;
}

Generics with_where_predicates_from_fields(const ast::Container& cont, Generics generics,
                                           BoundOf bound_of) {
  for (const ast::Field* field : cont.data.all_fields()) {
    const attr::GivenBound& given = (field->attrs.*bound_of)();
    if (given) generics = with_where_predicates(std::move(generics), *given);
  }
  return generics;
}

Generics with_where_predicates_from_variants(const ast::Container& cont, Generics generics,
                                             BoundOf bound_of) {
  for (const ast::Variant& variant : cont.data.variants) {
    const attr::GivenBound& given = (variant.attrs.*bound_of)();
    if (given) generics = with_where_predicates(std::move(generics), *given);
  }
  return generics;
}

Generics with_bound(const ast::Container& cont, Generics generics, FieldFilter filter,
                    const syntax::Path& bound) {
  FindTyParams finder(generics);
  const auto visit_fields = [&](ast::Fields fields, const attr::Variant* variant) {
    for (const ast::Field& field : fields) {
      if (filter(field.attrs, variant)) finder.visit_field(field.syntax);
    }
  };
  visit_fields(cont.data.fields, nullptr);
  for (const ast::Variant& variant : cont.data.variants)
    visit_fields(variant.fields, &variant.attrs);

  for (const GenericParam& param : generics.params) {
    if (finder.is_used(param)) add_predicate(generics, type_named(param.ident), bound);
  }
  for (const Type* type : finder.associated_type_paths()) add_predicate(generics, *type, bound);
  return generics;
}

syntax::Result<Generics> with_self_bound(const ast::Container& cont, Generics generics,
                                         const syntax::Path& bound) {
  syntax::Result<Type> item = type_of_item(cont);
  if (!item) return item.error();
  add_predicate(generics, std::move(*item), bound);
  return generics;
}

Generics with_lifetime_bound(Generics generics, std::string_view lifetime) {
  const syntax::Lifetime outlived = syntax::Lifetime::named(lifetime);
  for (GenericParam& param : generics.params) {
    if (param.kind == GenericParam::Kind::Const) continue;
    if (!param.bounds.empty()) param.bounds.items.back().close();
    param.bounds.items.push_back(syntax::TypeParamBound::of(outlived));
  }
  generics.prepend(GenericParam(outlived));
  return generics;
}

}  // namespace quarvel_derive::bound
