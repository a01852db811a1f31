//! Sequences, arrays, tuples and maps. They grow with what is really read, never by a size hint.

use std::collections::{BTreeMap, HashMap};
use std::fmt;
use std::hash::{BuildHasher, Hash};
use std::iter::from_fn;
use std::marker::PhantomData;

use crate::de::{Deserialize, Error, MapAccess, SeqAccess, Visitor};

deserialize! {
    [T: Deserialize<'de>] Vec<T> => |input| input.deserialize_seq(VecVisitor(PhantomData));
    [T: Deserialize<'de>, const N: usize] [T; N] => |input| {
        input.deserialize_tuple(N, ArrayVisitor(PhantomData))
    };
    [K: Deserialize<'de> + Ord, V: Deserialize<'de>] BTreeMap<K, V> => |input| {
        input.deserialize_map(MapVisitor(PhantomData))
    };
    [K: Deserialize<'de> + Eq + Hash, V: Deserialize<'de>, H: BuildHasher + Default]
    HashMap<K, V, H> => |input| input.deserialize_map(MapVisitor(PhantomData));
}

pub fn read_elements<'de, A, T>(mut seq: A) -> Result<Vec<T>, A::Error>
where
    A: SeqAccess<'de>,
    T: Deserialize<'de>,
{
    from_fn(|| seq.next_element().transpose()).collect()
}

struct VecVisitor<T>(PhantomData<T>);

impl<'de, T: Deserialize<'de>> Visitor<'de> for VecVisitor<T> {
    type Value = Vec<T>;
    expecting!("a sequence");

    fn visit_seq<A: SeqAccess<'de>>(self, seq: A) -> Result<Vec<T>, A::Error> {
        read_elements(seq)
    }
}

struct ArrayVisitor<T, const N: usize>(PhantomData<T>);

impl<'de, T: Deserialize<'de>, const N: usize> Visitor<'de> for ArrayVisitor<T, N> {
    type Value = [T; N];

    fn expecting(&self, f: &mut fmt::Formatter) -> fmt::Result {
        write!(f, "an array of length {N}")
    }

    fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<[T; N], A::Error> {
        let elements = from_fn(|| seq.next_element().transpose()).take(N);
        let items = elements.collect::<Result<Vec<T>, _>>()?;
        let len = items.len();
        let too_short = |_| Error::invalid_length(len, &self);
        items.try_into().map_err(too_short)
    }
}

struct MapVisitor<M, K, V>(PhantomData<(M, K, V)>);

impl<'de, M, K, V> Visitor<'de> for MapVisitor<M, K, V>
where
    M: Default + Extend<(K, V)> + IntoIterator<Item = (K, V)>,
    K: Deserialize<'de>,
    V: Deserialize<'de>,
{
    type Value = M;
    expecting!("a map");

    fn visit_map<A: MapAccess<'de>>(self, mut entries: A) -> Result<M, A::Error> {
        let mut map = M::default();
        while let Some(entry) = entries.next_entry()? {
            map.extend([entry]);
        }
        Ok(map)
    }
}

struct TupleVisitor<T>(PhantomData<T>);

macro_rules! deserialize_tuple {
    ($len:expr; $($item:ident $index:tt)*) => {
        deserialize! {
            [$($item: Deserialize<'de>),*] ($($item,)*) => |input| {
                input.deserialize_tuple($len, TupleVisitor::<Self>(PhantomData))
            };
        }

        impl<'de, $($item: Deserialize<'de>),*> Visitor<'de> for TupleVisitor<($($item,)*)> {
            type Value = ($($item,)*);

            fn expecting(&self, f: &mut fmt::Formatter) -> fmt::Result {
                write!(f, "a tuple of length {}", $len)
            }

            fn visit_seq<A: SeqAccess<'de>>(self, mut seq: A) -> Result<Self::Value, A::Error> {
                let too_short = |len| A::Error::invalid_length(len, &self);
                Ok(($(seq.next_element()?.ok_or_else(|| too_short($index))?,)*))
            }
        }
    };
}

for_each_tuple!(deserialize_tuple);
