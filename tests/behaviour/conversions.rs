//! Types that are written and read as another type.

use std::marker::PhantomData;

use crate::support::*;

#[test]
fn a_transparent_struct_is_its_one_field() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(transparent)]
    struct Id(u8);
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(transparent)]
    struct Typed<T> {
        kind: PhantomData<T>,
        #[quarvel(skip)]
        cache: Opaque,
        #[quarvel(with = "as_text")]
        id: u8,
        #[quarvel(skip, default = "seven")]
        made: u8,
    }

    round_trip_calls(Id(1), &[U8(1)]);
    let typed = Typed::<Opaque> {
        kind: PhantomData,
        cache: Opaque,
        id: 1,
        made: 7,
    };
    round_trip_calls(typed, &[Str("1")]);
}

#[test]
fn skipped_fields_of_a_transparent_struct_take_the_container_default() {
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(transparent, default)]
    struct ByTrait(u8, #[quarvel(skip)] u8, #[quarvel(skip, default)] u8);
    impl Default for ByTrait {
        fn default() -> Self {
            Self(1, 2, 3)
        }
    }
    #[derive(Serialize, Deserialize, Debug, PartialEq)]
    #[quarvel(transparent, default = "unnamed")]
    struct ByFunction {
        id: u8,
        #[quarvel(skip)]
        name: String,
    }
    fn unnamed() -> ByFunction {
        let name = "unnamed".into();
        ByFunction { id: 0, name }
    }

    round_trip(ByTrait(9, 2, 0), "9");
    round_trip(ByFunction { id: 9, ..unnamed() }, "9");
}

#[test]
fn into_and_from_replace_the_fields() {
    #[derive(Serialize, Deserialize, Clone, Debug, PartialEq)]
    #[quarvel(into = "Option<T>", from = "Option<T>")]
    enum Slot<T: Clone> {
        Empty,
        Full(T),
    }
    impl<T: Clone> From<Slot<T>> for Option<T> {
        fn from(slot: Slot<T>) -> Self {
            match slot {
                Slot::Empty => None,
                Slot::Full(value) => Some(value),
            }
        }
    }
    impl<T: Clone> From<Option<T>> for Slot<T> {
        fn from(option: Option<T>) -> Self {
            option.map_or(Self::Empty, Self::Full)
        }
    }

    round_trip_calls(Slot::Full(1u8), &[SomeValue, U8(1)]);
    round_trip_calls(Slot::<u8>::Empty, &[NoValue]);
}

#[test]
fn try_from_reports_the_error_of_the_conversion() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(try_from = "u8")]
    struct Percent(u8);
    impl TryFrom<u8> for Percent {
        type Error = String;

        fn try_from(number: u8) -> Result<Self, String> {
            match number {
                0..=100 => Ok(Self(number)),
                _ => Err(format!("{number} is too much")),
            }
        }
    }

    reads("100", Percent(100));
    read_fails::<Percent>("101", "101 is too much");
    expects::<Percent>("u8");
}
