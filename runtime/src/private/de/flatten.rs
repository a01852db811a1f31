//! Reads a flattened field from the entries that its struct did not recognize.

use std::marker::PhantomData;

use super::content::{visit_variant_entry, Entries, Entry};
use super::nested::{offer_entries, take};
use crate::de::{Deserializer, Error, Expected, Visitor};

/// A struct or an enum takes the entries that it names, and leaves `None` in their place. A map, or
/// an enum that buffers its input, sees all that remain and takes none.
///
/// Entries are taken only on success, so an option that turns out `None` loses nothing.
pub struct FlatMapDeserializer<'a, 'de, E>(pub &'a mut [Option<Entry<'de>>], pub PhantomData<E>);

impl<'de, E: Error> FlatMapDeserializer<'_, 'de, E> {
    fn refuse<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        let expected: &dyn Expected = &visitor;
        Err(E::custom(format_args!("cannot flatten {expected}")))
    }
}

impl<'de, E: Error> Deserializer<'de> for FlatMapDeserializer<'_, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_map(&mut Entries::inlined(self.0.iter().flatten()))
    }

    route! {
        deserialize_bool, deserialize_i64, deserialize_u64, deserialize_f64, deserialize_str,
        deserialize_bytes, deserialize_seq, deserialize_identifier => refuse
    }

    fn deserialize_map<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        offer_entries(self.0, visitor)
    }

    fn deserialize_unit<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_unit()
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_some_if_readable(self)
    }

    fn deserialize_struct<V>(self, _: &str, fields: &[&str], visitor: V) -> Result<V::Value, E>
    where
        V: Visitor<'de>,
    {
        let is_named = |(key, _): &Entry| key.is_one_of(fields);
        let named = self.0.iter().flatten().filter(|entry| is_named(entry));
        let value = Entries::inlined(named).visit_all(visitor)?;
        for slot in self.0 {
            if slot.as_ref().is_some_and(is_named) {
                take(slot);
            }
        }
        Ok(value)
    }

    fn deserialize_enum<V>(self, name: &str, variants: &[&str], visitor: V) -> Result<V::Value, E>
    where
        V: Visitor<'de>,
    {
        for slot in self.0 {
            if let Some(entry) = slot.as_ref().filter(|(key, _)| key.is_one_of(variants)) {
                let value = visit_variant_entry(entry, visitor)?;
                take(slot);
                return Ok(value);
            }
        }
        Err(E::custom(format_args!(
            "no key names a variant of flattened enum {name}"
        )))
    }
}
