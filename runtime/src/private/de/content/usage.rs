//! Keeps the [`Usage`] of tracked entries, which every buffer that holds them shares.

use std::cell::Cell;
use std::mem;
use std::rc::Rc;

use crate::de::content::{Content, Entry, Extent, Usage};

/// Empties the slots of used entries, and leaves all others tracked and unread.
pub fn take_used(slots: &mut [Option<Entry>]) {
    for slot in slots {
        let Some((_, value)) = slot else { continue };
        match value.usage() {
            Some(Usage::Used) => *slot = None,
            Some(_) => value.mark(Usage::Unread),
            None => {
                let inner = mem::replace(value, Content::Unit);
                *value = Content::Tracked(Rc::new((inner, Cell::new(Usage::Unread))));
            }
        }
    }
}

fn forget(entries: &[Entry]) {
    for (_, value) in entries {
        value.mark(Usage::Unread);
    }
}

/// Runs one reading of the entries, which uses none of them if it fails.
pub fn all_or_none<T, E>(
    entries: &[Entry],
    extent: Extent,
    read: impl FnOnce() -> Result<T, E>,
) -> Result<T, E> {
    // An earlier variant may have read well and failed afterwards.
    forget(entries);
    read().inspect_err(|_| match extent {
        Extent::OnTrial => forget(entries),
        _ => entries
            .iter()
            .filter(|(_, value)| value.usage() == Some(Usage::Used))
            .for_each(|(_, value)| value.mark(Usage::Returned)),
    })
}
