//! Every kind of generated code, in a crate that tolerates no warning.
#![cfg_attr(no_std, no_std)]
#![forbid(unsafe_code)]
#![warn(future_incompatible, nonstandard_style, rust_2018_idioms, unused)]
#![warn(missing_docs, trivial_casts, trivial_numeric_casts, unreachable_pub)]
#![warn(unused_import_braces, unused_lifetimes, unused_qualifications, unused_results)]

extern crate alloc;

/// A user's own items under names that generated code needs as well.
#[cfg(shadowed)]
#[allow(dead_code, non_camel_case_types)]
mod shadows {
    pub(crate) struct Result;
    pub(crate) struct Option;
    pub(crate) struct Ok;
    pub(crate) struct Err;
    pub(crate) struct Some;
    pub(crate) struct None;
    pub(crate) struct Default;
    pub(crate) struct PhantomData;
    pub(crate) struct Vec;
    pub(crate) struct From;
    pub(crate) struct Into;
    pub(crate) struct TryFrom;
    pub(crate) struct Clone;
    pub(crate) struct Formatter;
    pub(crate) mod core {}
    pub(crate) mod std {}
}

/// The functions that attributes name.
mod with {
    use quarvel::{Deserializer, Serializer};

    pub(crate) fn serialize<T, S: Serializer>(_: &T, s: S) -> Result<S::Ok, S::Error> { s.serialize_unit() }
    pub(crate) fn deserialize<'de, T, D: Deserializer<'de>>(_: D) -> Result<T, D::Error> { todo!() }
    pub(crate) fn none<S: Serializer>(s: S) -> Result<S::Ok, S::Error> { s.serialize_unit() }
    pub(crate) fn two<A, B, S: Serializer>(_: &A, _: &B, s: S) -> Result<S::Ok, S::Error> { s.serialize_unit() }
    pub(crate) fn never<T>(_: &T) -> bool { false }
    pub(crate) fn make<T>() -> T { todo!() }
}

/// Types that stand for those of another crate.
#[allow(missing_docs)]
pub mod far {
    pub struct Unit;
    pub struct Tuple(pub u8, pub u8);
    pub struct Generic<T> { pub value: T }
    #[repr(C, packed)]
    pub struct Packed { pub a: u8, pub b: u32 }
    pub enum Choice { Unit, Newtype(u8), Tuple(u8, u8), Named { a: u8 } }
    pub struct Private(pub(crate) u8);

    impl Private {
        pub fn get(&self) -> u8 { self.0 }
    }
}

/// Only here are the shadows in scope, so that the items above can use the prelude.
#[allow(missing_docs)]
pub mod derived {
    #[cfg(shadowed)]
    #[allow(unused_imports)]
    use crate::shadows::*;
    use crate::{far, with};
    use ::core::convert::{From as Convert, TryFrom as TryConvert};
    use ::core::marker::PhantomData as Marker;
    use ::core::{option::Option as Maybe, result::Result as Outcome};
    use alloc::{borrow::Cow, boxed::Box, collections::BTreeMap, string::String};
    use quarvel_derive::{Deserialize, Serialize};

    /// Derives both traits for items that arrive whole, with their own tokens.
    macro_rules! both {
        ($($item:item)*) => { $(#[derive(Serialize, Deserialize)] $item)* };
    }

    both! {
        pub struct Unit;
        pub struct Newtype(u8);
        pub struct EmptyTuple();
        pub struct EmptyNamed {}
        pub struct Tuple(u8, #[quarvel(with = "with")] u8, #[quarvel(default, skip_serializing_if = "with::never")] u8);
        pub struct NewtypeWith(#[quarvel(with = "with")] u8);
        pub struct SkippedTuple(#[quarvel(skip)] (), #[quarvel(skip)] ());
        pub struct SkippedNewtype(#[quarvel(skip)] ());
        pub struct SkippedNamed { #[quarvel(skip)] _a: u8 }

        #[quarvel(rename = "named", rename_all = "camelCase", expecting = "a {thing}")]
        pub struct Named {
            r#type: Maybe<Box<Self>>,
            #[quarvel(rename = "b", alias = "c", default)]
            renamed: u8,
            #[quarvel(default = "with::make", skip_serializing_if = "with::never", with = "with")]
            functions: u8,
            #[quarvel(with = "with")]
            required: u8,
            #[quarvel(skip, default = "with::make")]
            _skipped: u8,
        }

        #[derive(Default)]
        #[quarvel(default, deny_unknown_fields, tag = "type")]
        pub struct Tagged { a: u8, #[quarvel(skip)] b: u8 }
        #[quarvel(default = "with::make")]
        pub struct DefaultFunction(u8, u8);
        #[quarvel(default = "with::make")]
        pub struct DefaultUnused { #[quarvel(default)] a: u8 }

        #[quarvel(tag = "type")]
        pub struct Flat {
            a: u8,
            #[quarvel(flatten, skip_serializing_if = "with::never")]
            inner: Tagged,
            #[quarvel(flatten, with = "with")]
            custom: u8,
            #[quarvel(flatten)]
            rest: BTreeMap<String, u8>,
        }
        #[quarvel(deny_unknown_fields)]
        pub struct OnlyFlat { #[quarvel(flatten)] inner: Tagged }

        #[quarvel(transparent)]
        pub struct Transparent<T> { value: u8, marker: ::core::marker::PhantomData<T>, #[quarvel(skip)] _extra: u8 }
        #[quarvel(transparent)]
        pub struct TransparentWith(#[quarvel(with = "with")] u8);

        #[derive(Clone)]
        #[quarvel(from = "u8", into = "u8")]
        pub struct Converted;
        #[quarvel(try_from = "u8")]
        pub struct Checked;

        #[repr(C, packed)]
        pub struct Packed {
            a: u8,
            #[quarvel(serialize_with = "with::serialize", skip_serializing_if = "with::never")]
            b: u32,
        }
        #[repr(C, packed(2))]
        pub struct PackedTuple(u8, #[quarvel(with = "with")] u32);

        pub struct Borrowed<'a, 'b> {
            text: &'a str,
            bytes: Maybe<&'a [u8]>,
            #[quarvel(borrow)]
            cow: Cow<'b, str>,
            #[quarvel(borrow = "'b")]
            raw: Cow<'b, [u8]>,
        }
        pub struct Static { text: &'static str }
        pub struct Generic<'a, I: Iterator, T = u8, const N: usize = 2>
        where
            Self: Sized,
            T: 'a,
        {
            item: I::Item,
            #[quarvel(default)]
            value: T,
            #[quarvel(with = "with")]
            array: [T; N],
            marker: Marker<&'a I>,
        }
        #[quarvel(bound(serialize = "T: quarvel::Serialize", deserialize = "T: quarvel::Deserialize<'de>"))]
        pub struct Bounded<T>(T);
        #[quarvel(crate = "::quarvel")]
        pub struct OtherPath(u8);

        #[deprecated]
        pub struct Old { a: u8 }
        pub enum PartlyOld { #[deprecated] Old(u8), #[deprecated] Older { a: u8 }, New }

        pub enum Empty {}
        #[quarvel(tag = "t")]
        pub enum EmptyInternal {}
        #[quarvel(tag = "t", content = "c")]
        pub enum EmptyAdjacent {}
        #[quarvel(untagged)]
        pub enum EmptyUntagged {}
        pub enum AllSkipped { #[quarvel(skip)] A, #[quarvel(skip)] B(u8) }
        pub enum Open { A, #[quarvel(other)] Rest }
        #[quarvel(tag = "t", content = "c")]
        pub enum OnlyUnits { A, #[quarvel(other)] Rest }
        pub enum Mixed<T> { Tagged(T), #[quarvel(untagged)] Pair(T, T), #[quarvel(untagged)] Unit }

        #[quarvel(remote = "far::Unit")]
        struct UnitDef;
        #[quarvel(remote = "far::Tuple")]
        struct TupleDef(u8, u8);
        #[quarvel(remote = "far::Generic")]
        struct GenericDef<T> { value: T }
        #[repr(C, packed)]
        #[quarvel(remote = "far::Packed")]
        struct PackedDef { a: u8, b: u32 }
        #[quarvel(remote = "far::Choice")]
        enum ChoiceDef { Unit, Newtype(u8), Tuple(u8, u8), Named { a: u8 } }
        #[quarvel(remote = "far::Private")]
        struct PrivateDef { #[quarvel(getter = "far::Private::get")] value: u8 }
        #[non_exhaustive]
        #[quarvel(remote = "Self")]
        pub enum OwnRemote { A }
        pub struct Remotes(
            #[quarvel(with = "UnitDef")] far::Unit,
            #[quarvel(with = "TupleDef")] far::Tuple,
            #[quarvel(with = "GenericDef")] far::Generic<u8>,
            #[quarvel(with = "PackedDef")] far::Packed,
            #[quarvel(with = "ChoiceDef")] far::Choice,
            #[quarvel(with = "PrivateDef")] far::Private,
        );
    }

    impl Convert<u8> for Converted { fn from(_: u8) -> Self { Self } }
    impl Convert<Converted> for u8 { fn from(_: Converted) -> Self { 0 } }
    impl Convert<PrivateDef> for far::Private { fn from(def: PrivateDef) -> Self { Self(def.value) } }
    impl TryConvert<u8> for Checked {
        type Error = &'static str;
        fn try_from(_: u8) -> Outcome<Self, Self::Error> { todo!() }
    }

    /// Every kind of variant, under one representation.
    macro_rules! representation {
        ($name:ident ($($attribute:meta),*) $($more:tt)*) => {
            #[derive(Serialize, Deserialize)]
            #[quarvel($($attribute),*)]
            pub enum $name<'a, T> {
                Unit,
                Newtype(T),
                #[quarvel(borrow)]
                Borrowed(Cow<'a, str>),
                FieldWith(#[quarvel(with = "with")] T),
                FieldSkipped(#[quarvel(skip)] u8),
                EmptyNamed {},
                Named { a: T, #[quarvel(skip)] b: u8, #[quarvel(with = "with", skip_serializing_if = "with::never")] c: u8 },
                AllSkipped { #[quarvel(skip)] a: u8 },
                Flat { a: u8, #[quarvel(skip)] b: u8, #[quarvel(flatten)] rest: T },
                #[quarvel(serialize_with = "with::none", deserialize_with = "with::deserialize")]
                UnitWith,
                #[quarvel(with = "with")]
                NewtypeWith(T),
                #[quarvel(serialize_with = "with::two", deserialize_with = "with::deserialize")]
                NamedWith { a: u8, b: T },
                #[quarvel(skip)]
                Skipped { a: u8 },
                $($more)*
            }
        };
    }

    macro_rules! with_tuples {
        ($($head:tt)*) => {
            representation! { $($head)*
                EmptyTuple(),
                Tuple(T, #[quarvel(skip)] u8, #[quarvel(with = "with", skip_serializing_if = "with::never")] u8),
                #[quarvel(serialize_with = "with::two", deserialize_with = "with::deserialize")]
                TupleWith(u8, T),
            }
        };
    }

    with_tuples!(External());
    with_tuples!(Adjacent(tag = "t", content = "c"));
    with_tuples!(AdjacentStrict(tag = "t", content = "c", deny_unknown_fields));
    with_tuples!(Untagged(untagged));
    representation!(Internal(tag = "t") #[quarvel(untagged)] Last(u8));

    /// Keys that are known, or ignored.
    #[derive(Deserialize)]
    #[quarvel(field_identifier, rename_all = "lowercase")]
    pub enum Key { A, #[quarvel(other)] Rest }

    /// Keys that are known, or kept.
    #[derive(Deserialize)]
    #[quarvel(field_identifier)]
    pub enum KeptKey<'a> { A, Rest(&'a str) }

    /// Names of variants.
    #[derive(Deserialize)]
    #[quarvel(variant_identifier)]
    pub enum Tag { A, #[quarvel(alias = "b")] B }

    /// An item put together from every kind of fragment.
    macro_rules! from_fragments {
        ($vis:vis $name:ident, $field:ident, $life:lifetime, $bound:path, $ty:ty, $len:expr, $key:literal, $with:expr) => {
            #[derive(Serialize, Deserialize)]
            $vis struct $name<$life, T: $bound> {
                #[quarvel(rename = $key, with = $with)]
                $field: T,
                text: &$life $ty,
                array: [u8; $len * 2],
                unit: $crate::derived::Unit,
            }

            impl<T: $bound> $name<'_, T> {
                $vis fn array(&self) -> [u8; 4] { self.array }
            }
        };
    }

    from_fragments!(pub Fragments, value, 'a, ::core::fmt::Debug, str, 1 + 1, "key", "with");
}
