/*
 * Checks which components hear of a pointer, in what order, and what ends a press or a drag.
 * Listeners write their node's name and the event into one shared log, then run an optional
 * reaction. Heard joins the log and empties it, so a check covers the events since the previous
 * one.
 */
#include "platform/ui/events/EventSystem.h"

#include "platform/collision/Collider.h"
#include "platform/render/Camera.h"
#include "platform/ui/events/ColliderRaycaster.h"
#include "platform/ui/events/PointerHandlers.h"
#include "support/Finger.h"
#include "support/Interface.h"

namespace {

PerRun<std::vector<std::string>> s_Heard;

class Listener : public Component {
public:
    std::function<void(std::string_view)> react;

protected:
    void Hear(std::string_view what) {
        // Logged before the reaction runs, because a reaction may destroy the node whose name is
        // read here.
        s_Heard->push_back(fmt::format("{}.{}", GetNode()->Name(), what));
        if (react) {
            react(what);
        }
    }
};

class Pressable : public Listener,
                  public IPointerDownHandler,
                  public IPointerUpHandler,
                  public IPointerClickHandler,
                  public IPointerExitHandler {
    void OnPointerDown(const PointerEventData&) override { Hear("down"); }
    void OnPointerUp(const PointerEventData&) override { Hear("up"); }
    void OnPointerClick(const PointerEventData&) override { Hear("click"); }
    void OnPointerExit(const PointerEventData&) override { Hear("exit"); }
};

class Draggable : public Listener, public IDragHandler {
    void OnBeginDrag(const PointerEventData&) override { Hear("begin"); }
    void OnDrag(const PointerEventData&) override { Hear("drag"); }
    void OnEndDrag(const PointerEventData&) override { Hear("end"); }
};

std::string Heard() {
    return Strings::Join(std::exchange(*s_Heard, {}), " ");
}

/// A button with an icon, in a list.
class PointerEvents : public testing::Test {
protected:
    void SetUp() override {
        const auto listNode = MakeBox(MakeCanvas()->GetNode(), {0, 0, 400, 400}, Color::White(), "list")->GetNode();
        list = listNode->AddComponent<Draggable>();
        const auto buttonNode = MakeBox(listNode, {100, 100, 100, 100}, Color::White(), "button")->GetNode();
        button = buttonNode->AddComponent<Pressable>();
        // The icon covers the left half of the button and has no handler, so a press on it has to
        // go up to the button.
        MakeBox(buttonNode, {0, 0, 50, 100});
    }

    Handle<Draggable> list;
    Handle<Pressable> button;
    Finger finger;
};

} // namespace

TEST_F(PointerEvents, ATapBubblesToEveryHandlerOfTheNearestNode) {
    button->GetNode()->AddComponent<Pressable>();
    button->GetNode()->AddComponent<Pressable>()->SetEnabled(false);
    finger.Press({148, 150});
    // From the icon at 148 to the bare button at 153: another graphic but the same handling node,
    // and too short for a drag, so it still ends in a click.
    finger.MoveBy({5, 0});
    finger.Release();
    EXPECT_EQ(Heard(), "button.down button.down button.up button.up button.click button.click button.exit button.exit");
}

TEST_F(PointerEvents, ADragOfTheListTakesThePressFromTheButton) {
    finger.Press({150, 150});
    finger.MoveBy({0, 12});
    EXPECT_EQ(Heard(), "button.down list.begin button.up list.drag");
    RunFrames(2);
    finger.Release();
    EXPECT_EQ(Heard(), "list.end button.exit");
}

TEST_F(PointerEvents, NoClickComesOfLeavingOrOfACancelledTouch) {
    // With the list disabled no drag takes the press, so it is leaving the button that rules out
    // the click.
    list->SetEnabled(false);
    finger.Press({150, 150});
    finger.MoveBy({100, 0});
    finger.Release();
    EXPECT_EQ(Heard(), "button.down button.exit button.up");

    finger.Press({150, 150});
    InputFeed::CancelTouches();
    RunFrames(2);
    EXPECT_EQ(Heard(), "button.down button.exit button.up");

    InputFeed::TurnWheel(1, {230, 150});
    RunSeconds(1);
    EXPECT_EQ(Heard(), "");
}

TEST_F(PointerEvents, AHandlerMayDropThePointersOrDestroyItsNode) {
    button->react = [](std::string_view) { EventSystem::DropPointers(); };
    finger.Press({150, 150});
    finger.MoveBy({0, 30});
    finger.Release();
    // The reaction drops the pointers at the down and again at the exit that follows; the later
    // move and release then reach nothing.
    EXPECT_EQ(Heard(), "button.down button.exit");

    button->react = [this](std::string_view what) {
        if (what == "up") {
            // The list is the button's parent, so both go while the up is being handled, and no
            // click or exit follows.
            list->GetNode()->DestroyNow();
        }
    };
    finger.Tap({150, 150});
    EXPECT_EQ(Heard(), "button.down button.up");
}

TEST_F(PointerEvents, CollidersAreTouchedThroughTheirCameraUnlessTheInterfaceCoversThem) {
    const auto camera = Node::Create("Camera")->AddComponent<Camera>();
    camera->GetNode()->AddComponent<ColliderRaycaster>();
    const auto model = Node::Create("model");
    model->SetPosition({0, 0, 10});
    model->AddComponent<Pressable>();
    // The collider sits on a child without handlers, so the press goes up to the model.
    Node::Create("Body", model)->AddComponent<SphereCollider>();

    finger.Tap(Screen::Size() / 2);
    EXPECT_EQ(Heard(), "model.down model.up model.click model.exit");
    // Now large enough to cover the screen's centre, the list takes the touch. It has no press
    // handler, so the log stays empty.
    list->GetNode()->SetSize({2000, 2000});
    finger.Tap(Screen::Size() / 2);
    EXPECT_EQ(Heard(), "");
}
