// All problems of an item come in one compilation, in the order of the steps that find them.
use quarvel_derive::{Deserialize, Serialize};

#[derive(Serialize)]
#[quarvel(from = "A", try_from = "B", transparent, variant_identifier, field_identifier)]
#[quarvel(tag = "t", remote = "Far<T>", first)]
enum Enum<T> {
    #[quarvel(untagged, second)]
    Early(#[quarvel(third)] T),
    Named { t: u8, #[quarvel(getter = "g", fourth)] u: u8 },
    #[quarvel(serialize_with = "f", skip_serializing, fifth)]
    Skipped,
    #[quarvel(other)]
    Pair(#[quarvel(flatten)] u16, u32),
} // end
//~ «first» => unknown quarvel container attribute `first`
//~ «#[quarvel(other)…u32)» => #[quarvel(tag = "...")] cannot be used with tuple variants
//~ «field_identifier» => #[quarvel(field_identifier)] and #[quarvel(variant_identifier)] cannot both be set
//~ «variant_identifier» => #[quarvel(field_identifier)] and #[quarvel(variant_identifier)] cannot both be set
//~ «second» => unknown quarvel variant attribute `second`
//~ «third» => unknown quarvel field attribute `third`
//~ «fourth» => unknown quarvel field attribute `fourth`
//~ «fifth» => unknown quarvel variant attribute `fifth`
//~ «Early» => all variants with the #[quarvel(untagged)] attribute must be placed at the end of the enum
//~ «"Far<T>"» => remove generic parameters from this path
//~ «#[quarvel(from…}» // end => #[quarvel(getter = "...")] is not allowed in an enum
//~ «#[quarvel(flatten)] u16» => #[quarvel(flatten)] cannot be used on tuple structs
//~ «#[quarvel(other)…u32)» => #[quarvel(other)] must be on a unit variant
//~ «#[quarvel(serialize_with…Skipped» => variant `Skipped` cannot have both #[quarvel(serialize_with)] and #[quarvel(skip_serializing)]
//~ «#[quarvel(from…}» // end => variant field name `t` conflicts with internal tag
//~ «#[quarvel(from…}» // end => #[quarvel(transparent)] is not allowed with #[quarvel(from = "...")]
//~ «#[quarvel(from…}» // end => #[quarvel(transparent)] is not allowed with #[quarvel(try_from = "...")]
//~ «#[quarvel(from…}» // end => #[quarvel(transparent)] is not allowed on an enum
//~ «#[quarvel(from…}» // end => #[quarvel(from = "...")] and #[quarvel(try_from = "...")] conflict with each other

#[derive(Deserialize)]
#[quarvel(remote = "Far<'de>")]
struct Tuple<'de>(#[quarvel(default, flatten)] &'de str, [u8]);
//~ «[u8]» => field must have #[quarvel(default)] because previous field 0 has #[quarvel(default)]
//~ «"Far<'de>"» => remove generic parameters from this path
//~ «#[quarvel(default…str» => #[quarvel(flatten)] cannot be used on tuple structs
//~ «#[quarvel(remote…;» => cannot deserialize a dynamically sized struct
//~ Tuple<«'de» => cannot deserialize when there is a lifetime parameter called 'de

#[derive(Serialize)]
#[quarvel(transparent, tag = "k", content = "k", field_identifier)]
enum Identifier { A {} }
//~ «A {}» => #[quarvel(field_identifier)] may only contain unit variants
//~ «#[quarvel…} }» => enum tags `k` for type and content conflict with each other
//~ «#[quarvel…} }» => #[quarvel(transparent)] is not allowed on an enum
//~ «#[quarvel…} }» => field identifiers cannot be serialized
