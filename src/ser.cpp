/*
 * Expands the serialize derive. The model is built and checked first, and any error ends the work
 * before code is generated. One function chooses the body from the container's attributes and
 * shape, and that body goes either into a trait implementation or, for a remote derive, into a
 * plain associated function. The result is then wrapped in a const together with its lint
 * attributes.
 */
#include "ser.h"

#include "deprecated.h"
#include "dummy.h"
#include "model.h"
#include "pretend.h"
#include "ser/enum_.h"
#include "ser/struct_.h"
#include "ser/wrapper.h"

namespace quarvel_derive::ser {
namespace {

// Only records the error; checked_model finds it in the context and returns it in place of the
// model.
void precondition(Ctxt& cx, const ast::Container& cont) {
  if (cont.attrs.identifier() == IdentifierKind::FieldIdentifier) {
    cx.error_spanned_by(cont.syntax, "field identifiers cannot be serialized");
  } else if (cont.attrs.identifier() == IdentifierKind::VariantIdentifier) {
    cx.error_spanned_by(cont.syntax, "variant identifiers cannot be serialized");
  }
}

// The order matters: `transparent` and a conversion replace the usual form whatever the shape, so
// they are tested before it. An enum with a conversion, for example, never reaches serialize_enum.
Fragment serialize_body(const ast::Container& cont, const Parameters& params) {
  const ast::Data& data = cont.data;
  if (cont.attrs.transparent()) return serialize_transparent(cont, params);
  if (cont.attrs.type_into()) return serialize_into(params, *cont.attrs.type_into());
  if (data.kind == ast::Data::Enum) return serialize_enum(params, data.variants, cont.attrs);
  if (data.shape == Shape::Struct) return serialize_struct(params, data.fields, cont.attrs);
  if (data.shape == Shape::Tuple) return serialize_tuple_struct(params, data.fields, cont.attrs);
  if (data.shape == Shape::Unit) return serialize_unit_struct(cont.attrs);
  // What remains is a newtype struct, so front() relies on there being exactly one field.
  return serialize_newtype_struct(params, data.fields.front(), cont.attrs);
}

TokenStream trait_impl(const ast::Container& cont, const Parameters& params) {
  return params.quote(
      R"rs(
    impl #impl_generics _quarvel::Serialize for #ident #ty_generics #where_clause {
        #serialize
    }
  )rs",
      {{"ident", cont.ident},
       {"serialize", serialize_method({"__serializer"}, serialize_body(cont, params))}});
}

// Rust forbids implementing a foreign trait for a foreign type, so the function hangs on the local
// definition and takes the remote type as an argument. That is also why it is `__self`: a `self`
// would have the definition's type. The code that marks the definition as used stands ahead of the
// body.
TokenStream remote_impl(const ast::Container& cont, const Parameters& params) {
  return params.quote(R"rs(
    impl #impl_generics #ident #ty_generics #where_clause {
        #vis fn serialize<__S>(__self: &#remote #ty_generics, __serializer: __S)
            -> _quarvel::#private::Result<__S::Ok, __S::Error>
        where
            __S: _quarvel::Serializer,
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
                       {"body", fragment::Stmts{serialize_body(cont, params)}}});
}

}  // namespace

syntax::Result<TokenStream> expand_derive_serialize(syntax::DeriveInput& input) {
  syntax::Result<ast::Container> cont = checked_model(input, DeriveKind::Serialize, precondition);
  // Has to come first, since everything below dereferences the model.
  if (!cont) return cont.error();
  const Parameters params(*cont);
  return dummy::wrap_in_const(
      cont->attrs.custom_quarvel_path(),
      quote("#[automatically_derived] #allow #impl",
            {{"allow", deprecated::allow_deprecated(input)},
             {"impl", params.is_remote ? remote_impl(*cont, params) : trait_impl(*cont, params)}}));
}

}  // namespace quarvel_derive::ser
