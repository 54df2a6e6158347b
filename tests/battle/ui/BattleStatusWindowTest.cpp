/*
 * Checks the window that lists a battler's states, one line of that window on its own, and the
 * question that asks for a support character. The fixture sets up the HUD and holds two parties,
 * from which Battler makes a character on either side. Tests give the battler its states before
 * opening the window, then read the lines from the node tree. Opening and closing are animated, so
 * tests wait for the state they need before the next call.
 */
#include "battle/ui/BattleHUDFixture.h"

#include "battle/BattleFixture.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleFriend.h"
#include "battle/ui/BattleIcons.h"
#include "battle/ui/BattleStatusWindow.h"
#include "battle/ui/BattleStatusWindowStatusChange.h"
#include "platform/ui/Text.h"

namespace {

using BattleDefine::ePartyType;

class BattleStatusPanel : public BattleHUDFixture {
protected:
    void SetUp() override {
        BattleHUDFixture::SetUp();
        SetupAsTheBattleDoes();
        window = ui->GetBattleStatusWindow();
    }

    // A battler's own party goes first and the opposing one second, so the same two objects are
    // swapped for an enemy.
    Handle<CharacterHandler> Battler(std::string name, ePartyType side) {
        const Handle<CharacterHandler> chara = MakeBattler({.name = std::move(name)});
        chara->CharaBattle()->SetParties(side == ePartyType::Player ? players : enemies,
                                         side == ePartyType::Player ? enemies : players);
        return chara;
    }

    /// The names of the lines that are shown, in order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        const Handle<Node> content = Named("StatusWindow")->Find("Body/Lines/Viewport/Content");
        for (const Handle<Node>& line : content->Children()) {
            // Lines that are switched off may remain below the content and do not count as shown.
            if (!line->IsActiveSelf()) {
                continue;
            }
            const Handle<Node> name = line->FindDescendant("Name");
            // The title and the empty placeholder have no Name child, so they are listed by their
            // node name, which is where entries such as "StatusTitle(Clone)" come from.
            names.push_back(name ? name->GetComponent<Text>()->GetText() : line->Name());
        }
        return names;
    }

    Handle<BattleStatusWindow> window;
    Ref<BattlePartyData> players = MakeRef<BattlePartyData>(ePartyType::Player, std::vector<int>{0, 1, 2});
    Ref<BattlePartyData> enemies = MakeRef<BattlePartyData>(ePartyType::Enemy, std::vector<int>{0, 1, 2});
};

TEST_F(BattleStatusPanel, ListsTheStatesInForceInTheirOrderAndNothingOfTheBattlerBefore) {
    const Handle<CharacterHandler> enemy = Battler("Enemy", ePartyType::Enemy);
    // Poison is given before confusion, yet the window lists confusion first: its order does not
    // depend on which state came first.
    ParamOf(enemy).SetStateAbnormal(eStateAbnormal::Poison, 3);
    ParamOf(enemy).SetStateAbnormal(eStateAbnormal::Confusion, 2);
    const Handle<Node> body = Named("StatusWindow")->Find("Body");
    // Read before the first opening, because the window moves its body: an enemy gets the mirrored
    // x and a player the one laid out.
    const float laidOut = body->AnchoredPosition().x;
    CapturedLog unbuilt;
    ui->OpenStatusWindow(enemy);
    EXPECT_EQ(body->AnchoredPosition().x, -laidOut);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"StatusTitle(Clone)", "【混乱】", "【毒】"}));

    const Handle<CharacterHandler> player = Battler("Player", ePartyType::Player);
    // Opened again without closing, the window must drop the enemy's lines; a battler with no
    // states gets the placeholder.
    ui->OpenStatusWindow(player);
    EXPECT_EQ(body->AnchoredPosition().x, laidOut);
    EXPECT_EQ(Shown(), (std::vector<std::string>{"StatusTitle(Clone)", "Empty(Clone)"}));

    int closes = 0;
    ui->OnCancelStatusWindow += Unowned([&] { ++closes; });
    // The window must have finished coming in before it is closed.
    ASSERT_TRUE(RunUntil([&] { return window->IsIdle(); }));
    window->Close();
    ASSERT_TRUE(RunUntil([&] { return window->IsDonePlayOut(); }));
    EXPECT_EQ(closes, 1);
    // Every icon is back in its pool.
    for (const Handle<Node>& line : Named("StatusWindow")->Find("Body/Lines/Viewport/Content")->Children()) {
        // Lines without an Icon node, such as the title, have nothing to give back and are passed
        // over.
        if (const Handle<Node> icon = line->FindDescendant("Icon")) {
            EXPECT_EQ(icon->ChildCount(), 0) << line->Name();
        }
    }
}

TEST_F(BattleStatusPanel, ALineRefilledFromTheOtherPoolGivesItsIconBackWhereItCameFrom) {
    const Handle<PassiveIconOwner> weapons = Named("PassiveIcons")->GetComponent<PassiveIconOwner>();
    const Handle<PassiveIconOwner> abilities = Named("AbilityIcons")->GetComponent<PassiveIconOwner>();
    // A copy of the template lets the line be filled directly, without opening the window.
    const Handle<BattleStatusWindowStatusChange> line = Named("StatusWindow")
                                                            ->Find("Templates/PassiveLine")
                                                            ->Clone(ui->GetNode())
                                                            ->GetComponent<BattleStatusWindowStatusChange>();
    const Handle<Node> slot = line->GetNode()->FindDescendant("Icon");
    // No source type is given, and the default one is named as a weapon effect.
    line->ApplyPassive(BattlePassiveSkill::Source{.m_SkillDetail = "攻撃が少し上がる"}, weapons);
    ASSERT_EQ(slot->ChildCount(), 1);
    // Kept so that the same icon can be followed after the line has been refilled.
    const Handle<Node> weaponIcon = slot->Children().front();
    EXPECT_EQ(line->GetNode()->FindDescendant("Name")->GetComponent<Text>()->GetText(), "【武器の効果】");

    // There is no Clear in between, so the line itself must return the first icon, and to the pool
    // it came from rather than the one passed now. The slot then holds just the new icon.
    line->ApplyPassive(BattlePassiveSkill::Source{.m_SourceType = BattlePassiveSkill::eSourceType::Ability}, abilities);
    EXPECT_EQ(weaponIcon->Parent(), weapons->GetNode());
    ASSERT_EQ(slot->ChildCount(), 1);
    line->Clear();
    EXPECT_EQ(slot->ChildCount(), 0);

    // With no skill the detail text is emptied, so a reused line does not keep the old words.
    line->ApplyPassive(std::nullopt, weapons);
    EXPECT_EQ(line->GetNode()->FindDescendant("Detail")->GetComponent<Text>()->GetText(), "");
}

TEST_F(BattleStatusPanel, TheSupportQuestionTakesNoAnswerWhileItComesIn) {
    int judged = 0;
    ui->OnJudgeInterruptFriendJoinSelect = [&] {
        ++judged;
        return true;
    };
    CapturedLog unbuilt;
    const Handle<InterruptFriendJoinSelect> question = ui->GetInterruptFriendJoinSelect();
    ui->OpenInterruptFriendJoinSelect();
    // Both buttons are pressed during the slide in. The decision is not put to the judge, and the
    // back button does not start the way out, so the state is still In.
    question->OnClickDecideButtonCallBack();
    question->OnClickBackButtonCallBack();
    EXPECT_EQ(judged, 0);
    EXPECT_EQ(question->State(), InterruptFriendJoinSelect::eState::In);
    int cancels = 0;
    ui->OnCancelInterruptFriendJoinSelect += Unowned([&] { ++cancels; });
    ASSERT_TRUE(RunUntil([&] { return question->State() == InterruptFriendJoinSelect::eState::Wait; }));
    // Once the question waits, the same press counts: it goes out, reports one cancel and returns
    // the UI to command input.
    question->OnClickBackButtonCallBack();
    ASSERT_TRUE(RunUntil([&] { return question->State() == InterruptFriendJoinSelect::eState::Hide; }));
    EXPECT_EQ(cancels, 1);
    EXPECT_EQ(ui->InteractionState(), ToInt(BattleUI::eInteraction::CommandInput));
}

} // namespace
