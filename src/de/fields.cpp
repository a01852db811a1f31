#include "de/fields.h"

#include "field_i.h"

namespace quarvel_derive::de {
namespace {

// The value from the field's default function or from the container's default, if there is one.
std::optional<TokenStream> given_default(const ast::Field& field, const attr::Container& cattrs) {
  const attr::Default& own = field.attrs.default_();
  if (own.kind == attr::Default::Function) return call_default_fn(own.path);
  if (cattrs.default_().is_none()) return std::nullopt;
  return quote("__default.#member", {{"member", field.member}});
}

bool has_type_default(const ast::Field& field) {
  return field.attrs.default_().kind == attr::Default::TypeDefault;
}

}  // namespace

bool has_flatten(ast::Fields fields) {
  for (const ast::Field& field : fields) {
    if (field.attrs.flatten() && !field.attrs.skip_deserializing()) return true;
  }
  return false;
}

std::size_t deserialized_count(ast::Fields fields) {
  std::size_t count = 0;
  for (const ast::Field& field : fields) {
    if (!field.attrs.skip_deserializing()) ++count;
  }
  return count;
}

Ident field_binding(const ast::Field& field) {
  return field_i(field.member.index);
}

TokenStream call_default_fn(const syntax::ExprPath& path) {
  return quote_spanned(path.span(), "#path()", {{"path", path}});
}

TokenStream let_default(const attr::Container& cattrs, const TokenStream* type) {
  const attr::Default& source = cattrs.default_();
  if (source.is_none()) return {};
  const bool is_function = source.kind == attr::Default::Function;
  const Span span = is_function ? source.path.span() : Span::call_site();
  // The name stays at the call site like its uses: a string that was handed to a `macro_rules!`
  // macro has another hygiene.
  return quote_spanned(span, "let #name: #type = #value;",
                       {{"name", Ident{"__default"}},
                        {"type", type != nullptr ? *type : quote_spanned(span, "Self::Value")},
                        {"value", is_function ? call_default_fn(source.path)
                                              : quote("_quarvel::#private::Default::default()")}});
}

Fragment expr_is_missing(const ast::Field& field, const attr::Container& cattrs) {
  const Span span = field.syntax.span;
  if (has_type_default(field)) {
    return expression(
        quote("#func()", {{"func", quote_spanned(span, "_quarvel::#private::Default::default")}}));
  }
  if (auto value = given_default(field, cattrs)) return expression(std::move(*value));

  const TokenStream name = TokenStream::of(field.attrs.name().deserialize_name());
  // `missing_field` asks the type's `Deserialize` for a value, and this field's may have none.
  if (field.attrs.deserialize_with()) {
    return expression(quote("return #error", {{"error", missing_field_error(name)}}));
  }
  return expression(quote(
      "#func(#name)?",
      {{"func", quote_spanned(span, "_quarvel::#private::de::missing_field")}, {"name", name}}));
}

TokenStream expr_is_missing_seq(std::size_t index, const ast::Field& field,
                                const attr::Container& cattrs, std::string_view expecting) {
  if (has_type_default(field)) {
    return quote_spanned(field.syntax.span, "_quarvel::#private::Default::default()");
  }
  if (auto value = given_default(field, cattrs)) return std::move(*value);
  return quote(
      "return _quarvel::#private::Err(_quarvel::de::Error::invalid_length(#index, &#expecting))",
      {{"index", Literal::integer(index, "usize")}, {"expecting", Literal::string(expecting)}});
}

TokenStream missing_field_error(const TokenStream& key) {
  return quote("_quarvel::#private::Err(<__A::Error as _quarvel::de::Error>::missing_field(#key))",
               {{"key", key}});
}

TokenStream duplicate_field_error(const TokenStream& key) {
  return quote(
      "_quarvel::#private::Err(<__A::Error as _quarvel::de::Error>::duplicate_field(#key))",
      {{"key", key}});
}

TokenStream qualified_deserialize_fn(const ast::Field& field) {
  return quote_spanned(field.syntax.span, "<#ty as _quarvel::Deserialize>::deserialize",
                       {{"ty", field.ty}});
}

TokenStream call_deserialize_with(const syntax::ExprPath& path, const Ident& deserializer) {
  return quote_spanned(path.span(), "#path(#deserializer)?",
                       {{"path", path}, {"deserializer", deserializer}});
}

TokenStream construction_path(const Parameters& params, const Ident* variant) {
  TokenStream path = params.has_getter ? TokenStream::of(params.container_ident)
                                       : TokenStream::of(params.this_value);
  if (variant != nullptr) path.append(quote("::#variant", {{"variant", *variant}}));
  return path;
}

TokenStream ok_constructed(const Parameters& params, const TokenStream& value) {
  if (!params.has_getter) return quote("_quarvel::#private::Ok(#value)", {{"value", value}});
  return params.quote(
      "_quarvel::#private::Ok(_quarvel::#private::Into::<#this_type #ty_generics>::into(#value))",
      {{"value", value}});
}

}  // namespace quarvel_derive::de
