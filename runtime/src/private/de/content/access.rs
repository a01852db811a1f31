//! Shows visitors the inside of buffered sequences, maps and enum values.

use std::marker::PhantomData;
use std::slice;

use super::usage::all_or_none;
use super::ContentRefDeserializer;
use crate::de::content::{Content, Entry, Extent, Usage};
use crate::de::{
    Deserialize, DeserializeSeed, Error, MapAccess, SeqAccess, TextKey, Variant, Visitor,
};

pub fn visit_variant_entry<'de, V: Visitor<'de>, E: Error>(
    (name, payload): &Entry<'de>,
    visitor: V,
) -> Result<V::Value, E> {
    let read = ContentRefDeserializer::new;
    let value = visitor.visit_enum(Variant::new(read(name), read(payload)))?;
    payload.mark(Usage::Used);
    Ok(value)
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
fn read_key<'de, S: DeserializeSeed<'de>, E: Error>(
    key: &Content<'de>,
    seed: S,
) -> Result<S::Value, E> {
    match key {
        Content::Str(text) => seed.deserialize(TextKey::borrowed(text)),
        Content::String(text) => seed.deserialize(TextKey::transient(text)),
        _ => seed.deserialize(ContentRefDeserializer::new(key)),
    }
}

/// Fails if the visitor leaves entries unread that no other field can have.
pub fn visit_entries<'de, V: Visitor<'de>, E: Error>(
    entries: &[Entry<'de>],
    extent: Extent,
    visitor: V,
) -> Result<V::Value, E> {
    let mut access = Entries {
        unread: entries.iter(),
        pending_value: None,
        extent,
        error: PhantomData,
    };
    let value = all_or_none(entries, extent, || visitor.visit_map(&mut access))?;
    let unread = access.unread.map(|(_, value)| value);
    let unread = unread.chain(access.pending_value);
    let lost = unread.filter(|value| value.usage().is_none()).count();
    check_all_read(entries.len() - lost, lost)?;
    Ok(value)
}

struct Entries<'a, 'de, E> {
    unread: slice::Iter<'a, Entry<'de>>,
    pending_value: Option<&'a Content<'de>>,
    extent: Extent,
    error: PhantomData<E>,
}

impl<'de, E: Error> MapAccess<'de> for &mut Entries<'_, 'de, E> {
    type Error = E;

    fn next_key_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<Option<S::Value>, E> {
        let Some((key, value)) = self.unread.next() else {
            return Ok(None);
        };
        // The key alone may be at fault, as a duplicate is.
        value.mark(Usage::Refused);
        self.pending_value = Some(value);
        read_key(key, seed).map(Some)
    }

    fn next_value_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<S::Value, E> {
        let Some(value) = self.pending_value.take() else {
            return Err(E::custom("a map value was asked for before its key"));
        };
        value.mark(Usage::Unread);
        let read = seed.deserialize(ContentRefDeserializer::new(value))?;
        if value.usage() == Some(Usage::Refused) {
            value.mark(Usage::Used);
        }
        Ok(read)
    }

    // Only a map reads both at once. It keeps the key, so it uses even a value that it skips.
    fn next_entry<K: Deserialize<'de>, V: Deserialize<'de>>(
        &mut self,
    ) -> Result<Option<(K, V)>, E> {
        let (Some(key), Some(value)) = (self.next_key()?, self.pending_value) else {
            return Ok(None);
        };
        let entry = (key, self.next_value()?);
        value.mark(Usage::Used);
        Ok(Some(entry))
    }

    fn is_inlined(&self) -> bool {
        self.extent != Extent::Whole
    }
}
