/*
 * Settles the enum representation and the identifier kind, each from several keyword holders at
 * once. Both functions first take the contents out of their holders, so they should run once,
 * after the attributes have been read. The tokens kept with each setting give the place of the
 * error. A conflict is recorded at each keyword that takes part, and a usable value is still
 * returned so that the caller can go on.
 */
#include "internals/attr/decide.h"

#include "tokens/text.h"

namespace quarvel_derive::internals::attr {
namespace {

// A sequence has no place for an internal tag.
void refuse_first_tuple_variant(Ctxt& cx, const syntax::DeriveInput& item) {
  // Stops at the first offender: of `A(u8)`, `B(u8, u8)` and `C(u8, u8)`, only `B` is reported, as
  // `A` is a newtype.
  for (const syntax::Variant& variant : item.variants) {
    if (variant.fields.kind != syntax::Fields::Kind::Unnamed || variant.fields.is_newtype())
      continue;
    return cx.error_spanned_by(variant,
                               R"(#[quarvel(tag = "...")] cannot be used with tuple variants)");
  }
}

// Expects at least one of the two to be true. With neither, it would answer as if a tag were
// given, so the caller rules that case out first.
std::string_view conflict_with_untagged(bool has_tag, bool has_content) {
  if (!has_content) return "enum cannot be both untagged and internally tagged";
  return has_tag ? R"(untagged enum cannot have #[quarvel(tag = "...", content = "...")])"
                 : R"(untagged enum cannot have #[quarvel(content = "...")])";
}

}  // namespace

TagType decide_tag(Ctxt& cx, const syntax::DeriveInput& item, BoolAttr& untagged,
                   Attr<std::string>& tag, Attr<std::string>& content) {
  const auto tag_key = tag.get_with_tokens();
  const auto content_key = content.get_with_tokens();
  // Must come before the tagged cases, which do not look at `untagged` and would pick a tagged
  // form in spite of it.
  if (const std::optional<TokenStream> untagged_tokens = untagged.get_tokens()) {
    if (!tag_key && !content_key) return {TagType::Untagged, {}, {}};
    const auto conflict = conflict_with_untagged(tag_key.has_value(), content_key.has_value());
    cx.error_spanned_by(*untagged_tokens, conflict);
    if (tag_key) cx.error_spanned_by(tag_key->tokens, conflict);
    if (content_key) cx.error_spanned_by(content_key->tokens, conflict);
    // An empty `TagType` is `ExternallyTagged`, the same as when no keyword is given.
    return {};
  }
  if (tag_key && content_key)
    return {TagType::AdjacentlyTagged, tag_key->value, content_key->value};
  if (tag_key) {
    // The error does not change the outcome: the type is still returned as `InternallyTagged`.
    refuse_first_tuple_variant(cx, item);
    return {TagType::InternallyTagged, tag_key->value, {}};
  }
  // A `content` without a `tag` is recorded, then falls through to `ExternallyTagged`.
  if (content_key) {
    cx.error_spanned_by(content_key->tokens,
                        R"(#[quarvel(tag = "...", content = "...")] must be used together)");
  }
  return {};
}

IdentifierKind decide_identifier(Ctxt& cx, const syntax::DeriveInput& item,
                                 BoolAttr& field_identifier, BoolAttr& variant_identifier) {
  const std::optional<TokenStream> field = field_identifier.get_tokens();
  const std::optional<TokenStream> variant = variant_identifier.get_tokens();
  if (!field && !variant) return IdentifierKind::NotIdentifier;
  if (field && variant) {
    const std::string_view conflict =
        "#[quarvel(field_identifier)] and #[quarvel(variant_identifier)] cannot both be set";
    cx.error_spanned_by(*field, conflict);
    cx.error_spanned_by(*variant, conflict);
    return IdentifierKind::NotIdentifier;
  }
  // Comes after the conflict check, so a struct with both keywords gets the two conflict errors
  // and not this one. Exactly one keyword is set here, which is why testing `field` is enough to
  // name it.
  if (item.kind != syntax::DeriveInput::Kind::Enum) {
    const symbol::Symbol keyword = field ? symbol::FIELD_IDENTIFIER : symbol::VARIANT_IDENTIFIER;
    cx.error_spanned_by(item.keyword,
                        concat({"#[quarvel(", keyword.text, ")] can only be used on an enum"}));
    return IdentifierKind::NotIdentifier;
  }
  return field ? IdentifierKind::FieldIdentifier : IdentifierKind::VariantIdentifier;
}

}  // namespace quarvel_derive::internals::attr
