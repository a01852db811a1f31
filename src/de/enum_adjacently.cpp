#include "de/enum_adjacently.h"

#include "de/enum_untagged.h"
#include "de/fields.h"
#include "de/identifier.h"
#include "de/variants.h"
#include "de/visitor.h"
#include "tokens/text.h"

namespace quarvel_derive::de::enum_adjacently {
namespace {

// The seed that reads the content of `variant`, an expression of the type `__Field`.
TokenStream seed_for(const TokenStream& variant) {
  return quote(R"rs(
    __Seed {
        variant: #variant,
        marker: _quarvel::#private::PhantomData,
        lifetime: _quarvel::#private::PhantomData,
    }
  )rs",
               {{"variant", variant}});
}

TokenStream seed_items(const Parameters& params, ast::Variants variants,
                       const attr::Container& cattrs) {
  const TokenStream arms =
      variant_arms("__Field::#tag", enum_untagged::deserialize_variant, params, variants, cattrs);
  const Ident name{"__Seed"};
  TokenStream items = marker_struct(params, name, quote("variant: __Field,"));
  items.append(seed_impl(params, name, quote("match self.variant { #arms }", {{"arms", arms}})));
  return items;
}

// Writes the body of `visit_map`, a small state machine over the order of the two keys.
class MapBody {
 public:
  MapBody(const Parameters& params, ast::Variants variants, const attr::Container& cattrs,
          const Literal& tag, const Literal& content)
      : params_(params),
        kept_(kept_variants(variants)),
        cattrs_(cattrs),
        tag_(TokenStream::of(tag)),
        content_(TokenStream::of(content)) {}

  TokenStream first_key() const {
    return match_next_key(after_tag(), after_content(), block(missing_field_error(tag_)));
  }

 private:
  static TokenStream block(const TokenStream& code) { return quote("{ #code }", {{"code", code}}); }

  TokenStream match_next_key(const TokenStream& on_tag, const TokenStream& on_content,
                             const TokenStream& on_end) const {
    return quote(R"rs(
      match #next_relevant_key {
          _quarvel::#private::Some(_quarvel::#private::de::TagOrContentField::Tag) => {
              #on_tag
          }
          _quarvel::#private::Some(_quarvel::#private::de::TagOrContentField::Content) => {
              #on_content
          }
          _quarvel::#private::None => #on_end
      }
    )rs",
                 {{"next_relevant_key", next_relevant_key()},
                  {"on_tag", on_tag},
                  {"on_content", on_content},
                  {"on_end", on_end}});
  }

  TokenStream next_key(const Ident& visitor) const {
    return quote(R"rs(
      _quarvel::de::MapAccess::next_key_seed(
          &mut __map,
          _quarvel::#private::de::#visitor { tag: #tag, content: #content, })?
    )rs",
                 {{"visitor", visitor}, {"tag", tag_}, {"content", content_}});
  }

  TokenStream next_relevant_key() const {
    if (cattrs_.deny_unknown_fields()) return next_key({"TagOrContentFieldVisitor"});
    return quote(R"rs(
      {
          let mut __rk: _quarvel::#private::Option<_quarvel::#private::de::TagOrContentField> =
              _quarvel::#private::None;
          while let _quarvel::#private::Some(__k) = #next_key {
              match __k {
                  _quarvel::#private::de::TagContentOtherField::Other => {
                      let _ = _quarvel::de::MapAccess::next_value::<_quarvel::de::IgnoredAny>(
                          &mut __map)?;
                      continue;
                  },
                  _quarvel::#private::de::TagContentOtherField::Tag => {
                      __rk = _quarvel::#private::Some(
                          _quarvel::#private::de::TagOrContentField::Tag);
                      break;
                  }
                  _quarvel::#private::de::TagContentOtherField::Content => {
                      __rk = _quarvel::#private::Some(
                          _quarvel::#private::de::TagOrContentField::Content);
                      break;
                  }
              }
          }
          __rk
      }
    )rs",
                 {{"next_key", next_key({"TagContentOtherFieldVisitor"})}});
  }

  TokenStream variant_from_map() const {
    return quote(R"rs(
      _quarvel::de::MapAccess::next_value_seed(
          &mut __map,
          _quarvel::#private::de::AdjacentlyTaggedEnumVariantSeed::<__Field> {
              enum_name: #type_text,
              variants: VARIANTS,
              fields_enum: _quarvel::#private::PhantomData
          })?
    )rs",
                 {{"type_text", Literal::string(params_.type_name())}});
  }

  TokenStream after_tag() const {
    const TokenStream read_content =
        quote(R"rs(
      let __ret = _quarvel::de::MapAccess::next_value_seed(&mut __map, #seed)?;
      #rest
    )rs",
              {{"seed", seed_for(quote("__field"))}, {"rest", visit_remaining_keys()}});
    return quote(
        "let __field = #variant; #rest",
        {{"variant", variant_from_map()},
         {"rest", match_next_key(duplicate_field_error(tag_), read_content, missing_content())}});
  }

  // The content is buffered until the tag says what it is.
  TokenStream after_content() const {
    return quote(
        R"rs(
      let __content = _quarvel::de::MapAccess::next_value_seed(
          &mut __map, _quarvel::#private::de::ContentVisitor::new())?;
      #rest
    )rs",
        {{"rest", match_next_key(finish_content_then_tag(), duplicate_field_error(content_),
                                 block(missing_field_error(tag_)))}});
  }

  TokenStream finish_content_then_tag() const {
    if (kept_.empty()) return quote("match #variant {}", {{"variant", variant_from_map()}});
    return quote(R"rs(
      let __seed = #seed;
      let __deserializer =
          _quarvel::#private::de::ContentDeserializer::<__A::Error>::new(__content);
      let __ret = _quarvel::de::DeserializeSeed::deserialize(__seed, __deserializer)?;
      #rest
    )rs",
                 {{"seed", seed_for(variant_from_map())}, {"rest", visit_remaining_keys()}});
  }

  TokenStream visit_remaining_keys() const {
    return match_next_key(duplicate_field_error(tag_), duplicate_field_error(content_),
                          quote("_quarvel::#private::Ok(__ret),"));
  }

  // The variant when only its tag was given; nothing if it cannot do without content.
  std::optional<TokenStream> without_content(const ast::Variant& variant) const {
    // A newtype variant whose field is skipped is written as its tag alone.
    if (effective_style(variant) == Shape::Unit) return ok_unit_variant(params_, variant, cattrs_);
    if (variant.shape != Shape::Newtype || variant.attrs.deserialize_with()) return std::nullopt;
    return params_.quote(
        "#func(#content).map(#this_value::#variant)",
        {{"func", quote_spanned(variant.syntax.span, "_quarvel::#private::de::missing_field")},
         {"content", content_},
         {"variant", variant.ident}});
  }

  TokenStream missing_content() const {
    TokenStream arms;
    bool some_need_content = false;
    for (const KeptVariant& kept : kept_) {
      if (const std::optional<TokenStream> value = without_content(kept.variant)) {
        arms.append(quote("__Field::#tag => #value,", {{"tag", kept.tag}, {"value", *value}}));
      } else {
        some_need_content = true;
      }
    }
    TokenStream error = missing_field_error(content_);
    if (arms.empty()) return error;
    if (some_need_content) arms.append(quote("_ => #error", {{"error", error}}));
    return quote("match __field { #arms }", {{"arms", arms}});
  }

  const Parameters& params_;
  std::vector<KeptVariant> kept_;
  const attr::Container& cattrs_;
  TokenStream tag_;
  TokenStream content_;
};

TokenStream seq_body() {
  return quote(R"rs(
    match _quarvel::de::SeqAccess::next_element(&mut __seq) {
        _quarvel::#private::Ok(_quarvel::#private::Some(__variant)) => {
            match _quarvel::de::SeqAccess::next_element_seed(&mut __seq, #seed,) {
                _quarvel::#private::Ok(_quarvel::#private::Some(__ret)) =>
                    _quarvel::#private::Ok(__ret),
                _quarvel::#private::Ok(_quarvel::#private::None) => {
                    _quarvel::#private::Err(_quarvel::de::Error::invalid_length(1, &self))
                }
                _quarvel::#private::Err(__err) => _quarvel::#private::Err(__err),
            }
        }
        _quarvel::#private::Ok(_quarvel::#private::None) => {
            _quarvel::#private::Err(_quarvel::de::Error::invalid_length(0, &self))
        }
        _quarvel::#private::Err(__err) => _quarvel::#private::Err(__err),
    }
  )rs",
               {{"seed", seed_for(quote("__variant"))}});
}

TokenStream adjacent_visitor(const Parameters& params, const attr::Container& cattrs,
                             const MapBody& map_body) {
  TokenStream methods = visit_access_fn(params, {"visit_map"}, "mut __map", {"MapAccess"},
                                        expression(map_body.first_key()));
  methods.append(
      visit_access_fn(params, {"visit_seq"}, "mut __seq", {"SeqAccess"}, expression(seq_body())));
  const std::string expecting =
      expecting_text(cattrs, concat({"adjacently tagged enum ", params.type_name()}));
  return value_visitor_items(params, expecting, methods);
}

}  // namespace

Fragment deserialize(const Parameters& params, ast::Variants variants,
                     const attr::Container& cattrs, std::string_view tag,
                     std::string_view content) {
  const enum_::VariantEnum tags = enum_::prepare_enum_variant_enum(variants);
  const MapBody map_body(params, variants, cattrs, Literal::string(tag), Literal::string(content));
  CommaList keys = CommaList::separated();
  keys.add(Literal::string(tag));
  keys.add(Literal::string(content));
  return statements(quote(R"rs(
    #variant_visitor
    #variants_stmt
    #seed_items
    #visitor_items
    #fields_stmt
    _quarvel::Deserializer::deserialize_struct(__deserializer, #type_name, FIELDS, #visitor,)
  )rs",
                          {{"variant_visitor", tags.variant_visitor},
                           {"variants_stmt", tags.variants_stmt},
                           {"seed_items", seed_items(params, variants, cattrs)},
                           {"visitor_items", adjacent_visitor(params, cattrs, map_body)},
                           {"fields_stmt", names_const({"FIELDS"}, keys)},
                           {"type_name", cattrs.name().deserialize_name()},
                           {"visitor", value_visitor(params)}}));
}

}  // namespace quarvel_derive::de::enum_adjacently
