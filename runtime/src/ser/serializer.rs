use super::{
    Error, Serialize, SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant,
    SerializeTuple, SerializeTupleStruct, SerializeTupleVariant,
};

macro_rules! widen {
    ($($method:ident($narrow:ty)),* => $wide:ident) => {$(
        #[doc = concat!("By default calls [`Self::", stringify!($wide), "`].")]
        fn $method(self, value: $narrow) -> Result<Self::Ok, Self::Error> {
            self.$wide(value.into())
        }
    )*};
}

/// A data format's writer of one value.
///
/// Throughout, `name` is the name of the type, `index` the position of `variant` in its enum, and
/// `len` the exact number of elements, entries or fields that follow, skipped fields not counted.
pub trait Serializer: Sized {
    /// What writing a value yields.
    type Ok;
    /// Why a value could not be written.
    type Error: Error;
    /// An open sequence.
    type SerializeSeq: SerializeSeq<Ok = Self::Ok, Error = Self::Error>;
    /// An open tuple.
    type SerializeTuple: SerializeTuple<Ok = Self::Ok, Error = Self::Error>;
    /// An open tuple struct.
    type SerializeTupleStruct: SerializeTupleStruct<Ok = Self::Ok, Error = Self::Error>;
    /// An open tuple variant.
    type SerializeTupleVariant: SerializeTupleVariant<Ok = Self::Ok, Error = Self::Error>;
    /// An open map.
    type SerializeMap: SerializeMap<Ok = Self::Ok, Error = Self::Error>;
    /// An open struct.
    type SerializeStruct: SerializeStruct<Ok = Self::Ok, Error = Self::Error>;
    /// An open struct variant.
    type SerializeStructVariant: SerializeStructVariant<Ok = Self::Ok, Error = Self::Error>;

    /// Writes a boolean.
    fn serialize_bool(self, value: bool) -> Result<Self::Ok, Self::Error>;

    /// Writes a signed integer.
    fn serialize_i64(self, value: i64) -> Result<Self::Ok, Self::Error>;
    widen!(serialize_i8(i8), serialize_i16(i16), serialize_i32(i32) => serialize_i64);

    /// Writes an unsigned integer.
    fn serialize_u64(self, value: u64) -> Result<Self::Ok, Self::Error>;
    widen!(serialize_u8(u8), serialize_u16(u16), serialize_u32(u32) => serialize_u64);

    /// Writes a float.
    fn serialize_f64(self, value: f64) -> Result<Self::Ok, Self::Error>;
    widen!(serialize_f32(f32) => serialize_f64);

    /// Writes a character, by default as a string.
    fn serialize_char(self, value: char) -> Result<Self::Ok, Self::Error> {
        self.serialize_str(value.encode_utf8(&mut [0; 4]))
    }

    /// Writes a string.
    fn serialize_str(self, value: &str) -> Result<Self::Ok, Self::Error>;

    /// Writes a byte string.
    fn serialize_bytes(self, value: &[u8]) -> Result<Self::Ok, Self::Error>;

    /// Writes `None`.
    fn serialize_none(self) -> Result<Self::Ok, Self::Error>;

    /// Writes `Some(value)`.
    fn serialize_some<T: Serialize + ?Sized>(self, value: &T) -> Result<Self::Ok, Self::Error>;

    /// Writes `()`.
    fn serialize_unit(self) -> Result<Self::Ok, Self::Error>;

    /// Writes `struct Name;`, by default as `()`.
    fn serialize_unit_struct(self, _name: &'static str) -> Result<Self::Ok, Self::Error> {
        self.serialize_unit()
    }

    /// Writes `Name(value)`, by default as `value` alone.
    fn serialize_newtype_struct<T: Serialize + ?Sized>(
        self,
        _name: &'static str,
        value: &T,
    ) -> Result<Self::Ok, Self::Error> {
        value.serialize(self)
    }

    /// Writes `Name::Variant`.
    fn serialize_unit_variant(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
    ) -> Result<Self::Ok, Self::Error>;

    /// Writes `Name::Variant(value)`.
    fn serialize_newtype_variant<T: Serialize + ?Sized>(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<Self::Ok, Self::Error>;

    /// Opens a sequence, whose length its type does not fix.
    fn serialize_seq(self, len: Option<usize>) -> Result<Self::SerializeSeq, Self::Error>;

    /// Opens a tuple or an array.
    fn serialize_tuple(self, len: usize) -> Result<Self::SerializeTuple, Self::Error>;

    /// Opens `Name(..)`.
    fn serialize_tuple_struct(
        self,
        name: &'static str,
        len: usize,
    ) -> Result<Self::SerializeTupleStruct, Self::Error>;

    /// Opens `Name::Variant(..)`.
    fn serialize_tuple_variant(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Self::SerializeTupleVariant, Self::Error>;

    /// Opens a map.
    fn serialize_map(self, len: Option<usize>) -> Result<Self::SerializeMap, Self::Error>;

    /// Opens `Name { .. }`.
    fn serialize_struct(
        self,
        name: &'static str,
        len: usize,
    ) -> Result<Self::SerializeStruct, Self::Error>;

    /// Opens `Name::Variant { .. }`.
    fn serialize_struct_variant(
        self,
        name: &'static str,
        index: u32,
        variant: &'static str,
        len: usize,
    ) -> Result<Self::SerializeStructVariant, Self::Error>;
}
