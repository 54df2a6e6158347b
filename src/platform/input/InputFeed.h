#pragma once

#include "platform/input/Input.h"

/// Where the host and tests put what the player does. It shows in Input from the next frame on.
namespace InputFeed {

/// `source` tells the fingers apart while they are down; any number will do.
void Press(int64_t source, Vector2 position);
/// These ignore a source that is not down, but for the pointer's position.
void Move(int64_t source, Vector2 position);
void Release(int64_t source, Vector2 position);
/// Ends every touch without a tap, as when the window loses the focus.
void CancelTouches();

/// Plays a pinch around `center`: spreading for notches above 0, closing below.
void TurnWheel(float notches, Vector2 center);
/// Scrolls sideways, to the right for notches above 0.
void TurnWheelSideways(float notches);
void PressBack();

/// These count only during a text entry; outside one, the left and right keys scroll sideways.
void PressKey(EditKey key);
void Type(std::string_view text);
void Compose(std::string_view unfinished);

} // namespace InputFeed
