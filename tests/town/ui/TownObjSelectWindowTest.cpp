/*
 * Checks which blocks and buttons TownObjSelectWindow offers for the object on a touched build
 * point, and how it opens, closes and moves to another point. The fixture swaps in a town object
 * table of three rows, puts four objects on points of the user's town, and fills the window's
 * fields with nodes made by hand. A test then calls Open with a point index and reads back the
 * mode, the selected point and the blocks that show. Closing takes frames, so the state after a
 * Close has to be waited for before the next Open is judged.
 */
#include "town/ui/TownObjSelectWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "support/TestTables.h"
#include "town/UserTownData.h"
#include "town/UserTownObjectData.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/CustomButton.h"

namespace {

using enum eTownObjectCategory;
enum { INN = 1000, BELL = 2, SIGNPOST = 1200 };
// Indexes of build points, which is what Open takes; the ids above name the object standing there.
// BUILDING and FINISHED both hold the bell tower, so what differs between them comes from the
// state of the building and not from its kind.
enum { INN_POINT = 0, BUILDING = 7, FINISHED = 8, SIGN_POINT = 9 };

class TownObjSelectWindowTest : public testing::Test {
protected:
    // Members are initialised in the order they are declared, so the game root is up before the
    // table is replaced. The replacement is itself a member, which keeps it for the whole test.
    TownObjSelectWindowTest()
        : game(StartGameRoot()),
          tables({MakeTable<TownObjectListDB>(
              "TownObjectList", {{.m_ID = BELL, .m_Category = Buf, .m_ObjName = "風見の鐘楼", .m_MaxLevel = 3},
                                 {.m_ID = INN, .m_Category = Room, .m_ObjName = "つどい亭", .m_MaxLevel = 1},
                                 {.m_ID = SIGNPOST, .m_Category = Menu, .m_ObjName = "旅の道標"}})}) {
        const auto& town = game.UserDataMng()->GetUserTownData();
        town->AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(INN_POINT, INN, true, 0, 1, 0));
        town->AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(BUILDING, BELL, false, 0, 2, 0));
        // Kept in a member so that a test can change its level once the town has it. Level 2 of 3
        // leaves one level to gain; a later 3 is the highest.
        finished = MakeRef<UserTownData::BuildObjectData>(FINISHED, BELL, true, 0, 3, 0);
        finished->m_Lv = 2;
        town->AddBuildObjectData(finished);
        town->AddBuildObjectData(MakeRef<UserTownData::BuildObjectData>(SIGN_POINT, SIGNPOST, true, 0, 4, 0));
        game.UserDataMng()->GetUserData()->SetFacilityLimit(5);

        const Handle<Node> root = Node::Create("Select");
        window = root->AddComponent<TownObjSelectWindow>();
        name = Field<Handle<Text>>(*window, "m_NameTextObj") = Node::Create("Name", root)->AddComponent<Text>();
        // This order gives the indexes used below (0 room, 3 level up, 5 store, 6 move) and the
        // digits of Shown, so inserting or moving a name changes each expected string.
        for (const char* field :
             {"m_Room", "m_Schedule", "m_Info", "m_LvUp", "m_Quick", "m_Store", "m_Move", "m_Swap"}) {
            blocks.push_back(Field<Handle<Node>>(*window, field) = Node::Create(field, root));
        }
        // No field is set for this icon, unlike the buttons, so its name and its place under the
        // level up block have to stay as they are.
        maxIcon = Node::Create("MaxIcon", blocks[3]);
        const auto button = [&](const char* field, const Handle<Node>& in) {
            return Field<Handle<CustomButton>>(*window, field) = Node::Create(field, in)->AddComponent<CustomButton>();
        };
        levelUp = button("m_LevelUpButton", blocks[3]);
        store = button("m_BuffStoreButton", blocks[5]);
        move = button("m_BuffMoveButton", blocks[6]);
        roomIn = button("m_RoomInButton", blocks[0]);
    }

    /// Which of the eight blocks show.
    std::string Shown() const {
        // One digit a block, in the order they were made: "00101110" means that Info, Quick, Store
        // and Move show.
        std::string shown;
        for (const auto& block : blocks) {
            shown += block->IsActiveSelf() ? '1' : '0';
        }
        return shown;
    }

    GameSystem& game;
    const TestTables tables;
    Ref<UserTownData::BuildObjectData> finished;
    Handle<TownObjSelectWindow> window;
    Handle<Text> name;
    std::vector<Handle<Node>> blocks;
    Handle<Node> maxIcon;
    Handle<CustomButton> levelUp, store, move, roomIn;
};

TEST_F(TownObjSelectWindowTest, EachKindOfObjectGetsItsButtons) {
    using enum TownObjSelectWindow::eMode;
    window->Open(BUILDING);
    EXPECT_EQ(window->Mode(), BuffClose);
    EXPECT_EQ(Shown(), "00101110") << "speed up in place of level up";
    EXPECT_FALSE(store->Interactable());
    EXPECT_FALSE(move->Interactable());
    EXPECT_EQ(name->GetText(),
              DatabaseManager::Current().GetTextCommon(eText_CommonDB::TownSelectMenuObjName, "風見の鐘楼", 0));

    // An Open on another point while the window is up closes it first and only opens later.
    // Waiting for the closing to end lets the next Open be checked on the very next line.
    window->Close();
    ASSERT_TRUE(RunUntil([&] { return window->IsDonePlayOut(); }, 30));
    window->Open(FINISHED);
    EXPECT_EQ(window->Mode(), BuffOpen);
    EXPECT_EQ(Shown(), "00110110");
    EXPECT_TRUE(store->Interactable());
    EXPECT_TRUE(levelUp->Interactable());
    EXPECT_FALSE(maxIcon->IsActiveSelf());

    // At the highest level; and with the warehouse full.
    window->Close();
    ASSERT_TRUE(RunUntil([&] { return window->IsDonePlayOut(); }, 30));
    finished->m_Lv = 3;
    game.UserDataMng()->GetUserData()->SetFacilityLimit(0);
    window->Open(FINISHED);
    EXPECT_FALSE(levelUp->Interactable());
    EXPECT_TRUE(maxIcon->IsActiveSelf());
    EXPECT_FALSE(store->Interactable());

    window->Close();
    ASSERT_TRUE(RunUntil([&] { return window->IsDonePlayOut(); }, 30));
    window->Open(INN_POINT);
    // Room is the window's mode here: the using enum inside this test hides the object category of
    // the same name brought in at the top.
    EXPECT_EQ(window->Mode(), Room);
    EXPECT_EQ(Shown(), "11010000");
    EXPECT_TRUE(roomIn->Interactable());

    window->Close();
    ASSERT_TRUE(RunUntil([&] { return window->IsDonePlayOut(); }, 30));
    window->Open(SIGN_POINT);
    EXPECT_EQ(Shown(), "10000000");
    EXPECT_EQ(name->GetText(), "旅の道標") << "a menu building's bare name";
}

TEST_F(TownObjSelectWindowTest, ATouchOnAnEmptyPointOpensNothingAndLeavesThePointFreeForWhatIsBuiltThere) {
    constexpr int EMPTY = 3;
    window->Open(EMPTY);
    EXPECT_EQ(window->SelectBuildPointIdx(), -1);
    RunFrames();
    EXPECT_TRUE(window->IsDonePlayOut());

    game.UserDataMng()->GetUserTownData()->AddBuildObjectData(
        MakeRef<UserTownData::BuildObjectData>(EMPTY, INN, true, 0, 5, 0));
    // Had the failed Open kept the point, this one would count as a second touch on the same
    // object and do nothing.
    window->Open(EMPTY);
    EXPECT_EQ(window->SelectBuildPointIdx(), EMPTY);
    EXPECT_EQ(window->Mode(), TownObjSelectWindow::eMode::Room);
    EXPECT_TRUE(window->IsOpenOrIn());
}

TEST_F(TownObjSelectWindowTest, AnotherTouchWhileOpenClosesAndReopensThereAndAButtonOnlyRecords) {
    window->Open(FINISHED);
    EXPECT_EQ(window->SelectBuildPointIdx(), FINISHED);
    window->Open(FINISHED);
    EXPECT_TRUE(window->IsOpenOrIn()) << "the same object again does nothing";
    // The window starts to close at once, but the new point is taken only when the closing is
    // over, hence the wait on the selected index.
    window->Open(INN_POINT);
    EXPECT_TRUE(window->IsHideOrOut());
    ASSERT_TRUE(RunUntil([&] { return window->SelectBuildPointIdx() == INN_POINT; }, 30));
    EXPECT_EQ(window->Mode(), TownObjSelectWindow::eMode::Room);
    // The click leaves just a value for the window's owner to read, and Close wipes it together
    // with the point, so it has to be read before closing.
    window->OnClickScheduleButtonCallBack();
    EXPECT_EQ(window->SelectButton(), TownObjSelectWindow::eButton::Schedule);
    window->Close();
    EXPECT_EQ(window->SelectButton(), TownObjSelectWindow::eButton::None);
    EXPECT_EQ(window->SelectBuildPointIdx(), -1);
}

} // namespace
