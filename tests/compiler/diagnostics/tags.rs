// Keywords that choose an enum's representation, and names that collide with a tag.
use quarvel_derive::Serialize;

#[derive(Serialize)]
#[quarvel(content = "c")]
enum ContentAlone {}
//~ «content» => #[quarvel(tag = "...", content = "...")] must be used together

#[derive(Serialize)]
#[quarvel(content = "c", untagged)]
enum UntaggedContent {}
//~ «untagged» => untagged enum cannot have #[quarvel(content = "...")]
//~ «content» => untagged enum cannot have #[quarvel(content = "...")]

// After a conflict the enum counts as externally tagged, so its variants pass.
#[derive(Serialize)]
#[quarvel(tag = "t", untagged)]
enum Both { A(u8, u8), B { t: u8 }, #[quarvel(other)] C }
//~ «untagged» => enum cannot be both untagged and internally tagged
//~ «tag» = => enum cannot be both untagged and internally tagged

#[derive(Serialize)]
#[quarvel(content = "t", tag = "t", untagged)]
enum All {}
//~ «untagged» => untagged enum cannot have #[quarvel(tag = "...", content = "...")]
//~ «tag» = => untagged enum cannot have #[quarvel(tag = "...", content = "...")]
//~ «content» => untagged enum cannot have #[quarvel(tag = "...", content = "...")]

#[derive(Serialize)]
#[quarvel(tag = "t")]
#[repr(u8)]
enum Tuples {
    Newtype(u8),
    /// Only the first is reported.
    Empty() = 1 + 2,
    Pair(u8, u8),
}
//~ «/// Only…1 + 2» => #[quarvel(tag = "...")] cannot be used with tuple variants

#[derive(Serialize)]
enum Misplaced {
    #[quarvel(untagged)] Aa,
    Bb,
    #[quarvel(untagged)] Cc(u8),
    Dd,
    #[quarvel(untagged)] Ee,
}
//~ «Aa» => all variants with the #[quarvel(untagged)] attribute must be placed at the end of the enum
//~ «Cc» => all variants with the #[quarvel(untagged)] attribute must be placed at the end of the enum

#[derive(Serialize)]
#[quarvel(tag = "type")]
enum ReportedOnce { A { r#type: u8 }, B { r#type: u8 } }
//~ «#[quarvel…} }» => variant field name `type` conflicts with internal tag

#[derive(Serialize)]
#[quarvel(tag = "myTag", rename_all_fields(serialize = "camelCase"))]
enum AfterRenaming { A { my_tag: u8 } }
//~ «#[quarvel…} }» => variant field name `myTag` conflicts with internal tag

#[derive(Serialize)]
#[quarvel(tag = "t")]
enum ByAlias { A { #[quarvel(skip_serializing, alias = "t")] a: u8 } }
//~ «#[quarvel(tag…} }» => variant field name `t` conflicts with internal tag

#[derive(Serialize)]
#[quarvel(tag = "0")]
enum NoConflict {
    Unnamed(u8),
    Field { #[quarvel(skip, rename = "0")] a: u8 },
    OneSide { #[quarvel(skip_deserializing, alias = "0")] a: u8 },
    #[quarvel(skip_serializing)]
    Variant { #[quarvel(rename(serialize = "0"))] a: u8 },
    #[quarvel(untagged)]
    Untagged { #[quarvel(rename = "0")] a: u8 },
}

#[derive(Serialize)]
#[quarvel(tag = "a", content = "\x61")]
enum SameKeys {}
//~ «#[quarvel…{}» => enum tags `a` for type and content conflict with each other
