//! Fields that point into the input.

use std::borrow::Cow;
use std::collections::BTreeMap;

use crate::support::*;

#[track_caller]
fn assert_lent(input: &str, part: impl AsRef<[u8]>) {
    let start = part.as_ref().as_ptr();
    assert!(
        input.as_bytes().as_ptr_range().contains(&start),
        "copied from {input}"
    );
}

#[derive(Deserialize, Debug)]
struct Cows<'a> {
    #[quarvel(borrow)]
    text: Cow<'a, str>,
    #[quarvel(borrow)]
    bytes: Cow<'a, [u8]>,
    unmarked: Cow<'a, str>,
}

#[test]
fn strings_and_byte_slices_borrow_unasked() {
    #[derive(Deserialize)]
    struct Parts<'a, 'b>(&'b str, &'a [u8], Option<&'a str>);

    let input = r#"["a","b","c"]"#;
    let Parts(text, bytes, optional) = json::from_str(input).unwrap();
    assert_eq!((text, bytes, optional), ("a", &b"b"[..], Some("c")));
    for part in [text.as_bytes(), bytes, optional.unwrap().as_bytes()] {
        assert_lent(input, part);
    }
}

#[test]
fn a_cow_borrows_only_when_marked() {
    for input in [
        r#"{"text":"a","bytes":"b","unmarked":"c"}"#,
        r#"["a","b","c"]"#,
    ] {
        let cows: Cows = json::from_str(input).unwrap();
        assert_lent(input, &*cows.text);
        assert_lent(input, &cows.bytes);
        assert!(matches!(cows.unmarked, Cow::Owned(_)));
    }
}

#[test]
fn a_cow_copies_what_cannot_be_lent() {
    let cows: Cows = json::from_str(r#"["\n",[1,2],""]"#).unwrap();
    assert_eq!((&*cows.text, &*cows.bytes), ("\n", &[1, 2][..]));
}

#[test]
fn buffering_keeps_values_and_keys_borrowed() {
    #[derive(Deserialize)]
    #[quarvel(untagged)]
    enum Untagged<'a> {
        #[quarvel(borrow)]
        Only(Adjacent<'a>),
    }
    #[derive(Deserialize)]
    #[quarvel(tag = "t", content = "c")]
    enum Adjacent<'a> {
        Only(#[quarvel(borrow)] Internal<'a>),
    }
    #[derive(Deserialize)]
    #[quarvel(tag = "t")]
    enum Internal<'a> {
        Only {
            #[quarvel(flatten, borrow)]
            entries: BTreeMap<&'a str, Cows<'a>>,
        },
    }

    let input = r#"{"c":{"key":["a","b","c"],"t":"Only"},"t":"Only"}"#;
    let Untagged::Only(Adjacent::Only(Internal::Only { entries })) = json::from_str(input).unwrap();
    let (key, cows) = entries.first_key_value().unwrap();
    assert_lent(input, key);
    assert_lent(input, &*cows.text);
    assert_lent(input, &cows.bytes);
}

#[test]
fn lifetimes_that_are_not_borrowed_outlive_the_input() {
    #[derive(Deserialize)]
    struct Inner<'a, 'b>(&'a str, Cow<'b, str>);
    #[derive(Deserialize)]
    struct Outer<'a, 'b>(
        #[quarvel(borrow = "'a")] Inner<'a, 'b>,
        #[quarvel(skip)] &'b str,
    );

    let input = String::from(r#"[["a","b"]]"#);
    let Outer::<'_, 'static>(Inner(lent, owned), skipped) = json::from_str(&input).unwrap();
    assert_lent(&input, lent);
    drop(input);
    assert_eq!((&*owned, skipped), ("b", ""));
}

#[test]
fn a_static_field_borrows_from_static_input() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t", content = "c")]
    enum Fixed<'de> {
        Text {
            text: &'static str,
            #[quarvel(with = "as_text")]
            number: u8,
            #[quarvel(flatten)]
            rest: BTreeMap<Cow<'de, str>, u8>,
        },
    }

    let input = r#"{"t":"Text","c":{"text":"a","number":"1","more":2}}"#;
    let fixed @ Fixed::Text { text, .. } = json::from_str(input).unwrap();
    assert_lent(input, text);
    round_trip(fixed, input);
}
