use super::content::Content;
use super::{Error, Visitor};

type Names = &'static [&'static str];

/// A data format's reader of one value.
///
/// Every method but [`Self::deserialize_any`] is a hint of what the visitor expects. By default a
/// hint falls back on a more general one and at last on `deserialize_any`, so a format that
/// describes itself overrides only the few that its input leaves open, usually options and enums.
///
/// The hints for structs and enums carry the type's name and the accepted names of its fields or
/// variants, aliases included; those for tuples carry the length.
///
/// Visitors recurse once for each level of the input, as skipping and buffering do. A format must
/// therefore limit how deep its input nests, or hostile input overflows the stack.
pub trait Deserializer<'de>: Sized {
    /// Why a value could not be read.
    type Error: Error;

    /// Shows the visitor whatever the input holds.
    fn deserialize_any<V: Visitor<'de>>(self, visitor: V) -> Result<V::Value, Self::Error>;

    route! {
        deserialize_bool, deserialize_i64, deserialize_u64, deserialize_f64, deserialize_str,
        deserialize_bytes, deserialize_option, deserialize_unit, deserialize_seq, deserialize_map,
        deserialize_enum(&'static str, Names), deserialize_identifier, deserialize_ignored_any
        => deserialize_any
    }
    route!(deserialize_i8, deserialize_i16, deserialize_i32 => deserialize_i64);
    route!(deserialize_u8, deserialize_u16, deserialize_u32 => deserialize_u64);
    route!(deserialize_f32 => deserialize_f64);
    route!(deserialize_char, deserialize_string => deserialize_str);
    route!(deserialize_byte_buf => deserialize_bytes);
    route!(deserialize_unit_struct(&'static str) => deserialize_unit);
    route!(deserialize_tuple(usize) => deserialize_seq);
    route!(deserialize_tuple_struct(&'static str, usize) => deserialize_seq);
    route!(deserialize_struct(&'static str, Names) => deserialize_map);

    /// By default the wrapper leaves no trace in the input, as it leaves none in the output.
    fn deserialize_newtype_struct<V: Visitor<'de>>(
        self,
        _name: &'static str,
        visitor: V,
    ) -> Result<V::Value, Self::Error> {
        visitor.visit_newtype_struct(self)
    }

    /// The input, if it is buffered already and so can be shared. Formats never override this.
    #[doc(hidden)]
    fn buffered(&self) -> Option<&Content<'de>> {
        None
    }
}
