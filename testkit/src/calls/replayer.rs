use std::collections::VecDeque;

use quarvel::de::{DeserializeSeed, Deserializer, MapAccess, SeqAccess, Variant, Visitor};

use super::{Call, Name, Names, Request};
use crate::{Error, Result};

pub struct Replayer {
    unread: VecDeque<Call>,
    pub requests: Vec<Request>,
}

impl Replayer {
    pub fn new(calls: &[Call]) -> Self {
        let is_data = |call: &Call| !matches!(call, Call::Skip(_));
        Self {
            unread: calls.iter().copied().filter(is_data).collect(),
            requests: Vec::new(),
        }
    }

    pub fn finish(self) -> Result<()> {
        match self.unread.front() {
            Some(call) => Err(Error::new(format_args!("trailing call {call:?}"))),
            None => Ok(()),
        }
    }

    fn next(&mut self) -> Result<Call> {
        let call = self.unread.pop_front();
        call.ok_or_else(|| Error::new("the calls end too early"))
    }

    /// Runs `read`, which must leave nothing before the `End`.
    fn until_end<T>(&mut self, read: impl FnOnce(&mut Self) -> Result<T>) -> Result<T> {
        let value = read(self)?;
        match self.next()? {
            Call::End => Ok(value),
            call => Err(Error::new(format_args!("expected End, found {call:?}"))),
        }
    }

    /// Shows the variant that `identifier` names, whose payload comes next.
    fn variant<'de, V: Visitor<'de>>(&mut self, identifier: Call, visitor: V) -> Result<V::Value> {
        visitor.visit_enum(Variant::new(&mut Self::new(&[identifier]), self))
    }

    fn value<'de, V: Visitor<'de>>(&mut self, call: Call, visitor: V) -> Result<V::Value> {
        match call {
            Call::Bool(value) => visitor.visit_bool(value),
            Call::I8(value) => visitor.visit_i8(value),
            Call::I16(value) => visitor.visit_i16(value),
            Call::I32(value) => visitor.visit_i32(value),
            Call::I64(value) => visitor.visit_i64(value),
            Call::U8(value) => visitor.visit_u8(value),
            Call::U16(value) => visitor.visit_u16(value),
            Call::U32(value) => visitor.visit_u32(value),
            Call::U64(value) => visitor.visit_u64(value),
            Call::F32(value) => visitor.visit_f32(value),
            Call::F64(value) => visitor.visit_f64(value),
            Call::Char(value) => visitor.visit_char(value),
            Call::Str(text) | Call::Field(text) | Call::UnitVariant(_, _, text) => {
                visitor.visit_borrowed_str(text)
            }
            Call::Bytes(bytes) => visitor.visit_borrowed_bytes(bytes),
            Call::TransientStr(text) => visitor.visit_str(text),
            Call::TransientBytes(bytes) => visitor.visit_bytes(bytes),
            Call::NoValue => visitor.visit_none(),
            Call::SomeValue => visitor.visit_some(self),
            Call::Unit | Call::UnitStruct(_) => visitor.visit_unit(),
            Call::NewtypeStruct(_) => visitor.visit_newtype_struct(self),
            Call::Seq(_) | Call::Tuple(_) | Call::TupleStruct(..) => {
                self.until_end(|elements| visitor.visit_seq(elements))
            }
            Call::Map(_) | Call::Struct(..) => self.until_end(|entries| visitor.visit_map(entries)),
            Call::NewtypeVariant(_, _, name) => self.variant(Call::Str(name), visitor),
            Call::TupleVariant(_, _, name, len) => {
                self.unread.push_front(Call::Tuple(len));
                self.variant(Call::Str(name), visitor)
            }
            Call::StructVariant(_, _, name, len) => {
                self.unread.push_front(Call::Struct(name, len));
                self.variant(Call::Str(name), visitor)
            }
            Call::Skip(_) | Call::End => {
                Err(Error::new(format_args!("expected a value, found {call:?}")))
            }
        }
    }
}

macro_rules! note_requests {
    ($($method:ident($($hint:ident: $type:ty),*) => $request:ident;)*) => {$(
        fn $method<V: Visitor<'de>>(self, $($hint: $type,)* visitor: V) -> Result<V::Value> {
            self.requests.push(Request::$request($($hint),*));
            self.deserialize_any(visitor)
        }
    )*};
}

impl<'de> Deserializer<'de> for &mut Replayer {
    type Error = Error;

    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value> {
        let call = self.next()?;
        self.value(call, visitor)
    }

    note_requests! {
        deserialize_unit_struct(name: Name) => UnitStruct;
        deserialize_newtype_struct(name: Name) => NewtypeStruct;
        deserialize_tuple(len: usize) => Tuple;
        deserialize_tuple_struct(name: Name, len: usize) => TupleStruct;
        deserialize_struct(name: Name, fields: Names) => Struct;
    }

    fn deserialize_enum<V>(self, name: Name, variants: Names, visitor: V) -> Result<V::Value>
    where
        V: Visitor<'de>,
    {
        self.requests.push(Request::Enum(name, variants));
        match self.next()? {
            call @ (Call::UnitVariant(..) | Call::Str(_)) => {
                visitor.visit_enum(Variant::unit(&mut Replayer::new(&[call])))
            }
            Call::Map(_) => self.until_end(|entry| {
                let identifier = entry.next()?;
                entry.variant(identifier, visitor)
            }),
            call => self.value(call, visitor),
        }
    }
}

impl<'de> SeqAccess<'de> for &mut Replayer {
    type Error = Error;

    fn next_element_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<Option<S::Value>> {
        match self.unread.front() {
            Some(Call::End) => Ok(None),
            _ => self.next_value_seed(seed).map(Some),
        }
    }
}

impl<'de> MapAccess<'de> for &mut Replayer {
    type Error = Error;

    fn next_key_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<Option<S::Value>> {
        self.next_element_seed(seed)
    }

    fn next_value_seed<S: DeserializeSeed<'de>>(&mut self, seed: S) -> Result<S::Value> {
        seed.deserialize(&mut **self)
    }
}
