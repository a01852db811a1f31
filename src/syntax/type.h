#pragma once

// The trees of types, and of the paths, bounds and expressions that types contain. A node keeps as
// plain tokens whatever no walker needs to look into.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "syntax/containers.h"
#include "tokens/out_of_line.h"
#include "tokens/token_stream.h"

namespace quarvel_derive::syntax {

struct Type;
struct Expr;
struct Signature;

struct Lifetime {
  Ident ident;
  Span apostrophe = Span::call_site();

  static Lifetime named(std::string_view text_with_apostrophe);
  // As written, with the apostrophe.
  std::string text() const;
  bool operator<(const Lifetime& other) const { return ident.name() < other.ident.name(); }
  void to_tokens(TokenStream& out) const;
};

// `::`
struct PathSep {
  Span first;
  Span second;

  void to_tokens(TokenStream& out) const;
};

struct GenericArgument {
  enum class Kind { Lifetime, Type, Const, AssocType, AssocConst, Constraint };

  Kind kind = Kind::Type;
  Lifetime lifetime;
  // All of a const, an associated const or a constraint; the `Name =` of an associated type.
  TokenStream tokens;
  // Of `Type` and `AssocType`.
  Box<Type> type;

  QUARVEL_DECLARE_SPECIAL_MEMBERS(GenericArgument);
  void to_tokens(TokenStream& out) const;
};

struct PathArguments {
  enum class Kind { None, AngleBracketed, Parenthesized };

  Kind kind = Kind::None;
  std::optional<PathSep> turbofish;
  Span less_than;
  Punctuated<GenericArgument> args;
  Span greater_than;
  // Of `Parenthesized`: the `(A, B) -> C` of `Fn(A, B) -> C`.
  Box<Signature> signature;

  QUARVEL_DECLARE_SPECIAL_MEMBERS(PathArguments);
  void to_tokens(TokenStream& out) const;
};

struct PathSegment {
  // The `::` in front. Only the first segment of a path can lack it.
  std::optional<PathSep> separator;
  Ident ident;
  PathArguments arguments;

  void to_tokens(TokenStream& out) const;
};

struct Path {
  std::vector<PathSegment> segments;

  QUARVEL_DECLARE_SPECIAL_MEMBERS(Path);
  explicit Path(Ident ident);

  bool has_leading_colon() const { return !segments.empty() && segments.front().separator; }
  // Whether the path is this one identifier, without `::` and without arguments.
  bool is_ident(std::string_view text) const;
  void push(Ident ident);
  // Makes `A<B>` into `A::<B>`, which an expression can hold too.
  void add_turbofishes();
  // The span of the first token.
  Span span() const;
  void to_tokens(TokenStream& out) const;
};

// The `<T as Trait>` of a qualified path. The trait is the first `position` segments of the path.
struct QSelf {
  Span less_than;
  Box<Type> type;
  Span as_token;
  std::size_t position = 0;
  Span greater_than;
};

struct QualifiedPath {
  std::optional<QSelf> qself;
  Path path;

  QUARVEL_DECLARE_SPECIAL_MEMBERS(QualifiedPath);
  explicit QualifiedPath(Path unqualified);

  // The span of the first token.
  Span span() const { return qself ? qself->less_than : path.span(); }
  void to_tokens(TokenStream& out) const;
};

using TypePath = QualifiedPath;
using ExprPath = QualifiedPath;

struct TypeParamBound {
  enum class Kind { Trait, Lifetime, Verbatim };

  Kind kind = Kind::Trait;
  std::optional<Span> parentheses;
  // The `?` and `for<'a>` of a trait bound; all of any other bound.
  TokenStream tokens;
  Path path;

  static TypeParamBound of(const Lifetime& lifetime);
  static TypeParamBound of(Path trait);
  // Adds parentheses if a `+` behind the bound would be ambiguous, as behind `Fn() -> &dyn Trait`.
  void close();
  void to_tokens(TokenStream& out) const;
};

using Bounds = Punctuated<TypeParamBound, '+'>;

struct Type {
  enum class Kind {
    Array,
    BareFn,
    Group,
    ImplTrait,
    Infer,
    Macro,
    Never,
    Paren,
    Path,
    Ptr,
    Reference,
    Slice,
    TraitObject,
    Tuple,
    Verbatim,
  };

  Kind kind = Kind::Verbatim;
  // What stands in front of the children, as `&'a mut`, `dyn` or `unsafe fn` do; all of a type that
  // has none.
  TokenStream tokens;
  // The span of the group of `Array`, `Group`, `Paren`, `Slice` and `Tuple`.
  Span delimiters;
  // The element types of those five, of `Ptr` and of `Reference`; only a tuple has other than one.
  Punctuated<Type> elems;

  Span semicolon;                    // Array
  Box<Expr> length;                  // Array
  Box<Signature> signature;          // BareFn
  Bounds bounds;                     // ImplTrait, TraitObject
  TypePath path;                     // Path
  std::optional<Lifetime> lifetime;  // Reference
  bool is_mut = false;               // Reference

  QUARVEL_DECLARE_SPECIAL_MEMBERS(Type);
  explicit Type(TypePath type_path);

  const Type& elem() const { return elems.items.front(); }
  // The type inside any invisible groups.
  const Type& ungrouped() const;
  void to_tokens(TokenStream& out) const;
};

// A type where it follows `&` or `*const`: in parentheses if its `+` would be ambiguous there.
struct Pointee {
  const Type& type;

  void to_tokens(TokenStream& out) const;
};

struct FnInput {
  // Attributes and `name:`.
  TokenStream tokens;
  Type type;

  void to_tokens(TokenStream& out) const;
};

// `(A, B) -> C`
struct Signature {
  Span parentheses;
  Punctuated<FnInput> inputs;
  TokenStream arrow;
  Box<Type> output;

  QUARVEL_DECLARE_SPECIAL_MEMBERS(Signature);
  void to_tokens(TokenStream& out) const;
};

struct Expr {
  enum class Kind {
    Binary,  // A whole run of operands: no reader needs to know which operator binds tighter.
    Call,
    Cast,
    Field,
    Group,
    Index,
    Paren,
    Path,
    Unary,
    // The remaining kinds are only tokens.
    Literal,
    Block,
    Closed,     // Others that can be an operand as they stand: a method call, an array, a macro.
    OpenEnded,  // Others that cannot: a range, a closure, `if`.
  };

  Kind kind = Kind::Closed;
  // In source order. A call's function comes before its arguments.
  std::vector<Expr> operands;
  // What follows each operand: a binary operator, a comma, `as` or `.member`.
  std::vector<TokenStream> operators;
  // A unary operator; all of an expression that is only tokens.
  TokenStream tokens;
  Span delimiters;  // Call, Group, Index, Paren
  Box<Type> type;   // Cast
  ExprPath path;    // Path

  QUARVEL_DECLARE_SPECIAL_MEMBERS(Expr);

  // The expression inside any invisible groups.
  const Expr& ungrouped() const;
  void to_tokens(TokenStream& out) const;
};

}  // namespace quarvel_derive::syntax
