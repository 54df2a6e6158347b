#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "journeys/party/EditSteps.h"
#include "platform/core/Json.h"
#include "platform/scene/World.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"
#include "weapon/AbilityParam.h"
#include "weapon/ability/AbilityUI.h"

namespace {

// The shipped board: slot 1 is open from the start, slots 2 to 5 take 5, 10, 15 and 20 fragments and 2,000 to 8,000
// gold, and the fifth is special.
constexpr int BOARD = 1, FRAGMENT = 9500, HP_SPHERE = 9600;
constexpr int64_t CHARA = 900, BOARD_MNG = 50;

void GiveBoard(const std::vector<int>& equipped) {
    GiveChara(CHARA, 10110); // a Star4
    const auto board = MakeRef<UserAbilityData>();
    board->SetMngID(BOARD_MNG);
    board->SetCharaMngID(CHARA);
    board->Param()->SetAbilityBoardID(BOARD);
    board->Param()->SetEquipItemIDs(equipped);
    UserDataManager::Current().SetUserAbilityDatas({board});
}

std::string Board(const std::string& equipItemIds, int fragments) {
    return Format(R"({"itemSummary": [{"id": 9500, "amount": {0}}],
        "playerAbilityBoards": [{"managedAbilityBoardId": 50, "abilityBoardId": 1, "managedCharacterId": 900,
        "equipItemIds": {1}}]})",
                  fragments, equipItemIds);
}

/// No play reaches the growth top yet: the edit scene opens on its character list, and this step alone sends it
/// elsewhere.
void Redirect(GameJourney& game, const std::function<void(EditMain&)>& send) {
    game.Tap("MenuTopUI/CharaList");
    game.WaitUntil("the edit scene to choose its first screen", [&] {
        const auto edit = Node::FindInWorld("EditMain");
        const auto main = edit ? edit->GetComponent<EditMain>() : nullptr;
        if (!main || main->NextStateID() != EditMain::STATE_CHARALIST_VIEW) {
            return false;
        }
        send(*main);
        return true;
    });
}

/// Straight to the character's board.
void OpenBoard(GameJourney& game) {
    Redirect(game, [](EditMain& main) {
        GameSystem::Inst()->GlobalParam()->SetSelectedCharaMngID(CHARA);
        main.SetNextState(EditMain::STATE_ABILITY);
    });
    EditSteps::CloseTips(game);
    game.WaitUntilTouchable("Edit_AbilityUI/Slot0");
}

Handle<AbilityUI> BoardScreen() {
    return World::FindComponent<AbilityUI>();
}

bool Locked(int slot) {
    return BoardScreen()->MainGroup()->AbilitySlots().at(slot)->IsLocked();
}

} // namespace

/// The player opens a character's board, reads the cost of the next slot and of a later one, releases the next one,
/// and watches it open under the effect; the slot after it is then too dear, and the refusal says why.
TEST(AbilityBoardJourney, OnlyTheNextSlotIsReleasedAfterItsConfirmationAndOpensDuringTheEffect) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    GiveBoard({-1});
    SetWealth(3000, {{FRAGMENT, 7}, {HP_SPHERE, 1}});
    OpenBoard(game);
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
    game.Screenshot("ability/board");

    game.Tap("Edit_AbilityUI/Slot2");
    game.WaitFor("Edit_AbilityUI/Detail");
    EXPECT_EQ(game.TextOf("Detail/Row/Cost/Header"), "スロット2の解放後に必要なもの");
    EXPECT_FALSE(game.Get<CustomButton>("Detail/Action")->Interactable());
    game.TapRegardless("Detail/Action");
    game.RunFrames(10);
    EXPECT_FALSE(BoardScreen()->ReleaseConfirmWindow()->IsOpen()) << "a later slot's button does nothing";

    game.Tap("Edit_AbilityUI/Slot1");
    EXPECT_EQ(game.TextOf("Detail/Row/Cost/Header"), "解放に必要なもの");
    game.Screenshot("ability/slot-cost");
    game.Tap("Detail/Action");
    game.WaitUntilTouchable("ReleaseConfirm/Yes");
    game.Screenshot("ability/release-confirm");

    game.Server().Answer("player/ability/release_slot", Board("[-1, -1]", 2));
    game.Tap("ReleaseConfirm/Yes");
    game.WaitUntil("the answer", [] { return BoardScreen()->IsPlayingAbilitySlotReleaseEffect(); });
    EXPECT_EQ(Json::Write(game.Server().Last("player/ability/release_slot")),
              R"({"managedAbilityBoardId":50,"boardSlotIndex":1})");
    EXPECT_TRUE(Locked(1)) << "the slot opens only 1.1 s into the effect";
    EXPECT_TRUE(GameSystem::Inst()->InputBlock()->IsBlockInput());
    game.RunSeconds(1.2f);
    EXPECT_FALSE(Locked(1));
    game.WaitUntil("the effect's end", [] { return !BoardScreen()->IsPlayingAbilitySlotReleaseEffect(); });
    game.RunFrames(2);
    EXPECT_FALSE(GameSystem::Inst()->InputBlock()->IsBlockInput());

    // Slot 3 now needs 10 fragments and 4,000 gold, against 2 and 3,000: the items are named first.
    game.Tap("Edit_AbilityUI/Slot2");
    game.Tap("Detail/Action");
    game.WaitFor("ReleaseConfirm/Yes");
    game.RunSeconds(0.5f);
    EXPECT_FALSE(game.Get<CustomButton>("ReleaseConfirm/Yes")->Interactable());
    game.TapRegardless("ReleaseConfirm/Yes");
    game.WaitUntil("the shortage", [] { return GameSystem::Inst()->CmnMsgWindow()->IsActive(); });
    const auto& shown = GameSystem::Inst()->CmnMsgWindow()->WindowList().front();
    EXPECT_EQ(shown.m_SubText, "・素材が足りません\n・ゴールドが足りません\n");
    game.RunSeconds(0.5f);
    game.Screenshot("ability/release-short");
}

/// A Star4 without a board: the player picks it from the ability list, chooses the board item, confirms, watches the
/// board's cut-in until a tap, and lands on the new board; back leads to the list again.
TEST(AbilityBoardJourney, ACharacterWithoutABoardIsGivenOneFromTheSelectorAfterTheCutIn) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    GiveChara(CHARA, 10110);
    UserDataManager::Current().SetUserAbilityDatas({});
    SetWealth(5000, {{9400, 1}, {FRAGMENT, 7}});

    Redirect(game, [](EditMain& main) {
        main.SetTopType(EditMain::eTopType::EnhanceTop);
        main.SetNextState(EditMain::STATE_EDIT_TOP);
    });
    game.WaitUntilTouchable("Edit_EditTopUI/Ability");
    game.Tap("Edit_EditTopUI/Ability");
    EditSteps::CloseTips(game);
    EditSteps::Pick(game, CHARA);

    game.Tap(ByText("星図のボード", "Edit_AbilityBoardSelectorUI"));
    game.WaitUntilTouchable("Confirm/Yes");
    EXPECT_NE(game.TextOf("Confirm/Warning").find("星図のかけら"), std::string::npos)
        << "the warning names the fragment of the board's first slot that takes one";
    game.Screenshot("ability/board-confirm");

    game.Server().Answer("player/ability/release",
                         R"({"itemSummary": [{"id": 9400, "amount": 0}], "playerAbilityBoards": [{
                             "managedAbilityBoardId": 50, "abilityBoardId": 1, "managedCharacterId": 900,
                             "equipItemIds": [-1]}]})");
    game.Tap("Confirm/Yes");
    game.RunSeconds(1);
    game.TapScreen(); // skips the cut-in
    EditSteps::CloseTips(game);
    game.WaitUntilTouchable("Edit_AbilityUI/Slot0");
    EXPECT_EQ(Json::Write(game.Server().Last("player/ability/release")), R"({"managedCharacterId":900,"itemId":9400})");
    EXPECT_TRUE(Locked(1));
    game.Screenshot("ability/new-board");

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
}
