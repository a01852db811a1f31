//! The tags of internally and adjacently tagged enums.

use super::inline::{FlatMapSerializer, Host};
use crate::ser::{Error, Serialize, SerializeMap, Serializer};

/// Writes an internally tagged newtype variant: a map of the tag and the entries of `value`.
pub fn serialize_tagged_newtype<S: Serializer, T: Serialize + ?Sized>(
    serializer: S,
    enum_ident: &'static str,
    variant_ident: &'static str,
    tag: &'static str,
    variant_name: &'static str,
    value: &T,
) -> Result<S::Ok, S::Error> {
    let mut host = TaggedMap {
        map: serializer.serialize_map(None)?,
        enum_ident,
        variant_ident,
    };
    host.map.serialize_entry(tag, variant_name)?;
    value.serialize(FlatMapSerializer(&mut host))?;
    host.map.end()
}

struct TaggedMap<M> {
    map: M,
    enum_ident: &'static str,
    variant_ident: &'static str,
}

impl<M: SerializeMap> Host for TaggedMap<M> {
    type Map = M;
    type Error = M::Error;

    // A lone tag could not tell `None` from `Some` of something empty.
    const TAKES_OPTIONS: bool = false;

    fn map(&mut self) -> &mut M {
        &mut self.map
    }

    fn refusal(&self, what: &str) -> M::Error {
        Error::custom(format_args!(
            "cannot serialize {}::{}: {what} cannot carry an internal tag",
            self.enum_ident, self.variant_ident
        ))
    }
}

/// The tag of an adjacently tagged variant. It is written as a unit variant, which leaves the
/// choice between name and index to the format.
pub struct AdjacentlyTaggedEnumVariant {
    pub enum_name: &'static str,
    pub variant_index: u32,
    pub variant_name: &'static str,
}

impl Serialize for AdjacentlyTaggedEnumVariant {
    fn serialize<S: Serializer>(&self, serializer: S) -> Result<S::Ok, S::Error> {
        serializer.serialize_unit_variant(self.enum_name, self.variant_index, self.variant_name)
    }
}
