//! Fields that the input lacks.

use std::marker::PhantomData;

use crate::de::{Deserialize, Deserializer, Error, Visitor};

/// `None` if the field is an option, and otherwise the missing-field error.
pub fn missing_field<'de, T: Deserialize<'de>, E: Error>(name: &'static str) -> Result<T, E> {
    T::deserialize(Absent(name, PhantomData))
}

struct Absent<E>(&'static str, PhantomData<E>);

impl<'de, E: Error> Deserializer<'de> for Absent<E> {
    type Error = E;

    fn deserialize_any<V: Visitor<'de>>(self, _: V) -> Result<V::Value, E> {
        Err(E::missing_field(self.0))
    }

    fn deserialize_option<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, E> {
        visitor.visit_none()
    }

    // A newtype around an option is no option.
    route!(deserialize_newtype_struct(&str) => deserialize_any);
}
