// Identifier enums, and the `other` variant.
use quarvel_derive::Deserialize;

#[derive(Deserialize)]
#[quarvel(field_identifier)]
pub struct NotAnEnum;
//~ «struct» => #[quarvel(field_identifier)] can only be used on an enum

#[derive(Deserialize)]
#[quarvel(variant_identifier, field_identifier)]
enum Both { Pair(u8, u8) }
//~ «field_identifier» => #[quarvel(field_identifier)] and #[quarvel(variant_identifier)] cannot both be set
//~ «variant_identifier» => #[quarvel(field_identifier)] and #[quarvel(variant_identifier)] cannot both be set

#[derive(Deserialize)]
#[quarvel(field_identifier)]
enum Fields {
    Unit,
    Early(String),
    Pair(u8, u8),
    Named {},
    #[quarvel(other)] A,
    #[quarvel(other, alias = "b")] B(u8),
    Last(String),
}
//~ «Early(String)» => `Early` must be the last variant
//~ «Pair(u8, u8)» => #[quarvel(field_identifier)] may only contain unit variants
//~ «Named {}» => #[quarvel(field_identifier)] may only contain unit variants
//~ «#[quarvel(other)] A» => #[quarvel(other)] must be on the last variant
//~ «#[quarvel(other, …B(u8)» => #[quarvel(other)] must be on a unit variant

#[derive(Deserialize)]
#[quarvel(variant_identifier)]
enum Variants { Unit, Newtype(String), #[quarvel(other)] Rest }
//~ «Newtype(String)» => #[quarvel(variant_identifier)] may only contain unit variants
//~ «#[quarvel(other)] Rest» => #[quarvel(other)] may not be used on a variant identifier

#[derive(Deserialize)]
enum Ordinary { #[quarvel(other)] Early, #[quarvel(other)] Last() }
//~ «#[quarvel(other)] Early» => #[quarvel(other)] must be on the last variant
//~ «#[quarvel(other)] Last()» => #[quarvel(other)] must be on a unit variant

#[derive(Deserialize)]
#[quarvel(untagged)]
enum Untagged { #[quarvel(other)] Early(u8), Last }
//~ «#[quarvel(other)] Early(u8)» => #[quarvel(other)] cannot appear on untagged enum
