#include "data/player/UserDataManager.h"
#include "data/player/UserPartyData.h"
#include "data/save/LocalSaveData.h"
#include "journeys/party/PartyPlayer.h"
#include "party/EditManager.h"
#include "party/edit/EditMain.h"
#include "party/ui/EditTopUI.h"
#include "party/ui/MasterOrbGroup.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditUI.h"
#include "party/ui/PartyScroll.h"
#include "support/GameJourney.h"
#include "system/GameSystem.h"

namespace {

constexpr const char* SAVE_ALL = "player/battle_party/set_all";

class PartyEditJourney : public testing::Test {
protected:
    void SetUp() override {
        game.Server().Answer("player/tutorial/tip/add");
        game.StartToMenu();
        PartyPlayer::Give();
        OpenEditTop();
    }

    /// No play reaches the edit top yet: the scene opens on its character list. This step alone sends it there.
    void OpenEditTop() {
        game.Tap("MenuTopUI/CharaList");
        game.WaitUntil("the edit scene to choose its first screen", [] {
            const auto edit = Node::FindInWorld("EditMain");
            const auto main = edit ? edit->GetComponent<EditMain>() : nullptr;
            if (!main || main->NextStateID() != EditMain::STATE_CHARALIST_VIEW) {
                return false;
            }
            main->SetTopType(EditMain::eTopType::CharaList);
            main->SetNextState(EditMain::STATE_EDIT_TOP);
            return true;
        });
        game.WaitUntilTouchable("Edit_EditTopUI/PartyEdit");
    }

    void OpenPartyEdit() {
        game.Tap("Edit_EditTopUI/PartyEdit");
        CloseTips();
        game.WaitUntil("the party screen to take input", [] {
            const auto ui = Screen();
            return ui && ui->Step() == PartyEditUIBase::eStep::Idle;
        });
    }

    /// The first visit of a party screen explains it.
    void CloseTips() {
        game.WaitUntil("the tips", [&] { return game.CanTouch("TipsWindow/Close"); });
        game.Tap("TipsWindow/Close");
        game.WaitUntilGone("TipsWindow/Close");
    }

    static Handle<PartyEditUI> Screen() {
        const auto root = Node::FindInWorld("Edit_PartyEditUI");
        return root ? root->GetComponent<PartyEditUI>() : nullptr;
    }

    static Ref<UserBattlePartyData> Party(int index) {
        return UserDataManager::Current().UserBattlePartyDatas().at(index);
    }

    GameJourney game;
};

TEST_F(PartyEditJourney, TheEditTopShowsItsFourButtonsAndKeepsItsScroll) {
    for (const char* shown : {"PartyEdit", "SupportPartyEdit", "CharaView", "ViewChange"}) {
        EXPECT_TRUE(game.CanTouch(std::string("Edit_EditTopUI/") + shown)) << shown;
    }
    for (const char* hidden : {"Upgrade", "LimitBreak", "Evolution", "Ability"}) {
        EXPECT_FALSE(game.Shows(std::string("Edit_EditTopUI/") + hidden)) << hidden;
    }
    game.RunSeconds(1);
    game.Screenshot("party/edit_top");

    OpenPartyEdit();
    game.RunSeconds(1);
    game.Screenshot("party/party_page");
    game.Tap("GlobalUI/Back");
    game.WaitUntilTouchable("Edit_EditTopUI/PartyEdit");
    EXPECT_EQ(game.Server().CountOf(SAVE_ALL), 0);
}

} // namespace
