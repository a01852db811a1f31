//! Input chooses how deep it nests, so depth must not multiply the memory that buffering takes.

mod peak;

use quarvel::Deserialize;
use quarvel_derive::Deserialize;
use quarvel_testkit::json;

#[derive(Deserialize)]
#[quarvel(tag = "t")]
#[expect(dead_code)]
enum Internal {
    Leaf { v: Vec<u8> },
    Node { c: Box<Internal> },
}

#[derive(Deserialize)]
#[quarvel(untagged)]
#[expect(dead_code)]
enum Untagged {
    Leaf { v: Vec<u8> },
    Node { c: Box<Untagged> },
}

#[derive(Deserialize)]
#[expect(dead_code)]
struct Flattened {
    #[quarvel(flatten)]
    inner: Inner,
}

#[derive(Deserialize)]
#[expect(dead_code)]
struct Inner {
    v: Option<Vec<u8>>,
    c: Option<Box<Flattened>>,
}

/// The most bytes in use while half a megabyte is read below `depth` nodes.
fn peak_at<T: for<'de> Deserialize<'de>>(depth: usize) -> usize {
    let nodes = r#"{"t":"Node","c":"#.repeat(depth);
    let (numbers, ends) = ("1,".repeat(250_000), "}".repeat(depth));
    let text = format!(r#"{nodes}{{"t":"Leaf","v":[{numbers}1]}}{ends}"#);
    peak::during(|| assert!(json::from_str::<T>(&text).is_ok()))
}

#[test]
fn buffered_content_is_not_copied_at_each_level() {
    let kinds = [
        ("internally tagged", peak_at::<Internal> as fn(_) -> _),
        ("untagged", peak_at::<Untagged>),
        ("flattened", peak_at::<Flattened>),
    ];
    let peaks = kinds.map(|(kind, peak_at)| (kind, peak_at(1), peak_at(100)));
    println!("bytes at depth 1 and 100: {peaks:?}");
    assert!(peaks.iter().all(|(_, shallow, deep)| *deep <= 2 * shallow));
}
