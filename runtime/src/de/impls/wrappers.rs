//! Options and owning pointers.

use std::borrow::Cow;
use std::marker::PhantomData;

use crate::de::{Deserialize, Deserializer, Visitor};

deserialize! {
    [T: Deserialize<'de>] Option<T> => |input| input.deserialize_option(OptionVisitor(PhantomData));
    [T: Deserialize<'de>] Box<T> => |input| T::deserialize(input).map(Box::new);
    [T: Deserialize<'de>] Box<[T]> => |input| Vec::deserialize(input).map(Vec::into_boxed_slice);
    [] Box<str> => |input| String::deserialize(input).map(String::into_boxed_str);
}

/// Always owned, so that the value may outlive the input. A derived field opts in with `borrow`.
impl<'de, T> Deserialize<'de> for Cow<'_, T>
where
    T: ToOwned + ?Sized,
    T::Owned: Deserialize<'de>,
{
    fn deserialize<D: Deserializer<'de>>(input: D) -> Result<Self, D::Error> {
        T::Owned::deserialize(input).map(Cow::Owned)
    }
}

struct OptionVisitor<T>(PhantomData<T>);

impl<'de, T: Deserialize<'de>> Visitor<'de> for OptionVisitor<T> {
    type Value = Option<T>;
    expecting!("an option");

    accept! {
        visit_none() => None;
        visit_unit() => None;
    }

    fn visit_some<D: Deserializer<'de>>(self, content: D) -> Result<Option<T>, D::Error> {
        T::deserialize(content).map(Some)
    }

    fn value_if_absent(&self) -> Option<Option<T>> {
        Some(None)
    }
}
