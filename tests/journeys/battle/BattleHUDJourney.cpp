#include "support/Journey.h"

#include "battle/BattleFixture.h"
#include "battle/param/CharacterBattleParam.h"
#include "character/CharacterParam.h"

#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/command/BattleCommandData.h"
#include "battle/order/BattleOrder.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleFade.h"
#include "battle/ui/BattleFriend.h"
#include "battle/ui/BattleMenuWindow.h"
#include "battle/ui/BattleMessage.h"
#include "battle/ui/BattleNumbers.h"
#include "battle/ui/BattleOrderIndicator.h"
#include "battle/ui/BattleTotals.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CharacterStatus.h"
#include "battle/ui/CommandSet.h"
#include "battle/ui/MemberChange.h"
#include "battle/ui/Together.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/PopUpStateIconListDB.h"
#include "platform/scene/Scene.h"
#include "platform/ui/RectUtility.h"
#include "support/GameRoot.h"
#include "support/WorldTest.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"

namespace {

using BattleDefine::eJoinMember;
using BattleDefine::ePartyType;

/// The view ids of the cast whose order icons the stage shows, and the enemies' resource ids.
constexpr std::array<int, 3> CAST = {10000, 10100, 10001};
constexpr std::array<int, 3> ENEMIES = {100, 101, 102};

/// The heads-up display over a plain field, with a scripted battle: three of the cast against three enemies.
class BattleHUDJourney : public testing::Test {
protected:
    // The root is started before the stage loads, and the wait lets the tests look up the stage's
    // nodes straight away.
    void SetUp() override {
        StartGameRoot();
        Scenes::Load("BattleHUDStage");
        game.WaitForScene("BattleHUDStage");
    }

    void TearDown() override {
        // Every part of the screen is there, so nothing is reported.
        EXPECT_EQ(log.Text(), "");
    }

    Handle<CharacterHandler> Battler(ePartyType side, int slot, int resource) {
        const bool isPlayer = side == ePartyType::Player;
        const Ref<CharacterParam> param = MakeRef<CharacterParam>();
        param->SetHp(1000);
        // One entry for each abnormal state, all false to begin with.
        param->SetIsRegistAbnormals(std::vector<bool>(ToInt(eStateAbnormal::Num)));
        const Handle<CharacterHandler> chara =
            Node::Create(Format("B{0}{1}", ToInt(side), slot))->AddComponent<CharacterHandler>();
        chara->SetupInInstantiate({.charaParam = param,
                                   .resourceType = isPlayer ? eCharaResourceType::Player : eCharaResourceType::Enemy,
                                   .resourceID = resource,
                                   .dispScale = 1});
        const Handle<StandInBattler> battler = chara->GetNode()->AddComponent<StandInBattler>();
        battler->SetOwner(chara);
        battler->SetParam(MakeRef<CharacterBattleParam>());
        chara->SetCharaBattle(battler);
        battler->Param()->SetupParams(chara, std::nullopt, -1, -1);
        // The battler's own party goes first and its opponents second, so the two swap places for
        // an enemy.
        battler->SetParties(isPlayer ? players : enemies, isPlayer ? enemies : players);
        // The slot is cast as it stands, so slot numbers must follow the order of eJoinMember.
        battler->SetJoin(static_cast<eJoinMember>(slot));
        return chara;
    }

    /// Builds the display as the battle does at its start, and lays the order out at once.
    void BuildHUD() {
        system = Node::Create("Battle")->AddComponent<StandInSystem>();
        order = MakeRef<BattleOrder>(MakeRef<BattleTogetherGauge>());
        // The order is hung on the system before Setup hands that system to the display.
        system->m_Order = order;
        ui = game.WaitFor("Battle_BattleUI")->GetComponent<BattleUI>();
        ui->Setup(system, -1, -1);
        // The wave index counts from zero: 0 of 3 is shown as "1 / 3".
        ui->SetWave(0, 3);
        float value = 0;
        // Cast and enemies alternate, with values 0, 6, 14, 20, 28 and 34. Even indices are
        // therefore the cast and odd ones the enemies: index 0 is the first of the cast, index 1
        // the first enemy and index 3 the second enemy. The tests fetch battlers by these indices.
        for (int slot = 0; slot < 3; ++slot) {
            order->AddFrameData(BattleOrder::eFrameType::Chara, Battler(ePartyType::Player, slot, CAST[slot]), value,
                                {});
            order->AddFrameData(BattleOrder::eFrameType::Chara, Battler(ePartyType::Enemy, slot, ENEMIES[slot]),
                                value + 6, {});
            value += 14;
        }
        ui->GetOrder()->SetFrames(*order, 0, BattleOrderIndicator::eMoveType::Immediate);
        ui->ShowMainUIGroup(false);
        ui->PlayInTopUI();
        // Gives the entry of the top bar time to play before a test looks or touches.
        game.RunSeconds(1);
    }

    Journey game;
    CapturedLog log;
    Handle<StandInSystem> system;
    Ref<BattleOrder> order;
    // Both parties hold the three slots that BuildHUD fills, so these lists and its loop have to
    // change together.
    Ref<BattlePartyData> players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{0, 1, 2});
    Ref<BattlePartyData> enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{0, 1, 2});
    Handle<BattleUI> ui;
};

/// The commands of the cast's first card, as the battle gives them: the attack, two class skills and the unique skill.
struct CommandSpec {
    BattleCommandData::eCommandType type;
    int skillID;
    bool isCharaCutIn;
};
// The position in this table is also the button index and the number the events report: 1 and 2
// are the class skills, 3 is the unique skill.
constexpr std::array<CommandSpec, 4> COMMANDS = {{
    {BattleCommandData::eCommandType::NormalAttack, 1, false},
    {BattleCommandData::eCommandType::Skill, 101, false},
    {BattleCommandData::eCommandType::Skill, 102, false},
    {BattleCommandData::eCommandType::UniqueSkill, 100000, true},
}};

// Adds a player's turn to the display. Both helpers need BuildHUD to have run, because the bars
// come from the display and the turn owner from the order.
class BattleTurnJourney : public BattleHUDJourney {
protected:
    /// The bars of both sides as the battle fills them: hit points, stun, element, passives and states.
    void ShowBars() {
        for (int slot = 0; slot < 3; ++slot) {
            const Handle<CharacterStatus> player = ui->GetPlayerStatus(slot);
            // Each inline array is indexed by the slot. The cast stands at 100, 62 and 18 percent
            // of 1000, which makes the three bars easy to tell apart in a screenshot.
            player->SetHp(std::array{1000, 620, 180}[slot], 1000, false);
            player->SetStun(0, false);
            player->SetElementType(std::array{eElementType::Sun, eElementType::Wind, eElementType::Water}[slot]);
            player->SetPassiveIcon(slot == 0 ? 1 : 0);
            player->SetIdentityIcon(-1);
            player->SetCharge(0, 0);
            player->SetEnableRender(true, false);
            const Handle<CharacterStatus> enemy = ui->GetEnemyStatus(slot);
            enemy->SetHp(std::array{1000, 450, 1000}[slot], 1000, false);
            // Stun is given as a fraction, not in points: 0.3 for the first enemy and a full 1.0
            // for the second, the one that later takes the critical hit.
            enemy->SetStun(std::array{0.3f, 1.0f, 0.0f}[slot], false);
            enemy->SetElementType(std::array{eElementType::Earth, eElementType::Fire, eElementType::Moon}[slot]);
            enemy->SetIdentityIcon(slot);
            // Passes 0, 1 and 2 against the same 2, so every enemy shows a different charge.
            enemy->SetCharge(slot, 2);
            enemy->SetEnableRender(true, false);
        }
        // The array starts all false and is indexed by the flag's enum value, so only the icons
        // named below are lit.
        std::array<bool, ToInt(BattleDefine::eForUIStatusIconFlag::Num)> flags{};
        flags[ToInt(BattleDefine::eForUIStatusIconFlag::StatusChange_Atk_Up)] = true;
        flags[ToInt(BattleDefine::eForUIStatusIconFlag::StatusChange_Def_Up)] = true;
        ui->GetPlayerStatus(0)->SetIcons(flags);
        std::array<bool, ToInt(BattleDefine::eForUIStatusIconFlag::Num)> poisoned{};
        poisoned[ToInt(BattleDefine::eForUIStatusIconFlag::StateAbnormal_Poison)] = true;
        poisoned[ToInt(BattleDefine::eForUIStatusIconFlag::StatusChange_Spd_Down)] = true;
        ui->GetEnemyStatus(1)->SetIcons(poisoned);
    }

    /// The turn of the first member, as the battle starts it.
    Handle<CharacterHandler> StartPlayerTurn() {
        // Frame 0 is the first of the cast, as BuildHUD adds it before the others.
        const Handle<CharacterHandler> owner = order->GetFrameDataAt(0)->m_Owner;
        // The commands are appended, so button indices match only when the list was empty before;
        // call this once in a test.
        for (int i = 0; i < Count(COMMANDS); ++i) {
            commands.push_back(MakeRef<BattleCommandData>());
            commands.back()->Setup(COMMANDS[i].type, i, owner, COMMANDS[i].skillID, 1, 5, 0, 0, false,
                                   COMMANDS[i].isCharaCutIn);
        }
        // Set before the buttons are filled, so that button 2 is built from a command still
        // waiting out its recast.
        commands[2]->RecastVal = 2;
        // Runs over the display's buttons, not over the table, so COMMANDS must hold an entry for
        // each button.
        for (int i = 0; i < ui->GetCommandButtonNum(); ++i) {
            ui->SetupCommandButton(i, *commands[i], owner);
        }
        ui->SetOwnerImage(CAST[0], false);
        ui->AppearOwnerImage();
        // Leaves the gauge at two and a half; a test that needs the together attack raises it to 3
        // afterwards.
        ui->ApplyTogetherButton(2.5f, false, false);
        ui->StartCommandInput();
        // Selecting from code does not raise OnChangeCommandButton: handlers attached before the
        // turn still hear of index 1 first, not of 0.
        ui->SetCommandButtonSelecting(0);
        return owner;
    }

    Handle<Node> CommandButtonNode(int i) const { return ui->GetCommandButton(i)->GetNode(); }

    // Shares its indices with the buttons, so a handler can look up the command for the index it
    // is given.
    std::vector<Ref<BattleCommandData>> commands;
};

TEST_F(BattleTurnJourney, TheTurnOwnerPicksACommandAndItsHitShowsOverTheEnemy) {
    ui = game.WaitFor("Battle_BattleUI")->GetComponent<BattleUI>();
    // The display is looked up here because the busts are loaded before BuildHUD, which would
    // otherwise be the first to find it.
    ui->PrepareCharaResource({CAST.begin(), CAST.end()});
    game.WaitUntil("the busts", [&] { return ui->IsDonePrepareCharaResource(); });
    BuildHUD();
    ShowBars();
    std::vector<int> changed;
    std::vector<int> decided;
    // The screen only names the button; the description is put in by this handler, as the battle
    // would do. The text checked below is thus the detail of skill 101.
    ui->OnChangeCommandButton += Unowned([&](int index, bool) {
        changed.push_back(index);
        ui->SetDescriptionText(commands[index]->SkillParam().m_SkillDetail);
    });
    ui->OnClickCommandButton += Unowned([&](int index) { decided.push_back(index); });
    StartPlayerTurn();
    game.WaitUntilTouchable(CommandButtonNode(1));
    game.RunSeconds(2.2f);
    game.Screenshot("battle/commands");

    // The first touch of a skill selects it; a second tap decides.
    game.Tap(CommandButtonNode(1));
    EXPECT_EQ(changed, std::vector{1});
    EXPECT_EQ(game.TextOf("Description"), "敵単体に中ダメージ。スタン中の敵には大ダメージ");
    // A skill still waiting out its recast is chosen, but its button takes no decision.
    game.TapRegardless(CommandButtonNode(2));
    // The recast blocks the decision, not the selection, so the change to 2 is still reported.
    EXPECT_EQ(changed, (std::vector{1, 2}));
    game.TapRegardless(CommandButtonNode(2));
    EXPECT_TRUE(decided.empty());
    // The selection had moved on to 2, so button 1 needs two taps again: the first selects it, the
    // second decides.
    game.Tap(CommandButtonNode(1));
    game.Tap(CommandButtonNode(1));
    EXPECT_EQ(decided, std::vector{1});
    EXPECT_EQ(ui->GetCommandButton(1)->Mode(), CommandButton::eMode::Decide);

    // The hit: a critical number on the weak enemy, a number on another, and the states it left.
    const Handle<CharacterHandler> weak = order->GetFrameDataAt(3)->m_Owner;
    // With cast and enemies alternating, index 1 is the enemy in slot 0, while index 3 above is
    // the one in slot 1, whose bar is emptied below.
    const Handle<CharacterHandler> other = order->GetFrameDataAt(1)->m_Owner;
    // Where the battlers stand on the field: the enemies on the right, the turn owner on the left.
    weak->GetNode()->SetPosition({1.2f, 0.8f, 0});
    other->GetNode()->SetPosition({3.4f, -1.4f, 0});
    order->GetFrameDataAt(0)->m_Owner->GetNode()->SetPosition({-3.6f, -1.2f, 0});
    // Amounts are signed: the hits on the enemies are negative, and the 350 over the turn owner is
    // positive.
    ui->DisplayDamage(-1820, true, 1, false, false, weak->GetNode(), 1.2f);
    ui->DisplayDamage(-240, false, -1, false, false, other->GetNode(), 1.2f);
    // The number and the bar are separate calls; showing the damage leaves the bar to be set here.
    ui->GetEnemyStatus(1)->SetHp(0, 1000, true);
    const PopUpStateIconListDB& popUps = DatabaseManager::Current().GetPopUpStateIconListDB();
    // Two entries in one call: the first kind of pop-up from the master table, and a miss that
    // needs no kind.
    ui->PopUpIcon({{popUps.m_Params[0].m_PopUpType, 0}, {.m_IsMiss = true}}, other->GetNode(), 0.4f);
    ui->DisplayDamage(350, false, 0, false, false, order->GetFrameDataAt(0)->m_Owner->GetNode(), 1.2f);
    // Short enough that the numbers are still up when the screenshot is taken; their end is waited
    // for afterwards.
    game.RunSeconds(0.35f);
    game.Screenshot("battle/hit");
    game.WaitUntil("the pop-ups to end", [&] { return !ui->IsPlayingPopUpIcon(); });
}

TEST_F(BattleTurnJourney, ASwipeAcrossTheCommandsSelectsEachAndTheBustSlidesIntoTheBench) {
    ui = game.WaitFor("Battle_BattleUI")->GetComponent<BattleUI>();
    ui->PrepareCharaResource({CAST.begin(), CAST.end()});
    game.WaitUntil("the busts", [&] { return ui->IsDonePrepareCharaResource(); });
    BuildHUD();
    ShowBars();
    std::vector<int> changed;
    int memberChanges = 0;
    ui->OnChangeCommandButton += Unowned([&](int index, bool) { changed.push_back(index); });
    ui->OnMemberChange += Unowned([&] { ++memberChanges; });
    StartPlayerTurn();
    game.WaitUntilTouchable(CommandButtonNode(3));
    // The next owner's bust comes in from the side where the first one stood, not higher up.
    const Handle<OwnerImage> bust = ui->GetOwnerImage();
    // The bust keeps several images and CurrentIdx tells which one is in use, so the rectangle is
    // taken through the index each time and never from a remembered image.
    const Rect first = RectUtility::ScreenRect(bust->Handlers()[bust->CurrentIdx()].m_RectTransform);
    ui->SetOwnerImage(CAST[1], true);
    // At rest means both: the image is no longer moving and it lies within 1 unit of its start in
    // x.
    game.WaitUntil("the next bust", [&] {
        const auto& shown = bust->Handlers()[bust->CurrentIdx()];
        return !shown.m_IsMoving && std::abs(shown.m_RectTransform->LocalPosition().x - bust->StartPosition().x) <= 1;
    });
    const Rect next = RectUtility::ScreenRect(bust->Handlers()[bust->CurrentIdx()].m_RectTransform);
    EXPECT_NEAR(next.y, first.y, 1);
    EXPECT_NEAR(next.x, first.x, 1);
    // The drag runs from the centre of button 0 to the centre of button 2 and so passes over
    // button 1 on its way.
    const Vector2 from = RectUtility::ScreenRect(CommandButtonNode(0)).Center();
    const Vector2 to = RectUtility::ScreenRect(CommandButtonNode(2)).Center();
    // The first is already selected as the turn starts; the finger selects the others as it passes.
    game.Drag(CommandButtonNode(0), to - from);
    EXPECT_EQ(changed, (std::vector{1, 2}));
    // Lifting the finger leaves the last command selected without deciding it.
    EXPECT_EQ(ui->GetCommandButton(2)->Mode(), CommandButton::eMode::Select);
    // A swipe that begins on the commands must not count as one on the bust.
    EXPECT_EQ(memberChanges, 0);

    // The same gesture begun on the bust, 120 to the right, opens the member change and hides the
    // bust.
    game.Drag("Owner", {120, 0});
    game.WaitUntil("member change", [&] { return memberChanges == 1; });
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::MemberChange));
    EXPECT_FALSE(ui->GetOwnerImage()->IsDisplay());
}

TEST_F(BattleTurnJourney, ATogetherAttackOfThreeIsPickedInOrderAndTheirTotalShows) {
    BuildHUD();
    ShowBars();
    std::vector<std::vector<eJoinMember>> decided;
    // The display does not open the selection by itself; this handler does it as the battle would.
    // The lists run in parallel: the first entry of each gives view id 10000, Sun, Join_1 and id
    // 100000.
    ui->OnClickTogetherButton += Unowned([&] {
        ui->OpenTogetherSelect({CAST.begin(), CAST.end()}, {eElementType::Sun, eElementType::Wind, eElementType::Water},
                               {eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3},
                               {100000, 101000, 100010}, 3);
    });
    ui->OnDecideTogether += Unowned([&](std::vector<eJoinMember> order) { decided.push_back(order); });
    StartPlayerTurn();
    // Raises the gauge from the 2.5 that StartPlayerTurn left. The stars light over time, so the
    // press has to wait until all three are lit.
    ui->ApplyTogetherButton(3, false, false);
    game.WaitUntil(
        "a full gauge", [&] { return ui->GetTogetherButton()->LitStars() == 3; }, 200);
    game.Tap("Together/Press");
    game.WaitUntilTouchable("TogetherSelect/Members/Member2");
    // A second press takes a member out; the later ones move up.
    for (const char* member : {"Member1", "Member0", "Member1", "Member2", "Member1"}) {
        // Step by step the picks are 1; then 1, 0; then 0 as 1 is taken out; then 0, 2; and at
        // last 0, 2, 1. As join positions that is Join_1, Join_3, Join_2.
        game.Tap(Format("TogetherSelect/Members/{0}/Body/Press", member));
    }
    EXPECT_EQ(ui->GetTogetherSelect()->GetSelectOrderJoin(),
              (std::vector{eJoinMember::Join_1, eJoinMember::Join_3, eJoinMember::Join_2}));
    game.RunSeconds(1);
    game.Screenshot("battle/together_select");
    game.Tap(ByText("決定", "TogetherSelect"));
    ASSERT_EQ(decided.size(), 1u);
    EXPECT_EQ(decided[0], (std::vector{eJoinMember::Join_1, eJoinMember::Join_3, eJoinMember::Join_2}));
    // The cut-in follows from the decision alone; the handler above only records the order.
    game.WaitUntil("the cut-in", [&] { return ui->GetTogetherCutIn()->Step() == TogetherCutIn::eStep::ShowChara; });
    game.Screenshot("battle/together_cutin");
    game.WaitUntil("the white screen", [&] { return ui->GetTogetherCutIn()->IsFilledScreen(); });
    // Called only once the white fills the screen. The fade-in of zero length then uncovers the
    // field at once, so that the total can be seen.
    ui->FinishTogetherCutIn();
    GameSystem::Inst()->FadeMng()->FadeIn(0);
    ui->GetTotalDamageDisplay()->Play(1.8f, -48210, 1260, 0);
    game.RunSeconds(1.5f);
    game.Screenshot("battle/together_total");
}

TEST_F(BattleHUDJourney, ShowsTheTopBarTheOrderAndTheWaveCoverAtEverySize) {
    BuildHUD();
    EXPECT_EQ(game.TextOf("Wave/Count"), "1 / 3");
    ui->GetBattleMessage()->SetMessage("こはるのこうげき！", false);
    ui->GetUniqueSkillNameWindow()->SetText("とびきり速達便！", "とびきりそくたつびん", 3);
    // The same height at three widths, with ratios of about 1.78, 2 and 1.33, so the layout is
    // tried on a usual, a wide and a narrow screen.
    for (const auto [width, height] : {std::pair{1334, 750}, {1500, 750}, {1000, 750}}) {
        game.Resize(width, height);
        // Gives the layout a moment to follow the new size before the picture is taken.
        game.RunFrames(2);
        game.Screenshot("battle/hud");
    }
    // Back to the first size, so the cover is not pictured at the narrow one left by the loop.
    game.Resize(1334, 750);
    ui->GetTransitFade()->PlayIn(1, 3);
    game.WaitUntil("the cover", [&] { return ui->GetTransitFade()->IsShowComplete(); });
    game.RunSeconds(0.5f);
    game.Screenshot("battle/wave_cover");

    ui->GetTransitFade()->PlayOut();
    game.WaitUntil("the cover to go", [&] { return !ui->GetTransitFade()->IsEnableRender(); });
}

TEST_F(BattleHUDJourney, TheMenuHelpsAndGivesUpOnlyOnceItHasClosed) {
    BuildHUD();
    int retires = 0;
    ui->OnClickRetireButton += Unowned([&] { ++retires; });
    // As the battle answers the menu button.
    ui->OnClickMenuButton += Unowned([&] { ui->OpenBattleMenuWindow(); });
    // Input is opened without a turn or commands, as only the menu button is used here.
    ui->StartCommandInput();
    game.Tap("MenuButton");
    game.WaitUntilTouchable(ByText("ヘルプ"));
    game.Screenshot("battle/menu");

    game.Tap(ByText("ヘルプ"));
    game.WaitFor(ByText("【混乱】"));
    // Both are needed: the menu's title must be gone and the help's close button must take
    // touches, or the next tap could come too early.
    game.WaitUntil("the help page",
                   [&] { return !game.Shows(ByText("バトルメニュー")) && game.CanTouch("Help/Close"); });
    game.Screenshot("battle/help");
    game.Tap("Help/Close");
    // The town's bonuses, in the window that the town shows too.
    game.Tap("BattleMenu/TownBuff");
    // The search is limited to the bonus window, because the same word may label a button
    // elsewhere.
    const auto closeBonuses = ByText("閉じる", "BattleMenu/TownBuff");
    game.WaitUntilTouchable(closeBonuses);
    EXPECT_TRUE(game.Shows(ByText("効果はありません。", "BattleMenu/TownBuff"))) << "a town without buffs";
    game.Tap(closeBonuses);
    game.Tap(ByText("あきらめる", "BattleMenu"));
    // Checked right after the tap: the retire is held back until the menu has closed, which is why
    // the window is found inactive once the count reaches 1.
    EXPECT_EQ(retires, 0);
    game.WaitUntil("the retire", [&] { return retires == 1; });
    EXPECT_FALSE(ui->GetBattleMenuWindow()->GetNode()->IsActiveSelf());
    EXPECT_FALSE(ui->IsExectuteRetireFromDirect());
}

TEST_F(BattleHUDJourney, ASlotRefusedForTheSupportKeepsTheQuestionOpen) {
    BuildHUD();
    bool allowed = false;
    int decided = 0;
    // A single function that returns the verdict, not an event with listeners. It reads the
    // variable by reference, so changing the variable later changes the answer.
    ui->OnJudgeInterruptFriendJoinSelect = [&] { return allowed; };
    ui->OnDecideInterruptFriendJoinSelect += Unowned([&] { ++decided; });
    ui->OpenInterruptFriendJoinSelect();
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::FriendJoin));
    game.Tap(ByText("決定", "FriendJoin"));
    // That nothing happens can only be checked after some time has passed, hence a fixed span
    // instead of a condition.
    game.RunSeconds(0.5f);
    EXPECT_EQ(decided, 0);
    game.Screenshot("battle/friend_join");

    allowed = true;
    game.Tap(ByText("決定", "FriendJoin"));
    game.WaitUntil("the decision", [&] { return decided == 1; });
    // Only the accepted answer closes the question and gives the input back to the commands.
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::CommandInput));
}

TEST_F(BattleHUDJourney, AnEnemysStatusAndTheBenchWithTheOrbsSkills) {
    BuildHUD();
    const Handle<CharacterHandler> enemy = order->GetFrameDataAt(1)->m_Owner;
    // The states are set on the battler before the window opens on it, so they are there to be
    // listed.
    ParamOf(enemy).SetStateAbnormal(eStateAbnormal::Poison, 3);
    ParamOf(enemy).SetStateAbnormal(eStateAbnormal::Sleep, 2);
    ui->OpenStatusWindow(enemy);
    game.WaitUntilTouchable("StatusWindow/Body/Close");
    game.Screenshot("battle/status_enemy");
    game.Tap("StatusWindow/Body/Close");
    game.WaitUntilGone("StatusWindow/Body");

    // The id and the skills are taken from the same first row of the table, so the orb and its
    // skills belong together.
    const int classOrb = DatabaseManager::Current().GetMasterOrbListDB().m_Params.front().m_ID;
    std::vector<Ref<BattleCommandData>> skills;
    for (const int skill : DatabaseManager::Current().GetMasterOrbListDB().m_Params.front().m_SkillIDs) {
        skills.push_back(MakeRef<BattleCommandData>());
        // The owner is left empty: these skills are set up for the orb, not for a battler.
        skills.back()->Setup(BattleCommandData::eCommandType::MasterSkill, 0, {}, skill, 1, 1, 0, 0, false, false);
    }
    ui->GetMemberChange()->SetMasterOrb(classOrb, 3, skills, BattleSystemData{});
    // The bench is filled before the window opens. One member has 830 of 1000 hit points and a
    // name beside the character's, the other is at full and has an empty one.
    ui->GetBenchStatus(eJoinMember::Bench_1)
        ->SetupForOpenMemberChange(10110, 42, 60, 830, 1000, eElementType::Water, 0, 2, "すず", "こはる", false, false,
                                   false);
    ui->GetBenchStatus(eJoinMember::Bench_2)
        ->SetupForOpenMemberChange(10200, 38, 60, 1000, 1000, eElementType::Earth, 2, 2, "", "こはる", false, false,
                                   false);
    ui->OpenMemberChange();
    game.WaitUntilTouchable("MemberChange/Main/Back");
    game.Screenshot("battle/member_change");
    int cancels = 0;
    ui->OnCancelMemberChange += Unowned([&] { ++cancels; });
    ui->StartCommandInput();
    // Opening showed the window; this call begins the choice. Command input was started before it,
    // and that is the state the cancel must lead back to.
    ui->StartMemberChange();
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::MemberChange));
    EXPECT_EQ(ui->GetMemberChange()->State(), MemberChange::eState::Wait);
    game.Tap("MemberChange/Main/Back");
    game.WaitUntil("the cancel", [&] { return cancels == 1; });
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::CommandInput));
}

} // namespace
