//! Keys that are not strings, and enums that are keys themselves.

use crate::support::*;

#[test]
fn fields_are_found_by_index_or_by_bytes() {
    for [x, y, unknown] in [
        [U8(0), U64(1), U32(2)],
        [Bytes(b"x"), TransientBytes(b"y"), Bytes(b"\xff")],
        [Char('x'), TransientStr("y"), Str("z")],
    ] {
        replays(&[Map(None), y, U8(2), unknown, Unit, x, U8(1), End], POINT);
    }
}

#[test]
fn an_unknown_key_is_shown_whatever_its_type() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(deny_unknown_fields)]
    struct Strict {
        a: u8,
    }

    for (key, message) in [
        (
            U8(1),
            "invalid value: integer `1`, expected field index 0 <= i < 1",
        ),
        (Bytes(b"b\xff"), "unknown field `b\u{fffd}`, expected `a`"),
        (
            I8(0),
            "invalid type: integer `0`, expected field identifier",
        ),
    ] {
        replay_fails::<Strict>(&[Map(None), key], message);
    }
}

#[test]
fn a_variant_identifier_counts_even_skipped_variants() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(variant_identifier, rename_all = "lowercase")]
    enum Tag {
        #[quarvel(skip_deserializing)]
        First,
        #[quarvel(alias = "2nd")]
        Second,
    }

    replays(&[Str("first")], Tag::First);
    for key in [Str("second"), Bytes(b"2nd"), U8(1)] {
        replays(&[key], Tag::Second);
    }
    expects::<Tag>("variant identifier");
    replay_fails::<Tag>(
        &[Bytes(b"x")],
        "unknown variant `x`, expected `first`, `2nd` or `second`",
    );
    replay_fails::<Tag>(
        &[U8(2)],
        "invalid value: integer `2`, expected variant index 0 <= i < 2",
    );
}

#[test]
fn a_field_identifier_refuses_unknown_keys_unless_it_has_other() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(field_identifier, expecting = "a key")]
    enum Closed {
        A,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(field_identifier)]
    enum Open {
        A,
        #[quarvel(other)]
        Other,
    }

    expects::<Closed>("a key");
    read_fails::<Closed>(r#""B""#, "unknown field `B`, expected `A`");
    replays(&[U8(0)], Open::A);
    for key in [Str("B"), Bytes(b"\xff"), U8(1)] {
        replays(&[key], Open::Other);
    }
}

#[test]
fn a_last_newtype_variant_receives_the_unknown_key() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(field_identifier)]
    enum Key<T> {
        Known,
        Other(T),
    }

    replays(&[Str("Known")], Key::<String>::Known);
    replays(&[TransientStr("Other")], Key::Other(String::from("Other")));
    replays(&[U8(5)], Key::Other(5u8));
    replays(&[Str("lent")], Key::Other("lent"));
    replays(&[Bytes(b"\xff")], Key::Other(&b"\xff"[..]));
}

#[no_implicit_prelude]
mod without_prelude {
    #[derive(::quarvel_derive::Deserialize, Debug, PartialEq)]
    #[quarvel(field_identifier)]
    pub enum Key<'a> {
        Other(&'a str),
    }
}

#[test]
fn a_catch_all_variant_needs_no_trait_in_scope() {
    reads(r#""a""#, without_prelude::Key::Other("a"));
}
