//! The tag of an internally tagged enum.

use std::fmt;
use std::marker::PhantomData;

use super::{Content, ContentVisitor};
use crate::de::content::Extent;
use crate::de::{Deserialize, Error, MapAccess, SeqAccess, Visitor};

/// Yields the tag, which may come last, and everything else buffered.
pub struct TaggedContentVisitor<T> {
    tag_key: &'static str,
    expecting: &'static str,
    tag: PhantomData<T>,
}

impl<T> TaggedContentVisitor<T> {
    pub fn new(tag_key: &'static str, expecting: &'static str) -> Self {
        Self {
            tag_key,
            expecting,
            tag: PhantomData,
        }
    }

    fn require<E: Error>(&self, tag: Option<T>) -> Result<T, E> {
        tag.ok_or_else(|| E::missing_field(self.tag_key))
    }
}

impl<'de, T: Deserialize<'de>> Visitor<'de> for TaggedContentVisitor<T> {
    type Value = (T, Content<'de>);

    fn expecting(&self, f: &mut fmt::Formatter) -> fmt::Result {
        f.write_str(self.expecting)
    }

    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Self::Value, A::Error> {
        let tag = self.require(seq.next_element()?)?;
        Ok((tag, ContentVisitor.visit_seq(seq)?))
    }

    fn visit_map<A: MapAccess<'de>>(self, mut map: A) -> Result<Self::Value, A::Error> {
        let mut tag = None;
        let mut rest = Vec::new();
        while let Some(key) = map.next_key::<Content>()? {
            if !key.is_one_of(&[self.tag_key]) {
                rest.push((key, map.next_value()?));
            } else if tag.is_none() {
                tag = Some(map.next_value()?);
            } else {
                return Err(Error::duplicate_field(self.tag_key));
            }
        }
        Ok((self.require(tag)?, Content::Map(rest.into(), Extent::Part)))
    }
}
