//! Renaming, aliases, and names that are awkward to spell.

use crate::support::*;

#[test]
fn each_rule_renames_variants_and_fields() {
    macro_rules! check {
        ($($rule:literal => $variant:literal, $field:literal;)*) => {$({
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            #[quarvel(rename_all = $rule, rename_all_fields = $rule)]
            enum Food {
                VeryTasty { very_tasty: u8 },
            }
            let text = concat!("{\"", $variant, "\":{\"", $field, "\":1}}");
            round_trip(Food::VeryTasty { very_tasty: 1 }, text);
        })*};
    }

    check! {
        "lowercase" => "verytasty", "very_tasty";
        "UPPERCASE" => "VERYTASTY", "VERY_TASTY";
        "PascalCase" => "VeryTasty", "VeryTasty";
        "camelCase" => "veryTasty", "veryTasty";
        "snake_case" => "very_tasty", "very_tasty";
        "SCREAMING_SNAKE_CASE" => "VERY_TASTY", "VERY_TASTY";
        "kebab-case" => "very-tasty", "very-tasty";
        "SCREAMING-KEBAB-CASE" => "VERY-TASTY", "VERY-TASTY";
    }
}

#[test]
fn the_nearest_setting_wins() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(rename_all = "lowercase", rename_all_fields = "UPPERCASE")]
    enum Event {
        #[quarvel(rename = "Kept", rename_all = "kebab-case")]
        Key {
            key_code: u8,
            #[quarvel(rename = "as_is")]
            repeat: u8,
        },
    }

    round_trip(
        Event::Key {
            key_code: 1,
            repeat: 2,
        },
        r#"{"Kept":{"key-code":1,"as_is":2}}"#,
    );
}

#[test]
fn each_direction_has_its_own_names() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(rename(serialize = "Out", deserialize = "In"))]
    #[quarvel(rename_all(serialize = "UPPERCASE", deserialize = "camelCase"))]
    struct Sides {
        #[quarvel(rename(serialize = "w"), skip_serializing_if = "is_zero")]
        line_width: u8,
    }
    #[derive(Serialize, Deserialize)]
    #[quarvel(rename(serialize = "Out", deserialize = "In"))]
    enum Choice {
        #[quarvel(rename(serialize = "out", deserialize = "in"))]
        Only,
    }

    let calls = record(&Sides { line_width: 1 }).unwrap();
    assert_eq!(calls, [Struct("Out", 1), Field("w"), U8(1), End]);
    assert_eq!(
        requests::<Sides>(&[]),
        [Request::Struct("In", &["lineWidth"])]
    );
    read_fails::<Sides>(r#"{"w":1}"#, "missing field `lineWidth`");
    let twice = r#"{"lineWidth":1,"lineWidth":1}"#;
    read_fails::<Sides>(twice, "duplicate field `lineWidth`");
    expects::<Sides>("struct Sides");

    let calls = record(&Sides { line_width: 0 }).unwrap();
    assert_eq!(calls, [Struct("Out", 0), Skip("w"), End]);
    assert_eq!(
        record(&Choice::Only).unwrap(),
        [UnitVariant("Out", 0, "out")]
    );
    assert_eq!(requests::<Choice>(&[]), [Request::Enum("In", &["in"])]);
}

#[test]
fn aliases_of_a_field_are_accepted_and_listed_in_order() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Aliased {
        #[quarvel(alias = "z", rename = "m", alias = "b", alias = "z")]
        first: u8,
        a: Option<u8>,
    }

    assert_eq!(
        requests::<Aliased>(&[]),
        [Request::Struct("Aliased", &["b", "m", "z", "a"])]
    );
    round_trip(Aliased { first: 1, a: None }, r#"{"m":1,"a":null}"#);
    reads(r#"{"z":1}"#, Aliased { first: 1, a: None });
    read_fails::<Aliased>(r#"{"z":1,"b":1}"#, "duplicate field `m`");
}

#[test]
fn aliases_of_a_variant_are_listed_but_neither_renamed_nor_counted() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(rename_all = "lowercase")]
    enum Answer {
        #[quarvel(alias = "Y")]
        Yes,
        No,
    }

    assert_eq!(
        requests::<Answer>(&[]),
        [Request::Enum("Answer", &["Y", "yes", "no"])]
    );
    reads(r#""Y""#, Answer::Yes);
    replays(&[Map(None), U32(1), Unit, End], Answer::No);
}

#[test]
fn raw_identifiers_lose_their_prefix() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[allow(non_camel_case_types)]
    enum r#enum {
        r#match { r#type: u8 },
    }

    round_trip_calls(
        r#enum::r#match { r#type: 1 },
        &[
            StructVariant("enum", 0, "match", 1),
            Field("type"),
            U8(1),
            End,
        ],
    );
}

#[test]
fn rules_change_only_ascii_letters() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(rename_all = "snake_case", rename_all_fields = "camelCase")]
    enum Größe {
        ÜberÉtéLong { über_maß: u8 },
    }

    round_trip(
        Größe::ÜberÉtéLong { über_maß: 1 },
        r#"{"Über_Été_long":{"überMaß":1}}"#,
    );
    expects::<Größe>("enum Größe");
}

#[test]
fn any_text_can_be_a_name() {
    const AWKWARD: &str = "\"\\\n\0'{}é😀\u{202e}";
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "\t\x22", rename = r#"a"\n"#)]
    struct Odd {
        #[quarvel(rename = "\"\\\n\0'{}é😀\u{202e}")]
        a: u8,
        #[quarvel(rename = "")]
        b: u8,
    }

    let name = "a\"\\n";
    let tag = [Struct(name, 3), Field("\t\""), Str(name)];
    let fields = [Field(AWKWARD), U8(1), Field(""), U8(2), End];
    round_trip_calls(Odd { a: 1, b: 2 }, &[&tag[..], &fields].concat());

    let key = Bytes(AWKWARD.as_bytes());
    replays(
        &[Map(None), key, U8(1), Bytes(b""), U8(2), End],
        Odd { a: 1, b: 2 },
    );
}
