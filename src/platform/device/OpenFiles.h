#pragma once

/// The descriptors that the game may hold open, and those that it keeps for the work that must never lack one.
///
/// Pages can make the game hold many: each transfer a socket, and a name lookup a few more until it ends. So the
/// pages' work asks first, and is refused with the reason before it would take what the rest of the game needs.
namespace OpenFiles {

/// What a save takes at once: its draft, the draft that the writer syncs, the folder that it syncs after the rename,
/// and the listing of the folder that its first turn sweeps.
inline constexpr int SAVE_FILES = 4;
/// The sound banks that the game loads after its start (it holds the 24 of its start open from then on, and a scene
/// may load more), a movie read as it plays, and the audio device (its own and its sound server's sockets and timers).
inline constexpr int SOUND_FILES = 16;
/// The fonts that the text opens as it needs them, the main one and its fallback in each weight.
inline constexpr int FONT_FILES = 4;
/// The game's own requests to its server and the bundles that it downloads, a few at once, each with its socket and,
/// until its name is found, a socket to each name server asked (three at most).
inline constexpr int GAME_REQUEST_FILES = 16;
/// One page process as it starts: the game's pair of sockets, and in the child, before the program replaces it,
/// `/dev/null` and a copy of each end moved past the first three. For two panes, one shown and one closing.
inline constexpr int PAGE_PROCESS_FILES = 5;
inline constexpr int PAGE_PROCESSES_KEPT = 2;

/// What a page process's start leaves free for the rest of the game.
inline constexpr int KEPT_FROM_PAGE_PROCESSES = SAVE_FILES + SOUND_FILES + FONT_FILES + GAME_REQUEST_FILES;
/// What a page's transfer leaves free: that, and room for the page processes.
inline constexpr int KEPT_FROM_PAGE_TRANSFERS = KEPT_FROM_PAGE_PROCESSES + PAGE_PROCESSES_KEPT * PAGE_PROCESS_FILES;

/// The limit of open files from which the reserves above are kept whole. Under it each keeps its share of the limit
/// (a fifth of it for pages' transfers, all told), so that a low limit at which the game still starts (it holds some
/// 35 files of its own from then on) leaves pages room for a file or two at a time: kept whole, the reserves had left
/// pages nothing under a limit of 90.
inline constexpr int WHOLE_RESERVES_LIMIT = 256;

/// What of `kept` is kept under the limit of open files now: all of it from `WHOLE_RESERVES_LIMIT` on, and as much
/// less below it as the limit is.
int Reserve(int kept);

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
