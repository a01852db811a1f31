//! Which entries a flattened field writes, takes and leaves.

use std::collections::BTreeMap;

use quarvel::de::IgnoredAny;

use crate::support::*;

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Both<A, B> {
    #[quarvel(flatten)]
    first: A,
    #[quarvel(flatten)]
    second: B,
}

fn both<A, B>(first: A, second: B) -> Both<A, B> {
    Both { first, second }
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
struct Labelled<T> {
    #[quarvel(flatten)]
    inner: T,
    label: u8,
}

fn labelled<T>(inner: T) -> Labelled<T> {
    Labelled { inner, label: 0 }
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(deny_unknown_fields)]
struct Strict<T> {
    #[quarvel(flatten)]
    inner: T,
}

fn strict<T>(inner: T) -> Strict<T> {
    Strict { inner }
}

fn z() -> Rest {
    rest([("z", 9)])
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
enum Mode {
    Fast(u8),
    Slow,
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(tag = "t")]
enum Internal {
    Unit,
    Empty(()),
    Named { x: u8 },
    Of(Mode),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(tag = "kind")]
enum Kind<T> {
    Holds(T),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(tag = "t", content = "c")]
enum Adjacent<T> {
    Of(T),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(untagged)]
enum Untagged<T> {
    Pair { a: u8, b: u8 },
    Other(T),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(untagged)]
enum Scalar {
    Number(u8),
    Text(String),
}

#[derive(Serialize, Deserialize, Debug, PartialEq)]
#[quarvel(try_from = "UncheckedTls")]
struct Tls {
    port: u16,
}

#[derive(Deserialize)]
struct UncheckedTls {
    port: u16,
}

impl TryFrom<UncheckedTls> for Tls {
    type Error = &'static str;

    fn try_from(UncheckedTls { port }: UncheckedTls) -> Result<Self, Self::Error> {
        // Worded like an absence, which it must not be taken for.
        let refusal = "missing field `port`";
        (port != 0).then_some(Self { port }).ok_or(refusal)
    }
}

#[test]
fn the_struct_becomes_a_map_of_unknown_length() {
    round_trip_calls(
        labelled(rest([("a", 1)])),
        &[Map(None), Str("a"), U8(1), Str("label"), U8(0), End],
    );
    read_fails::<Labelled<Point>>(
        "[1,2,0]",
        "invalid type: sequence, expected struct Labelled",
    );
}

#[test]
fn structs_and_enums_take_the_entries_that_they_name() {
    round_trip(both(POINT, rest([("z", 3)])), r#"{"x":1,"y":2,"z":3}"#);
    reads(r#"{"z":3,"Fast":1}"#, both(Mode::Fast(1), rest([("z", 3)])));
    reads(r#"{"y":2,"label":0,"z":3,"x":1}"#, labelled(POINT));
}

#[test]
fn a_map_takes_all_that_remain() {
    round_trip(strict(z()), r#"{"z":9}"#);
    reads(r#"{"z":9}"#, both(z(), rest([])));
    read_fails::<Both<Rest, Point>>(r#"{"x":1,"y":2}"#, "missing field `x`");

    let keys = BTreeMap::from([("z", IgnoredAny)]);
    reads(r#"{"z":9}"#, strict(keys));
    reads(r#"{"z":9}"#, both(IgnoredAny, z()));
}

/// Checks that a value takes its own entries and no other, however deep it is flattened.
#[track_caller]
fn takes<T: for<'de> Data<'de>>(make: impl Fn() -> T, entries: &str) {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(untagged)]
    enum Tried<T> {
        Partly { z: u8, lacking: u8 },
        Fully(T),
    }

    let text = format!(r#"{{{entries},"z":9}}"#);
    round_trip(strict(both(make(), z())), &text);
    round_trip(both(Some(make()), z()), &text);
    round_trip(both(both((), both(make(), ())), z()), &text);
    round_trip(both(Tried::Fully(make()), z()), &text);
    round_trip(
        both(Kind::Holds(make()), z()),
        &format!(r#"{{"kind":"Holds",{entries},"z":9}}"#),
    );
}

#[test]
fn an_enum_that_buffers_takes_what_its_variant_uses() {
    takes(|| Internal::Unit, r#""t":"Unit""#);
    takes(|| Internal::Empty(()), r#""t":"Empty""#);
    takes(|| Internal::Named { x: 1 }, r#""t":"Named","x":1"#);
    takes(|| Internal::Of(Mode::Slow), r#""t":"Of","Slow":null"#);
    takes(|| Untagged::<()>::Pair { a: 1, b: 2 }, r#""a":1,"b":2"#);
    takes(|| Untagged::Other(labelled(())), r#""label":0"#);
    takes(|| Adjacent::Of(POINT), r#""t":"Of","c":{"x":1,"y":2}"#);

    let content_first = both(Untagged::Other(Adjacent::Of(1)), z());
    reads(r#"{"c":1,"z":9,"t":"Of"}"#, content_first);
}

#[test]
fn a_failed_attempt_takes_nothing() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(tag = "t")]
    enum Mixed {
        Tagged(Point),
        #[quarvel(untagged)]
        Checked(Tls),
        #[quarvel(untagged)]
        Plain(Mode),
    }
    #[derive(Deserialize, Debug, PartialEq)]
    struct Lenient(#[quarvel(deserialize_with = "ok")] Option<Point>);
    fn ok<'de, D: Deserializer<'de>>(input: D) -> Result<Option<Point>, D::Error> {
        Ok(Point::deserialize(input).ok())
    }

    let tagged = both(Mixed::Plain(Mode::Slow), BTreeMap::from([("t", "Tagged")]));
    reads(r#"{"Slow":null,"t":"Tagged"}"#, tagged);
    let converted = both(Mixed::Plain(Mode::Slow), rest([("port", 0)]));
    round_trip(converted, r#"{"Slow":null,"port":0}"#);
    let partial = both(Untagged::Other(POINT), rest([("a", 1)]));
    round_trip(partial, r#"{"x":1,"y":2,"a":1}"#);
    reads(r#"{"x":1}"#, both(Lenient(None), rest([("x", 1)])));
}

#[test]
fn an_enum_that_buffers_cannot_be_last_under_deny_unknown_fields() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Wrapper(Internal);

    let text = r#"{"t":"Named","x":1}"#;
    read_fails::<Strict<Internal>>(text, "unknown field `x`");
    read_fails::<Strict<Untagged<Point>>>(r#"{"x":1,"y":2}"#, "unknown field `x`");
    read_fails::<Strict<Internal>>(r#"{"t":"Unit","z":9}"#, "unknown field `z`");
    round_trip(strict(Wrapper(Internal::Named { x: 1 })), text);
    round_trip(strict(Some(Internal::Named { x: 1 })), text);
}

/// Checks that an option is `None` beside these entries, and leaves them all.
#[track_caller]
fn is_absent<T: for<'de> Data<'de>>(text: &str) {
    let others: BTreeMap<String, Scalar> = json::from_str(text).unwrap();
    round_trip(both(None::<T>, others), text);
    round_trip(labelled(None::<T>), r#"{"label":0}"#);
}

#[test]
fn an_option_is_none_when_something_required_is_absent() {
    round_trip(labelled(Some(POINT)), r#"{"x":1,"y":2,"label":0}"#);
    is_absent::<Point>(r#"{"x":1}"#);
    is_absent::<Mode>(r#"{"z":9}"#);
    is_absent::<Internal>(r#"{"x":1}"#);
    is_absent::<Internal>(r#"{"t":"Named"}"#);
    is_absent::<Adjacent<u8>>(r#"{"c":1}"#);
    is_absent::<Untagged<Point>>(r#"{"a":1,"x":"1"}"#);
    is_absent::<Both<Untagged<Point>, ()>>(r#"{"z":9}"#);
    is_absent::<Both<Point, Mode>>(r#"{"x":1,"y":2}"#);
    is_absent::<Both<Point, Tls>>(r#"{"x":1,"y":2}"#);

    let sharing_keys = both(None::<Labelled<Point>>, Some(POINT));
    round_trip(strict(sharing_keys), r#"{"x":1,"y":2}"#);
}

/// Checks that an option hides no error, however deep it is flattened.
#[track_caller]
fn is_wrong<T: for<'de> Data<'de>>(text: &str, message: &str) {
    read_fails::<Both<Option<T>, ()>>(text, message);
    read_fails::<Both<Option<Both<T, ()>>, ()>>(text, message);
    read_fails::<Both<Option<Both<Option<T>, Mode>>, ()>>(text, message);
}

#[test]
fn an_option_hides_nothing_that_is_present_and_wrong() {
    let wrong_type = r#"invalid type: string "443", expected u16"#;
    is_wrong::<Tls>(r#"{"port":"443"}"#, wrong_type);
    is_wrong::<Tls>(r#"{"port":0}"#, "missing field `port`");
    is_wrong::<Point>(r#"{"x":256}"#, "invalid value: integer `256`, expected u8");
    is_wrong::<Point>(r#"{"x":1,"x":1}"#, "duplicate field `x`");
    is_wrong::<Adjacent<u8>>(r#"{"c":1,"c":1}"#, "duplicate field `c`");
    is_wrong::<Kind<()>>(r#"{"kind":"X"}"#, "unknown variant `X`, expected `Holds`");
    is_wrong::<Adjacent<Point>>(r#"{"t":"Of","c":{"x":1}}"#, "missing field `y`");
    is_wrong::<Adjacent<Internal>>(r#"{"c":{"t":"Named"},"t":"Of"}"#, "missing field `x`");

    let calls = [Map(None), Str("port"), Str("443"), End];
    replay_fails::<Both<Option<Tls>, ()>>(&calls, wrong_type);
}

#[test]
fn strings_stay_borrowed_through_every_buffer() {
    let borrowed = Kind::Holds(Untagged::Other(BTreeMap::from([("key", "value")])));
    let text = r#"{"kind":"Holds","key":"value"}"#;
    round_trip(both(Some(both(borrowed, ())), ()), text);
}

#[test]
fn a_type_may_contain_itself_behind_a_flattened_option() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Link {
        next: Box<Both<Option<Link>, ()>>,
    }

    let next = Box::new(both(None, ()));
    round_trip(both(Some(Link { next }), ()), r#"{"next":{}}"#);
}

#[test]
fn a_struct_with_flattened_fields_of_its_own_takes_what_they_take() {
    let nested = both(labelled(both(POINT, Mode::Slow)), rest([("z", 3)]));
    round_trip(nested, r#"{"x":1,"y":2,"Slow":null,"label":0,"z":3}"#);

    let with_map = both(labelled(rest([("z", 3)])), rest([]));
    reads(r#"{"z":3,"label":0}"#, with_map);

    let unread = both(None::<Labelled<Point>>, rest([("label", 0), ("x", 1)]));
    round_trip(unread, r#"{"label":0,"x":1}"#);
}

#[test]
fn only_entries_that_nobody_took_are_unknown() {
    let inner = both(labelled(POINT), Mode::Fast(3));
    round_trip(Strict { inner }, r#"{"x":1,"y":2,"label":0,"Fast":3}"#);

    let text = r#"{"x":1,"y":2,"label":0,"z":3}"#;
    read_fails::<Strict<Point>>(text, "unknown field `label`");
    read_fails::<Strict<Labelled<Point>>>(text, "unknown field `z`");
    replay_fails::<Strict<()>>(&[Map(None), U8(1), Unit, End], "unexpected map key");
}

#[test]
fn errors_of_the_flattened_value_pass_through() {
    read_fails::<Strict<Point>>(r#"{"x":1}"#, "missing field `y`");
    read_fails::<Strict<Point>>(r#"{"x":1,"x":1}"#, "duplicate field `x`");
    read_fails::<Strict<Mode>>("{}", "no key names a variant of flattened enum Mode");
}

#[test]
fn a_value_without_entries_is_refused() {
    write_fails(labelled(1), "cannot flatten an integer");
    write_fails(labelled(Some("a")), "cannot flatten a string");
    write_fails(labelled((POINT,)), "cannot flatten a tuple");
    read_fails::<Strict<String>>("{}", "cannot flatten a string");
    read_fails::<Strict<Vec<u8>>>("{}", "cannot flatten a sequence");
}

#[test]
fn keys_of_any_type_are_collected_and_never_select_by_position() {
    let calls = [Map(None), U8(0), Bool(true), Str("label"), U8(0), End];
    round_trip_calls(labelled(BTreeMap::from([(0u8, true)])), &calls);

    let calls = [
        Map(None),
        Bytes(b"x"),
        U8(1),
        TransientBytes(b"y"),
        U8(2),
        End,
    ];
    replays(&calls, Strict { inner: POINT });
}

macro_rules! variant_with_flatten {
    ($($name:ident($($representation:tt)*);)*) => {$(
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[quarvel($($representation)*)]
        enum $name<'a, T> {
            V {
                name: &'a str,
                #[quarvel(flatten)]
                inner: T,
            },
        }
    )*};
}

#[test]
fn struct_variants_flatten_in_every_representation() {
    variant_with_flatten! {
        External();
        Internal(tag = "t");
        Adjacent(tag = "t", content = "c");
        Untagged(untagged);
    }
    let (name, inner) = ("a", POINT);

    round_trip(
        External::V { name, inner },
        r#"{"V":{"name":"a","x":1,"y":2}}"#,
    );
    round_trip(
        Internal::V { name, inner },
        r#"{"t":"V","name":"a","x":1,"y":2}"#,
    );
    round_trip(
        Adjacent::V { name, inner },
        r#"{"t":"V","c":{"name":"a","x":1,"y":2}}"#,
    );
    round_trip(Untagged::V { name, inner }, r#"{"name":"a","x":1,"y":2}"#);

    let calls = record(&External::V { name, inner }).unwrap();
    assert_eq!(calls[..2], [NewtypeVariant("External", 0, "V"), Map(None)]);
}

#[test]
fn a_skipped_flattened_field_leaves_a_struct_but_a_variant_is_still_a_map() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Plain {
        #[quarvel(flatten, skip)]
        inner: Opaque,
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(untagged)]
    enum Choice {
        Only {
            #[quarvel(flatten, skip)]
            inner: u8,
        },
    }

    round_trip_calls(Plain { inner: Opaque }, &[Struct("Plain", 0), End]);
    assert_eq!(requests::<Plain>(&[]), [Request::Struct("Plain", &[])]);
    round_trip_calls(Choice::Only { inner: 0 }, &[Map(None), End]);
}
