//! Unit variants of enums that are not externally tagged.

use std::fmt;

use crate::de::{Error, IgnoredAny, MapAccess, SeqAccess, Unexpected, Visitor};

macro_rules! unit_visitor {
    ($(#[$doc:meta])* $visitor:ident { $($methods:tt)* }) => {
        $(#[$doc])*
        pub struct $visitor {
            enum_name: &'static str,
            variant: &'static str,
        }

        impl $visitor {
            pub fn new(enum_name: &'static str, variant: &'static str) -> Self {
                Self { enum_name, variant }
            }
        }

        impl<'de> Visitor<'de> for $visitor {
            type Value = ();

            fn expecting(&self, f: &mut fmt::Formatter) -> fmt::Result {
                write!(f, "unit variant {}::{}", self.enum_name, self.variant)
            }

            $($methods)*
        }
    };
}

unit_visitor! {
    /// Reads what stands beside the tag, as a struct without fields would.
    InternallyTaggedUnitVisitor {
        fn visit_seq<A: SeqAccess<'de>>(self, _: A) -> Result<(), A::Error> {
            Ok(())
        }

        fn visit_map<A: MapAccess<'de>>(self, map: A) -> Result<(), A::Error> {
            IgnoredAny.visit_map(map).map(drop)
        }
    }
}

unit_visitor! {
    /// Accepts a unit, or the absence of entries that an inlined unit leaves.
    UntaggedUnitVisitor {
        accept! {
            visit_unit() => ();
            visit_none() => ();
        }

        fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<(), A::Error> {
            if map.is_inlined() && map.next_key::<IgnoredAny>()?.is_none() {
                return Ok(());
            }
            Err(Error::invalid_type(Unexpected::Map, &self))
        }
    }
}
