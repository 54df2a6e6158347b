#pragma once

/// The descriptors that the game may hold open, and those that it keeps for the work that must never lack one.
///
/// Pages can make the game hold many: each transfer a socket, and a name lookup a few more until it ends. So pages'
/// transfers take their files from a budget of their own, and wait for room; a page process asks first, and is
/// refused with the reason before it would take what the rest of the game needs.
namespace OpenFiles {

/// What a save takes at once: its draft, the draft that the writer syncs, the folder that it syncs after the rename,
/// and the listing of the folder that its first turn sweeps.
inline constexpr int SAVE_FILES = 4;
/// One page process as it starts: the game's pair of sockets, and in the child, before the program replaces it,
/// `/dev/null` and a copy of each end moved past the first three. For two panes, one shown and one closing.
inline constexpr int PAGE_PROCESS_FILES = 5;
inline constexpr int PAGE_PROCESSES_KEPT = 2;

/// What one transfer of a page's holds at most while it runs: its socket, and while its name is looked up a socket to
/// each name server asked, three at most.
inline constexpr int TRANSFER_FILES = 4;

/// The most that the game holds open of its own at once over a whole play. From its start it holds its 24 sound banks,
/// the window and the audio device (its own and its sound server's sockets and timers); at their peak come the banks
/// and the movie that a scene loads, the fonts that the text opens as it needs them, a save, its own requests with
/// their lookups, the hosts file as it is read ahead, the lock on the save folder, and the threads' wake-ups. Counted
/// over a play from the start through a story with its voices, the movie, a saved option and the help, with a margin.
inline constexpr int GAME_FILES = 46;
/// What the page processes take as they start, two at once.
inline constexpr int PAGE_PROCESSES_FILES = PAGE_PROCESSES_KEPT * PAGE_PROCESS_FILES;
/// The least limit of open files at which the game plays whole: its own, the page processes, and a page's transfers
/// one at a time. Under it the game says so at its start and plays what it can.
inline constexpr int LEAST = GAME_FILES + PAGE_PROCESSES_FILES + TRANSFER_FILES;

/// The open files that pages' transfers may take together, as many as `most`: what the limit leaves past the game's
/// own and the page processes', and under the least one transfer's, so that pages still come one file at a time as
/// the system has room. Worked out from the limit once a run.
int TransferBudget(int most);

/// What of the limit a page's work leaves free as it asks for files: nothing from the least on, where each has its
/// share of the limit, and under it what a save takes, which must never lack them.
int KeptFree();

/// Raises the game's limit of open files to the most that the system lets it have, as browsers do: the usual limit
/// of 1,024 is a default for programs that select() on their descriptors, which the game never does. Called once, as
/// the game installs its device; where the system refuses, the limit stays and the log says so.
void RaiseLimit();

/// The game's limit of open files now.
int Limit();
/// The descriptors that the game holds open now.
int CountOpen();

/// Whether `needed` more descriptors can be opened for `what` and still leave `kept` of the limit free; if not, why
/// not. `open` is the count of those open, when it was taken already: a count reads the system's list of them, some 0.4
/// ms for a thousand.
Status Allow(std::string_view what, int needed, int kept, std::optional<int> open = std::nullopt);

} // namespace OpenFiles
