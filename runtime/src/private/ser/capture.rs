//! The serializer that makes [`Captured`] values.

use std::marker::PhantomData;

use super::captured::{Captured, Group, Name, Shape};
use crate::ser::{Compound, Error, Serialize, Serializer};

fn capture<E: Error>(value: &(impl Serialize + ?Sized)) -> Result<Captured, E> {
    value.serialize(Capture(PhantomData))
}

struct Capture<E>(PhantomData<E>);

macro_rules! leaves {
    ($($method:ident($($argument:ident: $type:ty),*) => $leaf:ident;)*) => {$(
        fn $method(self, $($argument: $type),*) -> Result<Captured, E> {
            Ok(Captured::$leaf($($argument.into()),*))
        }
    )*};
}

macro_rules! groups {
    ($($method:ident($($argument:ident: $type:ty),*) => $shape:ident;)*) => {$(
        fn $method(self, $($argument: $type),*) -> Result<OpenGroup<E>, E> {
            Ok(OpenGroup::new(Shape::$shape($($argument),*)))
        }
    )*};
}

impl<E: Error> Serializer for Capture<E> {
    type Ok = Captured;
    type Error = E;
    crate::compound_types!(OpenGroup<E>);

    leaves! {
        serialize_bool(value: bool) => Bool;
        serialize_i8(value: i8) => I8;
        serialize_i16(value: i16) => I16;
        serialize_i32(value: i32) => I32;
        serialize_i64(value: i64) => I64;
        serialize_u8(value: u8) => U8;
        serialize_u16(value: u16) => U16;
        serialize_u32(value: u32) => U32;
        serialize_u64(value: u64) => U64;
        serialize_f32(value: f32) => F32;
        serialize_f64(value: f64) => F64;
        serialize_char(value: char) => Char;
        serialize_str(value: &str) => Str;
        serialize_bytes(value: &[u8]) => Bytes;
        serialize_unit_struct(name: Name) => UnitStruct;
        serialize_unit_variant(name: Name, index: u32, variant: Name) => UnitVariant;
    }

    groups! {
        serialize_seq(len: Option<usize>) => Seq;
        serialize_tuple(len: usize) => Tuple;
        serialize_tuple_struct(name: Name, len: usize) => TupleStruct;
        serialize_tuple_variant(name: Name, index: u32, variant: Name, len: usize) => TupleVariant;
        serialize_map(len: Option<usize>) => Map;
        serialize_struct(name: Name, len: usize) => Struct;
        serialize_struct_variant(name: Name, index: u32, variant: Name, len: usize)
            => StructVariant;
    }

    fn serialize_none(self) -> Result<Captured, E> {
        Ok(Captured::Option(None))
    }

    fn serialize_some<T: Serialize + ?Sized>(self, value: &T) -> Result<Captured, E> {
        Ok(Captured::Option(Some(Box::new(capture(value)?))))
    }

    fn serialize_unit(self) -> Result<Captured, E> {
        Ok(Captured::Unit)
    }

    fn serialize_newtype_struct<T>(self, name: Name, value: &T) -> Result<Captured, E>
    where
        T: Serialize + ?Sized,
    {
        Ok(Captured::NewtypeStruct(name, Box::new(capture(value)?)))
    }

    fn serialize_newtype_variant<T: Serialize + ?Sized>(
        self,
        name: Name,
        index: u32,
        variant: Name,
        value: &T,
    ) -> Result<Captured, E> {
        let value = Box::new(capture(value)?);
        Ok(Captured::NewtypeVariant(name, index, variant, value))
    }
}

pub struct OpenGroup<E>(Group, PhantomData<E>);

impl<E> OpenGroup<E> {
    pub fn new(shape: Shape) -> Self {
        let group = Group {
            shape,
            values: Vec::new(),
            fields: Vec::new(),
        };
        Self(group, PhantomData)
    }
}

impl<E: Error> Compound for OpenGroup<E> {
    type Ok = Captured;
    type Error = E;

    fn key<T: Serialize + ?Sized>(&mut self, key: &T) -> Result<(), E> {
        self.value(key)
    }

    fn value<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<(), E> {
        self.0.values.push(capture(value)?);
        Ok(())
    }

    fn field<T: Serialize + ?Sized>(&mut self, name: Name, value: &T) -> Result<(), E> {
        self.0.fields.push((name, Some(capture(value)?)));
        Ok(())
    }

    fn skip(&mut self, name: Name) -> Result<(), E> {
        self.0.fields.push((name, None));
        Ok(())
    }

    fn close(self) -> Result<Captured, E> {
        Ok(Captured::Group(self.0))
    }
}
