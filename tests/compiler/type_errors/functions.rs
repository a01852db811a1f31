// A function of the wrong type is reported at the string that names it.
use quarvel::{Deserializer, Serializer};
use quarvel_derive::{Deserialize, Serialize};

mod text {
    use super::*;
    pub fn serialize<S: Serializer>(_: &String, _: S) -> Result<S::Ok, S::Error> { todo!() }
    pub fn deserialize<'de, D: Deserializer<'de>>(_: D) -> Result<String, D::Error> { todo!() }
}

#[derive(Serialize)]
struct Written { #[quarvel(serialize_with = "text::serialize")] a: u8 }
//~ «"text::serialize"» ~> E0308: …

#[derive(Deserialize)]
struct Read { #[quarvel(deserialize_with = "text::deserialize")] a: u8 }
//~ «"text::deserialize"» => E0308: …

#[derive(Serialize)]
enum WrittenVariant { #[quarvel(with = "text")] A(u8) }
//~ «"text"» ~> E0308: …

#[derive(Deserialize)]
enum ReadVariant { #[quarvel(with = "text")] A(u8) }
//~ «"text"» => E0308: …

#[derive(Deserialize)]
struct FieldDefault { #[quarvel(default = "String::new")] a: u8 }
//~ «"String::new"» => E0308: …

#[derive(Deserialize)]
#[quarvel(default = "String::new")]
struct ContainerDefault { a: u8 }
//~ «"String::new"» => E0308: …
