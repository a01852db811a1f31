// The lifetimes that `borrow` lists, and those that a field's type has.
use quarvel_derive::Deserialize;

#[derive(Deserialize)]
struct Lists<'a, 'b> {
    #[quarvel(borrow = "'a + 'b +")]
    fine: (&'a str, &'b str),
    #[quarvel(borrow = "'a + 'a")]
    twice: &'a str,
    #[quarvel(borrow = "'b + 'b 'c")]
    twice_then_broken: &'a str,
    #[quarvel(borrow = "a")]
    no_apostrophe: &'a str,
    #[quarvel(borrow = " ")]
    empty: &'a str,
}
//~ «"'a + 'a"» => duplicate borrowed lifetime `'a`
//~ «"'b + 'b 'c"» => duplicate borrowed lifetime `'b`
//~ «"'b + 'b 'c"» => failed to parse borrowed lifetimes: "'b + 'b 'c"
//~ «"a"» => failed to parse borrowed lifetimes: "a"
//~ «" "» => at least one lifetime must be borrowed

#[derive(Deserialize)]
struct Missing<'a> {
    #[quarvel(borrow = "'z + 'a + 'c")]
    pub r#type: Vec<&'a str>,
    #[quarvel(borrow = "'a")]
    function: fn(&'a str),
}
//~ «#[quarvel(borrow = "'z…str>» => field `type` does not have lifetime 'c
//~ «#[quarvel(borrow = "'z…str>» => field `type` does not have lifetime 'z
//~ «#[quarvel(borrow = "'a")…str)» => field `function` has no lifetimes to borrow

#[derive(Deserialize)]
enum Variants<'a> {
    #[quarvel(borrow = "")] Pair(&'a str, u8),
    #[quarvel(borrow)] Named { a: &'a str },
    #[quarvel(borrow)] Unit,
    #[quarvel(borrow)] Plain(u16),
    #[quarvel(borrow = "'b")] Twice(#[quarvel(borrow = "'c")] &'a [u8]),
    Position(u8, #[quarvel(borrow)] u32),
}
//~ «""» => at least one lifetime must be borrowed
//~ «#[quarvel(borrow = "")] Pair(&'a str, u8)» => #[quarvel(borrow)] may only be used on newtype variants
//~ «#[quarvel(borrow)] Named { a: &'a str }» => #[quarvel(borrow)] may only be used on newtype variants
//~ «#[quarvel(borrow)] Unit» => #[quarvel(borrow)] may only be used on newtype variants
//~ «u16» => field `0` has no lifetimes to borrow
//~ «#[quarvel(borrow = "'c")] &'a [u8]» => field `0` does not have lifetime 'b
//~ «#[quarvel(borrow = "'c")] &'a [u8]» => field `0` does not have lifetime 'c
//~ «borrow» = "'c" => duplicate quarvel attribute `borrow`
//~ «#[quarvel(borrow)] u32» => field `1` has no lifetimes to borrow
