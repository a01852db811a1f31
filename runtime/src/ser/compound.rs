//! Values that are written piece by piece.

use super::{Error, Serialize};

/// An open value of any shape. Implementing this one trait implements [`SerializeSeq`],
/// [`SerializeMap`], [`SerializeStruct`] and their kin, for a format that treats them much alike.
///
/// [`compound_types!`](crate::compound_types) names such a type in a serializer.
pub trait Compound: Sized {
    /// What closing the value yields.
    type Ok;
    /// Why a piece could not be written.
    type Error: Error;

    /// Writes a key of a map.
    fn key<T: Serialize + ?Sized>(&mut self, key: &T) -> Result<(), Self::Error>;

    /// Writes an element, or the value that belongs to the last key.
    fn value<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<(), Self::Error>;

    /// Writes a named field, by default as an entry of a map.
    fn field<T: Serialize + ?Sized>(
        &mut self,
        name: &'static str,
        value: &T,
    ) -> Result<(), Self::Error> {
        self.key(name)?;
        self.value(value)
    }

    /// Notes that a named field is left out.
    fn skip(&mut self, _name: &'static str) -> Result<(), Self::Error> {
        Ok(())
    }

    /// Closes the value.
    fn close(self) -> Result<Self::Ok, Self::Error>;
}

/// Inside an `impl Serializer`, makes one [`Compound`] type serve for every shape.
#[macro_export]
macro_rules! compound_types {
    ($compound:ty) => {
        type SerializeSeq = $compound;
        type SerializeTuple = $compound;
        type SerializeTupleStruct = $compound;
        type SerializeTupleVariant = $compound;
        type SerializeMap = $compound;
        type SerializeStruct = $compound;
        type SerializeStructVariant = $compound;
    };
}

/// Declares the trait of one shape, and implements it for every [`Compound`].
macro_rules! shape {
    ($name:ident, $what:literal, { $($declared:tt)* }, { $($forwarded:tt)* }) => {
        #[doc = concat!("An open ", $what, ".")]
        pub trait $name {
            /// The serializer's `Ok`.
            type Ok;
            /// The serializer's `Error`.
            type Error: Error;

            $($declared)*

            #[doc = concat!("Closes the ", $what, ".")]
            fn end(self) -> Result<Self::Ok, Self::Error>;
        }

        impl<C: Compound> $name for C {
            type Ok = C::Ok;
            type Error = C::Error;

            $($forwarded)*

            fn end(self) -> Result<C::Ok, C::Error> {
                self.close()
            }
        }
    };
}

macro_rules! positional_shape {
    ($name:ident, $what:literal, $write:ident) => {
        shape!(
            $name,
            $what,
            {
                /// Writes the next element.
                fn $write<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<(), Self::Error>;
            },
            {
                fn $write<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<(), C::Error> {
                    self.value(value)
                }
            }
        );
    };
}

macro_rules! named_shape {
    ($name:ident, $what:literal) => {
        shape!(
            $name,
            $what,
            {
                /// Writes the next field.
                fn serialize_field<T: Serialize + ?Sized>(
                    &mut self,
                    name: &'static str,
                    value: &T,
                ) -> Result<(), Self::Error>;

                /// Notes that a field is left out.
                fn skip_field(&mut self, _name: &'static str) -> Result<(), Self::Error> {
                    Ok(())
                }
            },
            {
                fn serialize_field<T>(
                    &mut self,
                    name: &'static str,
                    value: &T,
                ) -> Result<(), C::Error>
                where
                    T: Serialize + ?Sized,
                {
                    self.field(name, value)
                }

                fn skip_field(&mut self, name: &'static str) -> Result<(), C::Error> {
                    self.skip(name)
                }
            }
        );
    };
}

positional_shape!(SerializeSeq, "sequence", serialize_element);
positional_shape!(SerializeTuple, "tuple", serialize_element);
positional_shape!(SerializeTupleStruct, "tuple struct", serialize_field);
positional_shape!(SerializeTupleVariant, "tuple variant", serialize_field);
named_shape!(SerializeStruct, "struct");
named_shape!(SerializeStructVariant, "struct variant");

shape! {
    SerializeMap, "map", {
        /// Writes the next key. Its value must follow.
        fn serialize_key<T: Serialize + ?Sized>(&mut self, key: &T) -> Result<(), Self::Error>;

        /// Writes the value that belongs to the last key.
        fn serialize_value<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<(), Self::Error>;

        /// Writes a key and its value.
        fn serialize_entry<K, V>(&mut self, key: &K, value: &V) -> Result<(), Self::Error>
        where
            K: Serialize + ?Sized,
            V: Serialize + ?Sized,
        {
            self.serialize_key(key)?;
            self.serialize_value(value)
        }
    }, {
        fn serialize_key<T: Serialize + ?Sized>(&mut self, key: &T) -> Result<(), C::Error> {
            self.key(key)
        }

        fn serialize_value<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<(), C::Error> {
            self.value(value)
        }
    }
}
