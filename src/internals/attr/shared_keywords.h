#pragma once

// The keywords that more than one of container, variant and field have, each with its holders.

#include "internals/attr/holders.h"
#include "internals/attr/member.h"
#include "internals/attr/values.h"

namespace quarvel_derive::internals::attr {

// `rename_all` or `rename_all_fields`.
class RuleKeyword {
 public:
  RuleKeyword(Ctxt& cx, Symbol keyword);

  void read(const MetaItem& item);
  RenameAllRules get();

 private:
  Ctxt& cx_;
  Symbol keyword_;
  SerAndDe<Attr<case_::RenameRule>> rules_;
};

class BoundKeyword {
 public:
  explicit BoundKeyword(Ctxt& cx);

  void read(const MetaItem& item);
  SerAndDe<GivenBound> get();

 private:
  Ctxt& cx_;
  SerAndDe<Attr<syntax::WherePredicates>> bounds_;
};

// The keywords behind `MemberAttrs`.
class MemberKeywords {
 public:
  explicit MemberKeywords(Ctxt& cx);

  // False if the item has another keyword.
  bool read(const MetaItem& item);
  void imply_deserialize_with(syntax::ExprPath path);
  bool skip_deserializing() const { return skip_deserializing_.get(); }
  void finish(const Name& source_name, MemberAttrs& out);

 private:
  void read_rename(const MetaItem& item);
  void read_with(const MetaItem& item);

  Ctxt& cx_;
  SerAndDe<Attr<Name>> names_;
  VecAttr<Name> aliases_;
  BoolAttr skip_serializing_;
  BoolAttr skip_deserializing_;
  Attr<syntax::ExprPath> serialize_with_;
  Attr<syntax::ExprPath> deserialize_with_;
  BoundKeyword bound_;
};

// `default` or `default = "path"`.
std::optional<Default> read_default(Ctxt& cx, const MetaItem& item);

// `borrow` or `borrow = "'a + 'b"`.
std::optional<BorrowAttribute> read_borrow(Ctxt& cx, const MetaItem& item);

}  // namespace quarvel_derive::internals::attr
