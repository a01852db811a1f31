//! `Serialize` for standard types.

use std::borrow::Cow;
use std::collections::{BTreeMap, HashMap};
use std::marker::PhantomData;

use super::{Serialize, SerializeMap, SerializeSeq, SerializeTuple, Serializer};

/// Each row is `[generics] Type => |value, serializer| body;`.
macro_rules! serialize {
    ($([$($generics:tt)*] $type:ty => |$value:pat_param, $out:ident| $body:expr;)*) => {$(
        impl<$($generics)*> Serialize for $type {
            fn serialize<S: Serializer>(&self, $out: S) -> Result<S::Ok, S::Error> {
                let $value = self;
                $body
            }
        }
    )*};
}

serialize! {
    [] bool => |value, out| out.serialize_bool(*value);
    [] i8 => |value, out| out.serialize_i8(*value);
    [] i16 => |value, out| out.serialize_i16(*value);
    [] i32 => |value, out| out.serialize_i32(*value);
    [] i64 => |value, out| out.serialize_i64(*value);
    [] isize => |value, out| out.serialize_i64(*value as i64);
    [] u8 => |value, out| out.serialize_u8(*value);
    [] u16 => |value, out| out.serialize_u16(*value);
    [] u32 => |value, out| out.serialize_u32(*value);
    [] u64 => |value, out| out.serialize_u64(*value);
    [] usize => |value, out| out.serialize_u64(*value as u64);
    [] f32 => |value, out| out.serialize_f32(*value);
    [] f64 => |value, out| out.serialize_f64(*value);
    [] char => |value, out| out.serialize_char(*value);
    [] str => |text, out| out.serialize_str(text);
    [] String => |text, out| out.serialize_str(text);
    [] () => |_, out| out.serialize_unit();
    [T: ?Sized] PhantomData<T> => |_, out| out.serialize_unit_struct("PhantomData");

    [T: Serialize + ?Sized] &T => |pointer, out| T::serialize(pointer, out);
    [T: Serialize + ?Sized] &mut T => |pointer, out| T::serialize(pointer, out);
    [T: Serialize + ?Sized] Box<T> => |pointer, out| T::serialize(pointer, out);
    [T: Serialize + ToOwned + ?Sized] Cow<'_, T> => |pointer, out| T::serialize(pointer, out);

    [T: Serialize] Option<T> => |option, out| match option {
        Some(value) => out.serialize_some(value),
        None => out.serialize_none(),
    };

    [T: Serialize] [T] => |items, out| write_seq(items, out);
    [T: Serialize] Vec<T> => |items, out| write_seq(items, out);
    [T: Serialize, const N: usize] [T; N] => |items, out| write_array(items, out);
    [K: Serialize, V: Serialize] BTreeMap<K, V> => |map, out| write_map(map.iter(), out);
    [K: Serialize, V: Serialize, H] HashMap<K, V, H> => |map, out| write_map(map.iter(), out);
}

fn write_seq<S: Serializer>(items: &[impl Serialize], out: S) -> Result<S::Ok, S::Error> {
    let mut seq = out.serialize_seq(Some(items.len()))?;
    items
        .iter()
        .try_for_each(|item| seq.serialize_element(item))?;
    seq.end()
}

fn write_array<S: Serializer>(items: &[impl Serialize], out: S) -> Result<S::Ok, S::Error> {
    let mut tuple = out.serialize_tuple(items.len())?;
    for item in items {
        tuple.serialize_element(item)?;
    }
    tuple.end()
}

fn write_map<S: Serializer>(
    entries: impl ExactSizeIterator<Item = (impl Serialize, impl Serialize)>,
    out: S,
) -> Result<S::Ok, S::Error> {
    let mut map = out.serialize_map(Some(entries.len()))?;
    for (key, value) in entries {
        map.serialize_entry(&key, &value)?;
    }
    map.end()
}

macro_rules! serialize_tuple {
    ($len:expr; $($item:ident $index:tt)*) => {
        serialize! {
            [$($item: Serialize),*] ($($item,)*) => |items, out| {
                let mut tuple = out.serialize_tuple($len)?;
                $(tuple.serialize_element(&items.$index)?;)*
                tuple.end()
            };
        }
    };
}

for_each_tuple!(serialize_tuple);
