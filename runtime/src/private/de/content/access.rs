//! Shows visitors the inside of buffered sequences, maps and enum values.

use std::marker::PhantomData;
use std::slice;

use super::{Content, ContentRefDeserializer, Entry};
use crate::de::{DeserializeSeed, Error, MapAccess, SeqAccess, TextKey, Variant, Visitor};

pub fn visit_variant_entry<'de, V: Visitor<'de>, E: Error>(
    (name, payload): &Entry<'de>,
    visitor: V,
) -> Result<V::Value, E> {
    let read = ContentRefDeserializer::new;
    visitor.visit_enum(Variant::new(read(name), read(payload)))
}

/// Fails if the visitor leaves elements unread.
pub fn visit_elements<'de, V: Visitor<'de>, E: Error>(
    elements: &[Content<'de>],
    visitor: V,
) -> Result<V::Value, E> {
    let mut unread = elements.iter();
    let value = visitor.visit_seq(Elements(&mut unread, PhantomData))?;
    check_all_read(elements.len() - unread.len(), unread.len())?;
    Ok(value)
}

fn check_all_read<E: Error>(read: usize, unread: usize) -> Result<(), E> {
    if unread == 0 {
        return Ok(());
    }
    let expected = format!("length {read}");
    Err(E::invalid_length(read + unread, &expected.as_str()))
}

struct Elements<'r, 'a, 'de, E>(&'r mut slice::Iter<'a, Content<'de>>, PhantomData<E>);

impl<'de, E: Error> SeqAccess<'de> for Elements<'_, '_, 'de, E> {
    type Error = E;

    fn next_element_seed<S: DeserializeSeed<'de>>(
        &mut self,
        seed: S,
    ) -> Result<Option<S::Value>, E> {
        let element = self.0.next().map(ContentRefDeserializer::new);
        element.map(|element| seed.deserialize(element)).transpose()
    }

    fn size_hint(&self) -> Option<usize> {
        Some(self.0.len())
    }
}

/// The format buffered its keys without a hint, so text may stand for another type.
pub fn read_key<'de, S: DeserializeSeed<'de>, E: Error>(
    key: &Content<'de>,
    seed: S,
) -> Result<S::Value, E> {
    match key {
        Content::Str(text) => seed.deserialize(TextKey::borrowed(text)),
        Content::String(text) => seed.deserialize(TextKey::transient(text)),
        _ => seed.deserialize(ContentRefDeserializer::new(key)),
    }
}

pub fn value_before_key<E: Error>() -> E {
    E::custom("a map value was asked for before its key")
}

pub struct Entries<'a, 'de, I, E> {
    unread: I,
    values_read: usize,
    pending_value: Option<&'a Content<'de>>,
    is_inlined: bool,
    error: PhantomData<E>,
}

impl<'a, 'de, I: Iterator<Item = &'a Entry<'de>>, E: Error> Entries<'a, 'de, I, E> {
    /// The entries of a map of its own.
    pub fn whole(entries: I) -> Self {
        Self {
            unread: entries,
            values_read: 0,
            pending_value: None,
            is_inlined: false,
            error: PhantomData,
        }
    }

    /// Entries out of a larger map.
    pub fn inlined(entries: I) -> Self {
        Self {
            is_inlined: true,
            ..Self::whole(entries)
        }
    }

    /// Fails if the visitor leaves entries unread.
    pub fn visit_all<V: Visitor<'de>>(mut self, visitor: V) -> Result<V::Value, E> {
        let value = visitor.visit_map(&mut self)?;
        let unread = self.unread.count() + usize::from(self.pending_value.is_some());
        check_all_read(self.values_read, unread)?;
        Ok(value)
    }
}

impl<'a, 'de, I, E> MapAccess<'de> for &mut Entries<'a, 'de, I, E>
where
    I: Iterator<Item = &'a Entry<'de>>,
    E: Error,
{
    type Error = E;

    fn next_key_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<Option<S::Value>, E> {
        let Some((key, value)) = self.unread.next() else {
            return Ok(None);
        };
        self.pending_value = Some(value);
        read_key(key, seed).map(Some)
    }

    fn next_value_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<S::Value, E> {
        let value = self.pending_value.take().ok_or_else(value_before_key)?;
        self.values_read += 1;
        seed.deserialize(ContentRefDeserializer::new(value))
    }

    fn is_inlined(&self) -> bool {
        self.is_inlined
    }
}
