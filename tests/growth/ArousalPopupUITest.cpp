/*
 * Tests the pop-up that lists arousal results and the screen that shows a single level-up. The
 * pop-up tests open it with made-up results and then read its panels, the sounds it started and
 * the calls to its end callback. The result screen also needs the character in the player's data,
 * so its test gives one first. Both tests that end in a screenshot check the texts and nodes as
 * well.
 */
#include "growth/arousal/ArousalPopupUI.h"

#include "data/player/UserCharacterData.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/assets/Resources.h"
#include "platform/audio/AudioEngine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Belongings.h"
#include "support/Journey.h"
#include "support/ServedGame.h"

namespace {

// Koharu has five stars: her arousal levels take 1, 1, 2, 2 and 3 duplicates; level 5 is her last.
constexpr int KOHARU = 10000, LAST = 5;

// The duplicate counts are running totals, not what is left over within the level. The default
// item ID of -1 with amount 0 stands for a result that brought no item.
Ref<UserArousalResultData> Result(int charaID, int lvBefore, int countBefore, int lvAfter, int countAfter,
                                  int itemID = -1, int itemAmount = 0) {
    const auto result = MakeRef<UserArousalResultData>();
    result->SetCharaID(charaID);
    result->SetBeforeArousalLevel(lvBefore);
    result->SetBeforeDuplicatedCount(countBefore);
    result->SetAfterArousalLevel(lvAfter);
    result->SetAfterDuplicatedCount(countAfter);
    result->SetArousalItemID(itemID);
    result->SetArousalItemAmount(itemAmount);
    return result;
}

class ArousalScreens : public ServedGame {
protected:
    ArousalScreens() {
        popup = Resources::Load<LayoutAsset>("ui/growth/ArousalPopup")->Instantiate()->GetComponent<ArousalPopupUI>();
        // Discards the cues started while the layout was made, so LvUpSounds counts those of the
        // test alone.
        AudioEngine::Get().TakeStartedCues();
    }

    // Counts the active nodes and not the size of the list, since a panel may be in the list and
    // hidden.
    int ShownPanels() const {
        return static_cast<int>(
            std::ranges::count_if(popup->Panels(), [](const auto& panel) { return panel->GetNode()->IsActiveSelf(); }));
    }

    // Taking the cues also clears them, so a second call counts just the sounds started since the
    // first.
    static int LvUpSounds() {
        return static_cast<int>(std::ranges::count(AudioEngine::Get().TakeStartedCues(), "sys_lv_up"));
    }

    Journey screen;
    Handle<ArousalPopupUI> popup;
};

TEST_F(ArousalScreens, ThePopUpLeavesOutCardsAtTheirLastLevelUnlessAnItemCame) {
    // Both results stay at level 5. The first brought nothing and is left out, while the second
    // brought 20 of item 7000 and gets the one panel. The callback waits for the pop-up to close,
    // so it has not been called yet.
    popup->Open({Result(KOHARU, LAST, 9, LAST, 10), Result(KOHARU, LAST, 10, LAST, 11, 7000, 20)}, Counted());
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(ShownPanels(), 1);
    EXPECT_EQ(calls, 0);
}

TEST_F(ArousalScreens, NothingToShowEndsAtOnce) {
    // The sole result is left out, so there is no panel to show. The callback must then come from
    // Open itself, or the caller would wait for a pop-up that never opens.
    popup->Open({Result(KOHARU, LAST, 9, LAST, 10)}, Counted());
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_EQ(calls, 1);
}

TEST_F(ArousalScreens, TwelveResultsShowTenPanelsAndTheNumberOfTheRest) {
    std::vector<Ref<UserArousalResultData>> results;
    for (int i = 0; i < 12; ++i) {
        results.push_back(Result(KOHARU, 0, 0, 0, 0));
    }
    popup->Open(results, {});
    EXPECT_EQ(ShownPanels(), ArousalPopupUI::DISP_CHARA_MAX);
    const Handle<Node> others = popup->GetNode()->FindDescendant("Others");
    EXPECT_TRUE(others->IsActiveSelf());
    // Twelve results less ten panels leave 2. Searching for the digit keeps the test free of the
    // words around it.
    EXPECT_NE(others->GetComponent<Text>()->GetText().find('2'), std::string::npos);
}

TEST_F(ArousalScreens, AGaugeThatCrossesTwoLevelsRisesTwiceThenStops) {
    // Levels 1 and 2 take one duplicate each, so a total of 2 fills the gauge exactly twice and
    // leaves nothing over.
    popup->Open({Result(KOHARU, 0, 0, 2, 2)}, {});
    const Handle<ArousalCharaPanel> panel = popup->Panels().front();
    EXPECT_TRUE(RunUntil([&] { return !panel->IsPlayingGaugeProgress(); }, 120));
    EXPECT_EQ(panel->CurrentLv(), 2);
    EXPECT_EQ(LvUpSounds(), 2);
    RunFrames(2);
    EXPECT_FALSE(popup->IsPlaying());
    EXPECT_FALSE(popup->GetNode()->FindDescendant("Skip")->IsActiveSelf());
}

TEST_F(ArousalScreens, SkipFillsEveryGaugeAndShowsTheItems) {
    // The first panel has levels to cross and the second has an item but no change of level, so a
    // single skip must settle both kinds.
    popup->Open({Result(KOHARU, 0, 0, 3, 5), Result(KOHARU, 1, 1, 1, 1, 7000, 3)}, {});
    popup->OnClickSkipButtonCallBack();
    for (const Handle<ArousalCharaPanel>& panel : popup->Panels()) {
        EXPECT_FALSE(panel->IsPlayingGaugeProgress());
    }
    EXPECT_EQ(popup->Panels()[0]->CurrentLv(), 3);
    // The panel shows what is left within the level, not the total: levels 1 to 3 take 1 + 1 + 2 =
    // 4, and 5 - 4 = 1.
    EXPECT_FLOAT_EQ(popup->Panels()[0]->CurrentDuplicatedCount(), 1) << "five duplicates, four of them used";
    EXPECT_EQ(LvUpSounds(), 1) << "a skip rises once, however many levels it crosses";
    const Handle<Node> item = popup->Panels()[1]->GetNode()->Find("Item");
    EXPECT_TRUE(item->IsActiveSelf());
    EXPECT_EQ(item->Find("Amount/Label")->GetComponent<Text>()->GetText(), "x3");
    RunSeconds(1);
    screen.Screenshot("arousal-popup");
}

TEST_F(ArousalScreens, TheResultShowsTheLevelsStatsAndAnUnchangedCostOnlyOnce) {
    // Replaces the characters with one Koharu at level 2, the level that the result below ends on.
    player.UserCharaDatas().clear();
    GiveChara(7, KOHARU, 30, 50).SetArousalLv(2);
    const auto result =
        Resources::Load<LayoutAsset>("ui/growth/ArousalResult")->Instantiate()->GetComponent<ArousalResultUI>();
    result->Open(*Result(KOHARU, 1, 1, 2, 2), {}, {});
    EXPECT_TRUE(result->IsOpen());
    const auto part = [&](std::string_view group, std::string_view name) {
        return result->GetNode()->FindDescendant(group)->Find(name);
    };
    const auto text = [&](std::string_view group, std::string_view name) {
        return part(group, name)->GetComponent<Text>()->GetText();
    };
    EXPECT_EQ(text("Levels", "Before"), "1");
    // The rising value carries colour markup around its digit, so the whole text is not "2" and
    // the digit is searched for instead.
    EXPECT_NE(text("Levels", "After"), "2") << "in the colour of a rise";
    EXPECT_NE(text("Levels", "After").find('2'), std::string::npos);
    EXPECT_NE(text("Hp", "Before"), text("Hp", "After"));
    // The cost is the same at both levels, so its second value is hidden. HP differs, and both of
    // its values are shown.
    EXPECT_FALSE(part("Cost", "After")->IsActiveSelf());
    RunSeconds(1);
    screen.Screenshot("arousal-result");

    result->FadeOut(0.2f);
    EXPECT_TRUE(result->IsFading());
    // Runs a little past the 0.2 seconds of the fade, after which the covering image must be fully
    // opaque.
    RunSeconds(0.3f);
    EXPECT_FALSE(result->IsFading());
    EXPECT_FLOAT_EQ(result->GetNode()->FindDescendant("Fade")->GetComponent<Image>()->GetColor().a, 1);
}

} // namespace
