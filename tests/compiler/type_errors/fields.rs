// A field whose type lacks the trait is reported at that field, in every kind of body. The compiler
// reports one type only once for each derive, so the fields differ in their types.
use quarvel_derive::{Deserialize, Serialize};

struct Opaque<const N: u8>;

#[derive(Serialize)]
struct WrittenNamed { fine: u8, plain: Opaque<1>, #[quarvel(flatten)] flat: Opaque<2> }
//~ «plain» ~> E0277: …
//~ «flat»: ~> E0277: …

#[derive(Serialize)]
struct Documented {
    /// Not here.
    field: Opaque<1>,
}
//~ «field» ~> E0277: …

#[derive(Serialize)]
struct WrittenTuple(u8, Opaque<1>);
//~ «Opaque» ~> E0277: …

#[derive(Serialize)]
struct WrittenNewtype(Opaque<1>);
//~ «Opaque» ~> E0277: …

#[derive(Serialize)]
enum WrittenVariants { A(Opaque<1>), B(u8, Opaque<2>), C { named: Opaque<3> } }
//~ «Opaque»<1> ~> E0277: …
//~ «Opaque»<2> ~> E0277: …
//~ «named» => E0277: …

// The call for an absent field adds an error of its own, at the derive.
#[derive(Deserialize)]
struct ReadNamed { fine: u8, plain: Opaque<1> }
//~ «Opaque<1>» => E0277: …
//~ «Deserialize» => E0277: …

#[derive(Deserialize)]
struct ReadNewtype(Opaque<1>);
//~ «Opaque<1>» => E0277: …

#[derive(Deserialize)]
enum ReadVariants { A(Opaque<1>), B(u8, Opaque<2>) }
//~ «Opaque<1>» => E0277: …
//~ «Opaque<2>» => E0277: …

#[derive(Deserialize)]
struct Readable;
#[derive(Deserialize)]
struct NoDefault(u8, #[quarvel(default)] Readable);
//~ «Readable»); => E0277: …
