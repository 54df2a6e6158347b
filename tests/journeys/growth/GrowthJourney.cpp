/*
 * Plays card growth from start to finish against a scripted server: upgrade, limit break and
 * evolution, each entered from the growth list and followed through the choice of items, the
 * confirmation, the request and the effect. Each test starts its own game, puts gold, items and
 * card state straight into the player data before the list opens, and gives the server its answer
 * before the tap that sends the request. The amounts in an answer are written by hand and have to
 * fit the wealth set earlier. References to the card's data are kept across the answer, so later
 * checks also need the game to update that same object.
 */
#include "assets/bundles/AssetBundleNameUtility.h"
#include "assets/bundles/Utility.h"
#include "assets/sprites/SpriteManager.h"
#include "character/detail/CharaDetailPlayer.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "growth/CharaDetailUI.h"
#include "growth/EditUtility.h"
#include "growth/limitbreak/CharaLimitBreakGroup.h"
#include "growth/upgrade/CharaUpgradeGroup.h"
#include "growth/upgrade/UpgradeMaterialPanel.h"
#include "journeys/party/EditSteps.h"
#include "party/edit/EditMain.h"
#include "platform/core/Json.h"
#include "platform/core/Strings.h"
#include "platform/device/Files.h"
#include "platform/scene/World.h"
#include "support/Belongings.h"
#include "support/GameJourney.h"
#include "ui/framework/overlays/LoadingUI.h"

namespace {

// This is the card id. Requests and list entries go by the managed id instead, which the tests
// look up from this one at run time.
constexpr int KOHARU = 10000;
// Item ids serve both as keys for the wealth and the expected choices and as ids in the server's
// JSON, so one constant keeps the two sides in step.
constexpr int SUN_NOTE = 1050, SUN_BOOK = 1051, CLASS_SEAL = 3000;
constexpr int LANTERN_KOHARU = 10001, LAMP_OIL = 2000, SUN_CRYSTAL = 2105;

/// No play reaches the growth top yet: the edit scene opens on its character list, and this step alone sends it to
/// the growth list of that kind instead.
void OpenGrowthList(GameJourney& game, EditMain::eCharaListType type) {
    game.Tap("MenuTopUI/CharaList");
    // The condition acts as well as waits. It is polled until the scene has picked its character
    // list as next state, then overwrites that pick within the same poll. Returning true ends the
    // wait, so the switch happens once. Setting the state any earlier would leave the scene free
    // to choose its own first screen over it.
    game.WaitUntil("the edit scene to choose its first screen", [type] {
        const auto edit = Node::FindInWorld("EditMain");
        // The first polls can come before the scene or its component exists, so both lookups may
        // give null and simply mean "not yet".
        const auto main = edit ? edit->GetComponent<EditMain>() : nullptr;
        if (!main || main->NextStateID() != EditMain::STATE_CHARALIST_VIEW) {
            return false;
        }
        main->SetCharaListType(type);
        main->SetNextState(EditMain::STATE_CHARALIST_ENHANCE);
        return true;
    });
    EditSteps::CloseTips(game);
}

// False has two meanings: the detail is in another step, or there is no detail at all. A wait for
// the negated result therefore also ends when the screen is missing.
bool DetailIdle() {
    const auto detail = World::FindComponent<CharaDetailUI>();
    return detail && detail->GetStep() == CharaDetailUI::eStep::Idle;
}

/// The effect goes on with touches, as the player would touch it on.
void TouchThroughEffect(GameJourney& game) {
    // Waiting for the detail to leave Idle comes first because it may still be idle just after the
    // confirmation. Without this, the loop below would end at once and the test would go on before
    // the effect had begun.
    game.WaitUntil("the effect", [] { return !DetailIdle(); });
    // At most 40 rounds of half a second, so an effect that hangs fails after 20 seconds of play
    // instead of blocking the run.
    for (int touch = 0; touch < 40 && !DetailIdle(); ++touch) {
        game.RunSeconds(0.5f);
        // Idle is checked again after the half second, since the effect may have ended meanwhile
        // and a further touch would land on the growth screen itself.
        if (!DetailIdle()) {
            game.TapScreen();
        }
    }
    // A failed ASSERT leaves only this function, and the calling test runs on into its next
    // checks. The step number in the message tells where the effect stopped.
    ASSERT_TRUE(DetailIdle()) << "step " << ToInt(World::FindComponent<CharaDetailUI>()->GetStep());
}

/// The player raises a card from the growth list: two items in, the cost and level shown, a confirmation, the
/// server's answer, the effect, the panel with the new level and the used-up item gone, and back to the list.
TEST(GrowthJourney, ItemsChosenInTheDetailRaiseTheCardAfterItsConfirmation) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    // The answer below has to match this: 5 books less 4 chosen leaves 1, and 1 note less 1 leaves
    // 0.
    SetWealth(12800, {{SUN_NOTE, 1}, {SUN_BOOK, 5}});
    const int64_t mngID = UserDataManager::Current().GetUserCharaDataByCharaID(KOHARU)->MngID();

    OpenGrowthList(game, EditMain::eCharaListType::Upgrade);
    EditSteps::Pick(game, mngID);
    game.WaitUntilTouchable("Upgrade/Footer/Reset");
    EXPECT_FALSE(game.CanTouch("Upgrade/Footer/Decide")) << "nothing is chosen yet";

    for (int book = 0; book < 4; ++book) {
        // The first row is the book and the second the note, although the note has the lower id.
        // The expected choice and the order of ids in the request both rest on this.
        game.Tap("Upgrade/Plus[0]");
    }
    game.Tap("Upgrade/Plus[1]");
    game.RunFrames(3);
    const auto upgrade = World::FindComponent<CharaUpgradeGroup>();
    EXPECT_EQ(upgrade->Materialpanel()->GetSelectItem(), (EditDefine::ItemCounts{{SUN_BOOK, 4}, {SUN_NOTE, 1}}));
    EXPECT_TRUE(game.CanTouch("Upgrade/Footer/Decide"));
    game.Screenshot("upgrade-chosen");

    game.Tap("Upgrade/Footer/Decide");
    game.WaitUntilTouchable("UpgradeConfirm/Yes");
    game.Screenshot("upgrade-confirm");

    // The server's answer agrees with what the panel foresaw.
    int level = 0;
    int64_t exp = 0, gained = 0;
    // Works out the result with the game's own formula, from her present exp and the exp of the
    // chosen items, under the level limit of 50 that the answer repeats. The last three arguments
    // are filled in by the call.
    EditUtility::SimulateCharaLv(KOHARU, 50, UserDataManager::Current().GetUserCharaData(mngID)->Param()->Exp(),
                                 upgrade->TakeExp(), level, exp, gained);
    // The limit break answers further down keep her at level 32 with her exp unchanged, so a value
    // above 32 means that the items gain at least one level and the test shows a real rise.
    EXPECT_GT(level, 32);
    // In the format string a doubled brace stands for one literal brace and a single pair takes
    // the next argument, so the arguments must stay in the order of the fields.
    game.Server().Answer("player/character/upgrade", fmt::format(R"({{"gold": 12500, "successType": 1,
                             "itemSummary": [{{"id": {}, "amount": 0}}, {{"id": {}, "amount": 1}}],
                             "managedCharacter": {{"managedCharacterId": {}, "characterId": {}, "level": {},
                             "levelLimit": 50, "exp": {}, "levelBreak": 0}}}})",
                                                                 SUN_NOTE, SUN_BOOK, mngID, KOHARU, level, exp));
    game.Tap("UpgradeConfirm/Yes");
    // The request must have reached the server before Last can be read for it.
    game.WaitUntil("the answer", [&] { return game.Server().CountOf("player/character/upgrade") == 1; });
    // The text is compared whole, so the order of the fields counts too. Ids and amounts are two
    // comma-joined strings matched by position: the 4 belongs to the book, the 1 to the note.
    EXPECT_EQ(Json::Write(game.Server().Last("player/character/upgrade")),
              fmt::format(R"({{"managedCharacterId":{},"itemId":"{},{}","amount":"4,1"}})", mngID, SUN_BOOK, SUN_NOTE));
    TouchThroughEffect(game);
    game.WaitUntilTouchable("Upgrade/Footer/Reset");
    EXPECT_EQ(upgrade->Materialpanel()->GetSelectItem(), EditDefine::ItemCounts{});
    // One book is left and no note, hence a single entry.
    EXPECT_EQ(Count(upgrade->Materialpanel()->GetScroll()->AllItems()), 1) << "the used-up note leaves the list";
    game.Screenshot("upgrade-done");

    game.Tap("GlobalUI/Back");
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");

    // A hold opens her status instead; back from it, the list keeps its kind of growth.
    const auto list = Node::FindInWorld("Edit_CharaListUI")->FindDescendant("List")->GetComponent<CharaListScroll>();
    // The position in the shown list is not the position in the player's data. Each entry carries
    // an index into that data, so the search follows it to the managed id and returns the place on
    // screen, which the hold below needs.
    const int index = FindIndex(list->GetShownData(), [&](const auto& entry) {
        return UserDataManager::Current().UserCharaDatas().at(entry->m_CharaIdx)->MngID() == mngID;
    });
    game.Hold(Format("List/CharaListScrollItem[{0}]", index));
    game.WaitUntilTouchable("StatusTab/Breakdown");
    game.Tap("GlobalUI/Back");
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
    const auto edit = Node::FindInWorld("EditMain")->GetComponent<EditMain>();
    EXPECT_EQ(edit->CharaListType(), EditMain::eCharaListType::Upgrade);
    EXPECT_EQ(edit->CurrentState()->GetStateID(), EditMain::STATE_CHARALIST_ENHANCE);
}

/// The limit break list leads to the card's limit break: a set of seals is one step, confirmed and sent as one id.
TEST(GrowthJourney, ASetOfSealsBreaksTheLimitOnce) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    SetWealth(20000, {{CLASS_SEAL, 18}});
    const Ref<UserCharacterData> koharu = UserDataManager::Current().GetUserCharaDataByCharaID(KOHARU);
    const int64_t mngID = koharu->MngID();
    // Taken before the answer is built, because a limit break leaves exp alone and the answer has
    // to hand back the same value.
    const int64_t exp = koharu->Param()->Exp();

    OpenGrowthList(game, EditMain::eCharaListType::LimitBreak);
    EditSteps::Pick(game, mngID);
    game.WaitUntilTouchable("LimitBreak/Footer/Reset");
    EXPECT_FALSE(game.CanTouch("LimitBreak/Footer/Decide"));
    // Holding the button runs the count up to all 18 seals, where the upgrade test taps once for
    // each item.
    game.Hold("LimitBreak/Plus[0]", 3);
    game.RunFrames(3);
    const auto limitBreak = World::FindComponent<CharaLimitBreakGroup>();
    EXPECT_EQ(limitBreak->Materialpanel()->GetSelectItem(), (EditDefine::ItemCounts{{CLASS_SEAL, 18}}));
    EXPECT_TRUE(game.CanTouch("LimitBreak/Footer/Decide"));
    game.Screenshot("limitbreak-chosen");

    game.Tap("LimitBreak/Footer/Decide");
    game.WaitUntilTouchable("MessageWindow/Yes");
    // The limit of 55 goes with one break, as 60 goes with two in a later test: five levels for
    // each break above the 50 she starts from.
    game.Server().Answer("player/character/limitBreak", fmt::format(R"({{"gold": 11000,
                             "itemSummary": [{{"id": {}, "amount": 3}}],
                             "managedCharacter": {{"managedCharacterId": {}, "characterId": {}, "level": 32,
                             "levelLimit": 55, "exp": {}, "levelBreak": 1, "skillLevel1": 1, "skillLevelLimit1": 17,
                             "skillLevel2": 1, "skillLevelLimit2": 17, "skillLevel3": 1, "skillLevelLimit3": 17}}}})",
                                                                    CLASS_SEAL, mngID, KOHARU, exp));
    game.Tap("MessageWindow/Yes");
    game.WaitUntil("the answer", [&] { return game.Server().CountOf("player/character/limitBreak") == 1; });
    // The list has one entry for each step and not for each seal, so 18 chosen seals are still
    // sent as a single id.
    EXPECT_EQ(Json::Write(game.Server().Last("player/character/limitBreak")["itemIds"]),
              fmt::format("[{}]", CLASS_SEAL));
    TouchThroughEffect(game);
    EXPECT_EQ(limitBreak->Materialpanel()->GetSelectItem(), EditDefine::ItemCounts{});
    game.Screenshot("limitbreak-done");

    game.Tap("GlobalUI/Back");
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");
}

/// The last limit break: the screen takes touches again straight after the effect, with no wait for unlocks, and the
/// limit break's category, now used up, stays as it was until the player chooses another.
TEST(GrowthJourney, TheLastLimitBreakGreysItsCategoryOnlyOnceAnotherIsChosen) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    SetWealth(20000, {{CLASS_SEAL, 18}});
    const Ref<UserCharacterData> koharu = UserDataManager::Current().GetUserCharaDataByCharaID(KOHARU);
    const int64_t mngID = koharu->MngID();
    // Searches upward for the first level that counts as the maximum, so the test follows the
    // game's own limit. Starting at 1 keeps last - 1, set on the card below, from going under
    // zero. With a maximum of 4 the card starts at 3 and has exactly one break left.
    int last = 1;
    while (!EditUtility::IsMaxLimitBreakLevel(last)) {
        ++last;
    }
    koharu->Param()->SetLimitBreak(last - 1);

    OpenGrowthList(game, EditMain::eCharaListType::LimitBreak);
    EditSteps::Pick(game, mngID);
    game.WaitUntilTouchable("LimitBreak/Footer/Reset");
    game.Hold("LimitBreak/Plus[0]", 3);
    game.RunFrames(3);
    const auto detail = World::FindComponent<CharaDetailUI>();
    const auto categories = World::FindComponent<CharaCommonGroup>();
    using eCategory = CharaDetailUI::eCharaCommonCategoryType;
    // Checked up front so that the later change to false can only come from this last break.
    ASSERT_TRUE(categories->GetInteractableCategory(eCategory::LimitBreak));
    // levelBreak follows the computed maximum while the limit of 70 is fixed. The two agree for a
    // maximum of 4, as 50 + 4 * 5 = 70, so a different maximum needs a different limit here.
    game.Server().Answer("player/character/limitBreak",
                         fmt::format(R"({{"gold": 11000, "itemSummary": [{{"id": {}, "amount": 12}}],
                             "managedCharacter": {{"managedCharacterId": {}, "characterId": {}, "level": 32,
                             "levelLimit": 70, "exp": {}, "levelBreak": {}}}}})",
                                     CLASS_SEAL, mngID, KOHARU, koharu->Param()->Exp(), last));
    game.Tap("LimitBreak/Footer/Decide");
    game.AnswerMessage("Yes");
    // Waits for this exact step, since the loop below has to watch the effect from its beginning.
    game.WaitUntil("the effect", [&] { return detail->GetStep() == CharaDetailUI::eStep::UpdateEffectLimitBreak; });
    // TouchThroughEffect looks only every half second and could miss a short wait for unlocks.
    // This loop looks after every frame, and the flag stays true once it has been set.
    bool waited = false;
    for (int frame = 0; frame < 1200 && !DetailIdle(); ++frame) {
        game.RunFrames(1);
        waited = waited || detail->IsWaitingUnlock();
        // Touches on every 15th frame, first at frame 14, then 29 and so on, which makes at most
        // 80 touches in 1200 frames. Idle is tested again because the frame just run may have
        // ended the effect.
        if (frame % 15 == 14 && !DetailIdle()) {
            game.TapScreen();
        }
    }
    ASSERT_TRUE(DetailIdle());
    EXPECT_FALSE(waited) << "a limit break unlocks nothing";
    // Read through the reference taken before the answer. Had the game put a new object in its
    // place, this one would still hold last - 1.
    EXPECT_EQ(koharu->Param()->LimitBreak(), last);
    EXPECT_TRUE(categories->GetInteractableCategory(eCategory::LimitBreak)) << "until another category is chosen";

    // The label comes from the game's text table, so a change of wording there does not break the
    // tap.
    const std::string status = game.Root().DbMng()->GetTextCommon(eText_CommonDB::EnhanceCategoryStatus);
    game.Tap(ByText(status, "Categories"));
    // Both conditions are needed: the chosen category may change while the detail is still busy
    // switching, and the buttons are checked right after.
    game.WaitUntil("the status", [&] { return DetailIdle() && detail->GetCurrentCategory() == eCategory::Status; });
    EXPECT_FALSE(categories->GetInteractableCategory(eCategory::LimitBreak)) << "no limit break is left";
    EXPECT_TRUE(categories->GetInteractableCategory(eCategory::Upgrade));
}

/// Seals of her class and wicks for every class: two boxes ask, the first answer is short of gold and changes
/// nothing, and the second sends one id for each step.
TEST(GrowthJourney, SealsAndWicksForAllClassesAskTwiceAndARefusalChangesNothing) {
    constexpr int ALL_WICK = 3100;
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    SetWealth(20000, {{CLASS_SEAL, 15}, {ALL_WICK, 3}});
    const Ref<UserCharacterData> koharu = UserDataManager::Current().GetUserCharaDataByCharaID(KOHARU);
    const int64_t mngID = koharu->MngID();

    OpenGrowthList(game, EditMain::eCharaListType::LimitBreak);
    EditSteps::Pick(game, mngID);
    game.WaitUntilTouchable("LimitBreak/Footer/Reset");
    game.Hold("LimitBreak/Plus[0]", 3);
    // The wicks are the third row, so the second is left untouched.
    game.Hold("LimitBreak/Plus[2]", 3);
    game.RunFrames(3);
    const auto limitBreak = World::FindComponent<CharaLimitBreakGroup>();
    EXPECT_EQ(limitBreak->Materialpanel()->GetSelectItem(), (EditDefine::ItemCounts{{CLASS_SEAL, 15}, {ALL_WICK, 3}}));
    game.Screenshot("limitbreak-two-kinds");

    // Goes through both boxes and returns the text of the second, which lets the caller check what
    // it warns about. The optional picture is taken between the two answers, while the second box
    // is open.
    const auto decide = [&](bool shoot) {
        game.Tap("LimitBreak/Footer/Decide");
        game.AnswerMessage("Yes");
        if (shoot) {
            game.RunSeconds(0.5f);
            game.Screenshot("limitbreak-all-classes");
        }
        return game.AnswerMessage("Yes");
    };
    // Only the next request is refused, so the retry further down gets the normal answer.
    game.Server().RefuseOnce("player/character/limitBreak", WWWTypes::ResultCode::GOLD_IS_SHORT);
    EXPECT_THAT(decide(true), testing::HasSubstr("虹の灯芯")) << "the second box names the rare item";
    game.AnswerMessage();
    // A refused request counts as well, which is why the retry waits for a count of 2.
    EXPECT_EQ(game.Server().CountOf("player/character/limitBreak"), 1);
    EXPECT_EQ(koharu->Param()->LimitBreak(), 0);
    EXPECT_EQ(UserDataManager::Current().GetItemNum(ALL_WICK), 3);
    EXPECT_EQ(UserDataManager::Current().GetUserData()->Gold(), 20000);
    game.WaitUntilTouchable("LimitBreak/Footer/Decide");
    // The choice survives the refusal, so the second attempt can go straight to the button without
    // picking the items again.
    EXPECT_EQ(limitBreak->Materialpanel()->GetSelectItem(), (EditDefine::ItemCounts{{CLASS_SEAL, 15}, {ALL_WICK, 3}}));

    // Everything chosen is used up: 15 seals and 3 wicks both drop to 0, and the gold falls from
    // 20000 to 8000.
    game.Server().Answer("player/character/limitBreak",
                         fmt::format(R"({{"gold": 8000,
                             "itemSummary": [{{"id": {}, "amount": 0}}, {{"id": {}, "amount": 0}}],
                             "managedCharacter": {{"managedCharacterId": {}, "characterId": {}, "level": 32,
                             "levelLimit": 60, "exp": {}, "levelBreak": 2}}}})",
                                     CLASS_SEAL, ALL_WICK, mngID, KOHARU, koharu->Param()->Exp()));
    decide(false);
    game.WaitUntil("the answer", [&] { return game.Server().CountOf("player/character/limitBreak") == 2; });
    // Two steps give two ids, the seal's before the wick's.
    EXPECT_EQ(Json::Write(game.Server().Last("player/character/limitBreak")["itemIds"]),
              fmt::format("[{},{}]", CLASS_SEAL, ALL_WICK));
    TouchThroughEffect(game);
    EXPECT_EQ(koharu->Param()->LimitBreak(), 2);
}

/// The evolution list leads to the card's evolution: what is missing told, then the normal recipe's materials, a
/// confirmation, the effect, and the evolved card, which can evolve no further.
TEST(GrowthJourney, ACardAtItsCapEvolvesWithItsMaterials) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    const Ref<UserCharacterData> koharu = UserDataManager::Current().GetUserCharaDataByCharaID(KOHARU);
    const int64_t mngID = koharu->MngID();
    koharu->Param()->SetLimitBreak(4);
    // A card whose evolved form is owned already cannot evolve: the player has yet to own the lantern form.
    std::erase_if(UserDataManager::Current().UserCharaDatas(),
                  [](const Ref<UserCharacterData>& chara) { return chara->Param()->CharaID() == LANTERN_KOHARU; });

    // Short of crystals and below her cap, the button tells both, in that order, and sends nothing.
    SetWealth(60000, {{LAMP_OIL, 12}, {SUN_CRYSTAL, 2}});
    // Read from the card instead of written out, so "one short of the cap" and "at the cap" both
    // follow its data. It is also kept for the check of the old level, when the card itself
    // already holds the new one.
    const int maxLv = koharu->Param()->MaxLv();
    koharu->Param()->SetLv(maxLv - 1);
    OpenGrowthList(game, EditMain::eCharaListType::Evolution);
    EditSteps::Pick(game, mngID);
    game.WaitUntilTouchable("Evolution/Footer/Fail");
    game.Tap("Evolution/Footer/Fail");
    game.RunSeconds(0.5f);
    game.Screenshot("evolution-missing");
    // The lines are looked for while the box is open, as the answer after the loop closes it.
    for (const char* line : {"レベルが最大ではありません", "素材が足りません"}) {
        EXPECT_TRUE(game.ShowsText(line)) << line;
    }
    EXPECT_THAT(game.AnswerMessage(), testing::HasSubstr("満たしていません"));
    EXPECT_EQ(game.Server().CountOf("player/character/evolution"), 0);
    game.Tap("GlobalUI/Back");
    game.WaitUntil("the detail to close", [] { return !CharaDetailPlayer::Inst()->IsOpen(); });
    game.WaitUntilTouchable("Edit_CharaListUI/Sort");

    // Wealth and level change while the detail is closed, and the card is picked anew, so the
    // screen opens on the new values. The answer below takes 10 of 12 oil, all 5 crystals and
    // 50000 gold.
    SetWealth(60000, {{LAMP_OIL, 12}, {SUN_CRYSTAL, 5}});
    koharu->Param()->SetLv(maxLv);
    EditSteps::Pick(game, mngID);
    game.WaitUntilTouchable("Evolution/Footer/Decide");
    // The two buttons exclude each other: Decide takes the place of Fail once nothing is missing.
    EXPECT_FALSE(game.Shows("Evolution/Footer/Fail"));
    game.Screenshot("evolution-ready");

    game.Tap("Evolution/Footer/Decide");
    game.WaitUntilTouchable("MessageWindow/Yes");
    // The managed id stays and the character id changes, so the evolved card replaces the old one
    // in the player's data instead of joining it.
    game.Server().Answer("player/character/evolution", fmt::format(R"({{"gold": 10000,
                             "itemSummary": [{{"id": {}, "amount": 2}}, {{"id": {}, "amount": 0}}],
                             "managedCharacter": {{"managedCharacterId": {}, "characterId": {}, "level": 1,
                             "levelLimit": 60, "exp": 0, "levelBreak": 0}}}})",
                                                                   LAMP_OIL, SUN_CRYSTAL, mngID, LANTERN_KOHARU));
    game.Tap("MessageWindow/Yes");
    game.WaitUntil("the answer", [&] { return game.Server().CountOf("player/character/evolution") == 1; });
    EXPECT_EQ(game.Server().Last("player/character/evolution")["recipeId"], 1);
    // Once the new form shows, the effect tells her level before and after it.
    game.WaitUntil("the levels over the effect", [&] { return game.Shows("EvolutionLevel/After"); });
    EXPECT_EQ(game.TextOf("EvolutionLevel/Before/Level"), fmt::format("{:>3} / {:>3}", maxLv, maxLv));
    // Each number is right-aligned to three places, so 1 gets two spaces in front and 60 gets one.
    EXPECT_EQ(game.TextOf("EvolutionLevel/After/Level"), "  1 /  60");
    game.RunSeconds(0.5f);
    game.Screenshot("evolution-levels");
    // The effect is already running here, so the helper's opening wait passes at once and the
    // touching starts.
    TouchThroughEffect(game);
    EXPECT_TRUE(game.ShowsText("これ以上進化できません"));
    EXPECT_FALSE(game.CanTouch("Evolution/Footer/Decide"));
    game.Screenshot("evolution-done");
}

/// A card picture that cannot be read holds up no evolution: its blank takes the picture's place, and the effect plays
/// to its end.
TEST(GrowthJourney, AnEvolutionWhoseNewCardCannotBeReadStillPlaysItsEffect) {
    GameJourney game;
    game.Server().Answer("player/tutorial/tip/add");
    game.StartToMenu();
    const Ref<UserCharacterData> koharu = UserDataManager::Current().GetUserCharaDataByCharaID(KOHARU);
    const int64_t mngID = koharu->MngID();
    koharu->Param()->SetLimitBreak(4);
    koharu->Param()->SetLv(koharu->Param()->MaxLv());
    std::erase_if(UserDataManager::Current().UserCharaDatas(),
                  [](const Ref<UserCharacterData>& chara) { return chara->Param()->CharaID() == LANTERN_KOHARU; });
    SetWealth(60000, {{LAMP_OIL, 12}, {SUN_CRYSTAL, 5}});
    // The path is put in lower case before the bundle name is made from it, and that name then
    // gives the file on disk. The steps have to match those of the game, or another file would be
    // meant.
    const std::string card = AssetBundles::Utility::GetFilePath(CorvelAssetBundlesUtilityExt::ToBundleHashName(
        Strings::ToLower(SpriteManager::GetCharaIllustCardPath(LANTERN_KOHARU))));
    // Without this check a wrong path would remove nothing, and the test would pass with the
    // picture still in place.
    ASSERT_TRUE(Files::Exists(card));
    Files::Remove(card);

    OpenGrowthList(game, EditMain::eCharaListType::Evolution);
    EditSteps::Pick(game, mngID);
    game.WaitUntilTouchable("Evolution/Footer/Decide");
    game.Tap("Evolution/Footer/Decide");
    game.WaitUntilTouchable("MessageWindow/Yes");
    game.Server().Answer("player/character/evolution", fmt::format(R"({{"gold": 10000,
                             "itemSummary": [{{"id": {}, "amount": 2}}, {{"id": {}, "amount": 0}}],
                             "managedCharacter": {{"managedCharacterId": {}, "characterId": {}, "level": 1,
                             "levelLimit": 60, "exp": 0, "levelBreak": 0}}}})",
                                                                   LAMP_OIL, SUN_CRYSTAL, mngID, LANTERN_KOHARU));
    game.Tap("MessageWindow/Yes");
    // The helper's limit on touches is the real test here: an effect stuck waiting for the picture
    // would never return to Idle and would fail there.
    TouchThroughEffect(game);
    EXPECT_FALSE(game.Root().GetLoadingUI()->IsOverlay()) << "the loading screen went with the wait";
    // The evolution itself has to take hold as well, so the same card data must now carry the new
    // character id.
    EXPECT_EQ(koharu->Param()->CharaID(), LANTERN_KOHARU);
}

} // namespace
