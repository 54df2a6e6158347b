#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/core/Vector.h"

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger in one frame. The mouse is a finger while its left button is down.
struct Touch {
    /// The lowest number that was free when it came down, so a lone finger is always 0.
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    /// Pixels from the bottom left.
    Vector2 position;
    /// Since the previous frame.
    Vector2 delta;
    /// One of the two fingers that the mouse wheel plays. They press nothing, and end as Canceled.
    bool isWheelPinch = false;
};

enum class EditKey { None, Enter, Backspace, Delete, Left, Right, Home, End, Paste };

/// An editing key, or with none a piece of finished text.
struct Keystroke {
    EditKey key = EditKey::None;
    std::string text;
};

/// What the player does in this frame. It does not change while the frame runs.
namespace Input {

/// In the order in which they came down. Every touch is shown as Began in one frame and as Ended or Canceled in a later
/// one, however short it was.
std::span<const Touch> Touches();
int TouchCount();
/// Where the mouse is, or where the last finger touched, moved or left. (0, 0) until either has been seen.
Vector2 PointerPosition();

/// True for one frame for each press of the back key (Escape), unless that press ended a text entry.
bool IsBackPressed();
/// Steps to scroll sideways in this frame, to the right above 0: notches of the wheel turned with shift held, or of
/// one that tilts, and presses of the left and right keys outside a text entry.
float SidewaysScroll();

/// Asks for the keyboard; the input method keeps its candidates clear of `screenArea`. Call it again to move the area.
void BeginTextEntry(const Rect& screenArea);
void EndTextEntry();
/// None while no text is being entered.
std::optional<Rect> TextEntryArea();
std::span<const Keystroke> Keystrokes();
/// What the input method shows but has not finished.
const std::string& Composition();

} // namespace Input
