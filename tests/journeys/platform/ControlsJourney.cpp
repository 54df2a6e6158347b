/*
 * Tries the touch driver on a scene of plain controls and on a button built in code. Taps, drags,
 * typing and scrolling have to reach their control, and Tap has to wait for a target that is
 * covered or not yet taking input.
 */
#include "platform/ui/controls/Slider.h"
#include "platform/ui/controls/Toggle.h"
#include "support/GameRoot.h"
#include "support/Interface.h"
#include "support/Journey.h"
#include "ui/framework/CustomButton.h"

TEST(ControlsJourney, PlaysEveryControlByTouchAtAnySize) {
    Journey game;
    game.Start("Controls");
    game.Resize(1024, 768);

    game.Tap(ByText("同意する"));
    EXPECT_TRUE(game.Shows("Controls/Toggle/Mark"));
    for (const float share : {0.25f, 1.0f, 0.0f}) {
        game.DragSlider("Volume", share);
        EXPECT_NEAR(game.Get<Slider>("Volume")->GetValue(), share, 1e-3f);
    }
    game.Type("Name", "こはる");
    EXPECT_EQ(game.TextOf("Name"), "こはる");

    // Indexes count from 0, so Row[14] is the one labelled 15番, out of reach until the list
    // scrolls.
    EXPECT_FALSE(game.CanTouch("Row[14]"));
    game.ScrollTo("List", ByText("15番", "List"));
    game.Tap("List/Row[14]");
    for (const auto& row : game.WaitFor("List")->GetComponentsInChildren<Toggle>()) {
        EXPECT_EQ(row->IsOn(), row->GetNode()->SiblingIndex() == 14);
    }
    game.Tap("Name");
    game.Screenshot("platform/controls");

    // The typed name falls back to its first text, while the screen size set above stays.
    game.Restart();
    EXPECT_EQ(game.TextOf("Name"), "まえ");
    EXPECT_EQ(Screen::Width(), 1024);
}

TEST(ControlsJourney, WaitsForACoverToGoAndNamesOneThatStays) {
    Journey game;
    game.Start("Controls");
    const Handle<Node> cover = game.WaitFor("Controls")->Find("Cover");
    cover->SetActive(true);
    EXPECT_THAT([&] { game.WaitUntilTouchable("Agree", 5); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("lands on Controls/Cover")));

    // The cover goes only after a delay, so the Tap has to wait for it.
    cover->Destroy(2);
    game.Tap("Agree");
    EXPECT_TRUE(game.Get<Toggle>("Agree")->IsOn());
}

TEST(ControlsJourney, WaitsForAButtonToTakeInput) {
    Journey game;
    StartGameRoot();
    const auto button = MakeBox(MakeCanvas()->GetNode(), {100, 100, 200, 88}, Color::White(), "Ok")
                            ->GetNode()
                            ->AddComponent<CustomButton>();
    int clicks = 0;
    button->AddListerner(Unowned([&] { ++clicks; }));
    button->SetInteractable(false);
    EXPECT_FALSE(game.CanTouch("Ok"));
    button->SetInteractable(true);
    button->SetIsEnableInput(false);
    // The handle is passed as a parameter and not captured: the lambda is gone after this
    // statement, while the routine keeps its parameters.
    button->StartRoutine([](Handle<CustomButton> late) -> Routine {
        co_await WaitSeconds(1);
        late->SetIsEnableInput(true);
    }(button));
    game.Tap("Ok");
    game.Hold("Ok");
    // Only the tap clicks; the hold adds nothing.
    EXPECT_EQ(clicks, 1);
}
