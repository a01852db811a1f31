//! A value held back for later, which then makes exactly the calls that the original made.

use crate::ser::{
    Serialize, SerializeMap, SerializeSeq, SerializeStruct, SerializeStructVariant, SerializeTuple,
    SerializeTupleStruct, SerializeTupleVariant, Serializer,
};

pub type Name = &'static str;

/// Each variant holds the arguments of the `Serializer` method of the same name.
pub enum Captured {
    Bool(bool),
    I8(i8),
    I16(i16),
    I32(i32),
    I64(i64),
    U8(u8),
    U16(u16),
    U32(u32),
    U64(u64),
    F32(f32),
    F64(f64),
    Char(char),
    Str(String),
    Bytes(Vec<u8>),
    Option(Option<Box<Captured>>),
    Unit,
    UnitStruct(Name),
    NewtypeStruct(Name, Box<Captured>),
    UnitVariant(Name, u32, Name),
    NewtypeVariant(Name, u32, Name, Box<Captured>),
    Group(Group),
}

/// The call that opened a [`Group`].
pub enum Shape {
    Seq(Option<usize>),
    Tuple(usize),
    TupleStruct(Name, usize),
    TupleVariant(Name, u32, Name, usize),
    Map(Option<usize>),
    Struct(Name, usize),
    StructVariant(Name, u32, Name, usize),
}

pub struct Group {
    pub shape: Shape,
    /// The elements, or a map's keys and values in turn.
    pub values: Vec<Captured>,
    /// The named fields; a skipped one has no value.
    pub fields: Vec<(Name, Option<Captured>)>,
}

impl Serialize for Captured {
    fn serialize<S: Serializer>(&self, out: S) -> Result<S::Ok, S::Error> {
        match self {
            Self::Bool(value) => value.serialize(out),
            Self::I8(value) => value.serialize(out),
            Self::I16(value) => value.serialize(out),
            Self::I32(value) => value.serialize(out),
            Self::I64(value) => value.serialize(out),
            Self::U8(value) => value.serialize(out),
            Self::U16(value) => value.serialize(out),
            Self::U32(value) => value.serialize(out),
            Self::U64(value) => value.serialize(out),
            Self::F32(value) => value.serialize(out),
            Self::F64(value) => value.serialize(out),
            Self::Char(value) => value.serialize(out),
            Self::Str(value) => value.serialize(out),
            Self::Bytes(bytes) => out.serialize_bytes(bytes),
            Self::Option(option) => option.serialize(out),
            Self::Unit => out.serialize_unit(),
            Self::UnitStruct(name) => out.serialize_unit_struct(name),
            Self::NewtypeStruct(name, value) => out.serialize_newtype_struct(name, value),
            Self::UnitVariant(name, index, variant) => {
                out.serialize_unit_variant(name, *index, variant)
            }
            Self::NewtypeVariant(name, index, variant, value) => {
                out.serialize_newtype_variant(name, *index, variant, value)
            }
            Self::Group(group) => group.serialize(out),
        }
    }
}

// Macros, because the traits of the shapes have no common supertrait.
macro_rules! write_values {
    ($group:ident, $opened:expr, $write:ident) => {{
        let mut open = $opened?;
        for value in &$group.values {
            open.$write(value)?;
        }
        open.end()
    }};
}

macro_rules! write_fields {
    ($group:ident, $opened:expr) => {{
        let mut open = $opened?;
        for (name, value) in &$group.fields {
            match value {
                Some(value) => open.serialize_field(name, value)?,
                None => open.skip_field(name)?,
            }
        }
        open.end()
    }};
}

impl Group {
    fn write_entries<M: SerializeMap>(&self, mut map: M) -> Result<M::Ok, M::Error> {
        for (position, piece) in self.values.iter().enumerate() {
            match position % 2 {
                0 => map.serialize_key(piece)?,
                _ => map.serialize_value(piece)?,
            }
        }
        map.end()
    }
}

impl Serialize for Group {
    fn serialize<S: Serializer>(&self, out: S) -> Result<S::Ok, S::Error> {
        match self.shape {
            Shape::Seq(len) => write_values!(self, out.serialize_seq(len), serialize_element),
            Shape::Tuple(len) => write_values!(self, out.serialize_tuple(len), serialize_element),
            Shape::TupleStruct(name, len) => {
                write_values!(self, out.serialize_tuple_struct(name, len), serialize_field)
            }
            Shape::TupleVariant(name, index, variant, len) => {
                let opened = out.serialize_tuple_variant(name, index, variant, len);
                write_values!(self, opened, serialize_field)
            }
            Shape::Map(len) => self.write_entries(out.serialize_map(len)?),
            Shape::Struct(name, len) => write_fields!(self, out.serialize_struct(name, len)),
            Shape::StructVariant(name, index, variant, len) => {
                let opened = out.serialize_struct_variant(name, index, variant, len);
                write_fields!(self, opened)
            }
        }
    }
}
