// An unknown name in an attribute string is reported at that string.
use quarvel_derive::{Deserialize, Serialize};

#[derive(Serialize, Deserialize)]
#[quarvel(bound(serialize = "T: NoSuchTrait", deserialize = "NoSuchType: Copy"))]
struct Bounds<T>(std::marker::PhantomData<T>);
//~ «"T: NoSuchTrait"» => E0405: cannot find trait `NoSuchTrait`…
//~ «"NoSuchType: Copy"» => E04…

#[derive(Serialize)]
struct Functions { #[quarvel(skip_serializing_if = "no_such_function")] a: u8 }
//~ «"no_such_function"» => E0425: cannot find function `no_such_function`…

#[derive(Serialize)]
struct Module(#[quarvel(with = "std::mem")] u8);
//~ «"std::mem"» => E0425: cannot find function `serialize`…
