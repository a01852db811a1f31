// The walk over `#[quarvel(...)]`: what ends one list, and what does not.
use quarvel_derive::Serialize;

// An unknown keyword ends its list at every level, and the next attribute is read.
#[derive(Serialize)]
#[quarvel(frobnicate = 1, unread)]
#[quarvel(a :: b, unread)]
#[quarvel(::rename = "x")]
#[quarvel(alias = "x")]
enum Unknown {
    #[quarvel(flatten, unread)]
    #[quarvel(r#skip)]
    A(#[quarvel(other, unread)] #[quarvel(rename_all = "lowercase")] u8),
}
//~ «frobnicate» => unknown quarvel container attribute `frobnicate`
//~ «a :: b» => unknown quarvel container attribute `a::b`
//~ ::«rename» => unknown quarvel container attribute `::rename`
//~ «alias» => unknown quarvel container attribute `alias`
//~ «flatten» => unknown quarvel variant attribute `flatten`
//~ «r#skip» => unknown quarvel variant attribute `r#skip`
//~ «other» => unknown quarvel field attribute `other`
//~ «rename_all» => unknown quarvel field attribute `rename_all`

#[derive(Serialize)]
#[quarvel()]
#[quarvel(deny_unknown_fields,)]
#[quarvel]
#[quarvel = "x"]
#[quarvel[unread]]
struct NotAList;
//~ #[«quarvel»] => expected attribute arguments in parentheses: #[quarvel(...)]
//~ «=» => expected parentheses: #[quarvel(...)]
//~ «[unread]» => expected parentheses: #[quarvel(...)]

#[derive(Serialize)]
#[quarvel("text", unread)]
#[quarvel(true, unread)]
#[quarvel(deny_unknown_fields,, unread)]
#[quarvel(rename(), unread)]
struct NotAnItem;
//~ «"text"» => unexpected literal in nested attribute, expected ident
//~ «true» => unknown quarvel container attribute `true`
//~ ,«,» => unexpected token in nested attribute, expected ident
//~ rename(«)» => expected nested attribute

#[derive(Serialize)]
#[quarvel(tag, unread)]
#[quarvel(expecting("x"), unread)]
#[quarvel(rename = , unread)]
#[quarvel(rename_all, unread)]
#[quarvel(bound)]
#[quarvel(rename(serialize), unread)]
#[quarvel(into = "u8" unread)]
#[quarvel(from =)]
#[derive(Clone)]
struct BrokenValue {}
//~ tag«,» => expected `=`
//~ «("x")» => expected `=`
//~ = «,» => expected …
//~ rename_all«,» => expected `=` or parentheses
//~ bound«)» => unexpected end of input, expected `=` or parentheses
//~ (serialize«)» => expected `=`
//~ "u8" «unread» => expected `,`
//~ from =«)» => unexpected end of input, expected …

// The flag is set before the walk fails, so setting it again is a duplicate.
#[derive(Serialize)]
#[quarvel(deny_unknown_fields = true, unread)]
#[quarvel(deny_unknown_fields)]
struct FlagWithValue;
//~ «=» => expected `,`
//~ «deny_unknown_fields») => duplicate quarvel attribute `deny_unknown_fields`

// A malformed pair drops the sides read so far, so nothing here is a duplicate.
#[derive(Serialize)]
#[quarvel(rename(serialize = "a", serialize = "b", other = "c"), unread)]
#[quarvel(rename = "d")]
#[quarvel(rename_all(skip = "a"))]
#[quarvel(rename_all_fields(both))]
struct Malformed(#[quarvel(bound(ser = ""), unread)] u8);
//~ «other» => malformed rename attribute, expected `rename(serialize = ..., deserialize = ...)`
//~ «skip» => malformed rename_all attribute, expected `rename_all(serialize = ..., deserialize = ...)`
//~ «both» => malformed rename_all_fields attribute, expected `rename_all_fields(serialize = ..., deserialize = ...)`
//~ «ser» = => malformed bound attribute, expected `bound(serialize = ..., deserialize = ...)`

// Wrong values and wrong shapes leave the walk going.
#[derive(Serialize)]
#[quarvel(rename = 1, into = "+", rename_all = "loud", untagged, reached)]
struct GoesOn;
//~ «1» => expected quarvel rename attribute to be a string: `rename = "..."`
//~ «"+"» => failed to parse type: into = "+"
//~ «"loud"» => unknown rename rule `rename_all = "loud"`, expected one of …
//~ «untagged» => #[quarvel(untagged)] can only be used on enums
//~ «reached» => unknown quarvel container attribute `reached`
