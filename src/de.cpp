#include "de.h"

#include "de/conversion.h"
#include "de/enum_.h"
#include "de/identifier.h"
#include "de/struct_.h"
#include "de/tuple.h"
#include "de/unit.h"
#include "de/visitor.h"
#include "deprecated.h"
#include "dummy.h"
#include "internals/ungroup.h"
#include "model.h"
#include "pretend.h"
#include "tokens/fault.h"

namespace quarvel_derive::de {
namespace {

void precondition_sized(Ctxt& cx, const ast::Container& cont) {
  if (cont.data.fields.empty()) return;
  if (internals::ungroup(cont.data.fields.back().ty).kind == syntax::Type::Kind::Slice) {
    cx.error_spanned_by(cont.syntax, "cannot deserialize a dynamically sized struct");
  }
}

void precondition_no_de_lifetime(Ctxt& cx, const ast::Container& cont) {
  if (borrowed_lifetimes(cont).kind == BorrowedLifetimes::Static) return;
  for (const syntax::GenericParam& param : cont.generics.params) {
    if (param.lifetime.ident.name() != "de") continue;
    return cx.error_spanned_by(param.lifetime,
                               "cannot deserialize when there is a lifetime parameter called 'de");
  }
}

void precondition(Ctxt& cx, const ast::Container& cont) {
  precondition_sized(cx, cont);
  precondition_no_de_lifetime(cx, cont);
}

Fragment deserialize_body(const ast::Container& cont, const Parameters& params) {
  const attr::Container& cattrs = cont.attrs;
  const ast::Data& data = cont.data;
  if (cattrs.transparent()) return deserialize_transparent(cont, params);
  if (cattrs.type_from()) return deserialize_from(*cattrs.type_from());
  if (cattrs.type_try_from()) return deserialize_try_from(*cattrs.type_try_from());
  if (cattrs.identifier() != IdentifierKind::NotIdentifier) {
    if (data.kind != ast::Data::Enum) unreachable(CHECKED_IN_INTERNALS);
    return identifier::deserialize_custom(params, data.variants, cattrs);
  }
  if (data.kind == ast::Data::Enum) return enum_::deserialize(params, data.variants, cattrs);
  if (data.shape == Shape::Unit) return unit::deserialize(params, cattrs);
  if (data.shape == Shape::Struct) {
    return struct_::deserialize(params, data.fields, cattrs, {StructContext::Struct});
  }
  return tuple::deserialize(params, data.fields, cattrs, {TupleContext::Tuple});
}

TokenStream trait_impl(const ast::Container& cont, const Parameters& params) {
  return params.quote(
      R"rs(
    impl #de_impl_generics _quarvel::Deserialize<#delife> for #ident #ty_generics #where_clause {
        #deserialize
    }
  )rs",
      {{"ident", cont.ident},
       {"deserialize", deserialize_fn(params.delife(), deserialize_body(cont, params))}});
}

TokenStream remote_impl(const ast::Container& cont, const Parameters& params) {
  return params.quote(R"rs(
    impl #de_impl_generics #ident #ty_generics #where_clause {
        #vis fn deserialize<__D>(__deserializer: __D)
            -> _quarvel::#private::Result<#remote #ty_generics, __D::Error>
        where
            __D: _quarvel::Deserializer<#delife>,
        {
            #used
            #body
        }
    }
  )rs",
                      {{"ident", cont.ident},
                       {"vis", cont.syntax.vis},
                       {"remote", *cont.attrs.remote()},
                       {"used", pretend::pretend_used(cont, params.is_packed)},
                       {"body", fragment::Stmts{deserialize_body(cont, params)}}});
}

}  // namespace

syntax::Result<TokenStream> expand_derive_deserialize(syntax::DeriveInput& input) {
  syntax::Result<ast::Container> cont = checked_model(input, DeriveKind::Deserialize, precondition);
  if (!cont) return cont.error();
  syntax::Result<Parameters> params = Parameters::new_(*cont);
  if (!params) return params.error();
  const TokenStream impl =
      cont->attrs.remote() ? remote_impl(*cont, *params) : trait_impl(*cont, *params);
  return dummy::wrap_in_const(
      cont->attrs.custom_quarvel_path(),
      quote("#[automatically_derived] #allow #impl",
            {{"allow", deprecated::allow_deprecated(input)}, {"impl", impl}}));
}

}  // namespace quarvel_derive::de
