use std::fmt;

use super::{Deserializer, EnumAccess, Error, MapAccess, SeqAccess, Unexpected};

macro_rules! refuse {
    ($($method:ident($($value:ident: $type:ty)?) => $found:ident;)*) => {$(
        /// By default an invalid-type error.
        fn $method<E: Error>(self, $($value: $type)?) -> Result<Self::Value, E> {
            Err(E::invalid_type(Unexpected::$found $(($value))?, &self))
        }
    )*};
}

macro_rules! refuse_nested {
    ($($method:ident($access:ident) => $found:ident;)*) => {$(
        /// By default an invalid-type error.
        fn $method<A: $access<'de>>(self, _: A) -> Result<Self::Value, A::Error> {
            Err(Error::invalid_type(Unexpected::$found, &self))
        }
    )*};
}

macro_rules! forward {
    ($($method:ident($value:ident: $type:ty) => $target:ident($converted:expr);)*) => {$(
        #[doc = concat!("By default calls [`Self::", stringify!($target), "`].")]
        fn $method<E: Error>(self, $value: $type) -> Result<Self::Value, E> {
            self.$target($converted)
        }
    )*};
}

/// Builds a value from what a [`Deserializer`] finds.
///
/// Narrow numbers forward to the widest of their kind, and borrowed and owned strings to the
/// transient form. A visitor therefore implements the general method of each kind that it accepts,
/// and the special ones only where it gains by them.
pub trait Visitor<'de>: Sized {
    /// What is built.
    type Value;

    /// Completes the phrase "expected ..." of an error message.
    fn expecting(&self, formatter: &mut fmt::Formatter) -> fmt::Result;

    refuse! {
        visit_bool(value: bool) => Bool;
        visit_i64(value: i64) => Signed;
        visit_u64(value: u64) => Unsigned;
        visit_f64(value: f64) => Float;
        visit_str(value: &str) => Str;
        visit_bytes(value: &[u8]) => Bytes;
        visit_none() => Option;
        visit_unit() => Unit;
    }

    refuse_nested! {
        visit_some(Deserializer) => Option;
        visit_newtype_struct(Deserializer) => NewtypeStruct;
        visit_seq(SeqAccess) => Seq;
        visit_map(MapAccess) => Map;
        visit_enum(EnumAccess) => Enum;
    }

    forward! {
        visit_i8(value: i8) => visit_i64(value.into());
        visit_i16(value: i16) => visit_i64(value.into());
        visit_i32(value: i32) => visit_i64(value.into());
        visit_u8(value: u8) => visit_u64(value.into());
        visit_u16(value: u16) => visit_u64(value.into());
        visit_u32(value: u32) => visit_u64(value.into());
        visit_f32(value: f32) => visit_f64(value.into());
        visit_char(value: char) => visit_str(value.encode_utf8(&mut [0; 4]));
        visit_borrowed_str(value: &'de str) => visit_str(value);
        visit_string(value: String) => visit_str(&value);
        visit_borrowed_bytes(value: &'de [u8]) => visit_bytes(value);
        visit_byte_buf(value: Vec<u8>) => visit_bytes(&value);
    }

    /// What an absent flattened value reads as. Only the visitor of `Option` overrides this.
    #[doc(hidden)]
    fn value_if_absent(&self) -> Option<Self::Value> {
        None
    }
}
