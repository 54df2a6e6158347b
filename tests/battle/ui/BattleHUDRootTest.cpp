/*
 * Checks the battle UI as a whole: which player actions it accepts in which state, the battle
 * menu, the turn order bar and the member change panel with its bench and master skills. The tests
 * call the callbacks that buttons would call, count the events raised, and read back states, texts
 * and positions from the scene. Much of this plays out over time, so a test waits for a window to
 * reach its resting state before the next press. The order bar tests skip the battle's own setup
 * and prepare the bar by themselves with chosen sizes.
 */
#include "battle/ui/BattleHUDFixture.h"

#include "battle/BattleFixture.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/ui/BattleFriend.h"
#include "battle/ui/BattleMenuWindow.h"
#include "battle/ui/BattleMessage.h"
#include "battle/ui/BattleOrderFrames.h"
#include "battle/ui/BattleOrderIndicator.h"
#include "battle/ui/MemberChange.h"
#include "data/master/DatabaseManager.h"
#include "platform/assets/Resources.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/TestTables.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"

namespace {

using BattleDefine::eJoinMember;
using BattleDefine::ePartyType;
using eInteraction = BattleUI::eInteraction;

class BattleHUDRoot : public BattleHUDFixture {
protected:
    // InteractionState is a plain number, so the tests compare it with ToInt of the eInteraction
    // value they expect.
    int Interaction() const { return ui->InteractionState(); }
};

// SetWave takes an index from zero and the total, so index 2 of 3 reads "3 / 3". An id of -1
// stands for nobody and leaves nothing to wait for. The two abnormal inputs add up as bits: 1 for
// the first, 2 for the second and 3 for both.
TEST_F(BattleHUDRoot, TheWaveCountsFromOneAndBustsOfNobodyAreReadyAtOnce) {
    SetupAsTheBattleDoes();
    const std::tuple<int, int, std::string> cases[] = {{0, 3, "1 / 3"}, {2, 3, "3 / 3"}};
    for (const auto& [index, count, shown] : cases) {
        ui->SetWave(index, count);
        EXPECT_EQ(Named("Wave")->FindDescendant("Count")->GetComponent<Text>()->GetText(), shown);
    }
    ui->PrepareCharaResource({-1, -1});
    EXPECT_TRUE(ui->IsDonePrepareCharaResource());
    EXPECT_EQ(BattleUI::GetDispAbnormalInput(true, false), 1);
    EXPECT_EQ(BattleUI::GetDispAbnormalInput(false, true), 2);
    EXPECT_EQ(BattleUI::GetDispAbnormalInput(true, true), 3);
}

// Each request is checked against the current interaction state, and a refused one neither raises
// its event nor changes the state. The list of raised events is compared as a whole, so an extra
// event fails the test as surely as a missing one.
TEST_F(BattleHUDRoot, ARefusedChangeOfWhatThePlayerDoesRaisesNothing) {
    SetupAsTheBattleDoes();
    std::vector<std::string> raised;
    ui->OnMemberChange += Unowned([&] { raised.push_back("member change"); });
    ui->OnClickTogetherButton += Unowned([&] { raised.push_back("together"); });
    ui->OnChangeCommandButton += Unowned([&](int, bool) { raised.push_back("command"); });
    ui->OnSelectMasterSkill += Unowned(
        [&](int skill, eJoinMember target) { raised.push_back(Format("master {0} {1}", skill, ToInt(target))); });
    CapturedLog unbuilt;

    ui->OnClickTogetherButtonCallBack();
    EXPECT_EQ(Interaction(), ToInt(eInteraction::TogetherSelect));
    // With the together selection open, both the member change and the command decision are
    // refused, which leaves "together" as the only entry.
    ui->StartMemberChange();
    ui->OnDecideCommandButton(0, true, false);
    EXPECT_EQ(raised, (std::vector<std::string>{"together"}));

    // Returning to command input makes the member change possible again. The second
    // StartMemberChange and the together button then find the state already taken and do nothing.
    ui->StartCommandInput();
    ui->StartMemberChange();
    ui->StartMemberChange();
    ui->OnClickTogetherButtonCallBack();
    EXPECT_EQ(Interaction(), ToInt(eInteraction::MemberChange));
    // Join_2 has the value 1, hence "master 1 1" for skill 1. Deciding a skill also ends the
    // member change and gives command input back.
    ui->DecideMasterSkill(1, eJoinMember::Join_2);
    EXPECT_EQ(raised, (std::vector<std::string>{"together", "member change", "master 1 1"}));
    EXPECT_EQ(Interaction(), ToInt(eInteraction::CommandInput));

    EXPECT_FALSE(ui->JudgeInterruptFriendJoinSelect());
}

// ExecuteRetire(true) and the retire button raise the same event, and the flag tells them apart:
// the direct way sets it and the button clears it again.
TEST_F(BattleHUDRoot, TheBackKeyGivesUpFromCommandInputAndTheMenuButtonOpensTheMenu) {
    SetupAsTheBattleDoes();
    int retires = 0;
    int menus = 0;
    ui->OnClickRetireButton += Unowned([&] { ++retires; });
    ui->OnClickMenuButton += Unowned([&] { ++menus; });
    CapturedLog unbuilt;
    ui->ExecuteRetire(true);
    EXPECT_EQ(retires, 1);
    EXPECT_TRUE(ui->IsExectuteRetireFromDirect());
    ui->OnClickRetireButtonCallBack();
    EXPECT_FALSE(ui->IsExectuteRetireFromDirect());

    // The together selection is entered first, so the check for CommandInput below shows that
    // opening the menu leaves that selection. The menu button is then locked.
    ui->OnClickTogetherButtonCallBack();
    ui->OnClickMenuButtonCallBack();
    EXPECT_EQ(menus, 1);
    EXPECT_EQ(Interaction(), ToInt(eInteraction::CommandInput));
    EXPECT_FALSE(ui->GetMenuButton()->Interactable());
}

// SetupHelpWindow may be called again, so the second call must add no children. The count of 51
// follows the table of states and has to change with it.
TEST_F(BattleHUDRoot, TheHelpPageIsBuiltOnceWithAHeadingForEachKindOfState) {
    SetupAsTheBattleDoes();
    const Handle<BattleMenuWindow> menu = ui->GetBattleMenuWindow();
    menu->SetupHelpWindow();
    const Handle<Node> lines = Named("BattleMenu")->Find("Help/Content/Lines/Viewport/Content");
    const int count = lines->ChildCount();
    menu->SetupHelpWindow();
    EXPECT_EQ(lines->ChildCount(), count);
    int headings = 0;
    for (const Handle<Node>& child : lines->Children()) {
        headings += child->Name().starts_with("Heading") ? 1 : 0;
    }
    // Three kinds of state, each contiguous in the table's order, and one line for each of the 51 states.
    EXPECT_EQ(headings, 3);
    EXPECT_EQ(count, 51 + 3);
}

// Once the option window is open over the menu, the menu stays in Window. Close and retire presses
// do not move it out of that state, and no cancel is raised even a second later.
TEST_F(BattleHUDRoot, TheMenuReportsHowItClosedOnlyOnceItHasPlayedOut) {
    SetupAsTheBattleDoes();
    const Handle<BattleMenuWindow> menu = ui->GetBattleMenuWindow();
    int cancels = 0;
    menu->OnCancel += Unowned([&] { ++cancels; });
    ui->OpenBattleMenuWindow();
    // A second request to open is harmless: the menu still arrives at Wait.
    ui->OpenBattleMenuWindow();
    ASSERT_TRUE(RunUntil([&] { return menu->State() == BattleMenuWindow::eState::Wait; }));
    menu->OnClickOpenOptionButtonCallBack();
    EXPECT_EQ(menu->State(), BattleMenuWindow::eState::Window);
    menu->OnClickCloseButtonCallBack();
    menu->OnClickRetireButtonCallBack();
    RunSeconds(1);
    EXPECT_EQ(menu->State(), BattleMenuWindow::eState::Window);
    EXPECT_EQ(cancels, 0);
}

// Closing moves the menu to Out at once, and from then on the result is settled. The retire press
// falls into that phase and is dropped, so by the time the menu is hidden there has been one
// cancel and no retire.
TEST_F(BattleHUDRoot, ARetirePressedWhileACloseOfTheMenuPlaysOutIsIgnored) {
    SetupAsTheBattleDoes();
    const Handle<BattleMenuWindow> menu = ui->GetBattleMenuWindow();
    int cancels = 0;
    int retires = 0;
    menu->OnCancel += Unowned([&] { ++cancels; });
    menu->OnRetire += Unowned([&] { ++retires; });
    ui->OpenBattleMenuWindow();
    ASSERT_TRUE(RunUntil([&] { return menu->State() == BattleMenuWindow::eState::Wait; }));
    menu->OnClickCloseButtonCallBack();
    // Without this the retire press could land outside the closing phase and the test would prove
    // nothing.
    ASSERT_EQ(menu->State(), BattleMenuWindow::eState::Out);
    menu->OnClickRetireButtonCallBack();
    ASSERT_TRUE(RunUntil([&] { return menu->State() == BattleMenuWindow::eState::Hide; }));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(retires, 0) << "the battle goes on";
}

/// The order bar of the stage, with its widths set as a case needs them and the order values of the tuning table.
class TurnOrderBar : public BattleHUDFixture {
protected:
    void SetUp() override {
        BattleHUDFixture::SetUp();
        // Order values run from 0 to 100 here, and the spacings expected below are the free width
        // divided by that range.
        std::vector<Ref<Asset>> all = {
            MakeBattleDefine({{eBattleDefineDB::OrderValueMin, 0}, {eBattleDefineDB::OrderValueMax, 100}})};
        std::ranges::copy(Resources::LoadAll("tables"), std::back_inserter(all));
        tables.emplace(all);
        bar = ui->GetOrder();
        ui->ShowMainUIGroup(false);
    }

    // Each test calls this before it gives frames to the bar. Setup comes last because the sizes
    // have to be in place when the bar is prepared, and nothing else in these tests calls it.
    void Size(float width, float frame, float card) {
        Named("Order")->FindDescendant("Frames")->SetSize({width, 80});
        Named("Order")->FindDescendant("Templates")->Find("Frame")->SetSize({frame, frame});
        Named("Order")->FindDescendant("Templates")->Find("Card")->SetSize({card, 80});
        bar->Setup();
    }

    // Makes a battler that knows both parties, ready to be put in the order.
    Handle<CharacterHandler> Chara(std::string name) {
        const Handle<CharacterHandler> chara = MakeBattler({.name = std::move(name)});
        chara->CharaBattle()->SetParties(players, enemies);
        return chara;
    }

    // Empty until SetUp has gathered the tables, then kept for the whole test.
    std::optional<TestTables> tables;
    Handle<BattleOrderIndicator> bar;
    Ref<BattleOrder> order = MakeRef<BattleOrder>(MakeRef<BattleTogetherGauge>());
    Ref<BattlePartyData> players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{0, 1, 2});
    Ref<BattlePartyData> enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{0, 1, 2});
};

// Room is kept for six frames even when fewer are shown: (1000 - 6 * 80) / 100 = 5.2 for each
// point of order value. The first centre lies half a frame in from the right, at -40. The next is
// a frame width and 10 * 5.2 further left, at -172. The third has the same order value, so it
// follows directly by one frame width, at -252.
TEST_F(TurnOrderBar, FramesStandApartByTheirOrderValues) {
    Size(1000, 80, 60);
    EXPECT_NEAR(bar->FrameSpacePerOrderValue(), 5.2f, 1e-4f);
    std::vector<Handle<CharacterHandler>> charas;
    for (const float value : {0.0f, 10.0f, 10.0f}) {
        charas.push_back(Chara(Format("C{0}", charas.size())));
        order->AddFrameData(BattleOrder::eFrameType::Chara, charas.back(), value, {});
    }
    bar->SetFrames(*order, 0, BattleOrderIndicator::eMoveType::Immediate);
    std::vector<float> xs;
    // Frames are looked up by the battler they show, so the positions come in the order the
    // battlers were added, whatever the order of the child nodes. Children that are not order
    // frames are passed over.
    for (const auto& chara : charas) {
        for (const Handle<Node>& frame : Named("Order")->FindDescendant("Frames")->Children()) {
            const auto shown = frame->GetComponent<BattleOrderFrame>();
            if (shown && shown->CharaHandler() == chara) {
                xs.push_back(frame->LocalPosition().x);
            }
        }
    }
    ASSERT_EQ(xs.size(), 3u);
    EXPECT_NEAR(xs[0], -40, 1e-3f);
    EXPECT_NEAR(xs[1], -172, 1e-3f);
    EXPECT_NEAR(xs[2], -252, 1e-3f);
}

// The entries "Maker" and "Again" share one CardArguments object, and so are two turns of the same
// card. The later one is left out of the width: 6 * 80 + 60 = 540, which leaves 60 / 100 = 0.6 for
// each point. The scale is the bar's width over that sum plus one spare frame, 600 / 620.
TEST_F(TurnOrderBar, AFiringCardsNextFrameTakesNoRoomAndAFullBarShrinks) {
    Size(600, 80, 60);
    const auto card = MakeRef<BattleOrder::CardArguments>();
    card->m_AliveNum = 2;
    const auto other = MakeRef<BattleOrder::CardArguments>();
    other->m_AliveNum = 1;
    order->AddFrameData(BattleOrder::eFrameType::Card, Chara("Maker"), 0, card);
    for (int i = 0; i < 6; ++i) {
        order->AddFrameData(BattleOrder::eFrameType::Chara, Chara(Format("C{0}", i)), 10.0f * i, {});
    }
    order->AddFrameData(BattleOrder::eFrameType::Card, Chara("Again"), 70, card);
    bar->SetFrames(*order, 0, BattleOrderIndicator::eMoveType::Immediate);
    // 6 frames and one card: 540 of 600, so frames still have room between them; with a frame more to spare the bar
    // shrinks a little.
    EXPECT_NEAR(bar->FrameSpacePerOrderValue(), 0.6f, 1e-4f);
    EXPECT_NEAR(bar->FinalScale(), 600 / 620.0f, 1e-5f);

    for (int i = 0; i < 3; ++i) {
        // Each of these cards has arguments of its own, so each takes its full 60.
        const auto more = MakeRef<BattleOrder::CardArguments>();
        order->AddFrameData(BattleOrder::eFrameType::Card, Chara(Format("K{0}", i)), 80.0f + i, more);
    }
    bar->SetFrames(*order, 0, BattleOrderIndicator::eMoveType::Immediate);
    // 6 frames and 4 cards: 720, more than the bar: no room between, and a scale of 600 / 800.
    EXPECT_EQ(bar->FrameSpacePerOrderValue(), 0);
    EXPECT_NEAR(bar->FinalScale(), 0.75f, 1e-5f);
    // The scale moves to its new value over time: after 0.1 seconds it is still on the way, and
    // after 0.6 it rests exactly on the goal.
    RunSeconds(0.1f);
    EXPECT_NEAR(Named("Order")->FindDescendant("Scale")->LocalScale().x, 0.867f, 0.04f);
    RunSeconds(0.5f);
    EXPECT_NEAR(Named("Order")->FindDescendant("Scale")->LocalScale().x, 0.75f, 1e-5f);
}

// At a speed of 800 and 30 frames a second, a step is 26.667 long. Three steps reach 80, and a
// fourth would reach 106.667, past the goal, so the frame is put on 100 exactly and the move ends.
TEST_F(TurnOrderBar, ALaneMoveSnapsToItsGoalOnTheFourthStep) {
    Size(1000, 80, 60);
    const Handle<BattleOrderFrameBase> frame =
        Named("Order")->FindDescendant("Templates")->Find("Frame")->GetComponent<BattleOrderFrameBase>();
    // The template itself is used here instead of a clone, so it has to be moved under the frames
    // and switched on.
    frame->GetNode()->SetParent(Named("Order")->FindDescendant("Frames"));
    frame->GetNode()->SetActive(true);
    frame->SetPos({0, 0, 0});
    frame->LaneMove(100, 800);
    std::vector<float> xs;
    for (int step = 0; step < 4; ++step) {
        RunFrames(1);
        xs.push_back(frame->GetNode()->LocalPosition().x);
    }
    EXPECT_NEAR(xs[0], 26.667f, 0.01f);
    EXPECT_NEAR(xs[2], 80, 0.01f);
    EXPECT_EQ(xs[3], 100);
    EXPECT_FALSE(frame->HasMove());

    // A frame that waits never moves by itself.
    frame->FreeWaitMove(0, 800);
    RunFrames(3);
    EXPECT_EQ(frame->GetNode()->LocalPosition().x, 100);
    EXPECT_TRUE(frame->HasMove());
}

TEST_F(TurnOrderBar, AChasingFrameRisesCrossesAndThenRidesItsTarget) {
    Size(1000, 80, 60);
    const Handle<Node> frames = Named("Order")->FindDescendant("Frames");
    // Clones the frame template under the bar at the given x. The clone is switched on and set up
    // before it gets its position.
    const auto make = [&](std::string_view name, float x) {
        const Handle<Node> node = Named("Order")->FindDescendant("Templates")->Find("Frame")->Clone(frames);
        node->SetName(std::string(name));
        node->SetActive(true);
        const auto frame = node->GetComponent<BattleOrderFrameBase>();
        frame->Setup();
        frame->SetPos({x, 0, 0});
        return frame;
    };
    const auto target = make("Target", -400);
    const auto chaser = make("Chaser", -40);
    chaser->ChaseTo(target->GetNode(), 2000);
    RunSeconds(0.1f);
    EXPECT_GT(chaser->GetNode()->LocalPosition().y, 0);
    EXPECT_EQ(chaser->GetNode()->LocalPosition().x, -40);
    ASSERT_TRUE(RunUntil([&] { return chaser->GetDetourState() == BattleOrderFrameBase::eDetourState::None; }, 60));
    // Moving the target after the detour shows that the chaser is still bound to it: one frame
    // later it stands on the new spot, back at height 0.
    target->SetPos({-300, 0, 0});
    RunFrames(1);
    EXPECT_TRUE(IsNear(chaser->GetNode()->LocalPosition(), {-300, 0, 0}));
}

class MemberChangePanel : public BattleHUDFixture {
protected:
    void SetUp() override {
        BattleHUDFixture::SetUp();
        SetupAsTheBattleDoes();
    }

    Handle<BenchStatus> Bench() const { return ui->GetBenchStatus(eJoinMember::Bench_1); }
    // Bench_1 of the enum is the node "Bench0", as the nodes count from zero.
    Handle<Image> Bar(std::string_view name) const {
        return Named("Bench0")->FindDescendant(name)->GetComponent<Image>();
    }
};

// Above the maximum, the main bar shows only the excess: 150 of 100 fills it to 0.5 and 200 of 100
// fills it completely, with the second bar switched on. Up to the maximum it is the plain share,
// 40 of 100 giving 0.4. A maximum of 0 gives an empty bar.
TEST_F(MemberChangePanel, TheBenchShowsHitPointsAboveTheMaximumAsASecondBar) {
    const std::tuple<int, int, float, bool> cases[] = {
        {150, 100, 0.5f, true}, {200, 100, 1, true}, {40, 100, 0.4f, false}, {0, 0, 0, false}};
    for (const auto& [hp, maxHp, fill, over] : cases) {
        Bench()->SetupForOpenMemberChange(10100, 30, 60, hp, maxHp, eElementType::Fire, 0, 2, "すず", "こはる", false,
                                          false, false);
        EXPECT_NEAR(Bar("Hp")->FillAmount(), fill, 1e-5f) << hp << "/" << maxHp;
        EXPECT_EQ(Bar("HpSub")->GetNode()->IsActiveSelf(), over) << hp << "/" << maxHp;
    }
    EXPECT_EQ(Named("Bench0")->FindDescendant("Level")->GetComponent<Text>()->GetText(), "30 / 60");
}

// The button is locked in all four cases, but its callback still answers a tap with the reason. A
// support owner, a swap already made this turn and an isolated owner each have their own message.
// A bench member who has to wait gets none, because the wait mark on the card already tells it.
TEST_F(MemberChangePanel, ABenchTapSaysWhyNoSwapCanBeMade) {
    int swaps = 0;
    ui->OnSelectMemberChange += Unowned([&](int) { ++swaps; });
    struct Case {
        int wait;
        bool isolated, changed, ownerIsSupport;
        std::string message;
    };
    const Case cases[] = {
        {0, false, false, true, "サポートは交代できません。"},
        {0, false, true, false, "このターンはもう交代できません。"},
        {0, true, false, false, "こはるは孤立していて交代できない！"},
        {2, false, false, false, ""},
    };
    for (const Case& c : cases) {
        // Prepared anew for each case, since the last one expects no message while the one before
        // it leaves a text.
        ui->GetBattleMessage()->Setup();
        Bench()->SetupForOpenMemberChange(10100, 30, 60, 80, 100, eElementType::Fire, c.wait, 2, "すず", "こはる",
                                          c.isolated, c.changed, c.ownerIsSupport);
        EXPECT_FALSE(Named("Bench0")->FindDescendant("Press")->GetComponent<CustomButton>()->Interactable());
        Bench()->OnClickCallBack();
        EXPECT_EQ(ui->GetBattleMessage()->ShownMessage(), c.message);
    }
    EXPECT_TRUE(Named("Bench0")->FindDescendant("Wait")->IsActiveSelf());
    EXPECT_EQ(swaps, 0);
}

// Flag 0 marks the first skill as used. The orb allows one use in total, so the second skill is
// locked too, but shows "CannotUse" where the first shows "Used". With only two commands given,
// the third slot is sealed and hides its name.
TEST_F(MemberChangePanel, AnOrbOfTwoSkillsSealsTheThirdAndAUsedOneLocksAllWhenUsedOnceInTotal) {
    const auto command = [](int skillID) {
        const auto made = MakeRef<BattleCommandData>();
        made->Setup(BattleCommandData::eCommandType::MasterSkill, 0, {}, skillID, 1, 1, 0, 0, false, false);
        return made;
    };
    const int classOrb = DatabaseManager::Current().GetMasterOrbListDB().m_Params.front().m_ID;
    BattleSystemData bsd;
    bsd.SetMasterSkillFlg(0, true);
    const Handle<MemberChange> panel = ui->GetMemberChange();
    panel->SetMasterOrb(classOrb, 3, {command(1), command(2)}, bsd);
    const auto interactable = [&](int i) {
        return Named(Format("Skill{0}", i))->FindDescendant("Press")->GetComponent<CustomButton>()->Interactable();
    };
    const auto shown = [&](int i, std::string_view part) {
        return Named(Format("Skill{0}", i))->FindDescendant(part)->IsActiveSelf();
    };
    const auto& orb = DatabaseManager::Current().GetMasterOrbListDB().m_Params.front();
    const bool onceInTotal = MasterOrbListDB_Ext::GetMasterOrbSkillUseType(orb) == eMasterOrbSkillUseType::OnceInTotal;
    // The locks expected below hold only for an orb of this use type, so a change at the head of
    // the table stops the test here.
    ASSERT_TRUE(onceInTotal) << "the first orb of the table is a class orb";
    EXPECT_FALSE(interactable(0));
    EXPECT_FALSE(interactable(1));
    EXPECT_FALSE(interactable(2));
    EXPECT_TRUE(shown(0, "Used"));
    EXPECT_TRUE(shown(1, "CannotUse"));
    EXPECT_FALSE(shown(2, "Name"));

    // An id of -1 means that no orb is equipped: a text says so and the skill slots go away.
    panel->SetMasterOrb(-1, 1, {}, BattleSystemData{});
    EXPECT_EQ(Named("Orb")->FindDescendant("Name")->GetComponent<Text>()->GetText(), "オーブを装備していません。");
    EXPECT_FALSE(Named("Skill0")->IsActiveSelf());
}

// A skill on a single target asks for the target after the confirmation, and cancelling there
// leads back to the skills with nothing reported. A skill on all allies skips that step. Both are
// picked from the first orb by their target type, so the test does not depend on their places in
// the list.
TEST_F(MemberChangePanel, ACancelledTargetLeavesTheSkillsAndASkillOnAllGoesStraightToItsCutIn) {
    const auto& orb = DatabaseManager::Current().GetMasterOrbListDB().m_Params.front();
    std::vector<Ref<BattleCommandData>> commands;
    for (const int skill : orb.m_SkillIDs) {
        commands.push_back(MakeRef<BattleCommandData>());
        commands.back()->Setup(BattleCommandData::eCommandType::MasterSkill, 0, {}, skill, 1, 1, 0, 0, false, false);
    }
    const auto single = std::ranges::find_if(commands, [](const Ref<BattleCommandData>& command) {
        return command->MainSkillTargetType() == eSkillTargetType::TgtSingle;
    });
    const auto all = std::ranges::find_if(commands, [](const Ref<BattleCommandData>& command) {
        return command->MainSkillTargetType() == eSkillTargetType::MyAll;
    });
    ASSERT_NE(single, commands.end());
    ASSERT_NE(all, commands.end());
    std::vector<int> reported;
    ui->OnSelectMasterSkill += Unowned([&](int skill, eJoinMember) { reported.push_back(skill); });
    CapturedLog unbuilt;
    const Handle<MemberChange> panel = ui->GetMemberChange();
    panel->SetMasterOrb(orb.m_ID, 1, commands, BattleSystemData{});
    // Gives the target window an enemy to show, before the panel opens.
    ui->SetMasterSkillTarget(ePartyType::Enemy, eJoinMember::Join_1, 100, true);
    ui->StartMemberChange();
    ui->OpenMemberChange();
    ASSERT_TRUE(RunUntil([&] { return panel->State() == MemberChange::eState::Wait; }));

    // The panel takes the skill's place in the command list, which is the distance from its
    // beginning.
    panel->OnClickMasterSkill(static_cast<int>(single - commands.begin()));
    // The confirm window has to finish playing in before its button is pressed.
    ASSERT_TRUE(RunUntil([&] { return Named("Confirm")->GetComponent<UIGroup>()->IsIdle(); }));
    panel->OnClickConfirmSkillButtonCallBack();
    ASSERT_TRUE(RunUntil([&] { return panel->State() == MemberChange::eState::TargetSelect; }));
    ASSERT_TRUE(RunUntil([&] { return Named("Target")->GetComponent<UIGroup>()->IsIdle(); }));
    // The enemy's card shows its picture.
    const Handle<Image> icon =
        Named("Target")->FindDescendant("Slot0")->FindDescendant("body")->FindDescendant("Icon")->GetComponent<Image>();
    // The picture may arrive after the window is idle, so it is waited for separately.
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(icon->GetSprite()); }));
    EXPECT_TRUE(icon->IsEnabled());
    Named("Target")->GetComponent<MasterSkillTargetWindow>()->OnClickCancelButtonCallBack();
    ASSERT_TRUE(RunUntil([&] { return panel->State() == MemberChange::eState::Wait; }));
    EXPECT_TRUE(reported.empty());

    const int onAll = static_cast<int>(all - commands.begin());
    panel->OnClickMasterSkill(onAll);
    ASSERT_TRUE(RunUntil([&] { return Named("Confirm")->GetComponent<UIGroup>()->IsIdle(); }));
    panel->OnClickConfirmSkillButtonCallBack();
    // The report comes some time after the confirmation. By then the panel is hidden and the
    // player is back at command input.
    ASSERT_TRUE(RunUntil([&] { return !reported.empty(); }));
    EXPECT_EQ(reported, std::vector{onAll});
    EXPECT_EQ(panel->State(), MemberChange::eState::Hide);
    EXPECT_EQ(ui->InteractionState(), ToInt(eInteraction::CommandInput));
}

} // namespace
