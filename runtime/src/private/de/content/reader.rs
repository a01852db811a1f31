//! The deserializers over [`Content`].

use std::marker::PhantomData;

use super::access::{visit_elements, visit_entries, visit_variant_entry};
use super::usage::all_or_none;
use crate::de::content::{Content, Entry, Extent, Usage};
use crate::de::{Deserializer, Error, Variant, Visitor};

/// Reads content without using it up, so that an untagged enum can try one variant after another.
pub struct ContentRefDeserializer<'a, 'de, E>(&'a Content<'de>, PhantomData<E>);

impl<'a, 'de, E> ContentRefDeserializer<'a, 'de, E> {
    pub fn new(content: &'a Content<'de>) -> Self {
        Self(content, PhantomData)
    }

    /// Begins to read the content, which is more than to skip or buffer it.
    fn open(self) -> &'a Content<'de> {
        self.0.mark(Usage::Refused);
        match self.0 {
            Content::Tracked(tracked) => &tracked.0,
            content => content,
        }
    }
}

/// The entry that holds an enum value.
fn variant_entry<'a, 'de>(
    entries: &'a [Entry<'de>],
    extent: Extent,
    variants: &[&str],
) -> Option<&'a Entry<'de>> {
    match (entries, extent) {
        ([only], _) => Some(only),
        (_, Extent::Whole) => None,
        _ => entries.iter().find(|(key, _)| key.is_one_of(variants)),
    }
}

// Not derived, which would demand `E: Copy`.
impl<E> Copy for ContentRefDeserializer<'_, '_, E> {}

impl<E> Clone for ContentRefDeserializer<'_, '_, E> {
    fn clone(&self) -> Self {
        *self
    }
}

impl<'de, E: Error> Deserializer<'de> for ContentRefDeserializer<'_, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.open() {
            Content::Bool(value) => visitor.visit_bool(*value),
            Content::I8(value) => visitor.visit_i8(*value),
            Content::I16(value) => visitor.visit_i16(*value),
            Content::I32(value) => visitor.visit_i32(*value),
            Content::I64(value) => visitor.visit_i64(*value),
            Content::U8(value) => visitor.visit_u8(*value),
            Content::U16(value) => visitor.visit_u16(*value),
            Content::U32(value) => visitor.visit_u32(*value),
            Content::U64(value) => visitor.visit_u64(*value),
            Content::F32(value) => visitor.visit_f32(*value),
            Content::F64(value) => visitor.visit_f64(*value),
            Content::Char(value) => visitor.visit_char(*value),
            Content::String(text) => visitor.visit_str(text),
            Content::Str(text) => visitor.visit_borrowed_str(text),
            Content::ByteBuf(bytes) => visitor.visit_bytes(bytes),
            Content::Bytes(bytes) => visitor.visit_borrowed_bytes(bytes),
            Content::Unit => visitor.visit_unit(),
            Content::None => visitor.visit_none(),
            Content::Some(inner) => visitor.visit_some(Self::new(inner)),
            Content::Newtype(inner) => visitor.visit_newtype_struct(Self::new(inner)),
            Content::Seq(elements) => visit_elements(elements, visitor),
            Content::Map(entries, extent) => visit_entries(entries, *extent, visitor),
            Content::Tracked(_) => unreachable!("a value is tracked only once"),
        }
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.open() {
            Content::None | Content::Unit => visitor.visit_none(),
            Content::Some(inner) => visitor.visit_some(Self::new(inner)),
            _ => visitor.visit_some(self),
        }
    }

    fn deserialize_unit<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.open() {
            Content::Map(_, Extent::Part) => visitor.visit_unit(),
            Content::Map(entries, Extent::OnTrial) if entries.is_empty() => visitor.visit_unit(),
            _ => self.deserialize_any(visitor),
        }
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _: &str,
        visitor: V,
    ) -> Result<V::Value, E> {
        match self.open() {
            Content::Newtype(_) => self.deserialize_any(visitor),
            _ => visitor.visit_newtype_struct(self),
        }
    }

    // A struct uses all that it names, also what it buffers and reads later.
    fn deserialize_struct<V>(self, _: &str, fields: &[&str], visitor: V) -> Result<V::Value, E>
    where
        V: Visitor<'de>,
    {
        let value = self.deserialize_any(visitor)?;
        if let Content::Map(entries, Extent::Part | Extent::OnTrial) = self.0 {
            let named = entries.iter().filter(|(key, _)| key.is_one_of(fields));
            named.for_each(|(_, value)| value.mark(Usage::Used));
        }
        Ok(value)
    }

    // A bare integer is no variant index here, or an untagged enum would take numbers for variants.
    fn deserialize_enum<V>(self, _: &str, variants: &[&str], visitor: V) -> Result<V::Value, E>
    where
        V: Visitor<'de>,
    {
        match self.open() {
            Content::Map(entries, extent) => match variant_entry(entries, *extent, variants) {
                Some(entry) => {
                    all_or_none(entries, *extent, || visit_variant_entry(entry, visitor))
                }
                None => self.deserialize_any(visitor),
            },
            name if name.as_name().is_some() => visitor.visit_enum(Variant::unit(self)),
            _ => self.deserialize_any(visitor),
        }
    }

    fn deserialize_ignored_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        match self.0 {
            Content::Tracked(_) => visitor.visit_unit(),
            _ => self.deserialize_any(visitor),
        }
    }

    fn buffered(&self) -> Option<&Content<'de>> {
        Some(self.0)
    }
}

/// Owns the content that it reads.
pub struct ContentDeserializer<'de, E>(Content<'de>, PhantomData<E>);

impl<'de, E> ContentDeserializer<'de, E> {
    pub fn new(content: Content<'de>) -> Self {
        Self(content, PhantomData)
    }
}

impl<'de, E: Error> Deserializer<'de> for ContentDeserializer<'de, E> {
    type Error = E;

    // All other hints fall back on these.
    delegate! {
        |owner| ContentRefDeserializer::new(&owner.0);
        deserialize_any() deserialize_option() deserialize_unit() deserialize_ignored_any()
        deserialize_newtype_struct(name: &'static str)
        deserialize_struct(name: &'static str, fields: &'static [&'static str])
        deserialize_enum(name: &'static str, variants: &'static [&'static str])
    }

    fn buffered(&self) -> Option<&Content<'de>> {
        Some(&self.0)
    }
}
