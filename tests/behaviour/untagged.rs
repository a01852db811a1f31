//! Untagged enums, and untagged variants at the end of tagged ones.

use crate::support::*;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(untagged, rename = "value")]
enum Value {
    Null,
    Small(u8),
    Large(u64),
    Pair(u8, u8),
    List(Vec<u8>),
    Named { name: String },
}

#[test]
fn the_first_variant_that_fits_wins() {
    for (value, text) in [
        (Value::Null, "null"),
        (Value::Small(255), "255"),
        (Value::Large(256), "256"),
        (Value::Pair(1, 2), "[1,2]"),
        (Value::List(vec![1, 2, 3]), "[1,2,3]"),
        (Value::Named { name: "a".into() }, r#"{"name":"a"}"#),
    ] {
        round_trip(value, text);
    }
}

#[test]
fn the_variant_leaves_no_trace() {
    round_trip_calls(Value::Null, &[Unit]);
    round_trip_calls(Value::Pair(1, 2), &[Tuple(2), U8(1), U8(2), End]);
    round_trip_calls(
        Value::Named { name: "a".into() },
        &[Struct("value", 1), Field("name"), Str("a"), End],
    );
}

#[test]
fn no_match_is_one_error() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(untagged, expecting = "a number, please")]
    enum Number {
        Byte(u8),
    }

    // A struct variant is not read from a sequence, nor a unit from an empty map.
    for text in ["-1", r#"["a"]"#, "{}"] {
        read_fails::<Value>(
            text,
            "data did not match any variant of untagged enum Value",
        );
    }
    read_fails::<Number>("true", "a number, please");
    read_fails::<Number>("[1", "expected `,` at byte 2");
}

#[test]
fn trailing_variants_catch_what_external_tags_do_not() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    enum Color {
        Red,
        Gray(u8),
        #[quarvel(untagged)]
        Named(String),
        #[quarvel(untagged)]
        Rgb(u8, u8, u8),
    }

    round_trip(Color::Red, r#""Red""#);
    round_trip(Color::Gray(1), r#"{"Gray":1}"#);
    round_trip(Color::Named("Gray".into()), r#""Gray""#);
    round_trip(Color::Rgb(1, 2, 3), "[1,2,3]");
    read_fails::<Color>(
        r#"{"Gray":-1}"#,
        "data did not match any variant of untagged enum Color",
    );
}

#[test]
fn trailing_variants_follow_any_representation() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t")]
    enum Internal {
        Known {
            a: u8,
        },
        #[quarvel(untagged)]
        Unknown {
            t: String,
        },
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t", content = "c")]
    enum Adjacent {
        Known(u8),
        #[quarvel(untagged)]
        Bare(u8),
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    enum NoneTagged {
        #[quarvel(untagged)]
        Bare(u8),
    }

    round_trip(Internal::Known { a: 1 }, r#"{"t":"Known","a":1}"#);
    round_trip(Internal::Unknown { t: "Known".into() }, r#"{"t":"Known"}"#);
    round_trip(Adjacent::Known(1), r#"{"t":"Known","c":1}"#);
    round_trip(Adjacent::Bare(1), "1");
    round_trip(NoneTagged::Bare(1), "1");
}
