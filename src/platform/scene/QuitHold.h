#pragma once

#include <functional>

/// What may hold the program open when it is asked to quit (`World::RequestQuit`), as a window that asks the player
/// first does. One for the run: the run's reset removes it.
namespace QuitHold {

/// Asked by each request to quit: true holds the program open, and the hold then ends it with `QuitAnyway` or lets the
/// game go on. An empty one removes it.
void Set(std::function<bool()> hold);
/// Ends the program after this frame, whatever the hold says.
void QuitAnyway();

} // namespace QuitHold
