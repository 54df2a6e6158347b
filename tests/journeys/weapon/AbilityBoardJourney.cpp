/*
 * Plays the ability board screen the way a player does, from the menu through taps on named nodes,
 * and checks both what is shown and what is sent to the server. A test starts the game, puts its
 * own characters, boards, gold and items into the local user data, and only then opens the screen
 * that reads them. Server replies are scripted before the tap that sends the request, and they
 * carry the resulting item counts and board record, so no cost is worked out on a server side
 * here. Small lookup helpers find the live screen, its cells and its slots anew on each call.
 */
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "journeys/party/EditSteps.h"
#include "platform/core/Json.h"
#include "platform/device/Files.h"
#include "platform/scene/World.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"
#include "weapon/AbilityParam.h"
#include "weapon/ability/AbilitySphereListGroup.h"
#include "weapon/ability/AbilitySphereUpgradeGroup.h"
#include "weapon/ability/AbilityUI.h"

namespace {

using testing::HasSubstr;

// The shipped board: slot 1 is open from the start, slots 2 to 5 take 5, 10, 15 and 20 fragments and 2,000 to 8,000
// gold, and the fifth is special.
constexpr int BOARD = 1, FRAGMENT = 9500, HP_SPHERE = 9600, HP_SPHERE_M = 9601, ATK_SPHERE = 9610,
              PASSIVE_SPHERE = 9650;
// Both ids appear again as the literals 900 and 50 in the JSON of Board and Answer and in the
// expected requests, so they have to change together with those strings.
constexpr int64_t CHARA = 900, BOARD_MNG = 50;

// The list holds one entry for each open slot, with -1 for a slot that is open but empty. {-1}
// therefore gives a board whose slot 0 is open and whose slot 1 is still locked. The data has to
// be in place before the screen is opened.
void GiveBoard(const std::vector<int>& equipped) {
    GiveChara(CHARA, 10110); // a Star4
    const auto board = MakeRef<UserAbilityData>();
    board->SetMngID(BOARD_MNG);
    board->SetCharaMngID(CHARA);
    board->Param()->SetAbilityBoardID(BOARD);
    board->Param()->SetEquipItemIDs(equipped);
    UserDataManager::Current().SetUserAbilityDatas({board});
}

// The slot list is passed as ready JSON text and put in as it is, while the fragments are the
// count left over, not the count spent: 7 owned less 5 for slot 2 is passed as 2.
std::string Board(const std::string& equipItemIds, int fragments) {
    return Format(R"({"itemSummary": [{"id": 9500, "amount": {0}}],
        "playerAbilityBoards": [{"managedAbilityBoardId": 50, "abilityBoardId": 1, "managedCharacterId": 900,
        "equipItemIds": {1}}]})",
                  fragments, equipItemIds);
}

/// No play reaches the growth top yet: the edit scene opens on its character list, and this step alone sends it
/// elsewhere.
void Redirect(GameJourney& game, const std::function<void(EditMain&)>& send) {
    // Works by letting the scene start normally and replacing its first choice of screen from
    // within the wait.
    game.Tap("MenuTopUI/CharaList");
    game.WaitUntil("the edit scene to choose its first screen", [&] {
        // While the scene is loading, the node or its component may not be there yet; either case
        // just means another round of waiting.
        const auto edit = Node::FindInWorld("EditMain");
        const auto main = edit ? edit->GetComponent<EditMain>() : nullptr;
        if (!main || main->NextStateID() != EditMain::STATE_CHARALIST_VIEW) {
            return false;
        }
        // The predicate returns true right after this call, so the wait ends and the redirect is
        // sent once. Sending it before the scene had chosen would leave the scene's own choice to
        // come after it.
        send(*main);
        return true;
    });
}

/// Straight to the character's board.
void OpenBoard(GameJourney& game) {
    Redirect(game, [](EditMain& main) {
        // The character is selected before the state is requested, so that the ability state finds
        // it already set when it begins.
        GameSystem::Inst()->GlobalParam()->SetSelectedCharaMngID(CHARA);
        main.SetNextState(EditMain::STATE_ABILITY);
    });
    EditSteps::CloseTips(game);
    game.WaitUntilTouchable("Edit_AbilityUI/Slot0");
}

// Looked up on each call instead of being kept, so no handle outlives a change of screen. Callers
// use the result unchecked and must have the board open.
Handle<AbilityUI> BoardScreen() {
    return World::FindComponent<AbilityUI>();
}

// The index counts from zero while the game's texts count from one: Locked(1) asks about the slot
// that the player knows as slot 2.
bool Locked(int slot) {
    return BoardScreen()->MainGroup()->AbilitySlots().at(slot)->IsLocked();
}

/// The board's record as the server sends it back, with the counts of the items named.
std::string Answer(const std::string& equipItemIds, const std::vector<std::pair<int, int>>& items) {
    // Amounts are the totals after the action, not differences. The comma goes in front of an
    // entry unless the summary is still empty, so {9600, 1} and {9610, 1} become two objects with
    // one comma between them, and an empty list gives an empty array.
    std::string summary;
    for (const auto& [id, amount] : items) {
        summary += Format(R"({0}{"id": {1}, "amount": {2}})", summary.empty() ? "" : ", ", id, amount);
    }
    return Format(R"({"itemSummary": [{0}], "playerAbilityBoards": [{"managedAbilityBoardId": 50,
        "abilityBoardId": 1, "managedCharacterId": 900, "equipItemIds": {1}}]})",
                  summary, equipItemIds);
}

Handle<AbilitySphereListGroup> SphereList() {
    return BoardScreen()->SphereListGroup();
}

/// The cell of a sphere in the list, by its item.
Handle<Node> SphereCell(int itemID) {
    // Inactive cells and cells without sphere data are passed over, so a hit means that the sphere
    // is really on show. The empty handle is a normal result: tests use it to see that a filter
    // has dropped a sphere.
    for (const auto& cell : SphereList()->GetNode()->GetComponentsInChildren<AbilitySphereScrollItem>()) {
        const auto entry = cell->GetItemData().As<AbilitySphereScrollItemData>();
        if (cell->GetNode()->IsActiveInHierarchy() && entry && entry->m_SphereParam &&
            entry->m_SphereParam->m_ItemID == itemID) {
            return cell->GetNode();
        }
    }
    return {};
}

// The remove cell is a component type of its own, so SphereCell does not find it. The result is
// empty when the slot has nothing to take out.
Handle<Node> RemoveCell() {
    for (const auto& cell : SphereList()->GetNode()->GetComponentsInChildren<RemoveSphereScrollItem>()) {
        if (cell->GetNode()->IsActiveInHierarchy()) {
            return cell->GetNode();
        }
    }
    return {};
}

/// From the board, the slot's set or change button.
void OpenSphereList(GameJourney& game, int slot) {
    // The slot must already be open, because the same Detail/Action button leads to the release
    // confirmation on a locked one.
    game.Tap(Format("Edit_AbilityUI/Slot{0}", slot));
    game.Tap("Detail/Action");
    game.WaitUntil("the sphere list", [] { return SphereList()->IsIdle(); });
    game.RunSeconds(0.3f);
}

} // namespace

/// The player opens a character's board, reads the cost of the next slot and of a later one, releases the next one,
/// and watches it open under the effect; the slot after it is then too dear, and the refusal says why.
TEST(AbilityBoardJourney, OnlyTheNextSlotIsReleasedAfterItsConfirmationAndOpensDuringTheEffect) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    GiveBoard({-1});
    // Enough for slot 2 at 5 fragments and 2,000 gold, but not for slot 3 after it. The scripted
    // reply later lowers the fragments to 2 and says nothing of gold, so the 3,000 stay.
    SetWealth(3000, {{FRAGMENT, 7}, {HP_SPHERE, 1}});
    OpenBoard(game);
    EXPECT_FALSE(Locked(0));
    EXPECT_TRUE(Locked(1));
    game.Screenshot("ability/board");

    game.Tap("Edit_AbilityUI/Slot2");
    game.WaitFor("Edit_AbilityUI/Detail");
    // Slot2 is the third slot by index, and the slot named in the header is the one that has to be
    // released before it.
    EXPECT_EQ(game.TextOf("Detail/Row/Cost/Header"), "スロット2の解放後に必要なもの");
    EXPECT_FALSE(game.Get<CustomButton>("Detail/Action")->Interactable());
    // The button is not interactable, so the tap is forced to show that nothing happens even then.
    // The ten frames give a window the time to appear before its absence is checked.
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
    // The effect starts once the reply has been handled, so waiting for it also guarantees that
    // the request below has been recorded.
    game.WaitUntil("the answer", [] { return BoardScreen()->IsPlayingAbilitySlotReleaseEffect(); });
    // The whole request is compared as text, so field order and the absence of spaces count too.
    // The slot index is again zero-based.
    EXPECT_EQ(Json::Write(game.Server().Last("player/ability/release_slot")),
              R"({"managedAbilityBoardId":50,"boardSlotIndex":1})");
    // Must be checked before any more time is run, since the lock goes away in the middle of the
    // effect.
    EXPECT_TRUE(Locked(1)) << "the slot opens only 1.1 s into the effect";
    EXPECT_TRUE(GameSystem::Inst()->InputBlock()->IsBlockInput());
    // Just past the 1.1 s mark, so the slot is open by now.
    game.RunSeconds(1.2f);
    EXPECT_FALSE(Locked(1));
    game.WaitUntil("the effect's end", [] { return !BoardScreen()->IsPlayingAbilitySlotReleaseEffect(); });
    // The input block may be lifted slightly after the effect reports its end, so two frames are
    // allowed for it.
    game.RunFrames(2);
    EXPECT_FALSE(GameSystem::Inst()->InputBlock()->IsBlockInput());

    // Slot 3 now needs 10 fragments and 4,000 gold, against 2 and 3,000: the items are named first.
    game.Tap("Edit_AbilityUI/Slot2");
    game.Tap("Detail/Action");
    game.WaitFor("ReleaseConfirm/Yes");
    game.RunSeconds(0.5f);
    // Unlike the button of a slot that is not next in turn, a cost that is too high still opens
    // the confirmation. Only its Yes is disabled, and pressing it anyway brings up the reasons.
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
    // An empty list is what sends the player to the board selector instead of a board once the
    // character is picked.
    UserDataManager::Current().SetUserAbilityDatas({});
    // 9400 is the board item, the one the release request names below. A single copy is owned, so
    // the reply sets it to 0.
    SetWealth(5000, {{9400, 1}, {FRAGMENT, 7}});

    Redirect(game, [](EditMain& main) {
        // The top type is set before the state is requested, so the top screen opens as the
        // enhance top with its Ability button.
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
    // Gives the reply and the start of the cut-in time to happen; the tap that follows is meant
    // for the cut-in and not for the window before it.
    game.RunSeconds(1);
    game.TapScreen(); // skips the cut-in
    EditSteps::CloseTips(game);
    game.WaitUntilTouchable("Edit_AbilityUI/Slot0");
    EXPECT_EQ(Json::Write(game.Server().Last("player/ability/release")), R"({"managedCharacterId":900,"itemId":9400})");
    // The reply lists a single -1, which is one open and empty slot, so the second slot has to be
    // locked.
    EXPECT_TRUE(Locked(1));
    game.Screenshot("ability/new-board");

    game.Tap("Header/Back");
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
    EXPECT_TRUE(game.Shows("Header/Title"));
    EXPECT_EQ(game.TextOf("Header/Title"), "アビリティ") << "the list keeps the abilities' title";
}

/// Cancelling the confirmation forgets the chosen board: the selector closed without a choice asks nothing.
TEST(AbilityBoardJourney, ACancelledBoardIsForgotten) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    GiveChara(CHARA, 10110);
    UserDataManager::Current().SetUserAbilityDatas({});
    // No reply is scripted for the release in this test, because no such request may go out; the
    // count of 0 below checks that.
    SetWealth(5000, {{9400, 1}});
    Redirect(game, [](EditMain& main) {
        main.SetTopType(EditMain::eTopType::EnhanceTop);
        main.SetNextState(EditMain::STATE_EDIT_TOP);
    });
    game.WaitUntilTouchable("Edit_EditTopUI/Ability");
    game.Tap("Edit_EditTopUI/Ability");
    EditSteps::CloseTips(game);
    EXPECT_EQ(game.TextOf("Header/Title"), "アビリティ");

    EditSteps::Pick(game, CHARA);
    game.Tap(ByText("星図のボード", "Edit_AbilityBoardSelectorUI"));
    game.WaitUntilTouchable("Confirm/No");
    game.Tap("Confirm/No");
    // The window has to be gone before the character is picked again, or the next taps could meet
    // it instead of the list.
    game.WaitUntilGone("Confirm/No");

    EditSteps::Pick(game, CHARA);
    game.WaitUntilTouchable("Edit_AbilityBoardSelectorUI/List/Close");
    game.Tap("Edit_AbilityBoardSelectorUI/List/Close");
    game.WaitUntilGone("Edit_AbilityBoardSelectorUI/List/Close");
    // A confirmation opened by a remembered choice would need time to appear, so a second passes
    // before its absence is checked.
    game.RunSeconds(1);
    EXPECT_FALSE(game.Shows("Confirm/No")) << "no board is chosen any more";
    EXPECT_EQ(game.Server().CountOf("player/ability/release"), 0);
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
}

/// On an ordinary slot the player sets a sphere, is refused a passive one and the one already set, changes it, and
/// at last takes it out through the cell in front of the list.
TEST(AbilityBoardJourney, ASphereIsSetChangedAndTakenOutFromTheSphereList) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    GiveBoard({-1});
    // Two HP spheres are needed so that one is left to be listed after the other is set. The
    // single attack sphere drops to 0 when it is set later.
    SetWealth(3000, {{HP_SPHERE, 2}, {ATK_SPHERE, 1}, {PASSIVE_SPHERE, 1}});
    OpenBoard(game);

    OpenSphereList(game, 0);
    EXPECT_EQ(game.TextOf("Header/Title"), "スフィア一覧");
    EXPECT_FALSE(RemoveCell()) << "an empty slot has nothing to take out";
    ASSERT_TRUE(SphereCell(PASSIVE_SPHERE)) << "with the display filter at all, passive spheres are listed";
    // A sphere that the slot cannot take is listed but marked, and it can still be tapped; it is
    // the Decide button that refuses it.
    EXPECT_TRUE(SphereCell(PASSIVE_SPHERE)->FindDescendant("CantEquip")->IsActiveSelf());
    EXPECT_EQ(game.TextOf("Info/Name"), "HPのスフィア・小") << "the first entry is picked";
    EXPECT_TRUE(game.Get<CustomButton>("Edit_AbilityUI/SphereList/Decide")->Interactable());
    game.Screenshot("ability/sphere-list");

    game.Tap(SphereCell(PASSIVE_SPHERE));
    EXPECT_FALSE(game.Get<CustomButton>("Edit_AbilityUI/SphereList/Decide")->Interactable());
    game.TapRegardless("Edit_AbilityUI/SphereList/Decide");
    // AnswerMessage hands back the text of the message it closes, so one call both checks the
    // refusal and clears the way for the next tap.
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("このスロットにはつけられません。"));
    EXPECT_EQ(game.Server().CountOf("player/ability/equip"), 0);

    // Showing only what the slot can take drops the passive sphere.
    game.Tap("Edit_AbilityUI/SphereList/Filter");
    game.Tap(ByText("装備できるもの", "Window"));
    game.RunSeconds(0.3f);
    game.Screenshot("ability/sphere-filter");
    game.Tap("Window/Decide");
    // The passive sphere alone being gone would also hold for a list that is momentarily empty, so
    // the attack sphere must be there as well.
    game.WaitUntil("the filtered list", [] { return !SphereCell(PASSIVE_SPHERE) && SphereCell(ATK_SPHERE); });
    EXPECT_EQ(game.TextOf("Info/Name"), "HPのスフィア・小") << "the first entry is picked again";

    game.Tap(SphereCell(HP_SPHERE));
    // Of the two HP spheres one moves into the slot, which leaves 1.
    game.Server().Answer("player/ability/equip",
                         Answer("[9600]", {{HP_SPHERE, 1}, {ATK_SPHERE, 1}, {PASSIVE_SPHERE, 1}}));
    game.Tap("Edit_AbilityUI/SphereList/Decide");
    game.WaitUntil("the board again", [] { return BoardScreen()->MainGroup()->IsIdle(); });
    EXPECT_EQ(Json::Write(game.Server().Last("player/ability/equip")),
              R"({"managedAbilityBoardId":50,"slotIndex":0,"itemId":9600})");
    // The board being idle does not tell that the list has finished closing, so this is waited for
    // on its own before the title is read.
    game.WaitUntil("the list to close", [] { return !SphereList()->IsOpen(); });
    EXPECT_NE(game.TextOf("Header/Title"), "スフィア一覧") << "the list gave the title back";

    // The set sphere is listed again, as one more is owned, but cannot be chosen twice.
    OpenSphereList(game, 0);
    ASSERT_TRUE(RemoveCell());
    EXPECT_EQ(game.TextOf(RemoveCell()), "HPのスフィア・小をはずす");
    game.Tap(SphereCell(HP_SPHERE));
    EXPECT_FALSE(game.Get<CustomButton>("Edit_AbilityUI/SphereList/Decide")->Interactable());
    game.TapRegardless("Edit_AbilityUI/SphereList/Decide");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("同じスフィアをつけています。"));
    game.Screenshot("ability/sphere-list-set");

    game.Tap(SphereCell(ATK_SPHERE));
    // The HP sphere returns to the stock, 1 + 1 = 2, and the attack sphere leaves it, 1 - 1 = 0.
    game.Server().Answer("player/ability/equip",
                         Answer("[9610]", {{HP_SPHERE, 2}, {ATK_SPHERE, 0}, {PASSIVE_SPHERE, 1}}));
    game.Tap("Edit_AbilityUI/SphereList/Decide");
    game.WaitUntil("the board again", [] { return BoardScreen()->MainGroup()->IsIdle(); });
    EXPECT_EQ(game.Server().Last("player/ability/equip")["itemId"], ATK_SPHERE);

    OpenSphereList(game, 0);
    // Taking a sphere out uses the same equip request with -1 as the item, which is why three
    // equip requests are counted at the end.
    game.Tap(RemoveCell());
    EXPECT_EQ(game.TextOf("Info/Name"), "攻撃のスフィア・小") << "the remove cell shows what it takes out";
    game.Server().Answer("player/ability/equip",
                         Answer("[-1]", {{HP_SPHERE, 2}, {ATK_SPHERE, 1}, {PASSIVE_SPHERE, 1}}));
    game.Tap("Edit_AbilityUI/SphereList/Decide");
    game.WaitUntil("the board again", [] { return BoardScreen()->MainGroup()->IsIdle(); });
    EXPECT_EQ(game.Server().Last("player/ability/equip")["itemId"], -1);
    EXPECT_EQ(game.Server().CountOf("player/ability/equip"), 3);
}

/// A slot whose only listed sphere is its own opens on the remove cell, and back leaves the list for the board.
TEST(AbilityBoardJourney, TheSlotsOwnSphereAloneOpensTheListOnItsRemoveCell) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    GiveBoard({HP_SPHERE});
    // One more copy is owned, so the list is not empty, but it holds only the sphere already set,
    // which cannot be chosen again.
    SetWealth(3000, {{HP_SPHERE, 1}});
    OpenBoard(game);
    OpenSphereList(game, 0);
    ASSERT_TRUE(RemoveCell());
    EXPECT_TRUE(SphereList()->Scroll()->IsRemoveIconSelected());
    // Taking out is a valid choice, so Decide is enabled without any tap on a cell.
    EXPECT_TRUE(game.Get<CustomButton>("Edit_AbilityUI/SphereList/Decide")->Interactable());

    game.Tap("Header/Back");
    game.WaitUntil("the board again", [] { return BoardScreen()->MainGroup()->IsIdle(); });
    game.WaitUntil("the list to close", [] { return !SphereList()->IsOpen(); });
    EXPECT_NE(game.TextOf("Header/Title"), "スフィア一覧");
    EXPECT_EQ(game.Server().CountOf("player/ability/equip"), 0);
}

/// The slotted medium sphere needs one more copy of itself, and the player has none: three small ones stand in,
/// the confirmation lists both, and the upgrade plays the mixing effect before it reports.
TEST(AbilityBoardJourney, ASphereIsRaisedByASubstituteRecipeAfterItsConfirmation) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    GiveBoard({HP_SPHERE_M});
    // The substitute recipe spends three of the four small spheres and the one medium sphere,
    // leaving the 1 and 0 of the scripted reply. The gold covers either recipe, so it plays no
    // part in the choice.
    SetWealth(9000, {{HP_SPHERE_M, 1}, {HP_SPHERE, 4}});
    OpenBoard(game);

    game.Tap("Edit_AbilityUI/Slot0");
    game.Tap("Detail/Upgrade");
    game.WaitUntil("the upgrade panel", [] { return BoardScreen()->SphereUpgradeGroup()->IsIdle(); });
    EXPECT_EQ(game.TextOf("SphereUpgrade/Caution"), "下のグレードのスフィアで代用できます。");
    EXPECT_EQ(game.TextOf("To/Name"), "HPのスフィア・大");
    EXPECT_EQ(game.TextOf("Cost/Gold/Need/Value"), "3,000") << "the panel shows the main recipe's gold";
    game.RunSeconds(0.3f);
    game.Screenshot("ability/sphere-upgrade");

    game.Tap("Edit_AbilityUI/SphereUpgrade/Upgrade");
    game.WaitUntilTouchable("UpgradeConfirm/Yes");
    // The recipe has two materials, so row 1 is used and row 2 stays hidden.
    EXPECT_TRUE(game.Shows("UpgradeConfirm/Material1"));
    EXPECT_FALSE(game.Shows("UpgradeConfirm/Material2"));
    // The substitute recipe has its own price: 4,000 here against the 3,000 of the main recipe on
    // the panel, and it is the 4,000 that the request carries.
    EXPECT_EQ(game.TextOf("UpgradeConfirm/GoldNeed/Value"), "4,000");
    game.Screenshot("ability/sphere-upgrade-confirm");

    game.Server().Answer("player/ability/upgrade_sphere", Answer("[9602]", {{HP_SPHERE_M, 0}, {HP_SPHERE, 1}}));
    game.Tap("UpgradeConfirm/Yes");
    // The effect state leaves Stay once the reply is in and the effect begins, so this doubles as
    // the wait for the request.
    game.WaitUntil("the answer", [] {
        return BoardScreen()->SphereUpgradeGroup()->EffectState() != AbilitySphereUpgradeGroup::eStateEffect::Stay;
    });
    EXPECT_EQ(Json::Write(game.Server().Last("player/ability/upgrade_sphere")),
              R"({"managedAbilityBoardId":50,"slotIndex":0,"srcItemId":9601,"materialItemIds":[9600,9601],)"
              R"("materialItemAmounts":[3,1],"amount":4000})");
    // Has to come straight after the wait, while the effect is still running.
    EXPECT_FALSE(GameSystem::Inst()->CmnMsgWindow()->IsActive()) << "the report waits for the effect";
    game.RunSeconds(0.4f);
    game.Screenshot("ability/sphere-upgrade-effect");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("スフィアを強化しました！"));
    game.WaitUntil("the board again", [] { return BoardScreen()->MainGroup()->IsIdle(); });
    game.WaitUntil("the panel to close", [] { return !BoardScreen()->SphereUpgradeGroup()->IsOpen(); });
    game.Tap("Edit_AbilityUI/Slot0");
    EXPECT_EQ(game.TextOf("Detail/Row/Sphere/Text"), "HPのスフィア・大");
}

/// Short of gold the upgrade is refused with the reason before any request; with enough, the main recipe is asked
/// about in a message, and No sends nothing.
TEST(AbilityBoardJourney, TheMainRecipeIsRefusedShortOfGoldAndOtherwiseAskedAbout) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    GiveBoard({HP_SPHERE});
    // Two small spheres are enough, as the second half shows with the same two, so gold must be
    // the only condition named.
    SetWealth(500, {{HP_SPHERE, 2}});
    OpenBoard(game);

    // Used twice, and needs the board to be idle both times, because it goes in through the slot's
    // detail.
    const auto openUpgrade = [&] {
        game.Tap("Edit_AbilityUI/Slot0");
        game.Tap("Detail/Upgrade");
        game.WaitUntil("the upgrade panel", [] { return BoardScreen()->SphereUpgradeGroup()->IsIdle(); });
        game.RunSeconds(0.5f);
    };
    openUpgrade();
    EXPECT_EQ(game.TextOf("SphereUpgrade/Caution"), "スフィアが足りません。");
    EXPECT_FALSE(game.Get<CustomButton>("Edit_AbilityUI/SphereUpgrade/Upgrade")->Interactable());
    game.TapRegardless("Edit_AbilityUI/SphereUpgrade/Upgrade");
    game.WaitUntilTouchable("UpgradeError/OK");
    EXPECT_EQ(game.TextOf("UpgradeError/Condition"), "・ゴールドが足りません");
    game.RunSeconds(0.3f);
    game.Screenshot("ability/sphere-upgrade-error");
    game.Tap("UpgradeError/OK");
    game.Tap("Header/Back");
    game.WaitUntil("the board again", [] { return BoardScreen()->MainGroup()->IsIdle(); });

    // The wealth is changed while the panel is closed, so that opening it again works out its
    // state from the new gold.
    SetWealth(5000, {{HP_SPHERE, 2}});
    openUpgrade();
    EXPECT_EQ(game.TextOf("SphereUpgrade/Caution"), "強化できます。");
    game.Tap("Edit_AbilityUI/SphereUpgrade/Upgrade");
    // The main recipe is asked about in the common message window, not in the UpgradeConfirm
    // window that the substitute recipe uses.
    EXPECT_THAT(game.AnswerMessage("No"), HasSubstr("このスフィアを強化しますか？"));
    EXPECT_EQ(game.Server().CountOf("player/ability/upgrade_sphere"), 0);
    EXPECT_TRUE(BoardScreen()->SphereUpgradeGroup()->IsOpen());
}

/// Without the mixing effect's bundle the upgrade still reports, and the screen takes touches again, rather than
/// waiting for an effect that never plays.
TEST(AbilityBoardJourney, AnUpgradeWhoseEffectCannotLoadStillReports) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    const std::string effect =
        AssetBundles::Utility::GetFilePath(CorvelAssetBundlesUtilityExt::ToBundleHashName("mix/mix_wpnupgrade.cuast"));
    // Guards the test itself: with a wrong name nothing would be removed, and the test would pass
    // with the effect still playing.
    ASSERT_TRUE(Files::Exists(effect));
    Files::Remove(effect);
    GiveBoard({HP_SPHERE});
    SetWealth(5000, {{HP_SPHERE, 2}});
    OpenBoard(game);

    game.Tap("Edit_AbilityUI/Slot0");
    game.Tap("Detail/Upgrade");
    game.WaitUntil("the upgrade panel", [] { return BoardScreen()->SphereUpgradeGroup()->IsIdle(); });
    // Both small spheres go into the main recipe, so none is left.
    game.Server().Answer("player/ability/upgrade_sphere", Answer("[9601]", {{HP_SPHERE, 0}}));
    game.Tap("Edit_AbilityUI/SphereUpgrade/Upgrade");
    // The first answer confirms the upgrade; the next message to appear is then the report.
    game.AnswerMessage("Yes");
    EXPECT_THAT(game.AnswerMessage(), HasSubstr("スフィアを強化しました！"));
    game.WaitUntil("the board again", [] { return BoardScreen()->MainGroup()->IsIdle(); });
    EXPECT_EQ(Json::Write(game.Server().Last("player/ability/upgrade_sphere")["materialItemIds"]), "[9600]");
    // The tap needs a screen that takes input again, and the name shows that the reply reached the
    // board.
    game.Tap("Edit_AbilityUI/Slot0");
    EXPECT_EQ(game.TextOf("Detail/Row/Sphere/Text"), "HPのスフィア・中");
}
