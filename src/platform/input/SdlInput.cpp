/*
 * Turns SDL events into presses, moves, keys, text and wheel turns for InputFeed, and keeps SDL's
 * text input in step with the game's text area. Translate picks a translator by event type, and
 * each converts SDL's places, measured from the top left, into screen pixels from the bottom left.
 * The last mouse position is kept between events because a wheel turn is reported with it.
 * SyncTextEntry goes the other way, from the game's area back to window units.
 */
#include "platform/input/SdlInput.h"

#include "platform/input/InputFeed.h"

#include <SDL.h>

namespace {

// Goes into the same parameter as SDL's finger ids, so that mouse and fingers are told apart by
// this number alone.
constexpr int64_t MOUSE_SOURCE = -1;

// In screen pixels from the bottom left. MoveMouseTo alone writes it, and mouse events that SDL
// makes from touches never get that far.
Vector2 s_MousePosition;
// The area as it was at the last sync, empty while no text was being entered.
std::optional<Rect> s_SyncedTextArea;

/// A window's units are larger than pixels on a dense display.
Vector2 PixelsPerWindowUnit(SDL_Window* window) {
    int width = 0;
    int height = 0;
    if (window) {
        SDL_GetWindowSize(window, &width, &height);
    }
    // A screen 1600 wide in a window of 800 units gives 2. Without a window, or with one of no
    // size, the scale is 1, which also avoids dividing by zero.
    return width > 0 && height > 0 ? Screen::Size() * Vector2(1.0f / width, 1.0f / height) : Vector2::One();
}

/// The middle of the pixel, so that the outermost ones still lie inside the screen.
Vector2 MoveMouseTo(Uint32 windowId, int x, int y) {
    const Vector2 fromTop = Vector2(x + 0.5f, y + 0.5f) * PixelsPerWindowUnit(SDL_GetWindowFromID(windowId));
    // With 2 pixels per unit and a screen 1200 high, row 0 becomes 1200 - 0.5 * 2 = 1199 and row
    // 599 becomes 1.
    return s_MousePosition = {fromTop.x, Screen::Height() - fromTop.y};
}

// SDL gives a finger's place as fractions of the window from its top left, so only y is turned
// over and no window size is needed.
Vector2 PositionOf(const SDL_TouchFingerEvent& finger) {
    return Vector2(finger.x, 1 - finger.y) * Screen::Size();
}

void TranslateButton(const SDL_MouseButtonEvent& button) {
    // SDL repeats a real finger as a mouse.
    if (button.button != SDL_BUTTON_LEFT || button.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    const Vector2 position = MoveMouseTo(button.windowID, button.x, button.y);
    if (button.type == SDL_MOUSEBUTTONDOWN) {
        InputFeed::Press(MOUSE_SOURCE, position);
    } else {
        InputFeed::Release(MOUSE_SOURCE, position);
    }
}

void TranslateFinger(const SDL_TouchFingerEvent& finger) {
    // A touch pad's fingers are not places on the screen.
    const SDL_TouchDeviceType device = SDL_GetTouchDeviceType(finger.touchId);
    if (finger.touchId == SDL_MOUSE_TOUCHID || device == SDL_TOUCH_DEVICE_INDIRECT_ABSOLUTE ||
        device == SDL_TOUCH_DEVICE_INDIRECT_RELATIVE) {
        return;
    }
    if (finger.type == SDL_FINGERDOWN) {
        InputFeed::Press(finger.fingerId, PositionOf(finger));
    } else if (finger.type == SDL_FINGERMOTION) {
        InputFeed::Move(finger.fingerId, PositionOf(finger));
    } else {
        InputFeed::Release(finger.fingerId, PositionOf(finger));
    }
}

EditKey EditKeyOf(const SDL_Keysym& key) {
    switch (key.sym) {
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return EditKey::Enter;
    case SDLK_BACKSPACE: return EditKey::Backspace;
    case SDLK_DELETE: return EditKey::Delete;
    case SDLK_LEFT: return EditKey::Left;
    case SDLK_RIGHT: return EditKey::Right;
    case SDLK_HOME: return EditKey::Home;
    case SDLK_END: return EditKey::End;
    // V without control is no edit key: its letter arrives as SDL_TEXTINPUT instead.
    case SDLK_v: return key.mod & KMOD_CTRL ? EditKey::Paste : EditKey::None;
    default: return EditKey::None;
    }
}

void TranslateKey(const SDL_KeyboardEvent& key) {
    if (key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK) {
        // Holding the key goes back once. Edit keys below do pass their repeats on, so a held
        // Backspace goes on deleting.
        if (!key.repeat) {
            InputFeed::PressBack();
        }
    } else if (const EditKey edit = EditKeyOf(key.keysym); edit != EditKey::None) {
        InputFeed::PressKey(edit);
    }
}

} // namespace

void SdlInput::Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return TranslateButton(event.button);
    case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID) {
            InputFeed::Move(MOUSE_SOURCE, MoveMouseTo(event.motion.windowID, event.motion.x, event.motion.y));
        }
        return;
    case SDL_MOUSEWHEEL:
        // Turned with shift held, or tilted, the wheel scrolls sideways, as in a browser: down is to the right.
        if (event.wheel.preciseY != 0 && (SDL_GetModState() & KMOD_SHIFT) != 0) {
            // SDL counts a turn towards the user as negative, so -1 becomes +1, to the right.
            InputFeed::TurnWheelSideways(-event.wheel.preciseY);
        } else if (event.wheel.preciseY != 0) {
            InputFeed::TurnWheel(event.wheel.preciseY, s_MousePosition);
        }
        if (event.wheel.preciseX != 0) {
            InputFeed::TurnWheelSideways(event.wheel.preciseX);
        }
        return;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: return TranslateFinger(event.tfinger);
    case SDL_KEYDOWN: return TranslateKey(event.key);
    case SDL_TEXTINPUT: return InputFeed::Type(event.text.text);
    case SDL_TEXTEDITING: return InputFeed::Compose(event.edit.text);
    // SDL allocates this text for the receiver, unlike that of the plain editing event, so it is
    // freed once Compose has returned.
    case SDL_TEXTEDITING_EXT: InputFeed::Compose(event.editExt.text); return SDL_free(event.editExt.text);
    case SDL_WINDOWEVENT:
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
            // The release of a finger or button may never reach a window that has lost the focus,
            // which would leave its press held.
            InputFeed::CancelTouches();
        }
        return;
    default: return;
    }
}

void SdlInput::SyncTextEntry() {
    const std::optional<Rect> area = Input::TextEntryArea();
    // Asks SDL for its actual state rather than remembering it, so text input that was stopped
    // elsewhere is started again while an area is wanted.
    if (area.has_value() != static_cast<bool>(SDL_IsTextInputActive())) {
        // Without it, SDL cuts a composition into pieces of 32 bytes.
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        area ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    // The exchange stores the new area even when it is empty. An entry closed and opened again at
    // the same place therefore differs from what was stored, and its rectangle is sent again.
    if (std::exchange(s_SyncedTextArea, area) == area || !area) {
        return;
    }
    const Vector2 scale = PixelsPerWindowUnit(SDL_GetKeyboardFocus());
    // SDL wants the top edge, measured downwards. At scale 2 on a screen 1200 high, an area from y
    // 100 to 140 has its top at (1200 - 140) / 2 = 530 and is 20 high.
    const SDL_Rect place{RoundToInt(area->x / scale.x), RoundToInt((Screen::Height() - area->Max().y) / scale.y),
                         RoundToInt(area->width / scale.x), RoundToInt(area->height / scale.y)};
    SDL_SetTextInputRect(&place);
}

bool SdlInput::DiscardEvents() {
    SDL_PumpEvents();
    // Has to come after the pump, which fills the queue, and before the flush, which throws the
    // quit away with the rest. An error gives a negative count and so reads as no quit.
    const bool isQuit = SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_QUIT, SDL_QUIT) > 0;
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    return isQuit;
}
