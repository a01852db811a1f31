/*
 * Reads the shared keywords into holders and hands over the results. `read` runs once per
 * attribute item, and `get` or `finish` once after the last, because they move the values out. The
 * holders detect duplicates; a value that did not parse is not stored, so the setting stays as if
 * not given. `MemberKeywords` uses `BoundKeyword` for `bound` and writes its results straight into
 * a `MemberAttrs`.
 */
#include "internals/attr/shared_keywords.h"

namespace quarvel_derive::internals::attr {
namespace {

template <class T>
SerAndDe<Attr<T>> both_sides(Ctxt& cx, Symbol keyword) {
  return {Attr<T>::none(cx, keyword), Attr<T>::none(cx, keyword)};
}

// Takes the module by value, so `read_with` can derive both functions from one path. The added
// segment carries the module's span and so points at the user's text.
syntax::ExprPath function_in(syntax::ExprPath module, Symbol function) {
  module.path.push({std::string(function.text), module.span()});
  return module;
}

}  // namespace

RuleKeyword::RuleKeyword(Ctxt& cx, Symbol keyword)
    : cx_(cx), keyword_(keyword), rules_(both_sides<case_::RenameRule>(cx, keyword)) {}

void RuleKeyword::read(const MetaItem& item) {
  const auto set = [&](Attr<case_::RenameRule>& side, const LitStr& text, bool report) {
    const std::optional<case_::RenameRule> rule = case_::RenameRule::from_str(text.value);
    // An unknown rule leaves the side unset, and `get` then yields `NoRule` for it.
    side.set_opt(item.path, rule);
    if (!rule && report) cx_.error_spanned_by(text, case_::ParseError{text.value}.message());
  };
  // With `= "..."`, one text serves both sides, so a bad rule is reported for the serialize side
  // only. In the other form each side has its own text, and each bad one is reported.
  const bool is_one_value = item.input.at_punct("=");
  const auto texts = get_renames(cx_, keyword_, item);
  if (texts.serialize) set(rules_.serialize, *texts.serialize, true);
  if (texts.deserialize) set(rules_.deserialize, *texts.deserialize, !is_one_value);
}

RenameAllRules RuleKeyword::get() {
  return {rules_.serialize.get().value_or(case_::RenameRule::NoRule),
          rules_.deserialize.get().value_or(case_::RenameRule::NoRule)};
}

BoundKeyword::BoundKeyword(Ctxt& cx)
    : cx_(cx), bounds_(both_sides<syntax::WherePredicates>(cx, symbol::BOUND)) {}

void BoundKeyword::read(const MetaItem& item) {
  SerAndDe<GivenBound> given = get_where_predicates(cx_, item);
  // The sides have separate holders, so a serialize bound and a deserialize bound may come from
  // two attributes without being duplicates.
  bounds_.serialize.set_opt(item.path, std::move(given.serialize));
  bounds_.deserialize.set_opt(item.path, std::move(given.deserialize));
}

SerAndDe<GivenBound> BoundKeyword::get() {
  return {bounds_.serialize.get(), bounds_.deserialize.get()};
}

MemberKeywords::MemberKeywords(Ctxt& cx)
    : cx_(cx),
      names_(both_sides<Name>(cx, symbol::RENAME)),
      aliases_(VecAttr<Name>::none(cx, symbol::RENAME)),
      skip_serializing_(BoolAttr::none(cx, symbol::SKIP_SERIALIZING)),
      skip_deserializing_(BoolAttr::none(cx, symbol::SKIP_DESERIALIZING)),
      serialize_with_(Attr<syntax::ExprPath>::none(cx, symbol::SERIALIZE_WITH)),
      deserialize_with_(Attr<syntax::ExprPath>::none(cx, symbol::DESERIALIZE_WITH)),
      bound_(cx) {}

// True means that the keyword is known, even if its value was unusable; the caller then does not
// report it as unknown as well.
bool MemberKeywords::read(const MetaItem& item) {
  const syntax::Path& keyword = item.path;
  if (keyword == symbol::RENAME) {
    read_rename(item);
  } else if (keyword == symbol::ALIAS) {
    const std::optional<LitStr> alias = get_lit_str(cx_, symbol::ALIAS, item);
    if (alias) aliases_.insert(keyword, Name::from(*alias));
  } else if (keyword == symbol::SKIP) {
    // Sets both flags, so `skip` next to `skip_serializing` counts as a duplicate.
    skip_serializing_.set_true(keyword);
    skip_deserializing_.set_true(keyword);
  } else if (keyword == symbol::SKIP_SERIALIZING) {
    skip_serializing_.set_true(keyword);
  } else if (keyword == symbol::SKIP_DESERIALIZING) {
    skip_deserializing_.set_true(keyword);
  } else if (keyword == symbol::WITH) {
    read_with(item);
  } else if (keyword == symbol::SERIALIZE_WITH) {
    serialize_with_.set_opt(keyword, parse_lit_into_expr_path(cx_, symbol::SERIALIZE_WITH, item));
  } else if (keyword == symbol::DESERIALIZE_WITH) {
    deserialize_with_.set_opt(keyword,
                              parse_lit_into_expr_path(cx_, symbol::DESERIALIZE_WITH, item));
  } else if (keyword == symbol::BOUND) {
    bound_.read(item);
  } else {
    return false;
  }
  return true;
}

void MemberKeywords::read_rename(const MetaItem& item) {
  const auto texts = get_multiple_renames(cx_, item);
  if (texts.serialize) names_.serialize.set(item.path, Name::from(*texts.serialize));
  for (const LitStr& text : texts.deserialize) {
    // The first deserialize name becomes the main one, and each goes into the aliases. Names `a`
    // and `b` give the name `a` with aliases `a` and `b`. Using `set` here would report `b` as a
    // duplicate.
    names_.deserialize.set_if_none(Name::from(text));
    aliases_.insert(item.path, Name::from(text));
  }
}

void MemberKeywords::read_with(const MetaItem& item) {
  const OptionalPath module = parse_lit_into_expr_path(cx_, symbol::WITH, item);
  if (!module) return;
  // Fills the same holders as `serialize_with` and `deserialize_with`, so combining `with` with
  // either is a duplicate.
  serialize_with_.set(item.path, function_in(*module, symbol::SERIALIZE));
  deserialize_with_.set(item.path, function_in(*module, symbol::DESERIALIZE));
}

// Call this after the last `read` and before `finish`. If it came earlier, a function that the
// user wrote would be reported as a duplicate of the implied one.
void MemberKeywords::imply_deserialize_with(syntax::ExprPath path) {
  deserialize_with_.set_if_none(std::move(path));
}

void MemberKeywords::finish(const Name& source_name, MemberAttrs& out) {
  out.name_ =
      name::MultiName::from_attrs(source_name, names_.serialize, names_.deserialize, &aliases_);
  out.skip_serializing_ = skip_serializing_.get();
  out.skip_deserializing_ = skip_deserializing_.get();
  out.serialize_with_ = serialize_with_.get();
  out.deserialize_with_ = deserialize_with_.get();
  // Taken once as a pair, since `get` moves both sides out.
  SerAndDe<GivenBound> bounds = bound_.get();
  out.ser_bound_ = std::move(bounds.serialize);
  out.de_bound_ = std::move(bounds.deserialize);
}

std::optional<Default> read_default(Ctxt& cx, const MetaItem& item) {
  if (!item.input.at_punct("=")) return Default{Default::TypeDefault, {}};
  OptionalPath path = parse_lit_into_expr_path(cx, symbol::DEFAULT, item);
  // Nothing is returned for an unusable path, so `set_opt` leaves the holder free. It does not
  // fall back to `TypeDefault`.
  if (!path) return std::nullopt;
  return Default{Default::Function, std::move(*path)};
}

std::optional<BorrowAttribute> read_borrow(Ctxt& cx, const MetaItem& item) {
  BorrowAttribute borrow{item.path, std::nullopt};
  if (item.input.at_punct("=")) borrow.lifetimes = parse_lit_into_lifetimes(cx, item);
  // A failed value must not go on as a borrow: with `lifetimes` absent it would count as the bare
  // keyword and take every lifetime of the type.
  if (item.input.failed()) return std::nullopt;
  return borrow;
}

}  // namespace quarvel_derive::internals::attr
