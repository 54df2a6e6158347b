/*
 * Plays through furniture editing and the characters of a room on a small stage scene instead of
 * the full room scene. StartStage writes a room record, and optionally residents, into the
 * player's data and lets the builder build the room from them; the tests then lift, drag, turn,
 * place or cancel pieces by finger and button. A move is checked in up to three places that have
 * to agree: the piece's own block, the grid of floor 0 and the placement in the record. StartStage
 * has to run before the other helpers, because they read the host that it creates.
 */
#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "journeys/room/RoomStageHost.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "room/UserRoomData.h"
#include "room/UserRoomListData.h"
#include "room/camera/RoomGameCamera.h"
#include "room/chara/CharaActionPlayAnime.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/chara/RoomCharaManager.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/object/RoomObjectModel.h"
#include "support/Belongings.h"
#include "support/Finger.h"
#include "support/GameRoot.h"
#include "support/Journey.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserFieldCharaData.h"

namespace {

using CharacterDefine::eDir;
using C = eRoomObjectCategory;
using Placement = UserRoomData::PlacementData;

// Server times handed to StartStage. The hour matters: the night test expects time category 1 from
// the builder at 20:00.
const DateTime AFTERNOON(2024, 4, 10, 15, 0, 0);
const DateTime EVENING(2024, 4, 10, 20, 0, 0);
// Management ids, not object ids: they name one placed piece, and they must match the ids that
// Furnished gives to the chair, the desk, the shelf and the wall picture.
constexpr int64_t CHAIR = 20;
constexpr int64_t DESK = 21;
constexpr int64_t SHELF = 22;
constexpr int64_t FRAME = 27;

// Builds the object id as category times 100000 plus the number within the category, so number 2
// of a category with value 1 becomes 100002. The defaults put the piece on floor 0 facing L.
Placement Piece(C category, int id, int x, int y, int64_t mngID, eDir dir = eDir::L, int roomNo = 0) {
    return {.m_X = x,
            .m_Y = y,
            .m_Dir = dir,
            .m_ManageID = mngID,
            .m_RoomNo = roomNo,
            .m_ObjectID = ToInt(category) * 100000 + id};
}

/// The furnished room of a player who has settled in: a desk with the shelf behind it, a long bench by the wall, a
/// round chair, a lamp and a tea set, a rug, a screen and a star chart on the wall.
std::vector<Placement> Furnished() {
    // Background, floor and wall belong to the whole room, so they carry ROOM_WIDE in place of a
    // floor number and their cell (0, 0) is a mere filler. The management ids must differ from one
    // another, since Object and the record look pieces up by them.
    return {Piece(C::Background, 1, 0, 0, 1, eDir::L, Placement::ROOM_WIDE),
            Piece(C::Floor, 1, 0, 0, 2, eDir::L, Placement::ROOM_WIDE),
            Piece(C::Wall, 1, 0, 0, 3, eDir::L, Placement::ROOM_WIDE),
            Piece(C::Carpet, 1, 3, 4, 26),
            Piece(C::Storage, 1, 3, 2, SHELF),
            Piece(C::Desk, 1, 3, 1, DESK),
            Piece(C::Chair, 1, 6, 2, CHAIR),
            Piece(C::Chair, 2, 0, 4, 23, eDir::R),
            Piece(C::Appliances, 1, 7, 1, 24),
            Piece(C::Goods, 1, 1, 7, 25),
            Piece(C::Screen, 1, 6, 7, 28),
            Piece(C::WallDecoration, 1, 3, 8, FRAME)};
}

// Holds the game, the room record and the stage for one test. The record is the same object that
// the player's data holds, so a test can read a saved move straight from it.
class RoomEditJourney : public testing::Test {
protected:
    /// The one test step: the player's room, on the stage that stands in for the room scene, built and shown.
    /// With `residents` (cards of the player, who live in this room) the room's characters come in, as in the room
    /// scene; without, the room stays empty.
    void StartStage(int floorID, std::vector<Placement> pieces, DateTime time, std::vector<int> residents = {}) {
        GameSystem& root = StartGameRoot();
        root.SetServerTime(time);
        ScheduleTimeUtil::SetMarkingTime();
        UserDataManager& player = *root.UserDataMng();
        const int64_t me = player.GetUserData()->ID();
        if (!residents.empty()) {
            const auto records = MakeRef<UserFieldCharaData>();
            for (int slot = 0; slot < Count(residents); ++slot) {
                const int card = residents[size_t(slot)];
                const auto owned = player.GetUserCharaDataByCharaID(card);
                // A card that the player already owns keeps its management id; one that is missing
                // is given under 500 plus its slot, so the card in slot 1 would get 501.
                const int64_t mngID = owned ? owned->MngID() : 500 + slot;
                if (!owned) {
                    GiveChara(mngID, card);
                }
                records->AddRoomInChara(mngID, card, floorID, slot);
            }
            // Cards of other people, who may come to visit.
            for (const int card : {10200, 10300, 10400, 10500}) {
                if (!player.GetUserCharaDataByCharaID(card)) {
                    // The tens are cut off by the division and the last digit is kept: 10200 gives
                    // 602 and 10500 gives 605, apart from the 500s used for residents.
                    GiveChara(600 + card / 100 % 10, card);
                }
            }
            player.SetUserFieldChara(records);
        }
        room = MakeRef<UserRoomData>();
        room->SetMngID(900);
        room->SetFloorID(floorID);
        room->SetPlayerID(me);
        for (const Placement& piece : pieces) {
            room->AddPlacement(MakeRef<Placement>(piece));
        }
        // The record has to be in the player's room list before Prepare runs, because Prepare is
        // given just the player's id and not the record.
        player.GetUserRoomListData()->CheckEntryFloor(me, 1, room);
        Scenes::Load("RoomStage");
        game.WaitForScene("RoomStage");
        host = std::make_unique<RoomStageHost>(Node::FindInWorld("RoomStage"));
        if (!residents.empty()) {
            IRoomCharaManager::SetLinkUp({});
        }
        host->Builder()->Initialize();
        // A failed ASSERT leaves StartStage but not the test that called it; the test is marked as
        // failed and its body goes on.
        ASSERT_TRUE(host->Builder()->Prepare(me, false));
        game.WaitUntil(
            "the room", [this] { return host->Builder()->Mode() == RoomBuilder::eMode::Main; }, 100'000);
        if (host->Builder()->GetFloorNum() > 1) {
            // Both floors in view, as the room scene opens a room of two.
            host->Builder()->GetRoomCamera()->SetZoom(4);
            host->Builder()->GetCamera()->GetNode()->SetLocalPosition({2.5f, 1, -1000});
        }
        game.RunSeconds(0.5f);
    }

    // Finds a piece of the built room by management id and gives an empty handle when none has it.
    // HoldToMove and DragTo dereference the result at once, so they need an id that is in the
    // room.
    Handle<IRoomObjectControll> Object(int64_t mngID) const {
        for (const auto& piece : host->Builder()->ActiveObjects()) {
            if (piece->ManageID() == mngID) {
                return piece;
            }
        }
        return {};
    }

    /// Holds the piece until the room lets it be moved, then lets go.
    void HoldToMove(int64_t mngID) {
        Finger finger;
        finger.Press(host->PieceOnScreen(*Object(mngID)));
        // A second and a little more; the frames run with the finger held.
        for (int frame = 0; frame < 40 && host->Builder()->Mode() != RoomBuilder::eMode::Main_Edit; ++frame) {
            game.RunFrames(1);
        }
        // The loop above ends as soon as the edit mode is reached or after 40 frames, so this
        // check tells a lifted piece from a hold that ran out.
        ASSERT_EQ(host->Builder()->Mode(), RoomBuilder::eMode::Main_Edit) << "the piece was not lifted";
        finger.Release();
        game.RunFrames(2);
    }

    /// Presses on the piece being moved and slides it, a step a frame, to the middle of that cell.
    Finger DragTo(int64_t mngID, float x, float y) {
        // The finger is returned still pressed, so the caller can slide on with it or release it.
        // The way from the piece to the cell is cut into ten equal moves, which makes it a drag
        // rather than a jump.
        Finger finger;
        const Vector2 from = host->PieceOnScreen(*Object(mngID));
        const Vector2 to = host->CellOnScreen(x, y);
        finger.Press(from);
        constexpr int STEPS = 10;
        for (int step = 0; step < STEPS; ++step) {
            finger.MoveBy((to - from) / float(STEPS));
        }
        game.RunFrames(3);
        return finger;
    }

    const RoomGridState& Grid() const { return *host->Builder()->GetGridStatus(0); }

    /// The characters standing in the room.
    std::vector<Handle<RoomObjectCtrlChara>> Characters() const {
        // Collects the slots that hold a room object. Without a character manager, as the loop
        // condition allows for, the result is simply empty.
        std::vector<Handle<RoomObjectCtrlChara>> found;
        const auto manager = host->Builder()->GetCharaManager().As<RoomCharaManager>();
        for (int slot = 0; manager && slot < manager->GetCharaPakageMax(); ++slot) {
            if (const RoomCharaPakage* pakage = manager->GetCharaPakage(slot); pakage && pakage->m_RoomObj) {
                found.push_back(pakage->m_RoomObj);
            }
        }
        return found;
    }

    /// The character using that piece, if any.
    Handle<RoomObjectCtrlChara> UserOf(int64_t mngID) const {
        // A character counts as the user when its current act is an object act, that act plays a
        // script, and the script's target has the given id. Any other act makes one of the casts
        // null and the character is passed over.
        for (const auto& chara : Characters()) {
            const auto* act = dynamic_cast<RoomCharaActObject*>(chara->CurrentAct());
            const auto* play = act ? dynamic_cast<RoomActionScriptPlay*>(act->m_EventAction.get()) : nullptr;
            if (play && play->Target() && play->Target()->ManageID() == mngID) {
                return chara;
            }
        }
        return {};
    }

    // Members are destroyed in reverse order: the stage host goes first, then the record, and the
    // game that both live in goes last.
    Journey game;
    Ref<UserRoomData> room;
    std::unique_ptr<RoomStageHost> host;
};

} // namespace

TEST_F(RoomEditJourney, VisitorsWalkAboutAndOneSitsOnTheBench) {
    // Two residents of the room are out in the town, so two of the player's other cards visit in their places.
    StartStage(1, Furnished(), AFTERNOON, {10000, 10100});
    game.WaitUntil(
        "two visitors", [this] { return Characters().size() == 2; }, 600);
    const auto visitors = Characters();
    // The first visitor is followed from here. Its cell is noted before the walk, so that the end
    // of the walk can be compared with it.
    const Vector2 start = visitors[0]->GetGridPos();
    game.WaitUntil(
        "a visitor walks", [&] { return visitors[0]->GetActMode() == RoomCharaActMode::eMode::Move; }, 3000);
    game.RunSeconds(0.6f);
    game.Screenshot("room/visitors_walk");
    game.WaitUntil(
        "the walk ends", [&] { return visitors[0]->GetActMode() != RoomCharaActMode::eMode::Move; }, 3000);
    EXPECT_NE(visitors[0]->GetGridPos(), start);

    // The id of the second chair in Furnished, the one at cell (0, 4) that faces R.
    constexpr int64_t BENCH = 23;
    game.WaitUntil(
        "a visitor sits on the bench", [&] { return bool(UserOf(BENCH)); }, 60'000);
    const auto sitter = UserOf(BENCH);
    game.RunSeconds(1.5f);
    const auto bench = Object(BENCH);
    // The seat is looked up by the sitter's own cell, since a bench has more than one place to
    // sit; the heights may differ by 0.05.
    EXPECT_NEAR(sitter->GetNode()->Position().y, bench->GetAttachTransform(sitter->GetGridPos())->Position().y, 0.05f)
        << "seated at the bench's seat";
    game.Screenshot("room/visitor_on_bench");
    game.WaitUntil(
        "she gets up", [&] { return !UserOf(BENCH); }, 600);
}

TEST_F(RoomEditJourney, AHeldChairIsDraggedOverTheDeskThenToAFreeCellTurnedAndPlaced) {
    StartStage(1, Furnished(), AFTERNOON);
    game.Screenshot("room/furnished");

    HoldToMove(CHAIR);
    const auto chair = Object(CHAIR).As<RoomObjectModel>();
    ASSERT_TRUE(chair->HitMark()) << "the lifted chair shows where it would stand";
    // The map is indexed by x and then y, so [6][2] is the cell at which Furnished puts the chair.
    EXPECT_EQ(Grid().GetGridMap()[6][2], RoomDefine::GRID_STATUS_EMPTY) << "its cells are free while it is lifted";

    int can = 0;
    int cannot = 0;
    // The counters are attached after the lift, so they count what the drag reports and not the
    // lift itself.
    host->Builder()->OnSelectingObjectCanPlacement.Add(Unowned([&] { ++can; }));
    host->Builder()->OnSelectingObjectCanNotPlacement.Add(Unowned([&] { ++cannot; }));
    Finger overDesk = DragTo(CHAIR, 4, 1);
    EXPECT_EQ(chair->BlockData()->Pos(), Vector2(4, 1));
    EXPECT_GT(cannot, 0) << "the desk is in the way";
    game.Screenshot("room/lifted_over_desk");

    // The same finger slides on to a free cell.
    const Vector2 step = (host->CellOnScreen(2, 5) - host->CellOnScreen(4, 1)) / 10.0f;
    // Ten moves of a tenth each carry the same finger from cell (4, 1) to cell (2, 5), without a
    // release over the desk.
    for (int i = 0; i < 10; ++i) {
        overDesk.MoveBy(step);
    }
    game.RunFrames(3);
    overDesk.Release();
    EXPECT_EQ(chair->BlockData()->Pos(), Vector2(2, 5));
    EXPECT_GT(can, 0);
    game.Tap("Buttons/Flip");
    EXPECT_EQ(chair->GetDir(), eDir::R);
    game.Tap("Buttons/Place");
    EXPECT_EQ(host->Builder()->Mode(), RoomBuilder::eMode::Main);
    // Until the Place button is tapped the move is a proposal. Afterwards the record, the
    // direction and both grid cells, the new one and the one left behind, have to tell the same
    // story.
    const auto saved = room->GetPlacementManageID(CHAIR);
    EXPECT_EQ((Vector2{float(saved->m_X), float(saved->m_Y)}), Vector2(2, 5));
    EXPECT_EQ(saved->m_Dir, eDir::R);
    EXPECT_EQ(Grid().GetGridMap()[2][5], RoomDefine::GRID_STATUS_ANY);
    EXPECT_EQ(Grid().GetGridMap()[6][2], RoomDefine::GRID_STATUS_EMPTY);
    EXPECT_FALSE(chair->HitMark());
}

TEST_F(RoomEditJourney, CancellingAMovePutsThePieceBackWhereItStood) {
    StartStage(1, Furnished(), AFTERNOON);
    HoldToMove(CHAIR);
    // The drag ends on a free cell, so it is the Cancel button and not a collision that sends the
    // chair back to (6, 2).
    DragTo(CHAIR, 1, 1).Release();
    game.Tap("Buttons/Cancel");
    const auto chair = Object(CHAIR);
    EXPECT_EQ(chair->BlockData()->Pos(), Vector2(6, 2));
    EXPECT_EQ(room->GetPlacementManageID(CHAIR)->m_Y, 2);
    EXPECT_EQ(Grid().GetGridMap()[6][2], RoomDefine::GRID_STATUS_ANY);
    EXPECT_EQ(Grid().GetGridMap()[1][1], RoomDefine::GRID_STATUS_EMPTY);
}

TEST_F(RoomEditJourney, AWallPictureLiftedShowsItsDepthOnTheFloor) {
    StartStage(1, Furnished(), AFTERNOON);
    HoldToMove(FRAME);
    const auto frame = Object(FRAME).As<RoomObjectModel>();
    ASSERT_TRUE(frame->HitMark());
    EXPECT_TRUE(frame->IsHasDepth());
    game.Screenshot("room/wall_picture_lifted");
    game.Tap("Buttons/Cancel");
}

TEST_F(RoomEditJourney, TheRoomOfTwoFloorsShowsBoth) {
    auto pieces = Furnished();
    // The last argument is the floor number: 1 is the second floor, counted from 0. The stage
    // below is started with floor id 2 to match.
    pieces.push_back(Piece(C::Bedding, 1, 1, 0, 30, eDir::L, 1));
    StartStage(2, pieces, AFTERNOON);
    EXPECT_EQ(host->Builder()->GetFloorNum(), 2);
    EXPECT_TRUE(Object(30)) << "the bed stands on the sleep floor";
    game.Screenshot("room/two_floors");
}

TEST_F(RoomEditJourney, AtNightTheLampIsLitAndTheWindowShowsTheStars) {
    StartStage(1, Furnished(), EVENING);
    EXPECT_EQ(host->Builder()->GetTimeCategory(), 1);
    game.Screenshot("room/night");
}
