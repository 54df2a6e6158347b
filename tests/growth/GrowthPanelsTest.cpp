/*
 * Drives the character detail screen's upgrade, limit break and evolution groups inside the loaded
 * scene, and checks the choices they keep, the buttons they offer and the requests they send. The
 * base fixture loads the scene; each derived one gives a character and belongings, finds its group
 * and sets it up, in that order. Counts go in through the group and the outcome is read back from
 * the group or its material panel. Tests that reach the server register its answer first, press
 * the decide button, answer the message and then wait for the request to finish.
 */
#include "data/master/DatabaseManager.h"
#include "data/master/tables/ItemListDB.h"
#include "data/player/UserCharacterData.h"
#include "growth/CharaDetailUI.h"
#include "growth/EditUtility.h"
#include "growth/evolution/CharaEvolutionGroup.h"
#include "growth/limitbreak/CharaLimitBreakGroup.h"
#include "growth/upgrade/CharaUpgradeGroup.h"
#include "growth/upgrade/UpgradeMaterialPanel.h"
#include "platform/core/Json.h"
#include "support/Belongings.h"
#include "support/ServedGame.h"
#include "system/scene/SceneLoader.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/select/NumberSelect.h"

namespace {

using Counts = EditDefine::ItemCounts;

// Koharu is of the sun; her items give half as much again. The notes give 200, the books 1000 and the stories 5000.
constexpr int KOHARU = 10000;
constexpr int SUN_NOTE = 1050, SUN_BOOK = 1051, SUN_STORY = 1052, FIRE_NOTE = 1000, FIRE_BOOK = 1001;

/// The character detail's scene, loaded as its opener would, with one character.
class DetailPanels : public ServedGame {
protected:
    // The owned characters are cleared so that a test starts with just those it gives. The load is
    // asynchronous, so frames are run until it is reported complete, and only then is the scene
    // activated. Two more frames pass before a test looks for anything in it.
    DetailPanels() {
        player.UserCharaDatas().clear();
        SceneLoader& loader = *SceneLoader::Inst();
        loader.AdditiveChildSceneAsync(eChildSceneID::CharaDetailUI);
        EXPECT_TRUE(RunUntil([&] { return loader.IsCompleteAdditiveChildScene(eChildSceneID::CharaDetailUI); }));
        loader.ActivationChildScene(eChildSceneID::CharaDetailUI);
        RunFrames(2);
    }

    // Searches below the screen's root node, inactive children included, because a panel may still
    // be hidden when a test asks for it. The root is used at once, so the scene must be loaded by
    // then.
    template <class Panel>
    Handle<Panel> Find() const {
        return Node::FindInWorld("Edit_CharaDetailUI")->GetComponentInChildren<Panel>(Inactive::Include);
    }
};

TEST_F(DetailPanels, ADetailSetUpBeforeTheGameIsReadyStaysUnprepared) {
    GiveChara(7, KOHARU, 1, 3);
    const auto detail = Find<CharaDetailUI>();
    // The reference keeps the town data alive while the player is without it. Its absence is
    // enough to make the game system report itself unavailable.
    const Ref<UserTownData> town = player.GetUserTownData();
    player.SetUserTownData(nullptr);
    ASSERT_FALSE(GameSystem::Inst()->IsAvailable());
    detail->Setup(nullptr, CharaDetailUI::eCharaCommonCategoryType::LimitBreak, player.GetUserCharaData(int64_t{7}),
                  nullptr, nullptr, nullptr, CharaDetailUI::eMode::Normal, false, false,
                  CharaDetailUI::eStatusCategoryType::Status);
    // The data goes back before the checks, so the game is whole again when they run and when the
    // fixture is torn down. The checks still see what Setup did while it was missing.
    player.SetUserTownData(town);
    EXPECT_NE(detail->GetCurrentCategory(), CharaDetailUI::eCharaCommonCategoryType::LimitBreak);
    EXPECT_FALSE(Find<CharaCommonGroup>()->GetInteractableCategory(CharaDetailUI::eCharaCommonCategoryType::Status))
        << "its categories were never made";
}

// Each step shows the screen as it stands in it: back to Idle from an unlock wait, it is shown and takes touches,
// however it was left.
TEST_F(DetailPanels, IdleShowsTheScreenWhateverLeftItHidden) {
    GiveChara(7, KOHARU, 1, 3);
    const auto detail = Find<CharaDetailUI>();
    detail->Setup(nullptr, CharaDetailUI::eCharaCommonCategoryType::Status, player.GetUserCharaData(int64_t{7}),
                  nullptr, nullptr, nullptr, CharaDetailUI::eMode::Normal, false, false,
                  CharaDetailUI::eStatusCategoryType::Status);
    // Hiding the node by hand stands for whatever an earlier step may have left behind. The test
    // runs no frame after CompleteUnlock, so the call itself has to bring the screen back.
    detail->GetNode()->SetActive(false);
    detail->CompleteUnlock();
    EXPECT_TRUE(detail->GetNode()->IsActiveSelf());
}

// Character 7 starts at level 1 with a cap of 3, so a single item is enough to reach the cap.
// Items of two elements are owned, which lets the tests tell the tabs and the element bonus apart.
class UpgradePanel : public DetailPanels {
protected:
    UpgradePanel() {
        GiveChara(7, KOHARU, 1, 3);
        SetWealth(100000, {{SUN_NOTE, 20}, {SUN_BOOK, 5}, {SUN_STORY, 2}, {FIRE_NOTE, 3}, {FIRE_BOOK, 1200}});
        upgrade = Find<CharaUpgradeGroup>();
        upgrade->Setup(player.GetUserCharaData(int64_t{7}));
        // This is the group's own panel, so a count handed to the group can be read back here.
        panel = upgrade->Materialpanel();
    }

    /// Sets a count as the cell's count selector would, and lets the late pass hand it on.
    void Choose(int itemID, int count) {
        upgrade->ReceiveUseItem(itemID, count);
        upgrade->OnMaterialsChanged();
    }

    // Takes the ids from the scroll's data in list order, so a comparison with the result checks
    // the sorting as well as which items are there.
    std::vector<int> Listed() const {
        std::vector<int> ids;
        for (const Ref<ScrollItemData>& entry : panel->GetScroll()->GetDataList()) {
            ids.push_back(entry.As<UpgradeMaterialData>()->m_ItemID);
        }
        return ids;
    }

    Handle<CharaUpgradeGroup> upgrade;
    Handle<UpgradeMaterialPanel> panel;
};

TEST_F(UpgradePanel, TheListOpensOnTheCardsElementWithTheRarestOwnedItemsFirst) {
    EXPECT_EQ(Listed(), (std::vector{SUN_STORY, SUN_BOOK, SUN_NOTE}));
    // Button 0 is the fire tab. Switching to it replaces the whole list instead of adding to it.
    panel->OnClickSelectButton(0);
    EXPECT_EQ(Listed(), (std::vector{FIRE_BOOK, FIRE_NOTE}));
    EXPECT_FALSE(upgrade->IsDecideInteractable()) << "nothing chosen";
}

TEST_F(UpgradePanel, EveryOpeningOfThePanelStillTellsATabChangeOnce) {
    // The detail screen sets the panel up each time it opens.
    upgrade->Setup(player.GetUserCharaData(int64_t{7}));
    upgrade->Setup(player.GetUserCharaData(int64_t{7}));
    int told = 0;
    // The counter is attached after the last setup, so whatever the setups themselves announce is
    // not counted.
    panel->OnMaterialsChanged.Add(Unowned([&] { ++told; }));
    panel->GetNode()->GetComponentInChildren<TabGroup>(Inactive::Include)->ChangeIdx(0);
    EXPECT_EQ(told, 1);
    EXPECT_EQ(Listed(), (std::vector{FIRE_BOOK, FIRE_NOTE}));
}

TEST_F(UpgradePanel, ACountThatPassesTheCapKeepsOnlyTheUnitsThatStillCount) {
    // Level 3 is the cap: 30 + 49 experience. A sun note gives 300, so one is enough and a second is taken back.
    Choose(SUN_NOTE, 3);
    EXPECT_EQ(panel->GetSelectItem(), (Counts{{SUN_NOTE, 1}}));
    EXPECT_EQ(upgrade->AfterCharaLevel(), 3);
    // The experience taken is cut to what the cap leaves room for: the note is worth 300, but
    // level 3 is reached at 79.
    EXPECT_EQ(upgrade->TakeExp(), 79);
    EXPECT_FALSE(panel->IsEnableIncrease());
    // A fire note gives its plain 200: none of it counts any more, so it is refused.
    Choose(FIRE_NOTE, 1);
    EXPECT_EQ(panel->GetSelectItem(), (Counts{{SUN_NOTE, 1}}));
    // Refusing the fire note leaves the sun note chosen, and that alone is enough to go ahead.
    EXPECT_TRUE(upgrade->IsDecideInteractable());
}

TEST_F(UpgradePanel, CountsStopAtWhatIsOwnedAndAtOneOperationsMostAndZeroRemovesTheItem) {
    // A cap of 90 leaves far more room for experience than the fixture's cap of 3, so the sun
    // books are cut by the number owned: 9 are asked for and 5 are there.
    GiveChara(8, KOHARU, 1, 90);
    upgrade->Refresh(player.GetUserCharaData(int64_t{8}));
    Choose(SUN_BOOK, 9);
    EXPECT_EQ(panel->GetSelectItem(), (Counts{{SUN_BOOK, 5}}));
    // All 1200 are owned, so ownership is not what limits this count. The test asks only that the
    // result lies from 1 to USE_MATERIAL_MAX and does not fix the exact number.
    Choose(FIRE_BOOK, 1200);
    EXPECT_GT(panel->GetUseItemNum(FIRE_BOOK), 0);
    EXPECT_LE(panel->GetUseItemNum(FIRE_BOOK), UpgradeMaterialPanel::USE_MATERIAL_MAX);
    Choose(SUN_BOOK, 0);
    EXPECT_EQ(panel->GetUseItemNum(SUN_BOOK), 0);
    // A count of zero takes the entry out instead of keeping it with a zero, so only the fire
    // books remain.
    EXPECT_EQ(Count(panel->GetSelectItem()), 1);
}

TEST_F(UpgradePanel, TheConfirmationShowsTheLevelsTheExperienceAndTheRiseOfTheLevelAlone) {
    Choose(SUN_NOTE, 1);
    const CharaUpgradeGroup::UpgradeConfirmInfo& info = upgrade->GetUpgradeConfirmInfo();
    // The level text is padded with two spaces, so a comparison with a plain "3" would fail.
    EXPECT_EQ(info.m_MaxLevelStr, "  3");
    EXPECT_NE(info.m_AfterNowLevelStr, info.m_BeforeNowLevelStr);
    EXPECT_EQ(info.m_GetExp, "79");
    // The entries are rises and not totals: a value that the new levels leave alone may be 0, but
    // none may fall.
    for (int i = 0; i < 6; ++i) {
        EXPECT_GE(info.m_AfterParam[i], 0) << i;
    }
    EXPECT_GT(info.m_AfterParam[0], 0) << "hit points rise with the level";
}

TEST_F(UpgradePanel, AfterAnUpgradeTheUsedUpItemLeavesTheListAndTheChoiceEmpties) {
    Choose(SUN_STORY, 1);
    Choose(SUN_NOTE, 1);
    // The test plays the server's part by writing the new belongings and level itself. The story
    // is given a count of 0 instead of being left out, so the list has to drop an item by its
    // count.
    SetWealth(100000, {{SUN_NOTE, 19}, {SUN_BOOK, 5}, {SUN_STORY, 0}});
    player.GetUserCharaData(int64_t{7})->Param()->SetLv(3);
    // Refresh has to empty the choice as well as rebuild the list. Otherwise the chosen story
    // would stay selected with none left to spend.
    upgrade->Refresh(player.GetUserCharaData(int64_t{7}));
    EXPECT_EQ(panel->GetSelectItem(), Counts{});
    EXPECT_EQ(Listed(), (std::vector{SUN_BOOK, SUN_NOTE}));
    EXPECT_FALSE(upgrade->IsDecideInteractable());
}

TEST_F(UpgradePanel, NotEnoughGoldLocksTheDecideButton) {
    SetWealth(10, {{SUN_NOTE, 20}});
    Choose(SUN_NOTE, 1);
    // A lack of gold does not take the choice back; it only locks the button.
    EXPECT_EQ(panel->GetSelectItem(), (Counts{{SUN_NOTE, 1}}));
    EXPECT_FALSE(upgrade->IsDecideInteractable());
}

// Koharu's limit break takes 15 fighter's seals, 6 of her post office's stamps, or 3 stars for all classes a step; the
// game allows four steps.
constexpr int CLASS_SEAL = 3000, WORK_STAMP = 3200, ALL_STAR = 3100;
// Suzu, a fighter of three stars, takes the same seals by fives.
constexpr int SUZU = 10100;

class LimitBreakPanel : public DetailPanels {
protected:
    // Takes the number of steps the card has already made, so 3 leaves one step of the four. The
    // belongings cover every count that the tests ask of character 7, which means that a cut comes
    // from the steps left and not from the number owned.
    void Open(int limitBreak) {
        GiveChara(7, KOHARU, 50, 50, limitBreak);
        SetWealth(100000, {{CLASS_SEAL, 100}, {WORK_STAMP, 20}, {ALL_STAR, 10}});
        limitBreak_ = Find<CharaLimitBreakGroup>();
        limitBreak_->Setup(player.GetUserCharaData(int64_t{7}));
        panel = limitBreak_->Materialpanel();
    }

    void Choose(int itemID, int count) {
        limitBreak_->ReceiveUseItem(itemID, count);
        limitBreak_->OnMaterialsChanged();
    }

    Handle<CharaLimitBreakGroup> limitBreak_;
    Handle<UpgradeMaterialPanel> panel;
};

TEST_F(LimitBreakPanel, CountsAreCutToTheStepsThatAreLeft) {
    struct Case {
        int limitBreak;
        Counts before;
        int itemID, count;
        Counts expected;
        bool increase;
    };
    // With 15 seals a step, 70 is four sets and 10 over: the sets fill the four steps and the
    // loose 10 are dropped, leaving 60. 100 is six sets and 10 over: two sets, 30 seals, go back
    // and the loose 10 stay, leaving 70. So asking for 70 ends differently from being cut down to
    // 70. Each expected choice is compared whole, so a leftover item also fails the case.
    const Case cases[] = {
        {0, {}, CLASS_SEAL, 20, {{CLASS_SEAL, 20}}, true},   // one set and a part of the next stay
        {0, {}, CLASS_SEAL, 70, {{CLASS_SEAL, 60}}, false},  // four sets are all there is room for
        {0, {}, CLASS_SEAL, 100, {{CLASS_SEAL, 70}}, false}, // the two sets too many go back, the part stays
        {3, {{WORK_STAMP, 6}}, CLASS_SEAL, 15, {{WORK_STAMP, 6}}, false}, // the last step is paid already
        {3, {}, ALL_STAR, 9, {{ALL_STAR, 3}}, false},
    };
    for (const Case& c : cases) {
        // Each case gives character 7 again, so the one from the case before has to go first. The
        // new setup must also clear the earlier choice, or it would show up in the comparison.
        player.UserCharaDatas().clear();
        Open(c.limitBreak);
        for (const auto& [itemID, count] : c.before) {
            Choose(itemID, count);
        }
        Choose(c.itemID, c.count);
        EXPECT_EQ(panel->GetSelectItem(), c.expected) << c.limitBreak << " " << c.itemID << " x" << c.count;
        EXPECT_EQ(panel->IsEnableIncrease(), c.increase) << c.limitBreak << " " << c.itemID << " x" << c.count;
    }
}

TEST_F(LimitBreakPanel, WholeSetsOfEachKindAddUpAndOnlyThoseAreSent) {
    Open(0);
    // 20 seals are one set of 15 and 5 over, and 6 stamps are one set, which makes two steps. The
    // 5 loose seals count for nothing and do not combine with another kind.
    Choose(CLASS_SEAL, 20);
    Choose(WORK_STAMP, 6);
    EXPECT_EQ(
        CharaLimitBreakGroup::CalcAddLimitBreakLevel(panel->GetSelectItem(), limitBreak_->ItemRequiredNumList(), -1),
        2);
    EXPECT_TRUE(limitBreak_->IsDecideInteractable());
    // The array names each paying kind once, without a count. The order list holds what is really
    // spent, so the seals drop from 20 to 15.
    EXPECT_EQ(limitBreak_->CreateItemArray(panel->GetSelectItem()), (std::vector{CLASS_SEAL, WORK_STAMP}));
    EXPECT_EQ(limitBreak_->CreateOrderList(panel->GetSelectItem()), (Counts{{CLASS_SEAL, 15}, {WORK_STAMP, 6}}));

    // The answer has to be in place before the button is pressed. Its levelBreak of 2 matches the
    // two steps paid for.
    server.Answer("player/character/limitBreak", R"({"gold": 82000, "managedCharacter": {"managedCharacterId": 7,
                                                  "characterId": 10000, "level": 50, "levelBreak": 2}})");
    limitBreak_->OnClickDecideButton();
    const CommonMessageWindow::Param asked = AnswerMessage();
    EXPECT_NE(asked.m_Text.find("x20"), std::string::npos) << "the lines show the counts chosen: " << asked.m_Text;
    WaitForAnswer();
    // The request carries the kinds alone, so no count reaches the server in itemIds.
    EXPECT_EQ(Json::Write(server.Last("player/character/limitBreak")["itemIds"]),
              fmt::format("[{},{}]", CLASS_SEAL, WORK_STAMP));
}

TEST_F(LimitBreakPanel, TheStarsForAllClassesAskAgainAndNoSendsNothing) {
    Open(0);
    Choose(ALL_STAR, 3);
    limitBreak_->OnClickDecideButton();
    // The first message is the usual confirmation, and it has to be accepted for the second one to
    // appear.
    AnswerMessage();
    const CommonMessageWindow::Param again = AnswerMessage(CommonMessageWindow::ANSWER_NO);
    EXPECT_NE(again.m_Text.find(ItemListDB_Ext::GetParam(DatabaseManager::Current().GetItemListDB(), ALL_STAR).m_Name),
              std::string::npos);
    // The wait gives a request sent by mistake time to arrive, so that the count of zero means
    // something.
    WaitForAnswer();
    EXPECT_EQ(server.CountOf("player/character/limitBreak"), 0);
}

TEST_F(LimitBreakPanel, ARefreshForACardOfAnotherRecipeListsThatRecipe) {
    Open(0);
    Choose(CLASS_SEAL, 15);
    // Suzu pays with the same item ids as Koharu, so only the numbers show whether the recipe was
    // changed. Under Koharu's 15 a step, the 5 seals chosen below would pay for no step at all.
    GiveChara(8, SUZU, 30, 30);
    limitBreak_->Refresh(player.GetUserCharaData(int64_t{8}));
    EXPECT_EQ(limitBreak_->ItemRequiredNumList().front(), (std::pair{CLASS_SEAL, 5})) << "three stars take five seals";
    EXPECT_EQ(panel->GetSelectItem(), Counts{});
    Choose(CLASS_SEAL, 5);
    EXPECT_EQ(
        CharaLimitBreakGroup::CalcAddLimitBreakLevel(panel->GetSelectItem(), limitBreak_->ItemRequiredNumList(), -1),
        1);
}

TEST_F(LimitBreakPanel, AKindThatAsksForNoneEachStepPaysForNothing) {
    // A requirement of 0 cannot be divided by, and one of -1 would turn 3 stars into minus three
    // steps. Both kinds therefore add nothing, and the 12 stamps give 12 / 6 = 2 steps.
    const Counts required{{CLASS_SEAL, 0}, {WORK_STAMP, 6}, {ALL_STAR, -1}};
    EXPECT_EQ(CharaLimitBreakGroup::CalcAddLimitBreakLevel(Counts{{CLASS_SEAL, 30}, {WORK_STAMP, 12}}, required, -1),
              2);
    EXPECT_EQ(CharaLimitBreakGroup::CalcAddLimitBreakLevel(ALL_STAR, 3, required), 0);
}

// Koharu evolves into her lantern form with 10 lamp oils, 5 sun crystals and 50000 gold, once at her cap.
constexpr int LANTERN_KOHARU = 10001, LAMP_OIL = 2000, SUN_CRYSTAL = 2105;

class EvolutionPanel : public DetailPanels {
protected:
    // Four limit breaks are given each time, the most the game allows, so a missing limit break
    // does not join the reasons these tests look for.
    void Open(int charaID, int lv, int maxLv, int64_t gold, Counts items) {
        GiveChara(7, charaID, lv, maxLv, 4);
        SetWealth(gold, items);
        evolution = Find<CharaEvolutionGroup>();
        evolution->Setup(player.GetUserCharaData(int64_t{7}));
    }

    // Looks at the button node's own active flag, so a hidden parent does not change the result.
    bool Shown(std::string_view button) const {
        return evolution->GetNode()->Find(fmt::format("Footer/{}", button))->IsActiveSelf();
    }

    Handle<CharaEvolutionGroup> evolution;
};

TEST_F(EvolutionPanel, TheFailureButtonTellsWhatIsMissingInOrder) {
    using enum EditDefine::eEvolutionFailureReason;
    // The card is ten levels short of its cap and has 2 of the 5 crystals, while the oil and gold
    // suffice. The level is reported before the material, and the order is part of the check.
    Open(KOHARU, 40, 50, 100000, {{LAMP_OIL, 10}, {SUN_CRYSTAL, 2}});
    EXPECT_EQ(evolution->FailReason(), (std::vector{CharaLvFail, MaterialFail}));
    EXPECT_TRUE(Shown("Fail"));
    EXPECT_FALSE(Shown("Decide"));
    // The same handler serves when the failure button is shown. It then explains the reasons
    // instead of asking for a yes, and nothing is sent.
    evolution->OnClickDecideButton();
    const CommonMessageWindow::Param told = AnswerMessage();
    EXPECT_EQ(told.m_SubText, EditUtility::GetEvolutionFailString(evolution->FailReason()));
    WaitForAnswer();
    EXPECT_EQ(server.CountOf("player/character/evolution"), 0);
}

TEST_F(EvolutionPanel, WithEverythingMetYesSendsTheNormalRecipe) {
    // The level and items are exactly what the recipe asks for, so meeting a requirement without
    // any to spare must be enough.
    Open(KOHARU, 50, 50, 100000, {{LAMP_OIL, 10}, {SUN_CRYSTAL, 5}});
    server.Answer("player/character/evolution", R"({"gold": 50000, "managedCharacter": {"managedCharacterId": 7,
                                                 "characterId": 10001, "level": 50, "levelBreak": 0}})");
    EXPECT_TRUE(evolution->FailReason().empty());
    EXPECT_TRUE(Shown("Decide"));
    EXPECT_FALSE(Shown("Fail"));
    evolution->OnClickDecideButton();
    AnswerMessage();
    WaitForAnswer();
    EXPECT_EQ(server.Last("player/character/evolution")["recipeId"], 1);
}

TEST_F(EvolutionPanel, ACardWithNoFurtherFormShowsTheNoticeAndAGreyButton) {
    Open(LANTERN_KOHARU, 60, 60, 100000, {});
    // A missing recipe is a reason like the others in the list, but the footer treats it
    // differently: the decide button stays visible and is greyed, and the failure button does not
    // take its place.
    EXPECT_EQ(evolution->FailReason(), (std::vector{EditDefine::eEvolutionFailureReason::RecipeNotFound}));
    EXPECT_TRUE(evolution->GetNode()->Find("Evolved")->IsActiveSelf());
    EXPECT_TRUE(Shown("Decide"));
    EXPECT_FALSE(evolution->GetNode()->Find("Footer/Decide")->GetComponent<CustomButton>()->Interactable());
}

} // namespace
