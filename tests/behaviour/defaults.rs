//! What stands in for a field that the input lacks.

use crate::support::*;

#[test]
fn fields_take_their_own_default() {
    #[derive(Deserialize, Debug, PartialEq)]
    struct Config {
        #[quarvel(default)]
        zero: u8,
        #[quarvel(default = "seven")]
        made: u8,
    }

    for text in ["{}", "[]"] {
        reads(text, Config { zero: 0, made: 7 });
    }
    reads("[1]", Config { zero: 1, made: 7 });
    reads(r#"{"made":1}"#, Config { zero: 0, made: 1 });
}

#[test]
fn an_absent_option_is_none_in_a_map_only() {
    #[derive(Deserialize, Debug, PartialEq)]
    struct Holder<T> {
        a: T,
    }
    #[derive(Deserialize, Debug, PartialEq)]
    struct Maybe(Option<u8>);

    reads("{}", Holder { a: None::<u8> });
    read_fails::<Holder<Option<u8>>>(
        "[]",
        "invalid length 0, expected struct Holder with 1 element",
    );
    read_fails::<Holder<Maybe>>("{}", "missing field `a`");
    read_fails::<Holder<()>>("{}", "missing field `a`");
}

#[test]
fn the_container_default_fills_absent_and_skipped_fields() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(default)]
    struct Config {
        absent: u8,
        #[quarvel(skip)]
        skipped: u8,
        #[quarvel(default)]
        own: u8,
    }
    impl Default for Config {
        fn default() -> Self {
            config(1, 2, 3)
        }
    }
    fn config(absent: u8, skipped: u8, own: u8) -> Config {
        Config {
            absent,
            skipped,
            own,
        }
    }

    reads("{}", config(1, 2, 0));
    reads("[]", config(1, 2, 0));
    reads(r#"{"absent":9,"skipped":9}"#, config(9, 2, 0));
}

#[test]
fn a_function_may_give_the_default_of_a_tuple_struct() {
    #[derive(Deserialize, Debug, PartialEq)]
    #[quarvel(default = "Version::first")]
    struct Version(u8, String);
    impl Version {
        fn first() -> Self {
            Self(1, "alpha".into())
        }
    }

    reads("[]", Version::first());
    reads("[2]", Version(2, "alpha".into()));
}
