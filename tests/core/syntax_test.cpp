/*
 * Parses Rust text into a syntax tree, turns the tree back into tokens and compares them with the
 * source, so what the parser drops or misplaces shows up as a difference. Types and expressions
 * are wrapped in a small struct or enum, because the entry point used here takes whole items.
 * Where output may differ from input, the expected text goes through `normalized` to give both
 * sides the same spacing.
 */
#include <gmock/gmock.h>

#include "support/source.h"
#include "syntax/grammar.h"

namespace quarvel_derive::testing {
namespace {

// The whole source has to be consumed: `struct S; extra` is an error. Text that the lexer refuses
// throws from `tokens()` instead.
syntax::Result<syntax::DeriveInput> parse_item(const Source& source) {
  return syntax::parse_all(syntax::Parser(source.tokens()), syntax::parse_derive_input);
}

// The item printed back, or the text of its error.
std::string reprinted(std::string_view text) {
  auto item = parse_item(Source(text));
  return item ? show(TokenStream::of(*item)) : item.error().text();
}

std::vector<std::uint32_t> spans_of(const TokenStream& tokens) {
  std::vector<std::uint32_t> handles;
  for (std::size_t i = 0; i < tokens.size(); ++i)
    handles.push_back(tokens.span_ending_at(i).handle);
  return handles;
}

// `ASSERT_TRUE` needs a void function and on failure leaves just this helper, so the caller's loop
// goes on with its next text.
void expect_printed_back(const std::string& text) {
  const Source source(text);
  auto item = parse_item(source);
  ASSERT_TRUE(item) << text << ": " << item.error().text();
  const TokenStream printed = TokenStream::of(*item);
  EXPECT_EQ(show(printed), show(source.tokens()));
  // `show` ignores spans, so a token with the right text but a wrong span is caught here.
  EXPECT_EQ(spans_of(printed), spans_of(source.tokens())) << text;
}

// Optional commas, empty lists and invisible groups must survive. In `A<B<C>>=D` the `>>=` is two
// closing brackets and the `=` of a default.
TEST(Parser, PrintsItemsBackWithTheirSpans) {
  const char* const items[] = {
      "#[doc = \"a\"] #[a::b(c)] #[unsafe(d)] pub(in a::b) struct S;",
      "struct S(pub (u8, u8), pub(crate) u8, pub (crate::T), pub(super) (u8,),#[a] (),);",
      "struct S<#[a] 'a: 'b + 'c, 'b:, #[b] T: ?Sized + 'a + (Tr) + = u8, const N: i8 = -1,> {}",
      "struct S<const A: usize = { 1 + 1 }, const B: usize = A, T: A<B<C>>=D>(T) where T:;",
      "struct S<F> where for<'a> F: for<'b> Fn(&'a u8) -> u8 + Send, 'a: 'static, [F; 1]: A, {}",
      "struct S<T> where T: Tr;",
      "union U<T> where T: Copy { pub r#type: T, async: u8, dyn: dyn, union: u8 }",
      "enum E { A, B(), C {}, D(u8) = 1, #[a] F { a: u8, }, }",
      "«pub(crate)» struct S<T>(«pub» «Vec<«T»>», «(u8, u8)»);",
  };
  for (const char* item : items) expect_printed_back(item);
}

TEST(Parser, PrintsEveryKindOfTypeBack) {
  const char* const types[] = {
      "&'a mut &&[*const *mut [(u8); 2]]",
      "(!, _, m!(a ; b), a::m![], ::a::B::<u8>)",
      "for<'a> unsafe extern \"C\" fn(#[a] a: &'a u8, _: u8, b::C, rest: ...) -> fn() -> !",
      "Box<dyn for<'a> Fn(&'a u8) -> &'a u8 + Send + 'static>",
      "&(dyn ::A + (B) + ?C +)",
      "Box<A + Send, (A) + B, 'a + C, for<'a> D<'a> + E>",
      "impl A<B> + use<'a, T>",
      "<<T as a::B<u8>>::C>::D::<u8>::E",
      "A<'a, 1, -1, true, 'x', { N }, B = u8, C<'a> = &'a u8, D = 1, E: F + G, H<I<J>>,>",
      "Fn::(u8)",
  };
  // Field `b` follows so that a type read too short or too far breaks the struct.
  for (const std::string type : types) expect_printed_back("struct S { a: " + type + ", b: u8 }");
}

// An expression ends at the first comma that is not part of it. The comma in `f::<X, Y>()`
// separates generic arguments and must be passed over, while the `<` in `6<-7` is a comparison and
// opens no list.
TEST(Parser, FindsTheEndOfEveryExpression) {
  const char* const expressions[] = {
      "-1",
      "f::<X, Y>()",
      "<T as Tr<A, B>>::f(1, 2,)[0].a.0.1 as usize as i8",
      "1 << 2 | !3 & *&4 <= -5 && 6<-7",
      "a.b::<X, Y>(1)?.c.await",
      "if a < b { 1 } else if let A { c } | B(1..=2) = d { 2 } else { 3 } + 1",
      "match a < b { _ => 1 }",
      "(|a: A<B, C>, d| a < d)(1, 2)",
      "move |a, b| -> A<B, C> { 1 }",
      "|| a as A<B, C>",
      "'a: loop { break 'a 1 }",
      "for (a, b) in c.. {}",
      "while a < b {}",
      "const { 1 } + unsafe { 2 } + { 3 }",
      "S::<A, B> { a: 1 }.a + m!(a, b) + [1, 2][0] + (1, 2).0",
      "..",
      "1..",
      "..=2",
      "#[a] &raw const b",
      "return",
  };
  for (const std::string expr : expressions) expect_printed_back("enum E { A=" + expr + ", B }");
}

struct Case {
  std::string_view input;
  std::string_view expected;
};

// Groups around the attribute, generic lifetimes and bounds vanish, but `«u8»`, `«m»!()` and
// `&«'a» u8` keep theirs. `T:::a::B` must come out as `: ::`, so the first colon may not be joint,
// or `show` would glue it to the next.
TEST(Parser, LooksThroughInvisibleGroups) {
  const Case cases[] = {
      {"#[«a(b)»] «» struct S<«'a», T: «a::B»>(«» «u8»);", "#[a(b)] struct S<'a, T: a::B>(«u8»);"},
      {"struct S<T:::a::B>(A<«'a»>) where T:::C;", "struct S<T: ::a::B>(A<'a>) where T: ::C;"},
      {"struct S(«m»!(), &«'a» u8);", "struct S(«m»!(), &«'a» u8);"},
  };
  for (const Case& c : cases) EXPECT_EQ(reprinted(c.input), normalized(c.expected));
}

// Parentheses are added where the text would mean something else without the group marks. `«1 + 1»
// * 2` is 4, but `1 + 1 * 2` is 3; `«-1i8».pow(2)` is 1, but `-1i8.pow(2)` is -1. A group that
// stands alone or holds a call needs none. Paths in expressions gain `::` before a `<` that would
// otherwise read as less-than.
TEST(Printer, KeepsTheMeaningOfInvisibleGroups) {
  const Case types[] = {
      {"[u8; «1 + 1» * 2]", "[u8; «(1 + 1)» * 2]"},
      {"[u8; «1 + 1»]", "[u8; «1 + 1»]"},
      {"[u8; «1» * «f(1 + 1)»]", "[u8; «1» * «f(1 + 1)»]"},
      {"[u8; «-1i8».pow(2) as usize]", "[u8; «(-1i8)».pow(2) as usize]"},
      {"[u8; { f(«a + b», ««a as u8»» < 2) }]", "[u8; { f(«a + b», «(«a as u8»)» < 2) }]"},
      {"m!(«1 + 1» * 2, «-1», «A<B>»)", "m!(«(1 + 1)» * 2, «-1», «A::<B>»)"},
      {"[u8; «1 + 1» as usize]", "[u8; «(1 + 1)» as usize]"},
      {"[u8; -«a::F<G<A>, B>::H::<C>::N»]", "[u8; -«a::F::<G<A>, B>::H::<C>::N»]"},
      {"[u8; { -««F<fn() -> A, B>::N»» }]", "[u8; { -««F::<fn() -> A, B>::N»» }]"},
      {"[u8; «a << b >> ::c»]", "[u8; «a << b >> ::c»]"},
      {"A<«-1», «{ N }», «N»>", "A<«-1», «{ N }», «N»>"},
      {"[u8; { f::<«-1», &«dyn A + B»>() }]", "[u8; { f::<«-1», &«(dyn A + B)»>() }]"},
      {"&'a «dyn A + B»", "&'a («dyn A + B»)"},
      {"Box<«dyn A + B», &«dyn A»>", "Box<«dyn A + B», &«dyn A»>"},
      {"Box<dyn Fn() -> «&dyn A» + B>", "Box<dyn Fn() -> («&dyn A») + B>"},
      {"Box<dyn Fn() -> &«dyn A» + B>", "Box<dyn Fn() -> (&«dyn A») + B>"},
  };
  const auto item = [](std::string_view type) { return "struct S(" + std::string(type) + ");"; };
  for (const Case& c : types) EXPECT_EQ(reprinted(item(c.input)), normalized(item(c.expected)));
}

// `T` is written before `'a`, but both printed lists put the lifetime first. The impl form keeps
// bounds and drops the defaults `u8` and `1`; the type form is bare names.
TEST(Printer, SplitsGenericsForAnImplementation) {
  auto item = parse_item(Source("struct S<T: A = u8, 'a: 'b, const N: usize = 1> where {}"));
  ASSERT_TRUE(item);
  EXPECT_EQ(show(TokenStream::of(syntax::ImplGenerics{item->generics})),
            normalized("<'a: 'b, T: A, const N: usize>"));
  EXPECT_EQ(show(TokenStream::of(syntax::TypeGenerics{item->generics})), normalized("<'a, T, N>"));
  EXPECT_EQ(show(TokenStream::of(item->generics.where_clause)), "");
}

// `token` is the source text that the first message's spans cover. For `enum E(A);` that is the
// whole group `(A)`, and a type missing before `}` is blamed on that brace.
TEST(Parser, SaysWhatItExpectedAtTheOffendingToken) {
  const struct {
    std::string_view input, token, message;
  } cases[] = {
      {"fn f() {}", "fn", "expected one of: `struct`, `enum`, `union`"},
      {"struct type;", "type", "expected identifier, found keyword `type`"},
      {"struct S { a u8 }", "u8", "expected `:`"},
      {"struct S { a: }", "}", "unexpected end of input, expected a type"},
      {"struct S(u8 u16);", "u16", "expected `,`"},
      {"struct S(*u8);", "u8", "expected `const` or `mut`"},
      {"struct S(<T>);", ")", "expected `::`"},
      {"struct S; extra", "extra", "unexpected token"},
      {"enum E { A = , B }", ",", "expected an expression"},
      {"enum E(A);", "(A)", "expected curly braces"},
  };
  for (const auto& c : cases) {
    const Source source(c.input);
    const auto item = parse_item(source);
    ASSERT_FALSE(item) << c.input;
    const syntax::Error::Message& message = item.error().messages().front();
    EXPECT_EQ(message.text, c.message);
    EXPECT_EQ(source.text_at(message.start, message.end), c.token) << c.input;
  }
}

}  // namespace
}  // namespace quarvel_derive::testing
