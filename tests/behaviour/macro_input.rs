//! Items written by `macro_rules!`, whose fragments arrive in invisible groups and whose names may
//! come from either side of the macro.

use std::borrow::Cow;
use std::fmt::Debug;
use std::marker::PhantomData;

use crate::support::*;

#[test]
fn types_are_recognized_inside_fragments() {
    macro_rules! declare {
        ($life:lifetime, $text:ty, $cow:ty, $inner:ty, $marker:ty, $item:ty) => {
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            struct Parts<$life, T, I: Iterator>(
                $text,
                #[quarvel(borrow)] $cow,
                Option<&$life $inner>,
                $marker,
                $item,
            );
        };
    }
    declare!('a, &'a str, Cow<'a, str>, str, PhantomData<T>, I::Item);
    type Concrete<'a> = Parts<'a, Opaque, std::ops::Range<u8>>;

    let text = r#"["a","b","c",null,1]"#;
    let parts: Concrete = json::from_str(text).unwrap();
    assert!(matches!(parts.1, Cow::Borrowed("b")));
    round_trip(parts, text);
}

#[test]
fn paths_and_lifetimes_serve_as_bounds() {
    macro_rules! declare {
        ($bound:path, $life:lifetime, $field:path) => {
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            #[quarvel(tag = "t", content = "c")]
            enum Bounded<$life, T: $bound + $life>
            where
                T: Copy + $bound,
            {
                V(&$life str, $field, $crate::support::Point),
            }
        };
    }
    declare!(std::convert::Into<u64>, 'x, Option<T>);

    round_trip(
        Bounded::V("a", Some(0u8), POINT),
        r#"{"t":"V","c":["a",0,{"x":1,"y":2}]}"#,
    );
}

#[test]
fn expressions_keep_their_precedence() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    struct Bits<const N: usize>([bool; N]);
    macro_rules! declare {
        ($sum:expr, $block:block, $($argument:expr),*) => {
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            struct Sizes([u8; $sum * 2], [u8; $block], Bits<$block>, $(Bits<$argument>),*);
        };
    }
    const ONE: usize = 1;
    declare!(
        1 + 1,
        {
            if ONE < 2 {
                0
            } else {
                1
            }
        },
        1,
        ONE
    );

    let sizes = Sizes([1, 2, 3, 4], [], Bits([]), Bits([false]), Bits([true]));
    round_trip(sizes, "[[1,2,3,4],[],[],[false],[true]]");
}

#[test]
fn a_path_with_arguments_serves_as_an_expression() {
    struct Size<A, B = ()>(A, B);
    impl<A, B> Size<A, B> {
        const N: usize = size_of::<(A, B)>();
    }
    macro_rules! declare {
        ($one:path, $two:path, $comparisons:expr) => {
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            struct Sizes(
                [u8; $one],
                [u8; $two - $one],
                [u8; $two.pow(0)],
                [u8; if $comparisons { $one } else { 0 }],
            );
        };
    }
    const ONE: u8 = 1;
    declare!(
        Size<u8>::N,
        Size<Option<u8>, Size<()>>::N,
        ONE < 1 || ONE > ::std::primitive::u8::MIN
    );

    round_trip(Sizes([1], [2], [3], [4]), "[[1],[2],[3],[4]]");
}

#[test]
fn a_trait_object_stays_whole_behind_a_reference() {
    fn debug<S: Serializer>(value: &impl Debug, out: S) -> Result<S::Ok, S::Error> {
        out.serialize_str(&format!("{value:?}"))
    }
    macro_rules! declare {
        ($object:ty) => {
            #[derive(Serialize)]
            struct Shown<'a>(#[quarvel(serialize_with = "debug")] &'a $object);
        };
    }
    declare!(dyn Debug + Sync);

    writes(&Shown(&Some(1)), r#""Some(1)""#);
}

#[test]
fn attributes_arrive_whole_or_in_pieces() {
    macro_rules! declare {
        ($whole:meta, $item:meta, $flag:meta, $list:meta, $key:ident, $name:literal, $aka:expr) => {
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            #[$whole]
            #[quarvel($flag, $list)]
            struct Styled {
                #[quarvel($item, default)]
                a: u8,
                #[quarvel($key = $name, alias = $aka)]
                b: u8,
                c: u8,
            }
        };
    }
    declare!(
        quarvel(rename_all = "UPPERCASE"),
        rename = "first",
        deny_unknown_fields,
        rename(serialize = "Out"),
        rename,
        "second",
        "2nd"
    );

    let styled = || Styled { a: 1, b: 2, c: 3 };
    round_trip(styled(), r#"{"first":1,"second":2,"C":3}"#);
    assert_eq!(record(&styled()).unwrap()[0], Struct("Out", 3));
    read_fails::<Styled>(
        r#"{"c":3}"#,
        "unknown field `c`, expected `first`, `2nd`, `second` or `C`",
    );
}

#[test]
fn visibility_may_be_empty_or_restricted() {
    macro_rules! declare {
        ($vis:vis $named:ident, $tuple:ident) => {
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            $vis struct $named {
                $vis a: u8,
            }
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            $vis struct $tuple($vis u8, $vis (u8, u8));
        };
    }
    declare!(Private, PrivateTuple);
    declare!(pub(crate) Shared, SharedTuple);

    round_trip(
        (Private { a: 1 }, PrivateTuple(1, (2, 3))),
        r#"[{"a":1},[1,[2,3]]]"#,
    );
    round_trip(
        (Shared { a: 1 }, SharedTuple(1, (2, 3))),
        r#"[{"a":1},[1,[2,3]]]"#,
    );
}

macro_rules! with_functions {
    ($make:literal, $module:literal, $skip:literal, $whole:literal) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[quarvel(default = $whole)]
        struct Named {
            #[quarvel(default = $make, with = $module, skip_serializing_if = $skip)]
            a: u8,
            b: u8,
        }
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        struct Single(#[quarvel(with = $module)] u8);
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[quarvel(transparent)]
        struct Clear(
            #[quarvel(with = $module)] u8,
            #[quarvel(skip, default = $make)] u8,
        );
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        enum Choice {
            #[quarvel(with = $module)]
            Tagged(u8),
            #[quarvel(untagged)]
            Bare(#[quarvel(with = $module)] u8),
        }
    };
}

#[test]
fn functions_may_be_named_outside_the_macro() {
    fn preset() -> Named {
        Named { a: 1, b: 2 }
    }
    with_functions!("seven", "as_text", "is_zero", "preset");

    round_trip(preset(), r#"{"a":"1","b":2}"#);
    reads("{}", Named { a: 7, b: 2 });
    reads("[]", Named { a: 7, b: 2 });
    round_trip((Single(1), Clear(2, 7)), r#"["1","2"]"#);
    round_trip(
        [Choice::Tagged(1), Choice::Bare(2)],
        r#"[{"Tagged":"1"},"2"]"#,
    );
}

macro_rules! with_fields {
    ($name:ident, $variant:ident, $flat:ident, $($field:ident: $type:ty),*) => {
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        struct $name {
            $($field: $type,)*
            #[quarvel(flatten)]
            $flat: Rest,
        }
        #[derive(Serialize, Deserialize, Debug, PartialEq)]
        #[quarvel(tag = "t", content = "c")]
        enum Tagged {
            $variant { $($field: $type),* },
            Wrapped($name),
        }
    };
}

#[test]
fn fields_may_be_named_outside_the_macro() {
    with_fields!(Outer, Inner, more, data: u8, r#type: Option<u8>);

    let (data, r#type, more) = (1, None, rest([("z", 2)]));
    round_trip(
        Tagged::Inner { data, r#type },
        r#"{"t":"Inner","c":{"data":1,"type":null}}"#,
    );
    round_trip(
        Tagged::Wrapped(Outer { data, r#type, more }),
        r#"{"t":"Wrapped","c":{"data":1,"type":null,"z":2}}"#,
    );
}

#[test]
fn the_whole_item_may_come_from_outside_the_macro() {
    macro_rules! derived {
        ($($item:item)*) => {$(
            #[derive(Serialize, Deserialize, Debug, PartialEq)]
            $item
        )*};
    }
    derived! {
        #[quarvel(default)]
        #[derive(Default)]
        struct Plain(u8, #[quarvel(with = "as_text")] u8);

        enum Choice {
            Named { a: Plain },
            Single(u8),
        }
    }

    round_trip(
        Choice::Named { a: Plain(1, 2) },
        r#"{"Named":{"a":[1,"2"]}}"#,
    );
    round_trip(Choice::Single(1), r#"{"Single":1}"#);
}
