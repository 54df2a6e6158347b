/*
 * Drives the schedule window through taps on a loaded stage and checks its bars, its member change
 * and its way out. SetUp builds a player with three cards, gives two of them a room and a day,
 * wakes the field and opens the window; the tests then act on that window through the journey
 * object. The count of change events is shared state, raised by a callback that is hooked up
 * before the window opens.
 */
#include "support/Journey.h"

#include "assets/ObjectResourceManager.h"
#include "data/player/UserDataManager.h"
#include "platform/scene/Scene.h"
#include "support/GameRoot.h"
#include "town/ScheduleTimeUtil.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/ui/ScheduleWindow.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

using eType = UserScheduleData::eType;
constexpr int H = DayClock::TIME_HOUR;
const DateTime MORNING(2024, 4, 10, 10, 0, 0);

/// One starts at work, goes out to practise and comes home; the other keeps to the room.
std::vector<UserScheduleData::Seg> DayOf(int person) {
    if (person == 0) {
        // Each segment holds type, start, length and tag, and starts where the one before it ends:
        // 4 + 3 = 7, 7 + 2 = 9, and so on to 22 + 6 = 28, which is 4:00 the next day. A gap or an
        // overlap would stop the day from filling its 24 hours. Work is cut in two under the same
        // tag, 100, which the single bar depends on.
        return {{eType::Sleep, 4 * H, 3 * H, 0},    {eType::Room, 7 * H, 2 * H, 1},
                {eType::Office, 9 * H, 3 * H, 100}, {eType::Office, 12 * H, 1 * H, 100},
                {eType::Town, 13 * H, 3 * H, 200},  {eType::Room, 16 * H, 6 * H, 1},
                {eType::Sleep, 22 * H, 6 * H, 0}};
    }
    return {{eType::Sleep, 4 * H, 4 * H, 0}, {eType::Room, 8 * H, 15 * H, 1}, {eType::Sleep, 23 * H, 5 * H, 0}};
}

class ScheduleWindowJourney : public testing::Test {
protected:
    void SetUp() override {
        GameSystem& root = StartGameRoot();
        root.SetServerTime(MORNING);
        UserDataManager& player = *root.UserDataMng();
        std::vector<Ref<UserCharacterData>> owned;
        for (const int card : {10000, 10300, 10500}) {
            const auto chara = MakeRef<UserCharacterData>();
            chara->SetMngID(card);
            chara->Param()->SetMngID(card);
            chara->Param()->SetCharaID(card);
            // The named type follows from the card number: 10300 gives (10300 - 10000) / 100 = 3
            // and 10500 gives 5, so the three cards differ.
            chara->Param()->SetNamedType(static_cast<eCharaNamedType>((card - 10000) / 100));
            owned.push_back(chara);
        }
        player.SetUserCharaDatas(owned);
        // Just the first two cards move in, at places 0 and 1. Card 10500 stays without a room, so
        // that a test can pick it for the empty third row.
        for (int i = 0; i < 2; ++i) {
            const int64_t id = i == 0 ? 10000 : 10300;
            const auto entry = player.UserFieldChara()->AddRoomInChara(id, static_cast<int>(id), 1, i);
            entry->m_Schedule = MakeRef<UserScheduleData::Play>();
            const auto day = MakeRef<UserScheduleData::ListPack>();
            day->m_Table = DayOf(i);
            day->m_ChangeStateTime = (MORNING - DateTime::UnixEpoch()).Ticks();
            entry->m_Schedule->m_DayListUp[0] = day;
        }
        // The one test step that stands in for the town screen, which opens the window from its menu.
        Scenes::Load("ScheduleStage");
        game.WaitForScene("ScheduleStage");
        const Handle<Node> field = Node::Create("Field");
        ObjectResourceManager::SetUpManager(field);
        FieldMapManager::CheckWakeUpObject(field, std::nullopt);
        // The field finishes setting up over several frames, and the window is opened on it only
        // after that.
        game.WaitUntil(
            "the field", [] { return FieldMapManager::IsSetUp(); }, 100'000);
        window = Node::FindInWorld("ScheduleStage")->FindDescendant("Schedule")->GetComponent<ScheduleWindow>();
        window->Setup();
        window->OnChangeChara() += Unowned([this] { ++changes; });
        window->Open(0, player.UserFieldChara()->GetRoomInCharaManageID(), std::nullopt);
    }

    // Calls the header's callback directly, since this stage has no header button to tap.
    static void PressHeaderBack() { GameSystem::Inst()->GetGlobalUI()->OnClickBackButtonCallBack(); }

    Journey game;
    Handle<ScheduleWindow> window;
    int changes = 0;
};

} // namespace

TEST_F(ScheduleWindowJourney, ShowsEachDayAsBarsAndChangesAMemberWhenDecided) {
    game.WaitUntil("the window", [this] { return window->IsIdle(); });
    EXPECT_EQ(game.TextOf("Hours/Content/HourLabel(Clone)[0]"), "4:00");
    // The labels start at 4:00 and go up by the hour, so label 20 is 4 + 20 = 24, shown as 0:00.
    EXPECT_EQ(game.TextOf("Hours/Content/HourLabel(Clone)[20]"), "0:00");
    EXPECT_TRUE(game.ShowsText("配達")) << "the two stretches at work make one bar";
    EXPECT_TRUE(game.ShowsText("おけいこ"));
    game.Screenshot("town/schedule_window");

    game.Tap("Row2/Head");
    game.WaitUntil("the picker", [this] { return window->Step() == ScheduleWindow::eStep::CharaList; });
    game.Tap("Picker/List/Cell[2]");
    game.WaitUntil("the change", [this] { return window->IsExistEdit() && window->IsIdle(); });
    EXPECT_EQ(window->LiveCharaMngIDs()[2], 10500);
    EXPECT_TRUE(game.Shows("Row2/Changed"));
    game.Tap("Decide");
    game.Tap(ByText("はい", "MessageWindow"));
    game.WaitUntil("the decision", [this] { return changes == 1; });
}

TEST_F(ScheduleWindowJourney, BackingOutOfAChangeAsksFirst) {
    game.WaitUntil("the window", [this] { return window->IsIdle(); });
    game.Tap("Row2/Head");
    game.Tap("Picker/List/Cell[2]");
    game.WaitUntil("the change", [this] { return window->IsExistEdit() && window->IsIdle(); });
    // The header's back button, which the town screen shows above the window.
    PressHeaderBack();
    game.Tap(ByText("いいえ", "MessageWindow"));
    EXPECT_TRUE(window->IsExistEdit()) << "No keeps the window and its marks";
    // The first question must be gone before back is pressed again, or the second press would meet
    // a message that is still closing.
    game.WaitUntil("the question gone", [] { return !GameSystem::Inst()->CmnMsgWindow()->IsActive(); });
    PressHeaderBack();
    game.Tap(ByText("はい", "MessageWindow"));
    game.WaitUntil("closed", [this] { return window->IsDonePlayOut(); });
    EXPECT_FALSE(window->IsExistEdit());
}
