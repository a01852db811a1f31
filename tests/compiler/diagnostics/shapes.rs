// Container keywords on a shape that cannot have them.
use quarvel_derive::Serialize;

#[derive(Serialize)]
#[quarvel(rename_all_fields(serialize = "bogus"), default = "make", default)]
#[quarvel(untagged, tag = "t", content = "c")]
struct Unit;
//~ «rename_all_fields(serialize = "bogus")» => #[quarvel(rename_all_fields)] can only be used on enums
//~ «default = "make"» => #[quarvel(default = "...")] can only be used on structs that have fields
//~ «Serialize» => #[quarvel(default)] can only be used on structs that have fields
//~ «untagged» => #[quarvel(untagged)] can only be used on enums
//~ «tag = "t"» => #[quarvel(tag = "...")] can only be used on enums and structs with named fields
//~ «content = "c"» => #[quarvel(content = "...")] can only be used on enums

// The shape goes by the delimiters, not by the number of fields.
#[derive(Serialize)]
#[quarvel(default, tag = "t")]
struct EmptyTuple();
#[derive(Serialize)]
#[quarvel(default, tag = "u")]
struct EmptyBraces {}
//~ «tag = "t"» => #[quarvel(tag = "...")] can only be used on enums and structs with named fields

// Only `rename_all_fields` looks at the shape after a bad value.
#[derive(Serialize)]
#[quarvel(tag = 1, content = 2, default = "3", rename_all_fields = 4)]
struct BadValues;
//~ «1» => expected quarvel tag attribute to be a string: `tag = "..."`
//~ «2» => expected quarvel content attribute to be a string: `content = "..."`
//~ «"3"» => failed to parse path: "3"
//~ «4» => expected quarvel rename_all_fields attribute to be a string: `rename_all_fields = "..."`
//~ «rename_all_fields = 4» => #[quarvel(rename_all_fields)] can only be used on enums

#[derive(Serialize)]
#[quarvel(default, default = "make")]
enum Enum {}
//~ «default», => #[quarvel(default)] can only be used on structs
//~ «default = "make"» => #[quarvel(default = "...")] can only be used on structs

// A union's own attributes are read, but not its fields, and no check runs.
#[derive(Serialize)]
#[quarvel(variant_identifier, transparent, default, tag = "t", unknown)]
pub union Union {
    #[quarvel(unread)]
    a: u8,
}
//~ «default» => #[quarvel(default)] can only be used on structs
//~ «tag = "t"» => #[quarvel(tag = "...")] can only be used on enums and structs with named fields
//~ «unknown» => unknown quarvel container attribute `unknown`
//~ pub «union» => #[quarvel(variant_identifier)] can only be used on an enum
//~ «#[quarvel(variant_identifier…}» => Quarvel does not support derive for unions
