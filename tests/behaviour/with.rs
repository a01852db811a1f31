//! Functions that write and read in place of a field's or a variant's own implementation.

use quarvel::de::IgnoredAny;

use crate::support::*;

#[test]
fn fields_of_every_struct_shape_go_through_their_functions() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Named {
        #[quarvel(with = "as_text")]
        both: u8,
        #[quarvel(serialize_with = "as_text::serialize")]
        out: u8,
        #[quarvel(deserialize_with = "as_text::deserialize")]
        r#in: u8,
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Single(#[quarvel(with = "as_text")] u8);
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Pair(u8, #[quarvel(with = "as_text")] u8);

    let named = || Named {
        both: 1,
        out: 2,
        r#in: 3,
    };
    writes(&named(), r#"{"both":"1","out":"2","in":3}"#);
    reads(r#"{"both":"1","out":2,"in":"3"}"#, named());
    reads(r#"["1",2,"3"]"#, named());
    round_trip(Single(1), r#""1""#);
    round_trip(Pair(1, 2), r#"[1,"2"]"#);
    read_fails::<Named>(r#"{"both":"x"}"#, "invalid digit found in string");
}

fn nothing<'de, D: Deserializer<'de>>(input: D) -> Result<Option<u8>, D::Error> {
    IgnoredAny::deserialize(input).map(|_| Some(0))
}

#[test]
fn an_absent_field_is_not_shown_to_its_function() {
    #[derive(Deserialize, Debug, PartialEq)]
    struct Required {
        #[quarvel(deserialize_with = "nothing")]
        a: Option<u8>,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    struct Defaulted {
        #[quarvel(deserialize_with = "nothing", default)]
        a: Option<u8>,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t", content = "c")]
    enum Adjacent {
        OnField(#[quarvel(deserialize_with = "nothing")] Option<u8>),
        #[quarvel(deserialize_with = "nothing")]
        OnVariant(Option<u8>),
    }

    read_fails::<Required>("{}", "missing field `a`");
    reads("{}", Defaulted { a: None });
    reads(r#"{"t":"OnField"}"#, Adjacent::OnField(None));
    read_fails::<Adjacent>(r#"{"t":"OnVariant"}"#, "missing field `c`");
}

/// Writes two numbers as a `Point`.
mod two {
    use crate::support::*;

    pub fn serialize<S: Serializer>(&x: &u8, &y: &u8, out: S) -> Result<S::Ok, S::Error> {
        Point { x, y }.serialize(out)
    }

    pub fn deserialize<'de, D: Deserializer<'de>>(input: D) -> Result<(u8, u8), D::Error> {
        Point::deserialize(input).map(|point| (point.x, point.y))
    }
}

/// Writes one number as a `Point`.
mod one {
    use crate::support::*;

    pub fn serialize<S: Serializer>(x: &u8, out: S) -> Result<S::Ok, S::Error> {
        super::two::serialize(x, &0, out)
    }

    pub fn deserialize<'de, D: Deserializer<'de>>(input: D) -> Result<u8, D::Error> {
        Point::deserialize(input).map(|point| point.x)
    }
}

/// Writes no numbers as a `Point`.
mod zero {
    use crate::support::*;

    pub fn serialize<S: Serializer>(out: S) -> Result<S::Ok, S::Error> {
        Point::default().serialize(out)
    }

    pub fn deserialize<'de, D: Deserializer<'de>>(input: D) -> Result<(), D::Error> {
        Point::deserialize(input).map(drop)
    }
}

#[test]
fn a_variant_function_handles_all_fields_at_once() {
    macro_rules! check {
        ($function:literal, $fields:tt, $value:tt, $entries:literal) => {
            check!($function, $fields, $value, (), concat!(r#"{"V":{"#, $entries, "}}"));
            check!($function, $fields, $value, (untagged), concat!("{", $entries, "}"));
            check!($function, $fields, $value, (tag = "t"), concat!(r#"{"t":"V","#, $entries, "}"));
            check!($function, $fields, $value, (tag = "t", content = "c"),
                concat!(r#"{"t":"V","c":{"#, $entries, "}}"));
        };
        ($function:literal, [$($fields:tt)?], [$($value:tt)?], ($($tags:tt)*), $text:expr) => {{
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            #[quarvel($($tags)*)]
            enum E {
                #[quarvel(with = $function)]
                V $($fields)?,
            }
            round_trip(E::V $($value)?, $text);
        }};
    }

    check!("zero", [], [], r#""x":0,"y":0"#);
    check!("one", [(u8)], [(1)], r#""x":1,"y":0"#);
    check!("one", [{ a: u8 }], [{ a: 1 }], r#""x":1,"y":0"#);
    check!("two", [{ b: u8, a: u8 }], [{ b: 1, a: 2 }], r#""x":1,"y":2"#);
    check!("two", [(u8, u8)], [(1, 2)], (), r#"{"V":{"x":1,"y":2}}"#);
    check!("two", [(u8, u8)], [(1, 2)], (untagged), r#"{"x":1,"y":2}"#);
}

#[test]
fn the_field_of_a_newtype_variant_goes_through_its_function() {
    macro_rules! check {
        (($($representation:tt)*), $text:literal) => {{
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            #[quarvel($($representation)*)]
            enum E {
                V(#[quarvel(with = "one")] u8),
            }
            round_trip(E::V(1), $text);
        }};
    }

    check!((), r#"{"V":{"x":1,"y":0}}"#);
    check!((tag = "t"), r#"{"t":"V","x":1,"y":0}"#);
    check!((tag = "t", content = "c"), r#"{"t":"V","c":{"x":1,"y":0}}"#);
    check!((untagged), r#"{"x":1,"y":0}"#);
}

#[test]
fn a_function_combines_with_flatten_and_a_condition() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Spread {
        #[quarvel(flatten, with = "one")]
        a: u8,
        #[quarvel(default, skip_serializing_if = "is_zero", with = "as_text")]
        b: u8,
    }

    round_trip(Spread { a: 1, b: 2 }, r#"{"x":1,"y":0,"b":"2"}"#);
    round_trip(Spread { a: 1, b: 0 }, r#"{"x":1,"y":0}"#);
}
