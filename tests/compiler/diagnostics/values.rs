// Values that are not strings, and strings that do not hold what their keyword needs.
use quarvel_derive::Serialize;

#[derive(Serialize)]
#[quarvel(rename = 'x', rename = b"x", rename(serialize = 1 + 2, deserialize = c"x"))]
#[quarvel(rename_all = lowercase, rename_all_fields = -3, bound(deserialize = 4))]
#[quarvel(tag = f::<A, B>(), content = ("c"), from = u16, try_from = [5, 6], into = { "x" })]
#[quarvel(remote = a::B, crate = true, expecting = concat!("a", "b"), default = |p, q| p)]
enum ContainerNotStrings {}
//~ «'x'» => expected quarvel rename attribute to be a string: `rename = "..."`
//~ «b"x"» => expected quarvel rename attribute to be a string: `rename = "..."`
//~ «1 + 2» => expected quarvel rename attribute to be a string: `serialize = "..."`
//~ «c"x"» => expected quarvel rename attribute to be a string: `deserialize = "..."`
//~ «lowercase» => expected quarvel rename_all attribute to be a string: `rename_all = "..."`
//~ «-3» => expected quarvel rename_all_fields attribute to be a string: `rename_all_fields = "..."`
//~ «4» => expected quarvel bound attribute to be a string: `deserialize = "..."`
//~ «f::<A, B>()» => expected quarvel tag attribute to be a string: `tag = "..."`
//~ «("c")» => expected quarvel content attribute to be a string: `content = "..."`
//~ «u16» => expected quarvel from attribute to be a string: `from = "..."`
//~ «[5, 6]» => expected quarvel try_from attribute to be a string: `try_from = "..."`
//~ «{ "x" }» => expected quarvel into attribute to be a string: `into = "..."`
//~ «a::B» => expected quarvel remote attribute to be a string: `remote = "..."`
//~ «true» => expected quarvel crate attribute to be a string: `crate = "..."`
//~ «concat!("a", "b")» => expected quarvel expecting attribute to be a string: `expecting = "..."`
//~ «|p, q| p» => expected quarvel default attribute to be a string: `default = "..."`

#[derive(Serialize)]
struct FieldNotStrings<'a>(
    #[quarvel(alias = 1, with = 2, serialize_with = 3, deserialize_with = 4)]
    #[quarvel(skip_serializing_if = 5, getter = 6, borrow = 7)]
    &'a str,
);
//~ «1» => expected quarvel alias attribute to be a string: `alias = "..."`
//~ «2» => expected quarvel with attribute to be a string: `with = "..."`
//~ «3» => expected quarvel serialize_with attribute to be a string: `serialize_with = "..."`
//~ «4» => expected quarvel deserialize_with attribute to be a string: `deserialize_with = "..."`
//~ «5» => expected quarvel skip_serializing_if attribute to be a string: `skip_serializing_if = "..."`
//~ «6» => expected quarvel getter attribute to be a string: `getter = "..."`
//~ «7» => expected quarvel borrow attribute to be a string: `borrow = "..."`

// A name is used despite its suffix; any other string also fails to parse.
#[derive(Serialize)]
#[quarvel(rename(serialize = "a"one), rename(serialize = "b"))]
#[quarvel(into = "u8"two, remote = r"Far"three, bound = "u8: Copy"four)]
struct Suffixes<'a>(#[quarvel(borrow = "'a"five)] &'a str);
//~ «"a"one» => unexpected suffix `one` on string literal
//~ , «rename» => duplicate quarvel attribute `rename`
//~ «"u8"two» => unexpected suffix `two` on string literal
//~ «"u8"two» => failed to parse type: into = "u8"
//~ «r"Far"three» => unexpected suffix `three` on string literal
//~ «r"Far"three» => failed to parse path: "Far"
//~ «"u8: Copy"four» => unexpected suffix `four` on string literal
//~ «"u8: Copy"four» => unexpected suffix `four` on string literal
//~ «"'a"five» => unexpected suffix `five` on string literal
//~ «"'a"five» => failed to parse borrowed lifetimes: "'a"

#[derive(Serialize)]
#[quarvel(from = "", try_from = "Vec<", into = "u8 u8", remote = "<A as B>::C", crate = "a::")]
struct Unparsable(
    #[quarvel(with = "m::f()", serialize_with = "f<T>", default = "1", getter = "fn")] u8,
    #[quarvel(serialize_with = "<A as B>::f::<C>", default = r#"::a::r#fn"#)] u8,
);
//~ «""» => failed to parse type: from = ""
//~ «"Vec<"» => failed to parse type: try_from = "Vec<"
//~ «"u8 u8"» => failed to parse type: into = "u8 u8"
//~ «"<A as B>::C"» => failed to parse path: "<A as B>::C"
//~ «"a::"» => failed to parse path: "a::"
//~ «"m::f()"» => failed to parse path: "m::f()"
//~ «"f<T>"» => failed to parse path: "f<T>"
//~ «"1"» => failed to parse path: "1"
//~ «"fn"» => failed to parse path: "fn"

#[derive(Serialize)]
struct Bounds<T>(
    #[quarvel(bound = "T")] T,
    #[quarvel(bound = "T: ")] T,
    #[quarvel(bound(serialize = "T: A; T: B", deserialize = ","))] T,
    #[quarvel(bound(serialize = "", deserialize = "for<'a> &'a T: A + 'a, 'b: 'c,"))] T,
);
//~ «"T"» => expected `:`
//~ «"T: "» => unexpected end of input, expected …
//~ «"T: A; T: B"» => expected `,`
//~ «","» => expected …

#[derive(Serialize)]
#[quarvel(into = "🦀", remote = "r#self", crate = "a\"b", from = "(u8]", bound = "T: '")]
struct Unlexable<'a>(
    #[quarvel(with = "m /* open", default = "a\\b\t\n\r\0\u{7f}é", borrow = "'🦀")] &'a str,
);
//~ «"🦀"» => failed to parse type: into = "🦀"
//~ «"r#self"» => failed to parse path: "r#self"
//~ «"a\"b"» => failed to parse path: "a\"b"
//~ «"(u8]"» => failed to parse type: from = "(u8]"
//~ «"T: '"» => …
//~ «"m /* open"» => failed to parse path: "m /* open"
//~ «"a\\b…"» => failed to parse path: "a\\b\t\n\r\0\u{7f}é"
//~ «"'🦀"» => failed to parse borrowed lifetimes: "'🦀"

// One value for both sides is reported once, and the text names `rename_all` for either keyword.
#[derive(Serialize)]
#[quarvel(rename_all = "camelcase", rename_all_fields(serialize = "x", deserialize = "x"))]
enum Rules {
    #[quarvel(rename_all = r#"a"b"#)]
    A,
}
//~ «"camelcase"» => unknown rename rule `rename_all = "camelcase"`, expected one of "lowercase", "UPPERCASE", "PascalCase", "camelCase", "snake_case", "SCREAMING_SNAKE_CASE", "kebab-case", "SCREAMING-KEBAB-CASE"
//~ «"x"», => unknown rename rule `rename_all = "x"`, expected one of …
//~ «"x"») => unknown rename rule `rename_all = "x"`, expected one of …
//~ «r#"a"b"#» => unknown rename rule `rename_all = "a\"b"`, expected one of …
