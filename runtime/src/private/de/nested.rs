//! Finds out which entries a flattened struct uses when it has flattened fields of its own.
//!
//! Such a struct asks for a map and lists no fields. It differs from a map in that it reads its
//! keys as identifiers. A value that it reads is one of its own fields. A value that it buffers is
//! for its flattened fields, and goes there with a [`Receipt`] that they sign if they take it.

use std::cell::Cell;
use std::iter::{repeat_with, Zip};
use std::marker::PhantomData;
use std::rc::Rc;
use std::slice::Iter;

use super::content::{read_key, value_before_key, Content, ContentRefDeserializer, Entry};
use crate::de::{DeserializeSeed, Deserializer, Error, MapAccess, Visitor};

/// Tells the owner of an entry that a copy of it was used.
#[derive(Clone, Debug, Default)]
pub struct Receipt(Rc<Cell<bool>>);

/// Empties a slot, and tells the struct that passed its entry on, if one did.
pub fn take(slot: &mut Option<Entry>) {
    if let Some((_, Content::PassedOn(_, receipt))) = slot.take() {
        receipt.0.set(true);
    }
}

/// Shows the visitor all entries. If it succeeds, takes those that it used as fields.
pub fn offer_entries<'de, V: Visitor<'de>, E: Error>(
    slots: &mut [Option<Entry<'de>>],
    visitor: V,
) -> Result<V::Value, E> {
    let receipts: Vec<_> = repeat_with(Receipt::default).take(slots.len()).collect();
    let value = visitor.visit_map(Offer {
        unread: slots.iter().zip(&receipts),
        pending: None,
        key_was_identifier: false,
        error: PhantomData,
    })?;
    for (slot, receipt) in slots.iter_mut().zip(receipts) {
        if receipt.0.get() {
            take(slot);
        }
    }
    Ok(value)
}

struct Offer<'a, 'de, E> {
    unread: Zip<Iter<'a, Option<Entry<'de>>>, Iter<'a, Receipt>>,
    pending: Option<(&'a Content<'de>, &'a Receipt)>,
    key_was_identifier: bool,
    error: PhantomData<E>,
}

impl<'de, E: Error> MapAccess<'de> for Offer<'_, 'de, E> {
    type Error = E;

    fn next_key_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<Option<S::Value>, E> {
        let Some((Some((key, value)), receipt)) = self.unread.find(|(slot, _)| slot.is_some())
        else {
            return Ok(None);
        };
        self.pending = Some((value, receipt));
        self.key_was_identifier = false;
        read_key(key, Watched(seed, &mut self.key_was_identifier)).map(Some)
    }

    fn next_value_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<S::Value, E> {
        let (value, receipt) = self.pending.take().ok_or_else(value_before_key)?;
        let pass_on = || Content::PassedOn(Box::new(value.clone()), receipt.clone());
        seed.adopt(pass_on).or_else(|seed| {
            receipt.0.set(self.key_was_identifier);
            seed.deserialize(ContentRefDeserializer::new(value))
        })
    }

    fn is_inlined(&self) -> bool {
        true
    }
}

/// The seed of a key, and then its deserializer. Sets the flag if an identifier is asked for.
struct Watched<'a, T>(T, &'a mut bool);

impl<'de, S: DeserializeSeed<'de>> DeserializeSeed<'de> for Watched<'_, S> {
    type Value = S::Value;

    fn deserialize<D: Deserializer<'de>>(self, key: D) -> Result<S::Value, D::Error> {
        self.0.deserialize(Watched(key, self.1))
    }
}

impl<'de, D: Deserializer<'de>> Deserializer<'de> for Watched<'_, D> {
    type Error = D::Error;

    delegate!(|watched| watched.0);

    fn deserialize_identifier<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, D::Error> {
        *self.1 = true;
        self.0.deserialize_identifier(visitor)
    }
}
