//! Writes the entries of a value into a map that is already open.

use super::capture::OpenGroup;
use super::captured::Shape;
use crate::ser::{Compound, Error, Serialize, SerializeMap, Serializer};

/// The open map, and its rules for the values whose entries it takes in.
pub trait Host {
    type Map: SerializeMap<Error = Self::Error>;
    type Error: Error;

    const TAKES_OPTIONS: bool;

    fn map(&mut self) -> &mut Self::Map;

    /// The error for a value that has no entries, such as `"a string"`.
    fn refusal(&self, what: &str) -> Self::Error;
}

/// A bare map is that of a struct with flattened fields.
impl<M: SerializeMap> Host for M {
    type Map = M;
    type Error = M::Error;

    const TAKES_OPTIONS: bool = true;

    fn map(&mut self) -> &mut M {
        self
    }

    fn refusal(&self, what: &str) -> M::Error {
        Error::custom(format_args!("cannot flatten {what}"))
    }
}

/// Adds the entries of a map or struct to its host. A variant is one entry, and a unit none.
pub struct FlatMapSerializer<'a, H>(pub &'a mut H);

impl<'a, H: Host> FlatMapSerializer<'a, H> {
    fn admit_option(&self) -> Result<(), H::Error> {
        if H::TAKES_OPTIONS {
            Ok(())
        } else {
            Err(self.0.refusal("an option"))
        }
    }

    fn open_entries(self) -> Result<Inlining<'a, H::Map>, H::Error> {
        Ok(Inlining::Entries(self.0.map()))
    }

    fn open_variant(self, variant: &str, shape: Shape) -> Result<Inlining<'a, H::Map>, H::Error> {
        let map = self.0.map();
        map.serialize_key(variant)?;
        Ok(Inlining::Payload(map, OpenGroup::new(shape)))
    }
}

macro_rules! refuse {
    ($($method:ident($($argument:ty),*) -> $output:ident: $what:literal;)*) => {$(
        fn $method(self, $(_: $argument),*) -> Result<Self::$output, H::Error> {
            Err(self.0.refusal($what))
        }
    )*};
}

impl<'a, H: Host> Serializer for FlatMapSerializer<'a, H> {
    type Ok = ();
    type Error = H::Error;
    crate::compound_types!(Inlining<'a, H::Map>);

    refuse! {
        serialize_bool(bool) -> Ok: "a boolean";
        serialize_i64(i64) -> Ok: "an integer";
        serialize_u64(u64) -> Ok: "an integer";
        serialize_f64(f64) -> Ok: "a float";
        serialize_char(char) -> Ok: "a character";
        serialize_str(&str) -> Ok: "a string";
        serialize_bytes(&[u8]) -> Ok: "a byte string";
        serialize_seq(Option<usize>) -> SerializeSeq: "a sequence";
        serialize_tuple(usize) -> SerializeTuple: "a tuple";
        serialize_tuple_struct(&str, usize) -> SerializeTupleStruct: "a tuple struct";
    }

    fn serialize_none(self) -> Result<(), H::Error> {
        self.admit_option()
    }

    fn serialize_some<T: Serialize + ?Sized>(self, value: &T) -> Result<(), H::Error> {
        self.admit_option()?;
        value.serialize(self)
    }

    fn serialize_unit(self) -> Result<(), H::Error> {
        Ok(())
    }

    fn serialize_unit_variant(self, _: &str, _: u32, variant: &str) -> Result<(), H::Error> {
        self.0.map().serialize_entry(variant, &())
    }

    fn serialize_newtype_variant<T: Serialize + ?Sized>(
        self,
        _: &str,
        _: u32,
        variant: &str,
        value: &T,
    ) -> Result<(), H::Error> {
        self.0.map().serialize_entry(variant, value)
    }

    fn serialize_tuple_variant(
        self,
        _: &str,
        _: u32,
        variant: &str,
        len: usize,
    ) -> Result<Self::SerializeTupleVariant, H::Error> {
        self.open_variant(variant, Shape::Tuple(len))
    }

    fn serialize_map(self, _: Option<usize>) -> Result<Self::SerializeMap, H::Error> {
        self.open_entries()
    }

    fn serialize_struct(self, _: &str, _: usize) -> Result<Self::SerializeStruct, H::Error> {
        self.open_entries()
    }

    fn serialize_struct_variant(
        self,
        _: &str,
        _: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Self::SerializeStructVariant, H::Error> {
        self.open_variant(variant, Shape::Struct(variant, len))
    }
}

pub enum Inlining<'a, M: SerializeMap> {
    /// Pieces go straight into the map.
    Entries(&'a mut M),
    /// The fields of a variant are held back, since a map takes a value only as a whole.
    Payload(&'a mut M, OpenGroup<M::Error>),
}

impl<M: SerializeMap> Compound for Inlining<'_, M> {
    type Ok = ();
    type Error = M::Error;

    fn key<T: Serialize + ?Sized>(&mut self, key: &T) -> Result<(), M::Error> {
        match self {
            Self::Entries(map) => map.serialize_key(key),
            Self::Payload(_, group) => group.key(key),
        }
    }

    fn value<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<(), M::Error> {
        match self {
            Self::Entries(map) => map.serialize_value(value),
            Self::Payload(_, group) => group.value(value),
        }
    }

    fn field<T>(&mut self, name: &'static str, value: &T) -> Result<(), M::Error>
    where
        T: Serialize + ?Sized,
    {
        match self {
            Self::Entries(map) => map.serialize_entry(name, value),
            Self::Payload(_, group) => group.field(name, value),
        }
    }

    fn skip(&mut self, name: &'static str) -> Result<(), M::Error> {
        match self {
            Self::Entries(_) => Ok(()),
            Self::Payload(_, group) => group.skip(name),
        }
    }

    fn close(self) -> Result<(), M::Error> {
        match self {
            Self::Entries(_) => Ok(()),
            Self::Payload(map, group) => map.serialize_value(&group.close()?),
        }
    }
}
