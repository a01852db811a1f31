use std::fmt::Display;

use quarvel::ser::{Compound, Serialize, Serializer};

use crate::{Error, Result};

pub struct Writer<'a>(pub &'a mut String);

impl<'a> Writer<'a> {
    fn write(self, value: impl Display) -> Result<()> {
        self.0.push_str(&value.to_string());
        Ok(())
    }

    fn open(self, opener: char, closer: &'static str) -> Result<Open<'a>> {
        self.0.push(opener);
        Ok(Open {
            out: self.0,
            separator: "",
            closer,
        })
    }

    /// Writes `{"variant":`.
    fn open_variant(self, variant: &str) -> Self {
        self.0.push('{');
        write_string(self.0, variant);
        self.0.push(':');
        self
    }
}

fn write_string(out: &mut String, text: &str) {
    out.push('"');
    for c in text.chars() {
        match c {
            '"' | '\\' => out.extend(['\\', c]),
            '\n' => out.push_str("\\n"),
            '\r' => out.push_str("\\r"),
            '\t' => out.push_str("\\t"),
            '\u{8}' => out.push_str("\\b"),
            '\u{c}' => out.push_str("\\f"),
            '\0'..='\u{1f}' => out.push_str(&format!("\\u{:04x}", u32::from(c))),
            _ => out.push(c),
        }
    }
    out.push('"');
}

impl<'a> Serializer for Writer<'a> {
    type Ok = ();
    type Error = Error;
    quarvel::compound_types!(Open<'a>);

    fn serialize_bool(self, value: bool) -> Result<()> {
        self.write(value)
    }

    fn serialize_i64(self, value: i64) -> Result<()> {
        self.write(value)
    }

    fn serialize_u64(self, value: u64) -> Result<()> {
        self.write(value)
    }

    fn serialize_f32(self, value: f32) -> Result<()> {
        // Numbers are read as `f64`. The shortest digits serve unless rounding twice spoils them.
        let shortest = value.to_string().parse::<f64>().ok();
        let shortest = shortest.filter(|&wide| wide as f32 == value);
        self.serialize_f64(shortest.unwrap_or(value.into()))
    }

    fn serialize_f64(self, value: f64) -> Result<()> {
        if !value.is_finite() {
            return Err(Error::new(format_args!(
                "JSON cannot hold the float {value}"
            )));
        }
        self.write(format_args!("{value:?}"))
    }

    fn serialize_str(self, text: &str) -> Result<()> {
        write_string(self.0, text);
        Ok(())
    }

    fn serialize_bytes(self, bytes: &[u8]) -> Result<()> {
        bytes.serialize(self)
    }

    fn serialize_none(self) -> Result<()> {
        self.serialize_unit()
    }

    fn serialize_some<T: Serialize + ?Sized>(self, value: &T) -> Result<()> {
        value.serialize(self)
    }

    fn serialize_unit(self) -> Result<()> {
        self.write("null")
    }

    fn serialize_unit_variant(self, _: &str, _: u32, variant: &str) -> Result<()> {
        self.serialize_str(variant)
    }

    fn serialize_newtype_variant<T>(
        self,
        _: &str,
        _: u32,
        variant: &'static str,
        value: &T,
    ) -> Result<()>
    where
        T: Serialize + ?Sized,
    {
        let mut object = self.open('{', "}")?;
        object.field(variant, value)?;
        object.close()
    }

    fn serialize_seq(self, _: Option<usize>) -> Result<Open<'a>> {
        self.open('[', "]")
    }

    fn serialize_tuple(self, _: usize) -> Result<Open<'a>> {
        self.serialize_seq(None)
    }

    fn serialize_tuple_struct(self, _: &str, _: usize) -> Result<Open<'a>> {
        self.serialize_seq(None)
    }

    fn serialize_tuple_variant(self, _: &str, _: u32, variant: &str, _: usize) -> Result<Open<'a>> {
        self.open_variant(variant).open('[', "]}")
    }

    fn serialize_map(self, _: Option<usize>) -> Result<Open<'a>> {
        self.open('{', "}")
    }

    fn serialize_struct(self, _: &str, _: usize) -> Result<Open<'a>> {
        self.serialize_map(None)
    }

    fn serialize_struct_variant(
        self,
        _: &str,
        _: u32,
        variant: &str,
        _: usize,
    ) -> Result<Open<'a>> {
        self.open_variant(variant).open('{', "}}")
    }
}

/// An open array or object.
pub struct Open<'a> {
    out: &'a mut String,
    /// What must precede the next key or value.
    separator: &'static str,
    closer: &'static str,
}

/// Turns the JSON of a key into a JSON string.
fn quote_key(json: String) -> Result<String> {
    if json.starts_with('"') {
        Ok(json)
    } else if json.parse::<i128>().is_ok() || json.parse::<bool>().is_ok() {
        Ok(format!("\"{json}\""))
    } else {
        Err(Error::new(format_args!(
            "JSON cannot hold the map key {json}"
        )))
    }
}

impl Compound for Open<'_> {
    type Ok = ();
    type Error = Error;

    fn key<T: Serialize + ?Sized>(&mut self, key: &T) -> Result<()> {
        let key = quote_key(super::to_string(key)?)?;
        self.out.extend([self.separator, &key]);
        self.separator = ":";
        Ok(())
    }

    fn value<T: Serialize + ?Sized>(&mut self, value: &T) -> Result<()> {
        self.out.push_str(self.separator);
        self.separator = ",";
        value.serialize(Writer(self.out))
    }

    fn close(self) -> Result<()> {
        Writer(self.out).write(self.closer)
    }
}
