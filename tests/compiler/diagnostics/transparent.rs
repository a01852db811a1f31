// A transparent container needs exactly one field to forward to, in each direction.
use quarvel_derive::{Deserialize, Serialize};

#[derive(Serialize)]
#[quarvel(into = "u8", try_from = "u8", from = "u8", transparent)]
struct Converted;
//~ «#[quarvel…;» => #[quarvel(transparent)] is not allowed with #[quarvel(from = "...")]
//~ «#[quarvel…;» => #[quarvel(transparent)] is not allowed with #[quarvel(try_from = "...")]
//~ «#[quarvel…;» => #[quarvel(transparent)] is not allowed with #[quarvel(into = "...")]
//~ «#[quarvel…;» => #[quarvel(transparent)] is not allowed on a unit struct
//~ «#[quarvel…;» => #[quarvel(from = "...")] and #[quarvel(try_from = "...")] conflict with each other

#[derive(Serialize)]
#[quarvel(transparent)]
struct Three(u8, u8, u8);
//~ «#[quarvel…;» => #[quarvel(transparent)] requires struct to have at most one transparent field

#[derive(Serialize, Deserialize)]
#[quarvel(transparent)]
struct Nothing<T>(#[quarvel(skip)] u8, std::marker::PhantomData<T>) where T: Copy;
//~ «#[quarvel(transparent…;» => #[quarvel(transparent)] requires at least one field that is not skipped
//~ «#[quarvel(transparent…;» => #[quarvel(transparent)] requires at least one field that is neither skipped nor has a default

#[derive(Serialize, Deserialize)]
#[quarvel(transparent)]
struct OnlyWritable { #[quarvel(default)] value: u8 }
//~ «#[quarvel(transparent…}» => #[quarvel(transparent)] requires at least one field that is neither skipped nor has a default

#[derive(Serialize, Deserialize)]
#[quarvel(transparent)]
struct OnlyReadable { value: u8, #[quarvel(default)] extra: u8 }
//~ «#[quarvel(transparent…}» => #[quarvel(transparent)] requires struct to have at most one transparent field
