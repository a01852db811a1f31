use quarvel::ser::{Compound, Serialize, Serializer};

use super::{Call, Name};
use crate::{Error, Result};

pub struct Recorder<'a>(pub &'a mut Vec<Call>);

impl Recorder<'_> {
    fn record(self, call: Call) -> Result<()> {
        self.0.push(call);
        Ok(())
    }

    fn record_around<T: Serialize + ?Sized>(self, call: Call, value: &T) -> Result<()> {
        self.0.push(call);
        value.serialize(self)
    }
}

macro_rules! scalars {
    ($($method:ident($type:ty) => $call:ident),* $(,)?) => {$(
        fn $method(self, value: $type) -> Result<()> {
            self.record(Call::$call(value))
        }
    )*};
}

/// The length is the last argument of every such method.
macro_rules! openers {
    ($($method:ident($($argument:ident: $type:ty),*; $len:ty) => $call:ident;)*) => {$(
        fn $method(self, $($argument: $type,)* len: $len) -> Result<Open<'a>> {
            let opener = Call::$call($($argument,)* len);
            self.0.push(opener);
            Ok(Open { calls: self.0, opener, announced: len.into(), written: 0 })
        }
    )*};
}

impl<'a> Serializer for Recorder<'a> {
    type Ok = ();
    type Error = Error;
    quarvel::compound_types!(Open<'a>);

    scalars! {
        serialize_i8(i8) => I8, serialize_i16(i16) => I16,
        serialize_i32(i32) => I32, serialize_i64(i64) => I64,
        serialize_u8(u8) => U8, serialize_u16(u16) => U16,
        serialize_u32(u32) => U32, serialize_u64(u64) => U64,
        serialize_f32(f32) => F32, serialize_f64(f64) => F64,
        serialize_bool(bool) => Bool, serialize_char(char) => Char,
        serialize_unit_struct(Name) => UnitStruct,
    }

    openers! {
        serialize_seq(; Option<usize>) => Seq;
        serialize_tuple(; usize) => Tuple;
        serialize_tuple_struct(name: Name; usize) => TupleStruct;
        serialize_tuple_variant(name: Name, index: u32, variant: Name; usize) => TupleVariant;
        serialize_map(; Option<usize>) => Map;
        serialize_struct(name: Name; usize) => Struct;
        serialize_struct_variant(name: Name, index: u32, variant: Name; usize) => StructVariant;
    }

    fn serialize_str(self, text: &str) -> Result<()> {
        self.record(Call::Str(text.to_owned().leak()))
    }

    fn serialize_bytes(self, bytes: &[u8]) -> Result<()> {
        self.record(Call::Bytes(bytes.to_vec().leak()))
    }

    fn serialize_none(self) -> Result<()> {
        self.record(Call::NoValue)
    }

    fn serialize_some<T: Serialize + ?Sized>(self, value: &T) -> Result<()> {
        self.record_around(Call::SomeValue, value)
    }

    fn serialize_unit(self) -> Result<()> {
        self.record(Call::Unit)
    }

    fn serialize_unit_variant(self, name: Name, index: u32, variant: Name) -> Result<()> {
        self.record(Call::UnitVariant(name, index, variant))
    }

    fn serialize_newtype_struct<T: Serialize + ?Sized>(self, name: Name, value: &T) -> Result<()> {
        self.record_around(Call::NewtypeStruct(name), value)
    }

    fn serialize_newtype_variant<T>(
        self,
        name: Name,
        index: u32,
        variant: Name,
        value: &T,
    ) -> Result<()>
    where
        T: Serialize + ?Sized,
    {
        self.record_around(Call::NewtypeVariant(name, index, variant), value)
    }
}

pub struct Open<'a> {
    calls: &'a mut Vec<Call>,
    opener: Call,
    announced: Option<usize>,
    written: usize,
}

impl Compound for Open<'_> {
    type Ok = ();
    type Error = Error;

    fn key<T: Serialize + ?Sized>(&mut self, key: &T) -> Result<()> {
        key.serialize(Recorder(self.calls))
    }

    fn value<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<()> {
        self.written += 1;
        value.serialize(Recorder(self.calls))
    }

    fn field<T: Serialize + ?Sized>(&mut self, name: Name, value: &T) -> Result<()> {
        self.calls.push(Call::Field(name));
        self.value(value)
    }

    fn skip(&mut self, name: Name) -> Result<()> {
        Recorder(self.calls).record(Call::Skip(name))
    }

    fn close(self) -> Result<()> {
        let Self {
            opener, written, ..
        } = self;
        if self.announced.is_some_and(|len| len != written) {
            return Err(Error::new(format_args!(
                "announced {opener:?}, but wrote {written}"
            )));
        }
        Recorder(self.calls).record(Call::End)
    }
}
