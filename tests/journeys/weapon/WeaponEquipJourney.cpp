/*
 * Plays the equipping of weapons from the party screen: a tap on a member's weapon opens the
 * weapon list, a cell opens the detail, and the detail equips. The fixture seeds ten weapons and
 * enters the party screen before each test, and its static helpers look up whatever screen is
 * loaded at that moment. Changes are checked in the local party data, which is sent to the server
 * only when the party screen is left.
 */
#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "journeys/party/EditSteps.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditUI.h"
#include "party/ui/PartyPages.h"
#include "party/ui/PartyScroll.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"
#include "weapon/WeaponListPlayer.h"
#include "weapon/WeaponListUI.h"

namespace {

// One call covers the whole visit: the first test makes three weapon changes and still counts a
// single request.
constexpr const char* SAVE_ALL = "player/battle_party/set_all";

/// The party player with weapons of every class and rarity; the second member of the first party, すず, holds the
/// rapier 602.
class WeaponEquipJourney : public testing::Test {
protected:
    void SetUp() override {
        EditSteps::Start(game);
        UserDataManager::Current().GetUserData()->SetWeaponLimit(200);
        const std::pair<int64_t, int> weapons[] = {{601, 2001}, {602, 2002}, {603, 2000}, {604, 2001}, {605, 2101},
                                                   {606, 2201}, {607, 2301}, {608, 2402}, {609, 2102}, {610, 2302}};
        for (const auto& [mngID, weaponID] : weapons) {
            // The last argument runs from 1 to 7: 601 % 7 is 6 and gives 7, while 602 % 7 is 0 and
            // gives 1.
            GiveWeapon(mngID, weaponID, 1 + static_cast<int>(mngID % 7));
        }
        // Member indices count from zero. The weapon is set before the party screen opens, so the
        // screen shows it from the start.
        Party()->SetWeaponAt(1, 602);
        game.Tap("Edit_EditTopUI/PartyEdit");
        EditSteps::CloseTips(game);
        WaitForPartyScreen();
    }

    // Reads the stored party and not the screen, so the checks see what equipping really wrote.
    static Ref<UserBattlePartyData> Party() { return UserDataManager::Current().UserBattlePartyDatas().at(0); }

    static Handle<PartyEditUI> PartyScreen() {
        const auto root = Node::FindInWorld("Edit_PartyEditUI");
        return root ? root->GetComponent<PartyEditUI>() : nullptr;
    }

    // An idle party screen is not enough: the weapon list must have closed too, or the next tap
    // could land on it.
    void WaitForPartyScreen() {
        game.WaitUntil("the party screen to take input", [] {
            const auto ui = PartyScreen();
            return ui && ui->Step() == PartyEditUIBase::eStep::Idle && !WeaponListPlayer::Inst()->IsOpen();
        });
    }

    /// The weapon of a member slot of the page on show.
    static Handle<Node> WeaponOf(int slot) {
        // The scroll may hold several party pages at once, so the page is matched by its position
        // to the selected one. The handle is empty when none matches.
        const auto scroll = PartyScreen()->MainGroup()->Scroll();
        for (const auto& page : Node::FindInWorld("Edit_PartyEditUI")->GetComponentsInChildren<PartyPanel>()) {
            if (page->PosIdx() == scroll->GetNowSelect()) {
                return page->GetNode()->FindDescendant("Row")->Child(slot)->FindDescendant("Weapon");
            }
        }
        return {};
    }

    // Null while the list is not loaded, which the last test uses to see that closing the list
    // also unloads it.
    static Handle<WeaponListUI> List() {
        const auto root = Node::FindInWorld("Edit_WeaponListUI");
        return root ? root->GetComponent<WeaponListUI>() : nullptr;
    }

    void OpenList(int slot) {
        game.Tap(WeaponOf(slot));
        game.WaitUntil("the weapon list", [] { return List() && List()->Step() == WeaponListUI::eStep::Idle; });
        game.RunSeconds(0.5f);
    }

    /// Taps a weapon's cell and equips it from its detail.
    void Equip(int64_t weaponMngID) {
        Handle<Node> cell;
        for (const auto& item : List()->Scroll()->GetNode()->GetComponentsInChildren<WeaponScrollItem>()) {
            const auto entry = item->GetItemData().As<WeaponScrollItemData>();
            if (entry && entry->m_WeaponMngID == weaponMngID) {
                cell = item->GetNode();
            }
        }
        // A fatal failure leaves only this helper, not the test that called it.
        ASSERT_TRUE(cell) << weaponMngID << " is not on show";
        game.Tap(cell);
        // Stops with the button ready; the caller taps Detail/Equip itself, after a screenshot or
        // just before answering a question.
        game.WaitUntilTouchable("Detail/Equip");
    }

    GameJourney game;
};

TEST_F(WeaponEquipJourney, ASlotTakesAWeaponFromTheListAndAWeaponOfAnotherSlotMovesOnlyAfterYes) {
    OpenList(0);
    EXPECT_TRUE(game.ShowsText("装備中")) << "the rapier of the slot beside is marked";
    game.Screenshot("weapon/equip_list");
    Equip(601);
    game.RunSeconds(0.5f);
    game.Screenshot("weapon/equip_detail");
    game.Tap("Detail/Equip");
    WaitForPartyScreen();
    EXPECT_EQ(Party()->GetWeaponAt(0), 601);

    // The rapier that すず holds asks first; No keeps the list and changes nothing.
    OpenList(0);
    Equip(602);
    game.Tap("Detail/Equip");
    // Keeps the text while answering No, so the names in the question can be checked after the
    // window has closed.
    const std::string asked = game.AnswerMessage("No");
    EXPECT_THAT(asked, testing::HasSubstr("すず"));
    EXPECT_THAT(asked, testing::HasSubstr("こはる"));
    EXPECT_EQ(Party()->GetWeaponAt(0), 601);
    EXPECT_EQ(Party()->GetWeaponAt(1), 602);
    EXPECT_TRUE(List() && List()->Step() == WeaponListUI::eStep::Idle);

    // The list stayed open after No, so the weapon is picked again without reopening it.
    Equip(602);
    game.Tap("Detail/Equip");
    game.AnswerMessage("Yes");
    WaitForPartyScreen();
    EXPECT_EQ(Party()->GetWeaponAt(0), 602);
    EXPECT_EQ(Party()->GetWeaponAt(1), -1) << "the other slot is left without weapon";

    // The remove cell empties the slot at once.
    OpenList(0);
    game.Tap("List/WeaponRemoveItem");
    WaitForPartyScreen();
    EXPECT_EQ(Party()->GetWeaponAt(0), -1);

    // Scripted before Back, because leaving the party screen is what sends the save.
    game.Server().Answer(SAVE_ALL);
    game.Tap("GlobalUI/Back");
    game.WaitUntilTouchable("Edit_EditTopUI/PartyEdit");
    EXPECT_EQ(game.Server().CountOf(SAVE_ALL), 1);
}

TEST_F(WeaponEquipJourney, TheBackButtonClosesTheListAndKeepsTheWeapon) {
    OpenList(1);
    game.Tap("GlobalUI/Back");
    WaitForPartyScreen();
    EXPECT_EQ(Party()->GetWeaponAt(1), 602);
    EXPECT_EQ(List(), nullptr) << "the list is unloaded";
}

} // namespace
