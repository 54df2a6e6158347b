/*
 * Covers the smaller HUD widgets one at a time: the transition cover, messages, the skill banner,
 * the description, gears, the support button, state icons and target markers. Most tests take the
 * widget from the UI, call it as a battle would, let time pass and read the node tree. The gear,
 * icon row and icon slot tests build their own nodes below the UI, and the two icon tests also
 * connect the icon pools and the canvas group by hand before Setup.
 */
#include "battle/ui/BattleDecorations.h"
#include "battle/ui/BattleFade.h"
#include "battle/ui/BattleFriend.h"
#include "battle/ui/BattleHUDFixture.h"
#include "battle/ui/BattleIcons.h"
#include "battle/ui/BattleMessage.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/Fields.h"
#include "ui/widgets/gauges/ImageNumbers.h"

namespace {

using BattleHUDWidgets = BattleHUDFixture;

TEST_F(BattleHUDWidgets, ACoverDismissedWhileSlidingInIsHiddenOnlyOnceItHasSlidOutAgain) {
    const Handle<BattleTransitFade> fade = ui->GetTransitFade();
    fade->PlayIn(0, 3);
    RunSeconds(0.1f);
    // The slide in is still running, so the dismissal is remembered and acted on only when the
    // cover has fully come in.
    fade->PlayOut();
    EXPECT_FALSE(fade->IsHideComplete());
    RunSeconds(0.15f);
    // In by now, and on its way out: still not hidden.
    EXPECT_EQ(fade->Fade()->state(), BattleFade::eState::Out);
    EXPECT_FALSE(fade->IsHideComplete());
    ASSERT_TRUE(RunUntil([&] { return fade->IsHideComplete(); }, 12));
    // Once hidden, the cover has both its rendering and its node turned off.
    EXPECT_FALSE(fade->IsEnableRender());
    EXPECT_FALSE(fade->Fade()->GetNode()->IsActiveSelf());
}

TEST_F(BattleHUDWidgets, ACoverAskedBackWhileSlidingOutSlidesInAgain) {
    const Handle<BattleTransitFade> fade = ui->GetTransitFade();
    // The quick form skips the slide and is in the waiting state at once, without a frame run.
    fade->PlayInQuick(1, 3);
    EXPECT_EQ(fade->Fade()->state(), BattleFade::eState::Wait);
    EXPECT_TRUE(fade->IsShowComplete());
    fade->PlayOut();
    RunSeconds(0.1f);
    // Without arguments this brings back the cover that is already leaving. It does not count as
    // shown until it has slid in again.
    fade->PlayIn();
    EXPECT_FALSE(fade->IsShowComplete());
    ASSERT_TRUE(RunUntil([&] { return fade->IsShowComplete(); }, 20));
    EXPECT_EQ(fade->Fade()->state(), BattleFade::eState::Wait);
    // The position must be back at zero, not at the offset where the slide out was interrupted.
    EXPECT_TRUE(IsNear(fade->Fade()->GetNode()->LocalPosition(), {}));
}

TEST_F(BattleHUDWidgets, ACoverShownQuicklyWhileSlidingOutStaysWhole) {
    const Handle<BattleTransitFade> fade = ui->GetTransitFade();
    fade->PlayInQuick(0, 3);
    fade->PlayOut();
    RunSeconds(0.1f);
    fade->PlayInQuick(1, 3);
    // Were the slide out still running underneath, half a second would let it show in the state,
    // the active flag or the position.
    RunSeconds(0.5f);
    EXPECT_EQ(fade->Fade()->state(), BattleFade::eState::Wait);
    EXPECT_TRUE(fade->IsShowComplete());
    EXPECT_TRUE(fade->Fade()->GetNode()->IsActiveSelf());
    EXPECT_TRUE(IsNear(fade->Fade()->GetNode()->LocalPosition(), {}));
}

TEST_F(BattleHUDWidgets, MessagesWaitTheirTurnUnlessOneReplacesThem) {
    const Handle<BattleMessage> message = ui->GetBattleMessage();
    message->Setup();
    // An empty text is not put in the queue and does not open the window.
    message->SetMessage("", true);
    EXPECT_FALSE(message->IsDispMessage());
    for (const char* text : {"ひとつめ", "ふたつめ", "みっつめ"}) {
        message->SetMessage(text, true);
    }
    // The count includes the message on show as well as the two waiting.
    EXPECT_EQ(message->MessageNum(), 3);
    EXPECT_EQ(message->ShownMessage(), "ひとつめ");
    // A message stays for about two seconds, so 2.1 seconds bring up the second but not yet the
    // third.
    RunSeconds(2.1f);
    EXPECT_EQ(message->ShownMessage(), "ふたつめ");
    // With the flag false the text drops both the message on show and the one waiting, leaving a
    // count of 1, and it gets a full time of its own.
    message->SetMessage("かわりに", false);
    EXPECT_EQ(message->MessageNum(), 1);
    EXPECT_EQ(Named("Message")->FindDescendant("Label")->GetComponent<Text>()->GetText(), "かわりに");
    RunSeconds(2.1f);
    EXPECT_FALSE(message->IsDispMessage());
    EXPECT_FALSE(message->GetNode()->IsActiveSelf());
}

TEST_F(BattleHUDWidgets, TheSkillBannerHidesAnEmptyNameAndKeepsItsTimeForANewText) {
    const Handle<UniqueSkillNameWindow> banner = ui->GetUniqueSkillNameWindow();
    banner->Setup();
    // The arguments are name, reading and level. An empty name switches off its own node while the
    // reading and the level still show.
    banner->SetText("", "とびきりそくたつびん", 10);
    EXPECT_FALSE(Named("SkillBanner")->FindDescendant("Name")->IsActiveSelf());
    EXPECT_TRUE(Named("SkillBanner")->FindDescendant("Ruby")->IsActiveSelf());
    EXPECT_EQ(Named("SkillBanner")->FindDescendant("Level")->GetComponent<Text>()->GetText(), "Lv10");
    RunSeconds(1.5f);
    banner->SetText("とびきり速達便！", "", 10);
    // 1.5 + 0.6 = 2.1 seconds have passed since the first text but only 0.6 since the second. The
    // banner is gone, so a new text does not restart the time.
    RunSeconds(0.6f);
    EXPECT_FALSE(banner->GetNode()->IsActiveSelf());
}

TEST_F(BattleHUDWidgets, ADescriptionShowsOnOneLine) {
    // The line break is taken out with nothing put in its place, not even a space.
    ui->GetDescription()->SetText("敵ひとりに\n火のダメージ");
    EXPECT_EQ(Named("Description")->FindDescendant("Label")->GetComponent<Text>()->GetText(), "敵ひとりに火のダメージ");
}

TEST_F(BattleHUDWidgets, GearsTurnAtTheDefaultSpeedForANegativeOneEachAgainstItsNeighbour) {
    const Handle<Node> node = Node::Create("Gears", ui->GetNode());
    node->MakeRect();
    std::vector<Handle<Node>> gears;
    for (int i = 0; i < 2; ++i) {
        gears.push_back(Node::Create(Format("Gear{0}", i), node));
        gears.back()->MakeRect();
    }
    const Handle<GearParent> parent = node->AddComponent<GearParent>();
    // A negative speed stands for the default of 200, and the direction is applied afterwards, so
    // -5 reversed gives -200.
    const std::tuple<float, bool, float> cases[] = {
        {-5, false, 200}, {-5, true, -200}, {30, false, 30}, {30, true, -30}};
    for (const auto& [speed, reverse, expected] : cases) {
        parent->SetSpeed(speed, reverse);
        EXPECT_EQ(parent->Speed(), expected) << speed << " " << reverse;
    }
    parent->SetSpeed(30, false);
    // At 30 degrees a second three frames turn a gear by 3 degrees. The neighbour goes the other
    // way, and its angle of -3 reads as 357.
    RunFrames(3);
    EXPECT_NEAR(gears[0]->LocalEulerAngles().z, 3, 0.01f);
    EXPECT_NEAR(gears[1]->LocalEulerAngles().z, 360 - 3, 0.01f);
    EXPECT_EQ(node->LocalEulerAngles().z, 0);
}

TEST_F(BattleHUDWidgets, TheSupportButtonCountsTurnsExceptForACharacterThatTheGameLends) {
    const Handle<BattleFriendButton> button = ui->GetFriendButton();
    // This reads the node's own active flag only, so a hidden parent does not change the answer.
    const auto shown = [&](std::string_view part) { return Named("Friend")->FindDescendant(part)->IsActiveSelf(); };
    button->Setup(10100);
    button->SetFriendType(CharacterDefine::eFriendType::Registered);
    button->SetRemainTurnVisible(true);
    button->SetRemainTurn(3);
    EXPECT_TRUE(shown("Digits"));
    EXPECT_FALSE(shown("Last"));
    // On the last turn the Last mark takes the place of the digits.
    button->SetRemainTurn(1);
    EXPECT_FALSE(shown("Digits"));
    EXPECT_TRUE(shown("Last"));
    // Showing the count again does not look at the turns: both stand.
    button->SetRemainTurnVisible(true);
    EXPECT_TRUE(shown("Digits"));
    EXPECT_TRUE(shown("Last"));

    button->SetFriendType(CharacterDefine::eFriendType::NPC);
    // For a lent character the Endless mark stands in for the count whatever the turns are, even
    // on the last one.
    for (const int turn : {5, 1}) {
        button->SetRemainTurn(turn);
        button->SetRemainTurnVisible(true);
        EXPECT_FALSE(shown("Digits")) << turn;
        EXPECT_TRUE(shown("Endless")) << turn;
    }
}

TEST_F(BattleHUDWidgets, StateFlagsOfTheRulesShowTheIconOfTheSameMeaning) {
    // The flags and the icon types run in different orders, so a plain cast would not do. The rows
    // cover the elements where the order differs, the last flag with an icon, 50, and the values
    // just outside the range, 51 and -1, which give None.
    const std::pair<int, eStateIconType> cases[] = {
        {0, eStateIconType::Confusion},
        {8, eStateIconType::StatusAtkUp},
        {16, eStateIconType::ElementFireUp},
        {17, eStateIconType::ElementWaterUp},
        {18, eStateIconType::ElementEarthUp},
        {19, eStateIconType::ElementWindUp},
        {22, eStateIconType::AbnormalAdditionalProbabilityUp},
        {32, eStateIconType::ElementWaterDown},
        {34, eStateIconType::ElementWindDown},
        {37, eStateIconType::AbnormalAdditionalProbabilityDown},
        {50, eStateIconType::StatusChangeDisableDown},
        {51, eStateIconType::None},
        {-1, eStateIconType::None},
    };
    for (const auto& [flag, type] : cases) {
        EXPECT_EQ(StateIcon::ConvertUIStatusIconToType(flag), type) << flag;
    }
    // The input is in exactly the reverse of the wanted order, so leaving it untouched would fail.
    std::vector types = {eStateIconType::Barrier, eStateIconType::Poison, eStateIconType::Confusion};
    StateIcon::Sort(types);
    EXPECT_EQ(types, (std::vector{eStateIconType::Confusion, eStateIconType::Poison, eStateIconType::Barrier}));
}

TEST_F(BattleHUDWidgets, ARowOfSevenIconsPagesAndOneOfSixNeverFades) {
    const Handle<StateIconOwner> pool = Find<StateIconOwner>("StateIcons");
    pool->Setup();
    const Handle<Node> node = Node::Create("Row", ui->GetNode());
    node->MakeRect();
    node->SetSize({300, 48});
    const Handle<CanvasGroup> group = node->AddComponent<CanvasGroup>();
    const Handle<MultiBuffDisplay> row = node->AddComponent<MultiBuffDisplay>();
    // The node is built here, so the member is filled in by its name; renaming the member means
    // changing this string too.
    Field<Handle<CanvasGroup>>(*row, "m_CanvasGroup") = group;
    row->SetStateIconOwner(pool);
    row->SetPassiveIconOwners(Find<PassiveIconOwner>("PassiveIcons"), Find<PassiveIconOwner>("AbilityIcons"));
    row->Setup();
    // None must not take a place. Five states and one passive icon make six, which fit on one
    // page; a counted None would make seven and a second page.
    row->SetIcon(eStateIconType::None, true);
    for (int type = 1; type <= 5; ++type) {
        row->SetIcon(static_cast<eStateIconType>(type), true);
    }
    row->SetPassiveIcon(1);
    RunFrames(1);
    EXPECT_EQ(row->GetPageNum(), 1);
    // Keeps the lowest alpha seen over the frames, so a fade of even a single frame would show.
    float lowest = 1;
    for (int frame = 0; frame < 90; ++frame, RunFrames(1)) {
        lowest = std::min(lowest, group->Alpha());
    }
    EXPECT_EQ(lowest, 1);

    row->SetIcon(eStateIconType::Silence, true);
    RunFrames(1);
    EXPECT_EQ(row->GetPageNum(), 2);
    // Collects each page number seen: both pages must come up, and no third.
    std::set<int> pages;
    for (int frame = 0; frame < 150; ++frame, RunFrames(1)) {
        pages.insert(row->Page());
        lowest = std::min(lowest, group->Alpha());
    }
    EXPECT_EQ(pages, (std::set{0, 1}));
    EXPECT_LT(lowest, 0.5f);
    // With fewer than seven icons a single page is left, and the row must be on page 0 whichever
    // page it was showing.
    row->SetIcon(eStateIconType::Silence, false);
    row->SetIcon(eStateIconType::Poison, false);
    RunFrames(1);
    EXPECT_EQ(row->Page(), 0);
}

TEST_F(BattleHUDWidgets, ASingleStateStaysAndASecondStartsTheCycle) {
    const Handle<StateIconOwner> pool = Find<StateIconOwner>("StateIcons");
    pool->Setup();
    const Handle<Node> node = Node::Create("Slot", ui->GetNode());
    node->MakeRect();
    const Handle<CanvasGroup> group = node->AddComponent<CanvasGroup>();
    const Handle<BuffIcon> slot = node->AddComponent<BuffIcon>();
    Field<Handle<CanvasGroup>>(*slot, "m_CanvasGroup") = group;
    slot->SetStateIconOwner(pool);
    slot->Setup();
    slot->SetIcon(eStateIconType::Poison, true);
    // A state on its own does not cycle, so after two seconds it is still there at full alpha.
    RunSeconds(2);
    EXPECT_EQ(slot->CurrentBuff(), eStateIconType::Poison);
    EXPECT_EQ(group->Alpha(), 1);

    slot->SetIcon(eStateIconType::Sleep, true);
    // Poison still holds 0.9 seconds after Sleep joins it and has given way by 1.3 seconds.
    RunSeconds(0.9f);
    EXPECT_EQ(slot->CurrentBuff(), eStateIconType::Poison);
    RunSeconds(0.4f);
    EXPECT_EQ(slot->CurrentBuff(), eStateIconType::Sleep);
    slot->Clear();
    RunFrames(1);
    EXPECT_EQ(slot->CurrentBuff(), eStateIconType::None);
    // Clearing also takes the icon's node out of the slot, not only the current type.
    EXPECT_EQ(node->ChildCount(), 0);
}

TEST_F(BattleHUDWidgets, ATargetMarkerLooksLikeHowTheHitWillLand) {
    // This suite is an alias of the plain fixture with no SetUp of its own, so the battle's set-up
    // is asked for here.
    SetupAsTheBattleDoes();
    const Handle<Node> marker = Named("Target0");
    const auto frame = marker->FindDescendant("Frame")->GetComponent<Image>();
    const std::tuple<TargetMarker::eMode, std::string, bool, bool> cases[] = {
        {TargetMarker::eMode::Weak, "target_weak", true, false},
        {TargetMarker::eMode::Resist, "target_resist", false, true},
        {TargetMarker::eMode::Normal, "target_normal", false, false},
    };
    // The cases share one marker, so each also checks that the mark of the mode before has been
    // switched off.
    for (const auto& [mode, sprite, weak, resist] : cases) {
        // Hidden, it keeps its place and takes the look.
        ui->SetTargetMarker(0, false, {}, {}, mode);
        EXPECT_TRUE(frame->GetSprite()->Name().ends_with(sprite)) << frame->GetSprite()->Name();
        EXPECT_EQ(marker->FindDescendant("Weak")->IsActiveSelf(), weak);
        EXPECT_EQ(marker->FindDescendant("Resist")->IsActiveSelf(), resist);
        EXPECT_FALSE(marker->IsActiveSelf());
    }
}

} // namespace
