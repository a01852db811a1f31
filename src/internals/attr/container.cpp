/*
 * Reads the `quarvel` attributes of a whole item into a Container. from_ast feeds a
 * ContainerReader one meta item at a time; `read` picks a handler by keyword, and the handler
 * stores the value in that keyword's holder or reports an error to the Ctxt. Once the attributes
 * have been walked, `finish` turns the holders into the result, works out the tagging and
 * identifier modes from several holders together and looks up `repr` and `non_exhaustive`
 * directly.
 */
#include "internals/attr/container.h"

#include "internals/attr/decide.h"
#include "internals/attr/shared_keywords.h"
#include "internals/attr/type_predicates.h"
#include "tokens/text.h"

namespace quarvel_derive::internals::attr {
namespace {

bool is_repr_packed(const syntax::Attribute& attr) {
  if (attr.path != symbol::REPR || !attr.is_parenthesized()) return false;
  syntax::Parser p(attr.arguments);
  p.enter(Delimiter::Parenthesis);
  while (!p.at_end() && !p.at_keyword(symbol::PACKED.text)) p.skip();
  // The parser stops at the keyword or at the end of the list, so not being at the end means it
  // was found: in `repr(C, packed(2))` it stops after `C` and the comma.
  return !p.at_end();
}

bool is_non_exhaustive(const syntax::Attribute& attr) {
  return attr.path == symbol::NON_EXHAUSTIVE && attr.arguments.empty();
}

}  // namespace

class ContainerReader {
 public:
  ContainerReader(Ctxt& cx, const syntax::DeriveInput& input) : cx_(cx), input_(input) {}

  // Each keyword's branch returns, so only an item that matches none of them reaches
  // refuse_unknown at the end. A new keyword needs a branch here, a holder below and a line in
  // `finish`.
  void read(const MetaItem& item) {
    const syntax::Path& keyword = item.path;
    if (keyword == symbol::RENAME) return read_rename(item);
    if (keyword == symbol::RENAME_ALL) return rename_all_.read(item);
    if (keyword == symbol::RENAME_ALL_FIELDS) return read_rename_all_fields(item);
    if (keyword == symbol::TRANSPARENT) return transparent_.set_true(keyword);
    if (keyword == symbol::DENY_UNKNOWN_FIELDS) return deny_unknown_fields_.set_true(keyword);
    if (keyword == symbol::DEFAULT) return read_container_default(item);
    if (keyword == symbol::BOUND) return bound_.read(item);
    if (keyword == symbol::UNTAGGED) return read_untagged(item);
    if (keyword == symbol::TAG) return read_tag(item);
    if (keyword == symbol::CONTENT) return read_content(item);
    if (keyword == symbol::FROM) return read_type(item, symbol::FROM, from_);
    if (keyword == symbol::TRY_FROM) return read_type(item, symbol::TRY_FROM, try_from_);
    if (keyword == symbol::INTO) return read_type(item, symbol::INTO, into_);
    if (keyword == symbol::REMOTE) return read_remote(item);
    if (keyword == symbol::FIELD_IDENTIFIER) return field_identifier_.set_true(keyword);
    if (keyword == symbol::VARIANT_IDENTIFIER) return variant_identifier_.set_true(keyword);
    if (keyword == symbol::CRATE) return read_crate(item);
    if (keyword == symbol::EXPECTING) return read_expecting(item);
    refuse_unknown(item, "container");
  }

  Container finish() {
    Container out;
    // Without a `rename`, the item's own name is the base, with a raw prefix removed: `r#type`
    // counts as `type`.
    out.name_ = name::MultiName::from_attrs(Name::from(unraw(input_.ident)), serialize_name_,
                                            deserialize_name_, nullptr);
    out.transparent_ = transparent_.get();
    out.deny_unknown_fields_ = deny_unknown_fields_.get();
    out.default_value_ = default_.get().value_or(Default{});
    out.rename_all_rules_ = rename_all_.get();
    out.rename_all_fields_rules_ = rename_all_fields_.get();
    SerAndDe<GivenBound> bounds = bound_.get();
    out.ser_bound_ = std::move(bounds.serialize);
    out.de_bound_ = std::move(bounds.deserialize);
    // The representation depends on all three keywords and on the item, and they may come in any
    // order, so it is decided only here.
    out.tag_ = decide_tag(cx_, input_, untagged_, tag_, content_);
    out.type_from_ = from_.get();
    out.type_try_from_ = try_from_.get();
    out.type_into_ = into_.get();
    out.remote_ = remote_.get();
    out.identifier_ = decide_identifier(cx_, input_, field_identifier_, variant_identifier_);
    out.custom_quarvel_path_ = crate_.get();
    out.expecting_ = expecting_.get();
    // These two are attributes of the language rather than keywords that `read` knows, so they are
    // looked up on the item itself.
    for (const syntax::Attribute& attr : input_.attrs) {
      if (is_repr_packed(attr)) out.is_packed_ = true;
      if (is_non_exhaustive(attr)) out.non_exhaustive_ = true;
    }
    return out;
  }

 private:
  bool is_enum() const { return input_.kind == syntax::DeriveInput::Kind::Enum; }
  bool is_struct() const { return input_.kind == syntax::DeriveInput::Kind::Struct; }

  // For `untagged` and `enums` the result is `#[quarvel(untagged)] can only be used on enums`.
  static std::string only_on(std::string_view form, std::string_view shapes) {
    return concat({"#[quarvel(", form, ")] can only be used on ", shapes});
  }
  void refuse_shape(const MetaItem& item, std::string_view form, std::string_view shapes) {
    cx_.syntax_error(item.error(only_on(form, shapes)));
  }

  void read_rename(const MetaItem& item) {
    const auto texts = get_renames(cx_, symbol::RENAME, item);
    // The two directions are stored apart, so one item may set just one of them and leave the
    // other to a later item.
    if (texts.serialize) serialize_name_.set(item.path, Name::from(*texts.serialize));
    if (texts.deserialize) deserialize_name_.set(item.path, Name::from(*texts.deserialize));
  }

  void read_rename_all_fields(const MetaItem& item) {
    if (is_enum()) return rename_all_fields_.read(item);
    // The value is parsed even where the keyword is not allowed, and the shape is refused only if
    // that went well, so a malformed value does not get a second error.
    get_renames(cx_, symbol::RENAME_ALL_FIELDS, item);
    if (!item.input.failed()) refuse_shape(item, "rename_all_fields", "enums");
  }

  void read_container_default(const MetaItem& item) {
    std::optional<Default> value = read_default(cx_, item);
    if (!value) return;
    const bool is_bare = value->kind == Default::TypeDefault;
    const std::string_view form = is_bare ? "default" : R"(default = "...")";
    if (!is_struct()) return refuse_shape(item, form, "structs");
    // Only a unit struct is turned away; `struct S {}` has an empty list of named fields and
    // passes.
    if (input_.fields.kind != syntax::Fields::Kind::Unit) {
      return default_.set(item.path, std::move(*value));
    }
    const std::string message = only_on(form, "structs that have fields");
    if (is_bare) return cx_.error_spanned_by(input_.fields, message);
    cx_.syntax_error(item.error(message));
  }

  void read_untagged(const MetaItem& item) {
    if (is_enum()) return untagged_.set_true(item.path);
    refuse_shape(item, "untagged", "enums");
  }

  void read_tag(const MetaItem& item) {
    // The text is read before the shape is tested, so an unreadable value ends here without a
    // complaint about the shape.
    const std::optional<LitStr> key = get_lit_str(cx_, symbol::TAG, item);
    if (!key) return;
    if (is_enum() || (is_struct() && input_.fields.kind == syntax::Fields::Kind::Named)) {
      return tag_.set(item.path, key->value);
    }
    refuse_shape(item, R"(tag = "...")", "enums and structs with named fields");
  }

  void read_content(const MetaItem& item) {
    const std::optional<LitStr> key = get_lit_str(cx_, symbol::CONTENT, item);
    if (!key) return;
    if (is_enum()) return content_.set(item.path, key->value);
    refuse_shape(item, R"(content = "...")", "enums");
  }

  void read_type(const MetaItem& item, Symbol keyword, Attr<syntax::Type>& holder) {
    holder.set_opt(item.path, parse_lit_into_ty(cx_, keyword, item));
  }

  void read_remote(const MetaItem& item) {
    std::optional<syntax::Path> path = parse_lit_into_path(cx_, symbol::REMOTE, item);
    // A remote path of `Self` is replaced by the item's own name. The path is tested first because
    // it is empty when parsing gave nothing.
    if (path && is_primitive_path(*path, "Self")) path = syntax::Path(input_.ident);
    remote_.set_opt(item.path, std::move(path));
  }

  void read_crate(const MetaItem& item) {
    crate_.set_opt(item.path, parse_lit_into_path(cx_, symbol::CRATE, item));
  }

  void read_expecting(const MetaItem& item) {
    const std::optional<LitStr> text = get_lit_str(cx_, symbol::EXPECTING, item);
    if (text) expecting_.set(item.path, text->value);
  }

  // Must stay ahead of the holders: members are initialized in the order of declaration, and each
  // holder's initializer uses `cx_`.
  Ctxt& cx_;
  const syntax::DeriveInput& input_;
  Attr<Name> serialize_name_ = Attr<Name>::none(cx_, symbol::RENAME);
  Attr<Name> deserialize_name_ = Attr<Name>::none(cx_, symbol::RENAME);
  BoolAttr transparent_ = BoolAttr::none(cx_, symbol::TRANSPARENT);
  BoolAttr deny_unknown_fields_ = BoolAttr::none(cx_, symbol::DENY_UNKNOWN_FIELDS);
  Attr<Default> default_ = Attr<Default>::none(cx_, symbol::DEFAULT);
  RuleKeyword rename_all_{cx_, symbol::RENAME_ALL};
  RuleKeyword rename_all_fields_{cx_, symbol::RENAME_ALL_FIELDS};
  BoundKeyword bound_{cx_};
  BoolAttr untagged_ = BoolAttr::none(cx_, symbol::UNTAGGED);
  Attr<std::string> tag_ = Attr<std::string>::none(cx_, symbol::TAG);
  Attr<std::string> content_ = Attr<std::string>::none(cx_, symbol::CONTENT);
  Attr<syntax::Type> from_ = Attr<syntax::Type>::none(cx_, symbol::FROM);
  Attr<syntax::Type> try_from_ = Attr<syntax::Type>::none(cx_, symbol::TRY_FROM);
  Attr<syntax::Type> into_ = Attr<syntax::Type>::none(cx_, symbol::INTO);
  Attr<syntax::Path> remote_ = Attr<syntax::Path>::none(cx_, symbol::REMOTE);
  BoolAttr field_identifier_ = BoolAttr::none(cx_, symbol::FIELD_IDENTIFIER);
  BoolAttr variant_identifier_ = BoolAttr::none(cx_, symbol::VARIANT_IDENTIFIER);
  Attr<syntax::Path> crate_ = Attr<syntax::Path>::none(cx_, symbol::CRATE);
  Attr<std::string> expecting_ = Attr<std::string>::none(cx_, symbol::EXPECTING);
};

QUARVEL_DEFINE_SPECIAL_MEMBERS(Container);

Container Container::from_ast(Ctxt& cx, const syntax::DeriveInput& item) {
  ContainerReader reader(cx, item);
  // Keywords may be spread over several attributes, all of which go to the same reader, so a
  // repeated keyword meets the holder that already has a value.
  walk_attributes(cx, item.attrs, [&](const MetaItem& meta) { reader.read(meta); });
  return reader.finish();
}

}  // namespace quarvel_derive::internals::attr
