/*
 * Feeds touches, wheel turns, mouse buttons and keys in, runs frames, and reads what Input shows
 * the game. Touches and the wheel go straight to InputFeed; mouse buttons and keys go through
 * SdlInput::Translate as SDL events. A test feeds first, runs a frame and then looks, since the
 * checks read the state of the frame run last.
 */
#include "platform/input/InputFeed.h"
#include "platform/input/SdlInput.h"
#include "support/WorldTest.h"

#include <SDL2/SDL.h>

namespace {

/// Runs a frame, and lists its touches as "0B 1M": the finger and the first letter of its phase.
std::string TouchesOfNextFrame() {
    RunFrames();
    std::vector<std::string> touches;
    for (const Touch& touch : Input::Touches()) {
        // The phase's value picks the letter, so the letters must stand in the order of
        // TouchPhase.
        touches.push_back(fmt::format("{}{}", touch.fingerId, "BMSEC"[ToInt(touch.phase)]));
    }
    return Strings::Join(touches, " ");
}

void Click(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 mouse = 0) {
    SDL_Event event{};
    event.button = {.type = type, .which = mouse, .button = button, .x = x, .y = y};
    SdlInput::Translate(event);
}

void PressEscape(bool repeat = false) {
    SDL_Event event{};
    event.key = {.type = SDL_KEYDOWN, .repeat = repeat, .keysym = {.sym = SDLK_ESCAPE}};
    SdlInput::Translate(event);
}

} // namespace

TEST(Input, TwoTapsWithinOneFrameAreBothShownWhole) {
    for (const float x : {10.0f, 20.0f}) {
        InputFeed::Press(7, {x, 0});
        InputFeed::Move(7, {x, 1});
        InputFeed::Release(7, {x, 2});
    }
    for (const float x : {10.0f, 20.0f}) {
        // Each tap takes two frames, its start and its end, and the second waits until the first
        // is over. The move to y 1 is folded into the release at y 2, hence a delta of 2 from the
        // start at 0.
        ASSERT_EQ(TouchesOfNextFrame(), "0B");
        EXPECT_EQ(Input::Touches()[0].position, Vector2(x, 0));
        ASSERT_EQ(TouchesOfNextFrame(), "0E");
        EXPECT_EQ(Input::Touches()[0].delta, Vector2(0, 2));
    }
    EXPECT_EQ(TouchesOfNextFrame(), "");
}

TEST(Input, FingersKeepTheirNumbersAndTakeTheLowestFreeOne) {
    // A finger that never pressed gives no touch when it moves.
    InputFeed::Move(99, {1, 1});
    InputFeed::Press(50, {});
    InputFeed::Press(40, {});
    EXPECT_EQ(TouchesOfNextFrame(), "0B 1B");
    InputFeed::Release(50, {});
    InputFeed::Move(40, {5, 5});
    EXPECT_EQ(TouchesOfNextFrame(), "0E 1M");
    InputFeed::Press(30, {});
    // Number 0 is free again once its end was shown. The list keeps the order of pressing, so the
    // new 0 stands after 1.
    EXPECT_EQ(TouchesOfNextFrame(), "1S 0B");
    InputFeed::CancelTouches();
    EXPECT_EQ(TouchesOfNextFrame(), "1C 0C");
    // The cancel already ended this touch, so the late release shows nothing.
    InputFeed::Release(30, {});
    EXPECT_EQ(TouchesOfNextFrame(), "");
}

TEST(Input, TheWheelPinchesAndGivesWayToARealTouch) {
    const auto spread = [] { return Distance(Input::Touches()[0].position, Input::Touches()[1].position); };
    InputFeed::TurnWheel(2, {600, 300});
    ASSERT_EQ(TouchesOfNextFrame(), "0B 1B");
    const float start = spread();
    RunFrames(5);
    EXPECT_GT(spread(), start * 1.25f);
    ASSERT_TRUE(RunUntil([] { return Input::Touches()[0].phase == TouchPhase::Canceled; }, 30));

    RunFrames();
    InputFeed::TurnWheel(-1, {600, 300});
    RunFrames(3);
    InputFeed::Press(1, {});
    // The pinch holds numbers 0 and 1, so the real press waits a frame until the cancel was shown,
    // and then takes 0.
    EXPECT_EQ(TouchesOfNextFrame(), "0C 1C");
    EXPECT_EQ(TouchesOfNextFrame(), "0B");
}

TEST(Input, TheLeftMouseButtonIsAFingerWithYUp) {
    Click(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT);
    // SDL makes such mouse events out of touches; taken as well, they would show one finger twice.
    Click(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
    EXPECT_EQ(TouchesOfNextFrame(), "");
    Click(SDL_MOUSEBUTTONDOWN, 100, 0);
    ASSERT_EQ(TouchesOfNextFrame(), "0B");
    // The middle of the pixel, with y turned over: 750 - 0 - 0.5 = 749.5.
    EXPECT_EQ(Input::Touches()[0].position, Vector2(100.5f, 749.5f));
    Click(SDL_MOUSEBUTTONUP, 100, 0);
    EXPECT_EQ(TouchesOfNextFrame(), "0E");
}

TEST(Input, EscapeIsTheBackKeyUnlessItEndsATextEntry) {
    PressEscape();
    RunFrames();
    EXPECT_TRUE(Input::IsBackPressed());
    PressEscape(true);
    RunFrames();
    EXPECT_FALSE(Input::IsBackPressed());

    Input::BeginTextEntry({});
    PressEscape();
    RunFrames();
    EXPECT_FALSE(Input::IsBackPressed());
    EXPECT_FALSE(Input::TextEntryArea());
}

TEST(Input, TheWheelWithShiftHeldOrTiltedAndTheArrowKeysOutsideATextEntryScrollSideways) {
    const auto turn = [](float x, float y) {
        SDL_Event event{};
        event.wheel = {.type = SDL_MOUSEWHEEL, .preciseX = x, .preciseY = y};
        SdlInput::Translate(event);
    };
    const auto press = [](SDL_Keycode key) {
        SDL_Event event{};
        event.key = {.type = SDL_KEYDOWN, .keysym = {.sym = key}};
        SdlInput::Translate(event);
    };
    SDL_SetModState(KMOD_LSHIFT);
    turn(0, -2);
    // Let go before the frame runs: Shift counts as it is when the wheel's event is translated.
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(TouchesOfNextFrame(), "") << "no pinch";
    EXPECT_EQ(Input::SidewaysScroll(), 2) << "down, to the right";
    turn(-1.5f, 0);
    press(SDLK_RIGHT);
    RunFrames();
    // The tilt and the key add up within a frame: -1.5 + 1 = -0.5.
    EXPECT_EQ(Input::SidewaysScroll(), -0.5f);
    RunFrames();
    EXPECT_EQ(Input::SidewaysScroll(), 0) << "for one frame";

    Input::BeginTextEntry({});
    press(SDLK_LEFT);
    RunFrames();
    EXPECT_EQ(Input::SidewaysScroll(), 0) << "the text entry's";
    ASSERT_EQ(Input::Keystrokes().size(), 1u);
    EXPECT_EQ(Input::Keystrokes()[0].key, EditKey::Left);
    Input::EndTextEntry();
}
