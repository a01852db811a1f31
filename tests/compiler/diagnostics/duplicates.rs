// A setting that is given twice is reported at the second keyword, under its holder's name.
use quarvel_derive::Serialize;

#[derive(Serialize)]
#[quarvel(rename = "a", rename_all = "lowercase", rename_all_fields(serialize = "lowercase"))]
#[quarvel(rename = "b", rename_all = "UPPERCASE", rename_all_fields = "UPPERCASE")]
#[quarvel(bound = "", bound = 1)]
enum OncePerSide {}
//~ «rename» = "b" => duplicate quarvel attribute `rename`
//~ «rename» = "b" => duplicate quarvel attribute `rename`
//~ «rename_all» = "UPPERCASE" => duplicate quarvel attribute `rename_all`
//~ «rename_all» = "UPPERCASE" => duplicate quarvel attribute `rename_all`
//~ «rename_all_fields» = => duplicate quarvel attribute `rename_all_fields`
//~ «1» => expected quarvel bound attribute to be a string: `bound = "..."`
//~ «bound» = 1 => duplicate quarvel attribute `bound`
//~ «bound» = 1 => duplicate quarvel attribute `bound`

// Within one pair a side is reported once, when the pair has been read, and then counts as absent.
#[derive(Serialize)]
#[quarvel(rename(deserialize = "a", deserialize = "b", serialize = "c", serialize = "d", serialize = "e", serialize = 1))]
#[quarvel(rename = "f", bound(deserialize = "", deserialize = "u8: Copy"))]
struct WithinAPair;
//~ «1» => expected quarvel rename attribute to be a string: `serialize = "..."`
//~ «serialize» = "d" => duplicate quarvel attribute `rename`
//~ «deserialize» = "b" => duplicate quarvel attribute `rename`
//~ «deserialize» = "u8 => duplicate quarvel attribute `bound`

#[derive(Serialize)]
#[quarvel(default, tag = "a", from = "A", into = "A", remote = "A", crate = "a", expecting = "a")]
#[quarvel(default = "b", tag = "b", from = "B", into = "B", remote = "B", crate = "b", expecting = "b")]
struct Container {}
//~ «default» = "b" => duplicate quarvel attribute `default`
//~ «tag» = "b" => duplicate quarvel attribute `tag`
//~ «from» = "B" => duplicate quarvel attribute `from`
//~ «into» = "B" => duplicate quarvel attribute `into`
//~ «remote» = "B" => duplicate quarvel attribute `remote`
//~ «crate» = "b" => duplicate quarvel attribute `crate`
//~ «expecting» = "b" => duplicate quarvel attribute `expecting`

#[derive(Serialize)]
#[quarvel(tag = "t", content = "a", content = "b", try_from = "A", try_from = "B")]
enum Variants<'a> {
    #[quarvel(rename = "a", rename = "b", alias = "x", alias = "x")]
    #[quarvel(rename(deserialize = "c", deserialize = "d"))]
    Names,
    #[quarvel(skip, skip)]
    Skips,
    #[quarvel(with = "m", serialize_with = "f", borrow, borrow)]
    With(&'a str),
    #[quarvel(other, untagged, other, untagged)]
    Flags,
}
//~ «content» = "b" => duplicate quarvel attribute `content`
//~ «try_from» = "B" => duplicate quarvel attribute `try_from`
//~ «rename» = "b" => duplicate quarvel attribute `rename`
//~ , «skip» => duplicate quarvel attribute `skip_serializing`
//~ , «skip» => duplicate quarvel attribute `skip_deserializing`
//~ «serialize_with» => duplicate quarvel attribute `serialize_with`
//~ «borrow») => duplicate quarvel attribute `borrow`
//~ , «other» => duplicate quarvel attribute `other`
//~ «untagged») => duplicate quarvel attribute `untagged`

#[derive(Serialize)]
#[quarvel(remote = "Self")]
struct Fields {
    #[quarvel(skip_deserializing, skip, default, default = "f")]
    a: u8,
    #[quarvel(deserialize_with = "f", with = "m", flatten, flatten)]
    b: u8,
    #[quarvel(getter = "f", getter = "g", skip_serializing_if = "f", skip_serializing_if = "g")]
    c: u8,
}
//~ «skip», => duplicate quarvel attribute `skip_deserializing`
//~ «default» = => duplicate quarvel attribute `default`
//~ «with» = "m" => duplicate quarvel attribute `deserialize_with`
//~ «flatten») => duplicate quarvel attribute `flatten`
//~ «getter» = "g" => duplicate quarvel attribute `getter`
//~ «skip_serializing_if» = "g" => duplicate quarvel attribute `skip_serializing_if`
