#pragma once

#include "data/save/SaveStore.h"

/// What the player is told of the saves that cannot be written or read, in the game's error window: the folder, the
/// file and the reason, each time in words.
namespace SaveNotices {

/// Loads the settings, the credentials and the player's records, in that order. Where another game holds the folder,
/// they are loaded again once it is this game's.
void LoadSaves();

/// From now on each store's first refused save since it last saved opens the window that tells of it.
void Listen();

/// The window of a refused save: what was not saved, where and why, and that the game keeps it and tries again.
/// `onClosed` runs when the player closes it.
void TellRefused(const SaveRefusal& refusal, Callback<> onClosed = {});

/// Makes these the device's account, then `next`. Where the disk refuses them, the credentials stay in memory, saved
/// again at each later save and at the quit, and `next` waits for the player to close the window that says so.
void KeepAccount(std::string uuid, std::string accessToken, Callback<> next);

/// The quit's hold: while the credentials are not on the disk, the quit tries them once more, and where the disk still
/// refuses them the player is asked whether to quit and lose the account or stay. True while the quit is held.
bool HoldQuit();

/// Why the game cannot play on with its saves: another running game holds the folder, or a file of a save is there
/// and cannot be read. Nothing when it can.
std::optional<std::string> WhyStopped();

/// Opens the window that holds the game before it plays on with unusable saves. Its button looks again: the folder is
/// claimed and the saves loaded anew, and `onUsable` runs once they can be used; else the window opens again.
void StopUntilUsable(Callback<> onUsable);

} // namespace SaveNotices
