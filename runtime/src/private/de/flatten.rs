//! Reads a flattened field from the entries that its struct did not recognize.

use std::marker::PhantomData;

use super::content::usage::{all_or_none, take_used};
use super::ContentDeserializer;
use crate::de::absence::Attempt;
use crate::de::content::{Content, Entry, Extent, Usage};
use crate::de::{Deserializer, Error, Expected, Visitor};

/// Takes the entries that the field uses, and leaves `None` in their place. An enum that buffers
/// them reads when this is gone, so it is the next flattened field that takes those.
pub struct FlatMapDeserializer<'a, 'de, E>(pub &'a mut [Option<Entry<'de>>], pub PhantomData<E>);

impl<'de, E: Error> FlatMapDeserializer<'_, 'de, E> {
    /// Offers the remaining entries, or those of them that have one of the `names`.
    fn offer<T>(
        self,
        names: Option<&[&str]>,
        read: impl FnOnce(Vec<Entry<'de>>) -> Result<T, E>,
    ) -> Result<T, E> {
        take_used(self.0);
        let is_offered = |(key, _): &&Entry| names.is_none_or(|names| key.is_one_of(names));
        let value = read(
            self.0
                .iter()
                .flatten()
                .filter(is_offered)
                .cloned()
                .collect(),
        )?;
        take_used(self.0);
        Ok(value)
    }

    fn refuse<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        let expected: &dyn Expected = &visitor;
        Err(E::custom(format_args!("cannot flatten {expected}")))
    }
}

fn reader<E>(entries: Vec<Entry>) -> ContentDeserializer<E> {
    ContentDeserializer::new(Content::Map(entries.into(), Extent::Part))
}

impl<'de, E: Error> Deserializer<'de> for FlatMapDeserializer<'_, 'de, E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        self.offer(None, |entries| reader(entries).deserialize_any(visitor))
    }

    route! {
        deserialize_bool, deserialize_i64, deserialize_u64, deserialize_f64, deserialize_str,
        deserialize_bytes, deserialize_seq, deserialize_identifier => refuse
    }

    fn deserialize_unit<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        self.offer(Some(&[]), |_| visitor.visit_unit())
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        self.offer(None, |entries| visit_option(&entries, visitor))
    }

    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _: &str,
        visitor: V,
    ) -> Result<V::Value, E> {
        let value = visitor.visit_newtype_struct(FlatMapDeserializer(self.0, self.1))?;
        take_used(self.0);
        Ok(value)
    }

    fn deserialize_struct<V: Visitor<'de>>(
        self,
        name: &'static str,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        self.offer(Some(fields), |entries| {
            reader(entries).deserialize_struct(name, fields, visitor)
        })
    }

    fn deserialize_enum<V: Visitor<'de>>(
        self,
        name: &'static str,
        variants: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, E> {
        self.offer(Some(variants), |entries| {
            if entries.is_empty() {
                return Err(E::missing_variant(name));
            }
            reader(entries).deserialize_enum(name, variants, visitor)
        })
    }
}

/// A failure is an absence if no entry had a part in it, or if it says that something is missing
/// and does not say so of the inside of an entry.
fn visit_option<'de, V: Visitor<'de>, E: Error>(
    entries: &[Entry<'de>],
    visitor: V,
) -> Result<V::Value, E> {
    let if_absent = visitor.value_if_absent();
    let attempt = || E::classify(VisitSome(entries, visitor));
    all_or_none(entries, Extent::Part, attempt).or_else(|failure| {
        let is_absent = match entries.iter().filter_map(|(_, value)| value.usage()).max() {
            None | Some(Usage::Unread) => true,
            Some(Usage::Returned | Usage::Used) => failure.is_absence,
            Some(Usage::Refused) => false,
        };
        if_absent.filter(|_| is_absent).ok_or(failure.error)
    })
}

struct VisitSome<'a, 'de, V>(&'a [Entry<'de>], V);

impl<'de, V: Visitor<'de>> Attempt for VisitSome<'_, 'de, V> {
    type Value = V::Value;

    // Slots of its own, so that nothing is taken until the option is known to be there.
    fn run<E: Error>(self) -> Result<V::Value, E> {
        let mut slots: Vec<_> = self.0.iter().cloned().map(Some).collect();
        self.1
            .visit_some(FlatMapDeserializer(&mut slots, PhantomData))
    }
}
