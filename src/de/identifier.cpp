#include "de/identifier.h"

#include "de/visitor.h"
#include "tokens/fault.h"

namespace quarvel_derive::de {

TokenStream names_const(const Ident& name, const CommaList& names) {
  return quote(R"rs(
    #[doc(hidden)]
    const #name: &'static [&'static str] = &[#names];
  )rs",
               {{"name", name}, {"names", names}});
}

TokenStream names_const(const Ident& name, const Identifiers& identifiers) {
  CommaList names = CommaList::separated();
  for (const FieldWithAliases& identifier : identifiers) {
    for (const Name& alias : *identifier.aliases) names.add(alias);
  }
  return names_const(name, names);
}

namespace identifier {
namespace {

TokenStream key_into_newtype(const Parameters& params, const ast::Variant& variant,
                             std::string_view key) {
  return params.quote(R"rs(
    _quarvel::#private::Result::map(
        _quarvel::Deserialize::deserialize(
            _quarvel::#private::de::IdentifierDeserializer::from(#key)),
        #this_value::#variant)
  )rs",
                      {{"key", quote(key)}, {"variant", variant.ident}});
}

// Lets the last variant take every unknown key, if it is marked `other` or is a newtype variant.
void choose_fallthrough(const Parameters& params, const ast::Variant& last,
                        VisitorOptions& options) {
  if (last.attrs.other()) {
    options.fallthrough =
        params.quote("_quarvel::#private::Ok(#this_value::#last)", {{"last", last.ident}});
  } else if (last.shape == Shape::Newtype) {
    options.fallthrough = key_into_newtype(params, last, "__value");
    options.fallthrough_borrowed =
        key_into_newtype(params, last, "_quarvel::#private::de::Borrowed(__value)");
  }
}

VisitorOptions custom_options(const Parameters& params, ast::Variants variants,
                              const attr::Container& cattrs) {
  if (cattrs.identifier() == IdentifierKind::NotIdentifier) unreachable();
  VisitorOptions options;
  options.this_value = TokenStream::of(params.this_value);
  options.is_variant = cattrs.identifier() == IdentifierKind::VariantIdentifier;
  options.expecting = cattrs.expecting();
  options.de_lifetime = params.delife();
  if (!variants.empty()) choose_fallthrough(params, variants.back(), options);
  return options;
}

}  // namespace

Fragment deserialize_generated(const Identifiers& fields, bool has_flatten, bool is_variant,
                               const TokenStream& ignore_variant, TokenStream fallthrough) {
  VisitorOptions options;
  options.this_value = quote("__Field");
  options.is_variant = is_variant;
  options.fallthrough = std::move(fallthrough);
  options.collect_other_fields = has_flatten && !is_variant;

  CommaList members = CommaList::terminated();
  for (const FieldWithAliases& field : fields) members.add(field.ident);
  Fragment body = expression(
      quote("_quarvel::Deserializer::deserialize_identifier(__deserializer, __FieldVisitor)"));
  return statements(quote(R"rs(
    #[allow(non_camel_case_types)]
    #[doc(hidden)]
    enum __Field #lifetime {
        #members
        #ignore_variant
    }

    #[doc(hidden)]
    struct __FieldVisitor;

    #[automatically_derived]
    impl<'de> _quarvel::de::Visitor<'de> for __FieldVisitor {
        type Value = __Field #lifetime;

        #methods
    }

    #[automatically_derived]
    impl<'de> _quarvel::Deserialize<'de> for __Field #lifetime {
        #[inline]
        #deserialize
    }
  )rs",
                          {{"lifetime", quote(options.collect_other_fields ? "<'de>" : "")},
                           {"members", members},
                           {"ignore_variant", ignore_variant},
                           {"methods", fragment::Stmts{deserialize_identifier(fields, options)}},
                           {"deserialize", deserialize_fn(options.de_lifetime, std::move(body))}}));
}

Fragment deserialize_custom(const Parameters& params, ast::Variants variants,
                            const attr::Container& cattrs) {
  const VisitorOptions options = custom_options(params, variants, cattrs);
  Identifiers ordinary;
  for (const ast::Variant& variant : variants) {
    ordinary.push_back({variant.ident, &variant.attrs.aliases()});
  }
  TokenStream names;
  if (options.fallthrough.empty()) {
    names = names_const({options.is_variant ? "VARIANTS" : "FIELDS"}, ordinary);
  } else {
    ordinary.pop_back();
  }
  const Ident visitor{"__FieldVisitor"};
  return statements(quote(
      R"rs(
    #names
    #items
    let __visitor = #visitor;
    _quarvel::Deserializer::deserialize_identifier(__deserializer, __visitor)
  )rs",
      {{"names", names},
       {"items", visitor_items(params, visitor, deserialize_identifier(ordinary, options).tokens)},
       {"visitor", marker_struct_value(params, visitor)}}));
}

}  // namespace identifier
}  // namespace quarvel_derive::de
