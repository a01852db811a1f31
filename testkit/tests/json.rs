//! JSON syntax, and the standard types as JSON sees them.

use std::borrow::Cow;
use std::collections::{BTreeMap, HashMap};
use std::fmt::Debug;

use quarvel::de::IgnoredAny;
use quarvel::{Deserialize, Serialize};
use quarvel_testkit::json::{from_str, to_string};

#[track_caller]
fn round_trip<'de, T: Serialize + Deserialize<'de> + PartialEq + Debug>(value: T, text: &'de str) {
    assert_eq!(to_string(&value).unwrap(), text);
    assert_eq!(from_str::<T>(text).unwrap(), value);
}

#[track_caller]
fn refused<'de, T: Deserialize<'de> + Debug>(text: &'de str, message: &str) {
    assert_eq!(
        from_str::<T>(text).unwrap_err().to_string(),
        message,
        "{text}"
    );
}

#[test]
fn standard_types_round_trip() {
    round_trip(
        (true, (), 'é', u64::MAX),
        r#"[true,null,"é",18446744073709551615]"#,
    );
    round_trip((i64::MIN,), "[-9223372036854775808]");
    round_trip(vec![Some(Box::new(1usize)), None], "[1,null]");
    round_trip([[0u8; 0]; 2], "[[],[]]");
    round_trip([7u8; 40], &format!("[{}7]", "7,".repeat(39)));
    round_trip(Cow::<str>::from("a\"\\\n\u{1}/😀"), r#""a\"\\\n\u0001/😀""#);
    round_trip([1.0, -0.5, 1e300, 5e-324], "[1.0,-0.5,1e300,5e-324]");
    round_trip([0.1, f32::MAX], "[0.1,3.4028235e38]");
    // Its shortest digits, rounded to `f64` and then to `f32`, give its neighbour.
    round_trip(7.038531e-26f32, "7.038530691851209e-26");
}

#[test]
fn keys_are_strings() {
    round_trip(
        BTreeMap::from([(-1, 'a'), (2, 'b')]),
        r#"{"-1":"a","2":"b"}"#,
    );
    round_trip(HashMap::from([(true, ())]), r#"{"true":null}"#);
    round_trip(BTreeMap::from([('1', 1)]), r#"{"1":1}"#);
    refused::<BTreeMap<u8, u8>>(r#"{"01":1}"#, r#"invalid type: string "01", expected u8"#);
}

#[test]
fn what_json_cannot_hold_is_refused() {
    for (result, what) in [
        (to_string(&f64::NAN), "float NaN"),
        (to_string(&f32::INFINITY), "float inf"),
        (to_string(&BTreeMap::from([((1, 2), 3)])), "map key [1,2]"),
    ] {
        assert_eq!(
            result.unwrap_err().to_string(),
            format!("JSON cannot hold the {what}")
        );
    }
}

#[test]
fn values_must_fit_their_type() {
    refused::<u8>("256", "invalid value: integer `256`, expected u8");
    refused::<u64>("-1", "invalid value: integer `-1`, expected u64");
    refused::<i8>("-129", "invalid value: integer `-129`, expected i8");
    refused::<i32>("1.0", "invalid type: float `1.0`, expected i32");
    refused::<f32>("1e39", "invalid value: float `1e39`, expected f32");
    refused::<char>(
        r#""ab""#,
        r#"invalid value: string "ab", expected a character"#,
    );
    refused::<[u8; 2]>("[1]", "invalid length 1, expected an array of length 2");
    refused::<(u8, u8)>("[1]", "invalid length 1, expected a tuple of length 2");
    refused::<[u8; 1]>("[1,2]", "expected `]` at byte 2");
    assert!(from_str::<u64>("18446744073709551616").is_err());
}

#[test]
fn only_strings_without_escapes_are_lent() {
    let text = r#" "plain" "#;
    assert_eq!(from_str::<&str>(text).unwrap().as_ptr(), text[2..].as_ptr());
    refused::<&str>(
        r#""\t""#,
        r#"invalid type: string "\t", expected a borrowed string"#,
    );
    assert_eq!(
        from_str::<String>(r#""\ud83d\uDE00\u00e9\/""#).unwrap(),
        "😀é/"
    );
}

#[test]
fn malformed_text_is_refused() {
    for (text, message) in [
        ("", "expected a value at byte 0"),
        ("1 2", "trailing input at byte 2"),
        ("01", "trailing input at byte 1"),
        ("1.", "expected a digit at byte 2"),
        ("-é", "expected a digit at byte 1"),
        ("1e999", "number out of range at byte 5"),
        ("[1,]", "expected a value at byte 3"),
        ("[1 2]", "expected `,` at byte 3"),
        ("[1}", "expected `]` at byte 2"),
        ("{1:2}", "expected `\"` at byte 1"),
        (r#"{"a" 1}"#, "expected `:` at byte 5"),
        ("\"a\n\"", "unterminated string at byte 2"),
        (r#""\é""#, "invalid escape at byte 4"),
        (r#""\u+123""#, "invalid escape at byte 4"),
        (r#""\ud83d""#, "invalid escape at byte 7"),
        (r#""\ud83d\u0041""#, "invalid escape at byte 13"),
        (&"[".repeat(100_000), "nesting too deep at byte 128"),
    ] {
        refused::<IgnoredAny>(text, message);
    }
}
