#pragma once

#include "data/save/SaveStore.h"

#include <functional>
#include <optional>

/// The records that a save could not write, kept in memory by their stores until they are saved, and what the player
/// is told of them. Every save goes through here; the stores only write.
///
/// A refusal is told once, and again only when its cause changes, or when it has lasted `RETELL_SECONDS` since it was
/// told: a disk that fills and empties, whose every refused record the next save takes, is told of once. A store that
/// has saved for `RETELL_SECONDS` since its last refusal is told of its next one as new.
namespace UnsavedRecords {

inline constexpr double RETELL_SECONDS = 300;

/// Saves each record that waits since an earlier refusal, then `store`'s: a save refused now still tries them. A record
/// that waits for the disk to hold the key that seals it is kept here, untold, and counts as saved: it is written as
/// soon as the disk answers (`RetryAnswered`), or told then if the disk refused the key.
Status Save(SaveStore& store, SaveStore::Telling telling);
/// Saves again each record left unsaved. True when none is left.
bool RetryAll();
/// Saves the records that waited for the disk's answer, once it has come. It costs a look at a list while none waits,
/// and is called at each frame.
void RetryAnswered();
/// Set while the store's last save was refused.
std::optional<SaveRefusal> RefusalOf(const SaveStore& store);
/// A store that is destroyed leaves the register.
void Forget(const SaveStore& store);
/// Hears each refusal that is to be told to the player. One at a time; an empty one removes it.
void SetListener(std::function<void(const SaveRefusal& refusal)> listener);

} // namespace UnsavedRecords
