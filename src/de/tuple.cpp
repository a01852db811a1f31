/*
 * Generates the code that reads unnamed fields, for tuple structs, newtype structs and tuple
 * variants. The visitor always gets a `visit_seq`; a struct with exactly one field also gets a
 * `visit_newtype_struct` and is dispatched as a newtype. The length given to the deserializer and
 * the elements read by the visitor both leave skipped fields out, and the two must stay in step.
 */
#include "de/tuple.h"

#include "de/fields.h"
#include "de/seq.h"
#include "de/visitor.h"
#include "tokens/fault.h"

namespace quarvel_derive::de::tuple {
namespace {

// Reads the field from the inner deserializer `__e` itself, not from a sequence of one element. A
// custom function is called on `__e` too, so no wrapper type is needed.
TokenStream deserialize_newtype_struct(const TokenStream& type_path, const Parameters& params,
                                       const ast::Field& field) {
  const attr::OptionalPath& with = field.attrs.deserialize_with();
  const TokenStream value = with
                                ? call_deserialize_with(*with, {"__e"})
                                : quote("#func(__e)?", {{"func", qualified_deserialize_fn(field)}});
  const TokenStream result = quote("#type_path(__field0)", {{"type_path", type_path}});
  // `params.quote` is used here because the signature needs `#delife`, which the plain `quote`
  // does not fill.
  return params.quote(
      R"rs(
    #[inline]
    fn visit_newtype_struct<__E>(self, __e: __E)
        -> _quarvel::#private::Result<Self::Value, __E::Error>
    where
        __E: _quarvel::Deserializer<#delife>,
    {
        let __field0: #field_ty = #value;
        #result
    }
  )rs",
      {{"field_ty", field.ty}, {"value", value}, {"result", ok_constructed(params, result)}});
}

std::string_view dispatch_template(TupleContext context, bool is_newtype) {
  // This comes first because a newtype also has the kind `Tuple` and would otherwise be read as a
  // tuple struct of length 1.
  if (is_newtype) {
    return "_quarvel::Deserializer::deserialize_newtype_struct(__deserializer, #name, #visitor)";
  }
  switch (context.kind) {
    case TupleContext::Tuple:
      return "_quarvel::Deserializer::deserialize_tuple_struct(__deserializer, #name, #len, "
             "#visitor)";
    case TupleContext::ExternallyTagged:
      return "_quarvel::de::VariantAccess::tuple_variant(__variant, #len, #visitor)";
    default:
      return "_quarvel::Deserializer::deserialize_tuple(__deserializer, #len, #visitor)";
  }
}

}  // namespace

Fragment deserialize(const Parameters& params, ast::Fields fields, const attr::Container& cattrs,
                     TupleContext context) {
  // Callers must have ruled out flattened fields: elements without keys leave nothing to collect
  // for them.
  if (has_flatten(fields)) fault("tuples and tuple variants cannot have flatten fields");
  // The size includes skipped fields: a struct with two fields, one of them skipped, is no newtype
  // but a tuple struct of length 1. A variant with one field is not treated as a newtype here
  // either.
  const bool is_newtype = context.kind == TupleContext::Tuple && fields.size() == 1;
  const TokenStream type_path = construction_path(params, context.variant);
  const std::string expecting =
      expecting_text(params, cattrs, "tuple struct", "tuple variant", context.variant);

  TokenStream methods;
  if (is_newtype) methods = deserialize_newtype_struct(type_path, params, fields.front());
  methods.append(visit_seq_fn(type_path, params, fields, /*is_struct=*/false, cattrs, expecting));

  TokenStream code = value_visitor_items(params, expecting, methods);
  // All three values are supplied for every template, although some templates leave out the name
  // or the length.
  code.append(quote(dispatch_template(context, is_newtype),
                    {{"name", cattrs.name().deserialize_name()},
                     {"len", Literal::integer(deserialized_count(fields), "usize")},
                     {"visitor", value_visitor(params)}}));
  return statements(std::move(code));
}

}  // namespace quarvel_derive::de::tuple
