#pragma once

union SDL_Event;

/// Between SDL and InputFeed, for the host.
namespace SdlInput {

/// Takes any event and ignores those that are no input.
void Translate(const SDL_Event& event);
/// Once a frame: starts, moves and stops the system's text input as the game asks.
void SyncTextEntry();
/// Keeps a window responsive, and deaf, while something other than the player plays in it. True when, among what
/// it discarded, the window was closed or the program was interrupted or told to end: SDL makes each of these a quit.
[[nodiscard]] bool DiscardEvents();

} // namespace SdlInput
