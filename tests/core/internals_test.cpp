/*
 * Tests the building blocks of the derives one at a time: collecting errors, renaming, replacing
 * `Self`, and finding lifetimes and types that borrow. Inputs are written as Rust text, which
 * `parsed` turns into a syntax tree for the function under test. Rewritten trees are printed and
 * compared with normalized text, so spacing in the expectations does not matter.
 */
#include <gmock/gmock.h>

#include "internals/attr/lifetimes.h"
#include "internals/attr/type_predicates.h"
#include "internals/case.h"
#include "internals/ctxt.h"
#include "internals/receiver.h"
#include "support/source.h"
#include "syntax/grammar.h"
#include "tokens/fault.h"

namespace quarvel_derive::testing {
namespace {

using internals::case_::RenameRule;
using ::testing::ElementsAre;
using ::testing::StrEq;
using ::testing::ThrowsMessage;

struct Case {
  std::string_view input;
  std::string_view expected;
};

// Runs one grammar production over the source and throws the parser's message on failure, so that
// a mistake in a test's input is not taken for a result. Callers pass temporary sources, so the
// returned node must not depend on the source staying alive.
template <class Production>
auto parsed(const Source& source, Production production) {
  auto node = syntax::parse_all(syntax::Parser(source.tokens()), production);
  if (!node) throw std::invalid_argument(node.error().text());
  return std::move(*node);
}

syntax::Type parsed_type(std::string_view text) {
  return parsed(Source(text), [](syntax::Parser& p) { return syntax::parse_type(p); });
}

TEST(Ctxt, MustBeChecked) {
  // The fault comes from the destructor: the next test shows that construction succeeds.
  EXPECT_THAT([] { const Ctxt cx; },
              ThrowsMessage<InternalFault>(StrEq("forgot to check for errors")));
}

TEST(Ctxt, LetsAnotherFaultPass) {
  // Here the destructor runs while "first" is unwinding the stack. A second exception leaving it
  // would end the process through std::terminate, so it must stay silent.
  const auto fail_while_collecting = [] {
    const Ctxt cx;
    fault("first");
  };
  EXPECT_THAT(fail_while_collecting, ThrowsMessage<InternalFault>(StrEq("first")));
}

TEST(Ctxt, ReportsEveryMessageInRecordingOrder) {
  // `pair` carries two messages, and one call to syntax_error must record both, behind the one
  // recorded before it.
  syntax::Error pair({}, {}, "b");
  pair.combine({{}, {}, "c"});
  Ctxt cx;
  cx.error_spanned_by(TokenStream(), "a");
  cx.syntax_error(pair);
  EXPECT_EQ(show(cx.check().value().to_compile_error()),
            normalized(R"(::core::compile_error! {"a"} ::core::compile_error! {"b"}
                          ::core::compile_error! {"c"})"));
}

// Applies every rule of the table to one name. The results come in the order of RENAME_RULES, so
// reordering that table changes the expectations below.
std::vector<std::string> under_each_rule(std::string (RenameRule::*apply)(std::string_view) const,
                                         std::string_view name) {
  std::vector<std::string> names;
  for (const auto& row : internals::case_::RENAME_RULES) names.push_back((row.rule.*apply)(name));
  return names;
}

TEST(RenameRule, ConvertsVariants) {
  EXPECT_THAT(under_each_rule(&RenameRule::apply_to_variant, "VeryTasty"),
              ElementsAre("verytasty", "VERYTASTY", "VeryTasty", "veryTasty", "very_tasty",
                          "VERY_TASTY", "very-tasty", "VERY-TASTY"));
  // Only ASCII letters change case, so É stays as it is in every row. It still counts as a capital
  // where words are split, which puts a separator before the second É.
  EXPECT_THAT(under_each_rule(&RenameRule::apply_to_variant, "ÉABÉ_é"),
              ElementsAre("ÉabÉ_é", "ÉABÉ_é", "ÉABÉ_é", "ÉABÉ_é", "É_a_b_É_é", "É_A_B_É_é",
                          "É-a-b-É-é", "É-A-B-É-é"));
}

TEST(RenameRule, ConvertsFields) {
  EXPECT_THAT(under_each_rule(&RenameRule::apply_to_field, "very_tasty"),
              ElementsAre("very_tasty", "VERY_TASTY", "VeryTasty", "veryTasty", "very_tasty",
                          "VERY_TASTY", "very-tasty", "VERY-TASTY"));
  // An underscore is dropped and makes the next character a capital, and the first character of
  // the result is lowered again: `_a` becomes `A`, then `a`. The name `__` leaves nothing to
  // lower, so the empty case must not touch a first character.
  const Case camel_cases[] = {
      {"a__b", "aB"}, {"_a", "a"}, {"a_1", "a1"}, {"__", ""}, {"é_é", "éé"}};
  for (const Case& c : camel_cases) {
    EXPECT_EQ(RenameRule(RenameRule::CamelCase).apply_to_field(c.input), c.expected);
  }
}

syntax::DeriveInput with_self_replaced(const Source& source) {
  syntax::DeriveInput item = parsed(source, syntax::parse_derive_input);
  internals::receiver::replace_receiver(item);
  return item;
}

void expect_rewritten(const std::string& item, const std::string& expected) {
  EXPECT_EQ(show(TokenStream::of(with_self_replaced(Source(item)))), normalized(expected));
}

TEST(Receiver, RewritesSelfInFieldTypes) {
  // A path that continues after Self needs the type in angle brackets, as `S<T>::Item` is no valid
  // path. In an expression, Self alone becomes `S::<T>` with the colons Rust requires there.
  // Arguments written on Self itself are replaced, so `Self<u8>` loses its u8.
  const Case types[] = {
      {"Box<Self>", "Box<S<T>>"},
      {"Vec<Self::Item<Self>>", "Vec<<S<T>>::Item<S<T>>>"},
      {"<Self as Tr<Self>>::X", "<S<T> as Tr<S<T>>>::X"},
      {"(&«Self», *const [Self], fn(Self) -> Self)", "(&«S<T>», *const [S<T>], fn(S<T>) -> S<T>)"},
      {"dyn Fn(Self) + A<B = Self>", "dyn Fn(S<T>) + A<B = S<T>>"},
      {"[u8; -(Self::A + Self::f(Self).b[Self::C]) as Self]",
       "[u8; -(<S<T>>::A + <S<T>>::f(S::<T>).b[<S<T>>::C]) as S<T>]"},
      {"[u8; «Self::LEN»]", "[u8; «<S<T>>::LEN»]"},
      {"Self<u8>", "S::<T>"},
  };
  const auto item = [](std::string_view type) {
    return "enum S<T> { V(" + std::string(type) + ") }";
  };
  for (const Case& c : types) expect_rewritten(item(c.input), item(c.expected));
  // These must come out unchanged: Self behind `::` or another segment, the tokens of a macro,
  // blocks, a method call in an array length, and the bound of an associated type.
  for (const char* kept : {"::Self", "a::Self", "m!(Self)", "[u8; { Self::LEN }]",
                           "[u8; Self::A.len()]", "A<{ Self::N }, B: C<Self>>"}) {
    expect_rewritten(item(kept), item(kept));
  }
}

TEST(Receiver, RewritesSelfInBoundsButNotInDefaults) {
  // The inserted arguments are bare names: 'a, T and N without bounds, defaults or `const`. Only
  // the default of T keeps Self.
  expect_rewritten(
      "struct S<'a, T: A<Self> = Self, const N: u8> where Self: B<Self>;",
      "struct S<'a, T: A<S<'a, T, N>> = Self, const N: u8> where S<'a, T, N>: B<S<'a, T, N>>;");
}

TEST(Receiver, PutsTheNewTokensAtSelf) {
  // The source needs a name here, since text_at looks up the spans after the rewrite. All four
  // tokens of `S<T>` must lead back to the one token Self, which is where the compiler then
  // reports errors about them.
  const Source source("struct S<T>(Self);");
  const TokenStream type = TokenStream::of(with_self_replaced(source).fields.list.items[0].ty);
  ASSERT_EQ(show(type), normalized("S<T>"));
  for (const Token& token : type) EXPECT_EQ(source.text_at(token.span), "Self");
}

TEST(Lifetimes, AreCollectedWhereAValueCanBorrow) {
  // The set is sorted and free of duplicates: 'b, 'a, 'a comes out as 'a, 'b. Macro tokens are
  // searched too, but the character literal 'a' is not a lifetime. Function signatures, trait
  // objects, impl types and bounds contribute nothing.
  const Case cases[] = {
      {"Option<(&'b str, Vec<«&'a [u8]»>, *const [Cow<'a, str>; 1])>", "'a'b"},
      {"<&'a T as Tr<'b>>::X<Item = &'c T>", "'a'b'c"},
      {"m!(x: (&'static str), 'a')", "'static"},
      {"(fn(&'a str), Box<dyn Tr<'b> + 'c>, impl Tr<'d>, Fn(&'e str), A<B: 'f>)", ""},
  };
  for (const Case& c : cases) {
    internals::attr::LifetimeSet found;
    internals::attr::collect_lifetimes(parsed_type(c.input), found);
    std::string names;
    for (const syntax::Lifetime& lifetime : found) names += lifetime.text();
    EXPECT_EQ(names, c.expected) << c.input;
  }
}

TEST(TypePredicates, RecogniseWhatBorrowsWithoutAnAttribute) {
  // Shared references to str or [u8] qualify, alone or directly inside one Option, with or without
  // « » around any part.
  for (const char* type : {"&'a str", "«&«[«u8»]»»", "std::option::Option<&'a str>", "&str<>"}) {
    EXPECT_TRUE(internals::attr::is_implicitly_borrowed(parsed_type(type))) << type;
  }
  // Near misses: a mutable reference, another target, a second Option, a path with leading colons,
  // an array instead of a slice, and a named argument instead of a plain one.
  for (const char* type : {"&mut str", "&String", "Option<Option<&str>>", "Box<str>", "str",
                           "&::str", "&[u8; 1]", "Option<A = &str>"}) {
    EXPECT_FALSE(internals::attr::is_implicitly_borrowed(parsed_type(type))) << type;
  }
}

}  // namespace
}  // namespace quarvel_derive::testing
