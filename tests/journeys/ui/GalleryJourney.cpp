/*
 * Drives the widgets of the Gallery scene with simulated fingers, keys and resizes, and checks
 * what they report back. Each test starts from a scene loaded anew. Callbacks append short words
 * to one shared list, and a test compares that list with the exact words it expects, so a wrong
 * order or a surplus event fails as surely as a lost one.
 */
#include "support/Journey.h"

#include "platform/audio/AudioEngine.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/controls/InputField.h"
#include "support/Finger.h"
#include "support/GameRoot.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/select/CustomSlider.h"
#include "ui/framework/select/RadioButton.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/framework/select/ToggleSwitch.h"

namespace {

using eType = CommonMessageWindow::eType;
using Words = std::vector<std::string>;

class GalleryJourney : public testing::Test {
protected:
    void SetUp() override {
        // The message window belongs to the game root, not to the Gallery scene, so the root has
        // to be started before anything else.
        messages = StartGameRoot().CmnMsgWindow();
        Scenes::Load("Gallery");
        game.WaitForScene("Gallery");
        game.RunFrames(2);
    }

    template <class T>
    Handle<T> Find(std::string_view name) {
        // The search starts at the Gallery node, so a widget of the same name in another tree is
        // not picked up.
        return Node::FindInWorld("Gallery")->FindDescendant(name)->GetComponent<T>();
    }

    Handle<UIGroup> Open(std::string_view name) {
        const auto panel = Find<UIGroup>(name);
        panel->Open();
        // Open() returns while the panel is still moving, and taps do nothing until it is idle. A
        // test about that movement calls the panel's own Open() instead.
        game.WaitUntil("the panel", [&] { return panel->IsIdle(); });
        return panel;
    }

    // Gives the two tab rows and the radio buttons their labels before the panel opens; later taps
    // find the choices by these texts.
    Handle<UIGroup> OpenChoices() {
        Find<TabGroup>("Tabs")->Setup({"サウンド", "ストーリー", "バトル"});
        Find<TabGroup>("ManyTabs")->Setup({"デイリー", "ウィークリー", "イベント", "称号", "その他"});
        Find<RadioButton>("Radio")->Setup({"おそい", "ふつう", "はやい"});
        return Open("Choices");
    }

    /// Notes the button's clicks and holds in `heard`, and gives its place on the screen.
    Vector2 Listen(std::string_view name) {
        const auto button = Find<CustomButton>(name);
        button->OnClick() += Unowned([this] { heard.push_back("click"); });
        button->OnHold() += Unowned([this] { heard.push_back("hold"); });
        // A point rather than the button lets a test press this spot while the button is moving,
        // locked or covered.
        return RectUtility::ScreenRect(button->GetNode()).Center();
    }

    Callback<int> Note(const std::string& who) {
        // `who` is captured by copy because the callback outlives this call. Note("first")
        // answered with 0 is heard as "first=0".
        return Unowned([this, who](int answer) { heard.push_back(fmt::format("{}={}", who, answer)); });
    }

    // Hands over the words so far and leaves the list empty, so each check covers only what
    // happened since the one before.
    Words Heard() { return std::exchange(heard, {}); }
    void WaitForNoMessage() {
        game.WaitUntil("the last message", [&] { return !messages->IsActive(); });
    }

    Journey game;
    Handle<CommonMessageWindow> messages;
    Words heard;
};

TEST_F(GalleryJourney, EveryTemplateAtEveryShapeOfScreen) {
    // Only the labels are wanted here; the loop opens Choices again at each shape.
    OpenChoices()->Hide();
    for (const auto& [shape, width, height] :
         {std::tuple{"16x9", 1334, 750}, std::tuple{"4x3", 1024, 768}, std::tuple{"2x1", 1600, 800}}) {
        // No panel is open at this point, so each one is opened at the new size instead of being
        // resized while it shows.
        game.Resize(width, height);
        for (const char* page : {"Icons", "Choices", "Buttons"}) {
            const auto panel = Open(page);
            game.Screenshot(fmt::format("ui/{}_{}", Strings::ToLower(page), shape));
            panel->Hide();
        }
        const auto window = Open("Confirm");
        game.Screenshot(fmt::format("ui/window_{}", shape));
        // The second argument keeps the search inside Confirm, because a message window can show a
        // はい too.
        game.WaitUntilTouchable(ByText("はい", "Confirm"));
        window->Hide();

        messages->Open(eType::YES_NO, "データ削除", "削除したデータは元に戻せません。\n本当に削除しますか？",
                       "※この操作は取り消せません");
        game.WaitUntilTouchable("MessageWindow/No");
        game.Screenshot(fmt::format("ui/message_{}", shape));
        game.Tap("MessageWindow/No");
        WaitForNoMessage();
    }
}

TEST_F(GalleryJourney, TapsDoNothingWhileAPanelMoves) {
    const auto panel = Open("Buttons");
    const Vector2 primary = Listen("Primary");
    panel->OnEnd() += Unowned([this] { heard.push_back("end"); });
    panel->Close();
    // The point was taken while the panel stood still; this tap lands there while the panel
    // closes.
    Finger().Tap(primary);
    game.WaitUntil("the panel to close", [&] { return panel->IsDonePlayOut(); });
    EXPECT_FALSE(panel->GetNode()->IsActiveSelf());

    panel->Open();
    game.RunFrames(3);
    Finger().Tap(primary);
    // "end" comes from the closing. Neither the tap during it nor the one three frames into the
    // opening became a click.
    EXPECT_EQ(Heard(), Words{"end"});
    // The same button answers once the panel rests, so the silence above came from the movement.
    game.Tap("Primary");
    EXPECT_EQ(Heard(), Words{"click"});
}

TEST_F(GalleryJourney, APressIsAClickOrAHoldOrNothing) {
    Open("Buttons");
    const Vector2 primary = Listen("Primary");
    // The limit between a click and a hold lies between 0.4 and 0.6 seconds, and a hold replaces
    // the click instead of following it.
    game.Hold("Primary", 0.4f);
    EXPECT_EQ(Heard(), Words{"click"});
    game.Hold("Primary", 0.6f);
    EXPECT_EQ(Heard(), Words{"hold"});
    game.Drag("Primary", {0, -200});
    EXPECT_EQ(Heard(), Words{});

    // While one finger rests near the corner, a second finger's tap on the button has to be
    // ignored.
    Finger first(0), second(1);
    first.Press({5, 5});
    second.Tap(primary);
    first.Release();
    EXPECT_EQ(Heard(), Words{});
}

TEST_F(GalleryJourney, ALockedButtonRefusesAloudUnlessThisClickLockedIt) {
    Open("Buttons");
    const auto button = Find<CustomButton>("Primary");
    const Vector2 place = Listen("Primary");
    // The lock is set from inside the click. The first tap must still sound the decision cue, and
    // only the second, which finds the button locked, the refusal.
    button->OnClick() += Unowned([&] { button->SetInteractable(false); });
    // Drops the cues started so far, so that each round sees only its own.
    AudioEngine::Get().TakeStartedCues();
    for (const char* cue : {"sys_decision_1", "sys_ng"}) {
        game.TapAt(place);
        game.RunSeconds(0.5f);
        EXPECT_EQ(AudioEngine::Get().TakeStartedCues(), Words{cue});
    }
    EXPECT_EQ(Heard(), Words{"click"});
}

TEST_F(GalleryJourney, AClickMayDestroyItsButton) {
    Open("Buttons");
    const auto button = Find<CustomButton>("Primary");
    // The node goes while its own click is still being delivered, so the button may not use itself
    // once the callbacks have run. The handle then tests false.
    button->OnClick() += Unowned([&] { button->GetNode()->DestroyNow(); });
    game.Tap("Primary");
    EXPECT_FALSE(button);
}

TEST_F(GalleryJourney, ErasingTakesALongHold) {
    Open("Buttons");
    Listen("Erase");
    // This button needs far longer than Primary: 4.5 seconds still count as a click, 5.5 as a
    // hold.
    game.Hold("Erase", 4.5f);
    EXPECT_EQ(Heard(), Words{"click"});
    game.Hold("Erase", 5.5f);
    EXPECT_EQ(Heard(), Words{"hold"});
    EXPECT_EQ(game.TextOf("Erase"), "長押しで削除");
}

TEST_F(GalleryJourney, MessagesAnswerInOrderAndCoverTheScreen) {
    Open("Buttons");
    const Vector2 primary = Listen("Primary");
    // Closing with nothing open must not swallow the messages opened next.
    messages->Close();
    // The answer closes its own message and opens another from inside the callback. The third has
    // to queue behind the second, which is already waiting.
    messages->Open(eType::YES_NO, "一通目", Unowned([this](int answer) {
                       Note("first")(answer);
                       messages->Close();
                       messages->Open(eType::OK, "三通目", Note("third"));
                   }));
    // Applies to the first message alone; the second, opened afterwards, still shows はい.
    messages->ChangeYesButtonText("送る");
    messages->Open(eType::YES_NO, "二通目", Note("second"));
    // Lands on Primary's place under the message. A click let through would stand first in the
    // list below.
    game.TapAt(primary);

    game.Tap(ByText("送る"));
    game.WaitUntilTouchable(ByText("はい", "MessageWindow"));
    game.RunFrames(3);
    // The back key answers this message with 1, where the yes button of the first gave 0.
    game.Back();
    game.WaitFor(ByText("三通目"));
    game.Tap("MessageWindow/Ok");
    WaitForNoMessage();
    game.Tap("Primary");
    EXPECT_EQ(Heard(), (Words{"first=0", "second=1", "third=0", "click"}));
}

TEST_F(GalleryJourney, SomeMessagesDoNotGoAway) {
    messages->Open(eType::Retry, "再試行", Note("retry"));
    messages->Open(eType::OK_NoClose, "更新してください", Note("stay"));
    game.RunSeconds(1);
    game.Back();
    game.RunSeconds(1);
    EXPECT_EQ(Heard(), Words{});

    // Three presses give two answers. The first goes to the retry message, which then makes room;
    // the other answers once and stays on the screen, however often it is pressed.
    for (int press = 0; press < 3; ++press) {
        game.Tap("MessageWindow/Ok");
    }
    EXPECT_TRUE(game.ShowsText("更新してください"));
    messages->Close();
    WaitForNoMessage();
    EXPECT_EQ(Heard(), (Words{"retry=0", "stay=0"}));
}

TEST_F(GalleryJourney, TheBackKeyPressesOnlyTheTopmostWindowsButton) {
    const auto window = Open("Confirm");
    window->Window()->OnClickFooterButton() += Unowned([&] { Note("footer")(window->LastPressedFooterButtonID()); });
    messages->Open(eType::OK, "お知らせ", Note("message"));
    game.RunSeconds(1);
    // The message lies on top, so the first press answers it and leaves Confirm alone. The second
    // reaches Confirm's button 1, and the window stays open, so はい can still be tapped for 0.
    game.Back();
    WaitForNoMessage();
    game.Back();
    game.Tap(ByText("はい", "Confirm"));
    EXPECT_EQ(Heard(), (Words{"message=0", "footer=1", "footer=0"}));

    window->Window()->ClearFooterButton();
    window->Window()->AddFooterButton(7, "");
    window->Window()->AddFooterButton(8, "OK");
    game.RunFrames(2);
    // The key follows the buttons as they are now: of 7, which has no label, and 8, it presses 8.
    game.Back();
    EXPECT_EQ(Heard(), Words{"footer=8"});
}

TEST_F(GalleryJourney, ATabRowThatStartsWithNoneChosenMarksNoTabAndHearsTheFirstChoice) {
    const auto tabs = Find<TabGroup>("Tabs");
    tabs->Setup({"サウンド", "ストーリー", "バトル"}, 0, TabGroup::NO_SELECT);
    Find<TabGroup>("ManyTabs")->Setup({"デイリー"});
    Open("Choices");
    // Attached after Setup(), with no tab chosen yet, so the one word heard must come from the
    // tap.
    tabs->OnChangeIdx() += Note("tab");
    EXPECT_EQ(tabs->SelectIdx(), TabGroup::NO_SELECT);
    for (int i = 0; i < tabs->GetButtonNum(); ++i) {
        EXPECT_FALSE(tabs->GetButton(i)->Button()->IsDecided()) << i;
    }
    game.Tap(ByText("サウンド"));
    EXPECT_EQ(Heard(), Words{"tab=0"}) << "the first tab is a choice like any other";
    EXPECT_TRUE(tabs->GetButton(0)->Button()->IsDecided());
    // A chosen tab takes no more touches, so it cannot be chosen twice.
    EXPECT_FALSE(game.CanTouch(ByText("サウンド")));
}

TEST_F(GalleryJourney, ChoicesFollowTheFinger) {
    OpenChoices();
    Find<TabGroup>("Tabs")->OnChangeIdx() += Note("tab");
    Find<RadioButton>("Radio")->OnChangeIndex = Note("radio");
    game.Tap(ByText("バトル"));
    game.Tap(ByText("はやい"));
    EXPECT_FALSE(game.CanTouch(ByText("はやい")));
    EXPECT_FALSE(game.Shows("Tabs/Right"));
    EXPECT_EQ(Heard(), (Words{"tab=2", "radio=2"}));

    const auto many = Find<TabGroup>("ManyTabs");
    many->SetIntaractable(false, 1);
    // Tab 1 is switched off, so the arrow goes from tab 0 straight to 2, then to 3 and 4.
    for (const int expected : {2, 3, 4}) {
        game.Tap("ManyTabs/Right");
        EXPECT_EQ(many->SelectIdx(), expected);
    }
    game.Tap(ByText("称号"));
    EXPECT_EQ(many->SelectIdx(), 3);

    game.Tap("Switch/On");
    EXPECT_TRUE(Find<ToggleSwitch>("Switch")->IsOn());
    game.DragSlider("Bgm/Slider", 0.25f);
    EXPECT_EQ(game.TextOf("Bgm/Value"), "25");
    game.Type("Field", "ひもり");
    EXPECT_EQ(Find<InputField>("Field")->GetText(), "ひもり");

    Listen("Spare0");
    // A drag that begins on a button must end as neither a click nor a hold, and so must the
    // scrolling after it.
    game.Drag("Spare0", {0, 200});
    game.ScrollTo("Settings", "Spare3");
    EXPECT_EQ(Heard(), Words{});
}

} // namespace
