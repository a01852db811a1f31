use super::{
    Deserialize, DeserializeSeed, Deserializer, EnumAccess, Error, Unexpected, VariantAccess,
    Visitor,
};

/// A ready-made [`EnumAccess`] over two deserializers: one for the variant's name or index, and
/// one for its payload.
///
/// The payload is read as a unit, as the one field, as a tuple, or as a struct with an empty name.
pub struct Variant<N, P> {
    name: N,
    payload: Option<P>,
}

impl<N, P> Variant<N, P> {
    /// A variant with a payload.
    pub fn new(name: N, payload: P) -> Self {
        let payload = Some(payload);
        Self { name, payload }
    }
}

impl<N> Variant<N, N> {
    /// A name that stands alone, which only a unit variant accepts.
    pub fn unit(name: N) -> Self {
        let payload = None;
        Self { name, payload }
    }
}

impl<'de, N, P> EnumAccess<'de> for Variant<N, P>
where
    N: Deserializer<'de>,
    P: Deserializer<'de, Error = N::Error>,
{
    type Error = N::Error;
    type Variant = Payload<P>;

    fn variant_seed<S>(self, seed: S) -> Result<(S::Value, Payload<P>), N::Error>
    where
        S: DeserializeSeed<'de>,
    {
        Ok((seed.deserialize(self.name)?, Payload(self.payload)))
    }
}

pub struct Payload<P>(Option<P>);

impl<'de, P: Deserializer<'de>> Payload<P> {
    fn require(self, expected: &str) -> Result<P, P::Error> {
        let found = Unexpected::Other("unit variant");
        self.0.ok_or_else(|| Error::invalid_type(found, &expected))
    }
}

impl<'de, P: Deserializer<'de>> VariantAccess<'de> for Payload<P> {
    type Error = P::Error;

    fn unit_variant(self) -> Result<(), P::Error> {
        self.0.map_or(Ok(()), <()>::deserialize)
    }

    fn newtype_variant_seed<S: DeserializeSeed<'de>>(self, seed: S) -> Result<S::Value, P::Error> {
        seed.deserialize(self.require("newtype variant")?)
    }

    fn tuple_variant<V: Visitor<'de>>(self, len: usize, visitor: V) -> Result<V::Value, P::Error> {
        let payload = self.require("tuple variant")?;
        payload.deserialize_tuple(len, visitor)
    }

    fn struct_variant<V: Visitor<'de>>(
        self,
        fields: &'static [&'static str],
        visitor: V,
    ) -> Result<V::Value, P::Error> {
        let payload = self.require("struct variant")?;
        payload.deserialize_struct("", fields, visitor)
    }
}
