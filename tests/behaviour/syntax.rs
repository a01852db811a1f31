//! Unusual but valid Rust in the item.

use std::fmt::Debug;
use std::marker::PhantomData;

use crate::support::*;

#[test]
fn discriminants_are_passed_over() {
    const fn sizes<A, B>() -> isize {
        (size_of::<A>() + size_of::<B>()) as isize
    }
    const LOW: isize = 10;
    const HIGH: isize = 20;
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[rustfmt::skip]
    enum Code {
        A=-1,
        B = sizes::<u16, u32>(),
        C = if LOW < HIGH { 1 } else { 2 },
        D = (LOW < HIGH) as isize + (1 << 4),
        E = <Option<Result<u8, u8>>>::None.is_some() as isize,
        F = match LOW { 0..=9 | 11 => 30, _ => 31 }
    }

    round_trip_calls(Code::A, &[UnitVariant("Code", 0, "A")]);
    round_trip_calls(Code::F, &[UnitVariant("Code", 5, "F")]);
}

#[test]
fn a_variant_with_fields_may_have_a_discriminant() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[repr(u8)]
    enum Frame {
        Data(u8) = 4,
        Ping { id: u8 } = b'p',
    }

    round_trip(
        [Frame::Data(1), Frame::Ping { id: 2 }],
        r#"[{"Data":1},{"Ping":{"id":2}}]"#,
    );
}

#[test]
fn where_clauses_stand_in_every_place() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Pair<T>(T, T)
    where
        for<'a> &'a T: Debug;
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Marker<const N: usize>
    where
        [u8; N]: Sized;
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[rustfmt::skip]
    struct Bare<'a: , T: ,> where { a: &'a str, b: T }

    round_trip((Pair(1, 2), Marker::<1>), "[[1,2],null]");
    round_trip(Bare { a: "", b: 1 }, r#"{"a":"","b":1}"#);
}

#[test]
fn parentheses_after_pub_may_be_a_type() {
    type Byte = u8;
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Fields(
        pub (u8, u8),
        pub (Byte,),
        pub(crate) (u8,),
        pub(in crate::syntax) u8,
        pub (crate::support::Point, u8),
    );

    round_trip(
        Fields((1, 2), (3,), (4,), 5, (POINT, 6)),
        r#"[[1,2],[3],[4],5,[{"x":1,"y":2},6]]"#,
    );
}

#[test]
fn any_type_can_be_named_in_a_field() {
    #[derive(Serialize, Deserialize)]
    #[allow(clippy::type_complexity)]
    struct Hooks<T, F: for<'a> Fn(&'a T) -> &'a T>(
        #[quarvel(skip)] Option<for<'a> fn(&'a u8, second: u8) -> &'a u8>,
        PhantomData<(F, unsafe extern "C" fn(*const T, ...) -> !)>,
        PhantomData<Box<dyn for<'a> FnMut(&'a mut [T]) -> Option<Self> + Send + 'static>>,
        PhantomData<(
            *mut (dyn Iterator<Item = T> + Send),
            ::std::vec::Vec<Vec<T>>,
        )>,
    );

    let text = "[null,null,null]";
    let hooks: Hooks<Opaque, fn(&Opaque) -> &Opaque> = json::from_str(text).unwrap();
    assert!(hooks.0.is_none());
    writes(&hooks, text);
}

#[test]
fn literals_inside_types_keep_their_value() {
    #[derive(Debug, PartialEq)]
    struct Constants<const C: char, const I: i8, const B: bool>;
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Lengths(
        [u8; 0x1_usize + 0b1 - 0o1],
        [u8; "\"\u{e9}".len() - r#"\""#.len()],
        [u8; b"\xff\0".len() - br"\".len()],
        [u8; c"a".count_bytes()],
        [u8; (b'\'' - b'&') as usize],
        [u8; 'é'.len_utf8() / 2e0 as usize * 1.5f32 as usize],
        PhantomData<Constants<'\n', -1, true>>,
    );

    let lengths = Lengths(
        [1],
        [2],
        [3],
        [4],
        [5],
        [6],
        PhantomData::<Constants<'\n', -1, true>>,
    );
    round_trip(lengths, "[[1],[2],[3],[4],[5],[6],null]");
}

#[test]
fn foreign_attributes_and_type_macros_pass() {
    macro_rules! list {
        ($item:ty) => { Vec<$item> };
    }
    /// Documented.
    #[derive(Serialize, Deserialize)]
    #[cfg_attr(test, quarvel(rename_all = "UPPERCASE",))]
    struct Decorated<#[allow(unused)] T> {
        /** Also "documented". */
        #[quarvel()]
        a: list!(u8),
        #[cfg(not(test))]
        absent: Opaque,
        b: T,
    }

    let decorated: Decorated<u8> = json::from_str(r#"[[1],2]"#).unwrap();
    writes(&decorated, r#"{"A":[1],"B":2}"#);
}

mod renamed {
    pub use quarvel as framework;
}

#[test]
fn the_runtime_may_be_reached_by_another_path() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(crate = "crate::syntax::renamed::framework")]
    struct Rerouted<T>(T, u8);

    round_trip(Rerouted(1, 2), "[1,2]");
}
