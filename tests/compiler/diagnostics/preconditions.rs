// What only one of the two derives refuses.
use quarvel_derive::{Deserialize, Serialize};

#[derive(Serialize, Deserialize)]
#[quarvel(field_identifier)]
enum Field { A }
//~ «#[quarvel…}» => field identifiers cannot be serialized

#[derive(Serialize, Deserialize)]
#[quarvel(variant_identifier)]
enum Variant { A }
//~ «#[quarvel…}» => variant identifiers cannot be serialized

#[derive(Deserialize)]
pub struct Unsized<'a, 'de: 'a> { #[quarvel(unknown)] head: &'a &'de u8, tail: [u8] }
//~ «unknown» => unknown quarvel field attribute `unknown`
//~ «pub…}» => cannot deserialize a dynamically sized struct
//~ «'de»: => cannot deserialize when there is a lifetime parameter called 'de

// Borrowing `'static` leaves the name `'de` free.
#[derive(Serialize, Deserialize)]
struct Static<'de>(&'static str, std::marker::PhantomData<&'de ()>);

#[derive(Serialize, Deserialize)]
#[quarvel(default)]
struct ConstGeneric<const N: usize> { a: u8 }
//~ «Deserialize» => Quarvel does not support const generics yet

// The refusal comes only when nothing else is wrong.
#[derive(Deserialize)]
#[quarvel(default, unknown)]
struct ConstGenericAndMore<const N: usize> { a: u8 }
//~ «unknown» => unknown quarvel container attribute `unknown`
