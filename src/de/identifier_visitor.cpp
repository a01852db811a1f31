#include "de/identifier_visitor.h"

#include "de/visitor.h"
#include "tokens/text.h"

namespace quarvel_derive::de::identifier {
namespace {

struct Primitive {
  std::string_view type;
  std::string_view content_variant;
};

constexpr Primitive PRIMITIVES[] = {
    {"bool", "Bool"}, {"i8", "I8"},   {"i16", "I16"}, {"i32", "I32"},
    {"i64", "I64"},   {"u8", "U8"},   {"u16", "U16"}, {"u32", "U32"},
    {"u64", "U64"},   {"f32", "F32"}, {"f64", "F64"}, {"char", "Char"},
};

// `value_type` is empty for `visit_unit`.
TokenStream visit_method(std::string_view what, const TokenStream& value_type,
                         const TokenStream& body) {
  return quote(R"rs(
    fn #method<__E>(#parameters) -> _quarvel::#private::Result<Self::Value, __E>
    where
        __E: _quarvel::de::Error,
    {
        #body
    }
  )rs",
               {{"method", Ident{concat({"visit_", what})}},
                {"parameters", quote(value_type.empty() ? "self" : "self, __value: #type",
                                     {{"type", value_type}})},
                {"body", body}});
}

TokenStream collecting_methods() {
  TokenStream out;
  for (const Primitive& primitive : PRIMITIVES) {
    const TokenStream body = quote(
        "_quarvel::#private::Ok(__Field::__other(_quarvel::#private::de::Content::#variant(__value)"
        "))",
        {{"variant", quote(primitive.content_variant)}});
    out.append(visit_method(primitive.type, quote(primitive.type), body));
  }
  out.append(visit_method(
      "unit", {},
      quote("_quarvel::#private::Ok(__Field::__other(_quarvel::#private::de::Content::Unit))")));
  return out;
}

class IdentifierVisitor {
 public:
  IdentifierVisitor(const Identifiers& fields, const VisitorOptions& options)
      : options_(options), count_(fields.size()) {
    for (std::size_t index = 0; index < fields.size(); ++index) add_arms(index, fields[index]);
  }

  TokenStream methods() const {
    TokenStream out = expecting_fn(options_.expecting.value_or(concat({noun(), " identifier"})));
    out.append(options_.collect_other_fields ? collecting_methods() : visit_index());
    const TokenStream fallthrough = fallthrough_arm();
    out.append(visit_str("str", quote("&str"),
                         "String(_quarvel::#private::ToString::to_string(__value))", fallthrough));
    out.append(visit_bytes("bytes", quote("&[u8]"), "ByteBuf(__value.to_vec())", fallthrough));
    if (options_.collect_other_fields) {
      out.append(borrowed_methods(fallthrough));
    } else if (!options_.fallthrough_borrowed.empty()) {
      out.append(borrowed_methods(options_.fallthrough_borrowed));
    }
    return out;
  }

 private:
  std::string_view noun() const { return options_.is_variant ? "variant" : "field"; }

  void add_arms(std::size_t index, const FieldWithAliases& field) {
    const TokenStream result = quote("=> _quarvel::#private::Ok(#this_value::#ident),",
                                     {{"this_value", options_.this_value}, {"ident", field.ident}});
    const auto add_arm = [&](TokenStream& arms, const Literal& key) {
      key.to_tokens(arms);
      arms.append(result);
    };
    add_arm(index_arms_, Literal::integer(index, "u64"));
    for (const Name& alias : *field.aliases) {
      add_arm(string_arms_, Literal::string(alias.value, alias.span));
      add_arm(byte_arms_, Literal::byte_string(alias.value));
    }
  }

  TokenStream fallthrough_arm() const {
    if (!options_.fallthrough.empty()) return options_.fallthrough;
    return quote(
        options_.is_variant
            ? "_quarvel::#private::Err(_quarvel::de::Error::unknown_variant(__value, VARIANTS))"
            : "_quarvel::#private::Err(_quarvel::de::Error::unknown_field(__value, FIELDS))");
  }

  TokenStream index_fallthrough_arm() const {
    if (!options_.fallthrough.empty()) return options_.fallthrough;
    return quote(
        R"rs(
      _quarvel::#private::Err(_quarvel::de::Error::invalid_value(
          _quarvel::de::Unexpected::Unsigned(__value),
          &#message,
      ))
    )rs",
        {{"message", Literal::string(concat({noun(), " index 0 <= i < ", decimal(count_)}))}});
  }

  TokenStream visit_index() const {
    return visit_method("u64", quote("u64"),
                        quote("match __value { #arms _ => #otherwise, }",
                              {{"arms", index_arms_}, {"otherwise", index_fallthrough_arm()}}));
  }

  // `content` is how the key is kept if other fields are collected.
  TokenStream match_key(const TokenStream& arms, const TokenStream& prepare,
                        std::string_view content, const TokenStream& otherwise) const {
    TokenStream keep;
    if (options_.collect_other_fields) {
      keep = quote("let __value = _quarvel::#private::de::Content::#content;",
                   {{"content", quote(content)}});
    }
    return quote("match __value { #arms _ => { #prepare #keep #otherwise } }",
                 {{"arms", arms}, {"prepare", prepare}, {"keep", keep}, {"otherwise", otherwise}});
  }

  TokenStream visit_str(std::string_view what, const TokenStream& type, std::string_view content,
                        const TokenStream& otherwise) const {
    return visit_method(what, type, match_key(string_arms_, {}, content, otherwise));
  }

  TokenStream visit_bytes(std::string_view what, const TokenStream& type, std::string_view content,
                          const TokenStream& otherwise) const {
    // The error shows the key as text.
    TokenStream bytes_to_str;
    if (options_.fallthrough.empty() && !options_.collect_other_fields) {
      bytes_to_str = quote("let __value = &_quarvel::#private::from_utf8_lossy(__value);");
    }
    return visit_method(what, type, match_key(byte_arms_, bytes_to_str, content, otherwise));
  }

  TokenStream borrowed_methods(const TokenStream& otherwise) const {
    const Holes de = {{"de", options_.de_lifetime}};
    TokenStream out = visit_str("borrowed_str", quote("&#de str", de), "Str(__value)", otherwise);
    out.append(visit_bytes("borrowed_bytes", quote("&#de [u8]", de), "Bytes(__value)", otherwise));
    return out;
  }

  const VisitorOptions& options_;
  std::size_t count_;
  TokenStream index_arms_;
  TokenStream string_arms_;
  TokenStream byte_arms_;
};

}  // namespace

Fragment deserialize_identifier(const Identifiers& fields, const VisitorOptions& options) {
  return statements(IdentifierVisitor(fields, options).methods());
}

}  // namespace quarvel_derive::de::identifier
