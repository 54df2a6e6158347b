/*
 * Plays the screen that confirms a quest's start, for its cost, its member taps and its story
 * skip. The fixture brings the game to the menu, lays the journey's parties over the save and
 * loads the quest list from a canned answer. OpenConfirmation then selects a quest by id, loads
 * the screen as a child scene and waits until it takes input, so the list has to be in place
 * before it is called. The tests read the shown page and the cost label straight from the node
 * tree.
 */
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "journeys/party/PartyPlayer.h"
#include "party/ui/PartyEditControlPanel.h"
#include "party/ui/PartyEditGroups.h"
#include "party/ui/PartyEditMainGroup.h"
#include "party/ui/PartyEditUI.h"
#include "party/ui/PartyPages.h"
#include "party/ui/PartyScroll.h"
#include "platform/ui/Text.h"
#include "quest/model/QuestManager.h"
#include "support/GameJourney.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CustomButton.h"

namespace {

/// Quest 1 costs 40 stamina and begins with a story that the starter save has read; quest 2 has a story not read.
constexpr const char* QUESTS = R"({"quests": [
    {"quest": {"id": 1, "stamina": 40, "exId2": -1, "advId1": 1000001, "advId2": -1, "advId3": -1}},
    {"quest": {"id": 2, "stamina": 10, "exId2": -1, "advId1": 3999999, "advId2": -1, "advId3": -1}}]})";

class QuestStartJourney : public testing::Test {
protected:
    void SetUp() override {
        game.StartToMenu();
        PartyPlayer::Give();
        game.Server().Answer("player/quest/get_all", QUESTS);
        // The callback writes to this local, so the wait below also keeps it alive until the
        // answer has come.
        bool listed = false;
        GameSystem::Inst()->QuestMng()->Request_QuestGetAll(Unowned([&] { listed = true; }));
        game.WaitUntil("the quests", [&] { return listed; });
    }

    /// The quest scene's confirmation hosts this screen; until it exists, this step alone shows the screen as it does.
    Handle<PartyEditUI> OpenConfirmation(int questID) {
        // The quest is selected before the scene loads, as SetupQuest below is not given its id.
        GameSystem::Inst()->QuestMng()->GetSelectQuest().SetQuestID(questID);
        const auto loader = SceneLoader::Inst();
        loader->AdditiveChildSceneAsync(eChildSceneID::PartyEditUI);
        game.WaitUntil("the screen's scene",
                       [&] { return loader->IsCompleteAdditiveChildScene(eChildSceneID::PartyEditUI); });
        loader->ActivationChildScene(eChildSceneID::PartyEditUI);
        Handle<PartyEditUI> ui;
        // The root may not exist yet on early polls, so ui is looked up anew each time and the
        // wait ends only with a component in hand.
        game.WaitUntil("the screen", [&] {
            const auto root = Node::FindInWorld("Edit_PartyEditUI");
            ui = root ? root->GetComponent<PartyEditUI>() : nullptr;
            return static_cast<bool>(ui);
        });
        ui->SetupQuest(PartyEditUIBase::eMode::QuestStart, 0, nullptr);
        ui->PlayIn();
        game.WaitUntil("the screen to take input", [&] { return ui->Step() == PartyEditUIBase::eStep::Idle; });
        return ui;
    }

    static Handle<Node> Slot(const Handle<PartyEditUI>& ui, int slot) {
        for (const auto& page : ui->GetNode()->GetComponentsInChildren<PartyPanel>()) {
            if (page->PosIdx() == ui->MainGroup()->Scroll()->GetNowSelect()) {
                return page->GetNode()->FindDescendant("Row")->Child(slot);
            }
        }
        return {};
    }

    // Returns the raw text with its colour tags, which is how a test can tell red from plain.
    static std::string StartCost() {
        return Node::FindInWorld("Edit_PartyEditUI")->FindDescendant("StartCost")->GetComponent<Text>()->GetText();
    }

    GameJourney game;
};

TEST_F(QuestStartJourney, TheStartCostTurnsPlainAsStaminaRecoversAndAMemberTapOnlyWarns) {
    const auto ui = OpenConfirmation(1);
    game.WaitUntilTouchable("Controls/Start");
    EXPECT_FALSE(game.Shows("Controls/Reset"));
    EXPECT_FALSE(game.Shows("Pages/Next")) << "the chosen party only";
    EXPECT_EQ(StartCost(), "<color=red>x40</color>");
    UserStamina stamina = UserDataManager::Current().GetUserData()->Stamina();
    stamina.SetValue(45, false);
    UserDataManager::Current().GetUserData()->SetStamina(stamina);
    // The screen stays open: the label has to follow the new stamina, 45 against a cost of 40, by
    // itself.
    game.RunFrames(2);
    EXPECT_EQ(StartCost(), "x40");

    int chosen = 0;
    ui->OnClickButton() += Unowned([&] { ++chosen; });
    game.Tap(Slot(ui, 0));
    EXPECT_TRUE(ui->QuestStartGroup()->IsShowingWarning());
    EXPECT_EQ(chosen, 0) << "the host never hears of a member";
    // 2.9 seconds and then 0.2 more, 3.1 in all, bracket a warning that lasts about three seconds.
    game.RunSeconds(2.9f);
    EXPECT_TRUE(ui->QuestStartGroup()->IsShowingWarning());
    game.RunSeconds(0.2f);
    EXPECT_FALSE(ui->QuestStartGroup()->IsShowingWarning());
    game.RunSeconds(1);
    game.Screenshot("party/quest_start");

    game.Tap("Controls/Start");
    // The same counter now moves, which shows that the zero above was not a deaf callback.
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(ui->SelectButton(), PartyEditUIBase::eButton::Decide);
}

TEST_F(QuestStartJourney, StorySkipIsOfferedOnlyForAStoryAlreadyRead) {
    for (const auto& [quest, offered] : {std::pair{1, true}, {2, false}}) {
        SCOPED_TRACE(quest);
        const auto ui = OpenConfirmation(quest);
        EXPECT_EQ(game.Get<CustomButton>("Skip/Switch/On")->Interactable(), offered);
        // The old scene has to be gone before the next round, because OpenConfirmation finds the
        // screen by its root's name and could pick up the old one.
        ui->PlayOut();
        game.WaitUntil("the screen to end", [&] { return ui->IsMenuEnd(); });
        SceneLoader::Inst()->UnloadChildSceneAsync(eChildSceneID::PartyEditUI);
        game.WaitUntil("the scene to go",
                       [] { return SceneLoader::Inst()->IsCompleteUnloadChildScene(eChildSceneID::PartyEditUI); });
    }
}

} // namespace
