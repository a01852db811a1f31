// Attributes that are each well formed, but do not go together.
use quarvel_derive::Serialize;

#[derive(Serialize)]
struct Defaults(
    #[quarvel(skip)] u8,
    u8,
    #[quarvel(default = "make")] u8,
    #[quarvel(rename = "x")] pub Vec<u16>,
    #[quarvel(default)] u8,
    #[quarvel(skip_deserializing)] u8,
    u32,
);
//~ «Vec<u16>» => field must have #[quarvel(default)] because previous field 2 has #[quarvel(default)]
//~ «u32» => field must have #[quarvel(default)] because previous field 2 has #[quarvel(default)]

#[derive(Serialize)]
#[quarvel(default)]
struct ContainerDefault(#[quarvel(default)] u8, u8);
#[derive(Serialize)]
enum VariantDefault { A(#[quarvel(default)] u8, u8) }

#[derive(Serialize)]
#[quarvel(remote = "far::Away<'a>")]
struct RemoteGeneric<'a>(&'a str);
//~ «"far::Away<'a>"» => remove generic parameters from this path

#[derive(Serialize)]
struct Getters(#[quarvel(getter = "a")] u8, #[quarvel(getter = "b")] u8);
//~ «struct…;» => #[quarvel(getter = "...")] can only be used in structs that have #[quarvel(remote = "...")]

#[derive(Serialize)]
#[quarvel(remote = "Far")]
enum GetterInEnum { A(#[quarvel(getter = "a")] u8) }
//~ «#[quarvel(remote…}» => #[quarvel(getter = "...")] is not allowed in an enum

#[derive(Serialize)]
struct FlatNewtype(#[quarvel(flatten)] u8);
//~ «#[quarvel(flatten)] u8» => #[quarvel(flatten)] cannot be used on newtype structs

#[derive(Serialize)]
enum FlatVariants {
    Named { #[quarvel(flatten)] a: u8 },
    Tuple(#[quarvel(flatten)] u16, #[quarvel(flatten)] u32),
    Newtype(#[quarvel(flatten)] u64),
}
//~ «#[quarvel(flatten)] u16» => #[quarvel(flatten)] cannot be used on tuple structs
//~ «#[quarvel(flatten)] u32» => #[quarvel(flatten)] cannot be used on tuple structs
//~ «#[quarvel(flatten)] u64» => #[quarvel(flatten)] cannot be used on newtype structs

#[derive(Serialize)]
enum Skips {
    #[quarvel(with = "m", skip)]
    A { #[quarvel(skip, skip_serializing_if = "f")] a: u8 },
    #[quarvel(serialize_with = "f")]
    B(#[quarvel(skip_deserializing)] u8, #[quarvel(skip_serializing)] u16),
    #[quarvel(deserialize_with = "f", skip_serializing)]
    C(#[quarvel(skip)] u32),
}
//~ «#[quarvel(with…}» => variant `A` cannot have both #[quarvel(serialize_with)] and #[quarvel(skip_serializing)]
//~ «#[quarvel(with…}» => variant `A` cannot have both #[quarvel(serialize_with)] and a field `a` marked with #[quarvel(skip_serializing)]
//~ «#[quarvel(with…}» => variant `A` cannot have both #[quarvel(serialize_with)] and a field `a` marked with #[quarvel(skip_serializing_if)]
//~ «#[quarvel(with…}» => variant `A` cannot have both #[quarvel(deserialize_with)] and #[quarvel(skip_deserializing)]
//~ «#[quarvel(with…}» => variant `A` cannot have both #[quarvel(deserialize_with)] and a field `a` marked with #[quarvel(skip_deserializing)]
//~ «#[quarvel(serialize_with…u16)» => variant `B` cannot have both #[quarvel(serialize_with)] and a field #1 marked with #[quarvel(skip_serializing)]
//~ «#[quarvel(deserialize_with…u32)» => variant `C` cannot have both #[quarvel(deserialize_with)] and a field #0 marked with #[quarvel(skip_deserializing)]
