/*
 * Checks the layer beneath the parser: cutting text into tokens, reading and building string
 * literals, and filling token templates. Failure looks different in each: the lexer reports a
 * non-empty `problem`, `LitStr::from` gives a result that tests false, and a bad template throws.
 */
#include <gmock/gmock.h>

#include "support/source.h"
#include "tokens/escape.h"
#include "tokens/fault.h"
#include "tokens/literal.h"
#include "tokens/quote.h"

namespace quarvel_derive::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::ThrowsMessage;

struct Case {
  std::string_view input;
  std::string_view expected;
};

// A dot joins a number unless another dot or a name follows: `1.` is one token, but `1..2` and
// `1.e` are split. In `a.0.1` the `0.1` is therefore a single literal.
TEST(Lexer, CutsTextIntoTokens) {
  const Case cases[] = {
      {"a/* b /* nested */ */c // rest\nd", "a c d"},
      {"&'a T, 'a', '\\'', 'static, 'r#fn, '_", "& 'a T , 'a' , '\\'' , 'static , 'r#fn , '_"},
      {"r#type größe 名前 _x\u2028y", "r#type größe 名前 _x y"},
      {"1..2 1.e 1.5e-3f32 1. 0xFFu8 0b1_0 a.0.1",
       "1 . . 2 1 . e 1.5e-3f32 1. 0xFFu8 0b1_0 a . 0.1"},
      {R"(b'\xff'+b"a\n"+c"é"+"a"x+'é')", R"(b'\xff' + b"a\n" + c"é" + "a"x + 'é')"},
      {R"x(r#"a"b"#+br"\"+cr##"#"##)x", R"x(r#"a"b"# + br"\" + cr##"#"##)x"},
      {"a::b: :c->d", "a :: b : : c -> d"},
  };
  // The expected text is compared as it stands; normalizing it too would run the same lexer on
  // both sides and hide its mistakes.
  for (const Case& c : cases) EXPECT_EQ(normalized(c.input), c.expected);
}

TEST(Lexer, RefusesWhatTheCompilerRefuses) {
  const std::string_view cases[] = {
      "🦀",    "a🦀",   "r#self", "r#_",     "'r#crate",    "\"open",    "r#\"open\"",
      "/* open", "(",       ")",      "(]",      "''",          "'ab'",      "'1a",
      "'\n'",    "b'é'",    "b\"é\"", "br\"é\"", "\"\\q\"",     "\"\\x80\"", "\"\\u{d800}\"",
      "\"\r\"",  "0x",      "0b12",   "1e",      "0x1.5",       "c\"\\0\"",  "b\"\\u{1}\"",
      "x\"a\"",  "k#ident", "\\",     "`",       "\"\\u{_1}\"", "\xC3",      "\"\\u{110000}\"",
  };
  for (const std::string_view text : cases) EXPECT_NE(lex(text).problem, "") << text;
}

// A backslash at a line end swallows all the whitespace that follows, further newlines included,
// which leaves `ab`. In the raw string a quote with one `#` does not close, since two opened it.
TEST(Literal, ResolvesTheValueOfAString) {
  const Case cases[] = {
      {R"("\n\r\t\\\"\'\x41\u{1F9_80}")", "\n\r\t\\\"'A🦀"},
      {"\"a\\\n   \n b\"", "ab"},
      {R"x(r##"a"#\n"##)x", R"(a"#\n)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LitStr::from({std::string(c.input)}).value().value, c.expected);
  }
  EXPECT_EQ(LitStr::from({R"("a"abc)"}).value().suffix, "abc");
  EXPECT_EQ(LitStr::from({R"x(r#"a"#abc)x"}).value().suffix, "abc");
  for (const char* other : {"'x'", "b\"x\"", "br\"x\"", "c\"x\"", "1"}) {
    EXPECT_FALSE(LitStr::from({other})) << other;
  }
}

TEST(Literal, ConstructorsEscape) {
  // The length is given because the text contains a NUL, where a plain C string would end: 8
  // single bytes, two characters of 2 bytes and one of 3 make 15.
  const std::string_view text{"\"\\'\t\n\r\0\x7fé\u0301\u202e", 15};
  EXPECT_EQ(Literal::string(text).text, R"("\"\\'\t\n\r\0\u{7f}é\u{301}\u{202e}")");
  EXPECT_EQ(Literal::byte_string("\"é\n").text, R"(b"\"\xc3\xa9\n")");
}

TEST(Quote, FillsHolesAndLists) {
  CommaList separated = CommaList::separated();
  CommaList terminated = CommaList::terminated();
  for (const char* name : {"a", "b"}) {
    separated.add(Ident{name});
    terminated.add(Ident{name});
  }
  const TokenStream code = quote("#[inline] #private::f(#separated)[#terminated]",
                                 {{"separated", separated}, {"terminated", terminated}});
  EXPECT_EQ(show(code), normalized("#[inline] __private229::f(a, b)[a, b,]"));
}

// In order: `f` and `(` get 7, `#private` stays at 0, the value keeps its own 3, and `)` gets 7.
TEST(Quote, GivesOnlyItsOwnTokensTheChosenSpan) {
  const TokenStream code = quote_spanned({7}, "f(#private #value)", {{"value", Ident{"v", {3}}}});
  std::vector<std::uint32_t> handles;
  for (const Token& token : code) handles.push_back(token.span.handle);
  EXPECT_THAT(handles, ::testing::ElementsAre(7, 7, 0, 3, 7));
}

// A joint colon would be shown as `:::` here, so the template's colon has to be separate from the
// value.
TEST(Quote, DoesNotGluePunctuationToAValue) {
  EXPECT_EQ(show(quote("a:#path", {{"path", quote("::b")}})), "a : :: b");
}

TEST(Quote, AMistakeInATemplateIsAnInternalFault) {
  EXPECT_THAT([] { quote("f(#missing)"); }, ThrowsMessage<InternalFault>(HasSubstr("#missing")));
  EXPECT_THROW(quote("f(]"), InternalFault);
}

}  // namespace
}  // namespace quarvel_derive::testing
