//! Turns input into [`Content`].

use std::rc::Rc;

use crate::de::content::{Content, Extent};
use crate::de::{
    read_elements, Deserialize, DeserializeSeed, Deserializer, EnumAccess, MapAccess, SeqAccess,
    VariantAccess, Visitor,
};

/// The seed and visitor that buffer any value.
#[derive(Default)]
pub struct ContentVisitor;

impl ContentVisitor {
    pub fn new() -> Self {
        Self
    }
}

impl<'de> Deserialize<'de> for Content<'de> {
    fn deserialize<D: Deserializer<'de>>(input: D) -> Result<Self, D::Error> {
        match input.buffered() {
            // `visit_map` puts the entries of a part on trial, and shares their values.
            None | Some(Content::Map(_, Extent::Part)) => input.deserialize_any(ContentVisitor),
            Some(content) => Ok(content.clone()),
        }
    }
}

impl<'de> DeserializeSeed<'de> for ContentVisitor {
    type Value = Content<'de>;

    fn deserialize<D: Deserializer<'de>>(self, input: D) -> Result<Content<'de>, D::Error> {
        Content::deserialize(input)
    }
}

impl<'de> Visitor<'de> for ContentVisitor {
    type Value = Content<'de>;
    expecting!("any value");

    accept! {
        visit_bool(value: bool) => Content::Bool(value);
        visit_i8(value: i8) => Content::I8(value);
        visit_i16(value: i16) => Content::I16(value);
        visit_i32(value: i32) => Content::I32(value);
        visit_i64(value: i64) => Content::I64(value);
        visit_u8(value: u8) => Content::U8(value);
        visit_u16(value: u16) => Content::U16(value);
        visit_u32(value: u32) => Content::U32(value);
        visit_u64(value: u64) => Content::U64(value);
        visit_f32(value: f32) => Content::F32(value);
        visit_f64(value: f64) => Content::F64(value);
        visit_char(value: char) => Content::Char(value);
        visit_str(text: &str) => Content::String(text.to_owned());
        visit_string(text: String) => Content::String(text);
        visit_borrowed_str(text: &'de str) => Content::Str(text);
        visit_bytes(bytes: &[u8]) => Content::ByteBuf(bytes.to_vec());
        visit_byte_buf(bytes: Vec<u8>) => Content::ByteBuf(bytes);
        visit_borrowed_bytes(bytes: &'de [u8]) => Content::Bytes(bytes);
        visit_unit() => Content::Unit;
        visit_none() => Content::None;
    }

    fn visit_some<D: Deserializer<'de>>(self, inner: D) -> Result<Self::Value, D::Error> {
        Content::deserialize(inner).map(Rc::new).map(Content::Some)
    }

    fn visit_newtype_struct<D: Deserializer<'de>>(self, inner: D) -> Result<Self::Value, D::Error> {
        Content::deserialize(inner)
            .map(Rc::new)
            .map(Content::Newtype)
    }

    fn visit_seq<A: SeqAccess<'de>>(self, seq: A) -> Result<Self::Value, A::Error> {
        read_elements(seq).map(Rc::new).map(Content::Seq)
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Self::Value, A::Error> {
        let mut entries = Vec::new();
        while let Some(key) = map.next_key()? {
            entries.push((key, map.next_value()?));
        }
        if map.is_inlined() {
            Ok(Content::Map(entries.into(), Extent::OnTrial))
        } else {
            Ok(Content::Map(entries.into(), Extent::Whole))
        }
    }

    fn visit_enum<A: EnumAccess<'de>>(self, data: A) -> Result<Self::Value, A::Error> {
        let (name, payload) = data.variant()?;
        let entry = (name, payload.newtype_variant()?);
        Ok(Content::Map(vec![entry].into(), Extent::Whole))
    }
}
