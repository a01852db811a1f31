//! Units, booleans and numbers. A number is accepted in any width, if its value fits.

use std::any::type_name;
use std::marker::PhantomData;

use crate::de::{Error, Unexpected, Visitor};

deserialize! {
    [] () => |input| input.deserialize_unit(UnitVisitor);
    [T: ?Sized] PhantomData<T> => |input| {
        input.deserialize_unit_struct("PhantomData", UnitVisitor).map(|()| PhantomData)
    };
    [] bool => |input| input.deserialize_bool(BoolVisitor);
    [] i8 => |input| input.deserialize_i8(IntegerVisitor(PhantomData));
    [] i16 => |input| input.deserialize_i16(IntegerVisitor(PhantomData));
    [] i32 => |input| input.deserialize_i32(IntegerVisitor(PhantomData));
    [] i64 => |input| input.deserialize_i64(IntegerVisitor(PhantomData));
    [] isize => |input| input.deserialize_i64(IntegerVisitor(PhantomData));
    [] u8 => |input| input.deserialize_u8(IntegerVisitor(PhantomData));
    [] u16 => |input| input.deserialize_u16(IntegerVisitor(PhantomData));
    [] u32 => |input| input.deserialize_u32(IntegerVisitor(PhantomData));
    [] u64 => |input| input.deserialize_u64(IntegerVisitor(PhantomData));
    [] usize => |input| input.deserialize_u64(IntegerVisitor(PhantomData));
    [] f32 => |input| input.deserialize_f32(F32Visitor);
    [] f64 => |input| input.deserialize_f64(F64Visitor);
}

struct UnitVisitor;

impl Visitor<'_> for UnitVisitor {
    type Value = ();
    expecting!("unit");
    accept!(visit_unit() => (););
}

struct BoolVisitor;

impl Visitor<'_> for BoolVisitor {
    type Value = bool;
    expecting!("a boolean");
    accept!(visit_bool(value: bool) => value;);
}

struct IntegerVisitor<T>(PhantomData<T>);

impl<T: TryFrom<i64> + TryFrom<u64>> Visitor<'_> for IntegerVisitor<T> {
    type Value = T;
    expecting!(type_name::<T>());

    fn visit_i64<E: Error>(self, value: i64) -> Result<T, E> {
        T::try_from(value).map_err(|_| E::invalid_value(Unexpected::Signed(value), &self))
    }

    fn visit_u64<E: Error>(self, value: u64) -> Result<T, E> {
        T::try_from(value).map_err(|_| E::invalid_value(Unexpected::Unsigned(value), &self))
    }
}

struct F32Visitor;

impl Visitor<'_> for F32Visitor {
    type Value = f32;
    expecting!("f32");

    accept! {
        visit_i64(value: i64) => value as f32;
        visit_u64(value: u64) => value as f32;
    }

    // Rounding is in the nature of floats, but overflowing to infinity is not.
    fn visit_f64<E: Error>(self, value: f64) -> Result<f32, E> {
        let rounded = value as f32;
        if value.is_finite() && rounded.is_infinite() {
            return Err(E::invalid_value(Unexpected::Float(value), &self));
        }
        Ok(rounded)
    }
}

struct F64Visitor;

impl Visitor<'_> for F64Visitor {
    type Value = f64;
    expecting!("f64");

    accept! {
        visit_f64(value: f64) => value;
        visit_i64(value: i64) => value as f64;
        visit_u64(value: u64) => value as f64;
    }
}
