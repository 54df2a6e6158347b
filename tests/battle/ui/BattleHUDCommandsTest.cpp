#include "battle/ui/BattleHUDFixture.h"

#include "battle/BattleFixture.h"
#include "battle/ui/CommandSet.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"

namespace {

using eMode = CommandButton::eMode;

class BattleHUDCommands : public BattleHUDFixture {
protected:
    void SetUp() override {
        BattleHUDFixture::SetUp();
        SetupAsTheBattleDoes();
        set = ui->GetCommandSet();
        ui->ShowMainUIGroup(false);
        ui->PlayInTopUI();
    }

    Handle<CommandButton> Button(int i) const { return set->GetButton(i); }

    /// As the battle fills the buttons of a battler with `count` commands, all ready.
    void Fill(int count, const Handle<CharacterBattle>& owner = {}) {
        for (int i = 0; i < set->GetButtonNum(); ++i) {
            Button(i)->SetCommandIndex(i);
            Button(i)->SetMode(eMode::None);
            if (i >= count) {
                Button(i)->PlayOut();
                continue;
            }
            Button(i)->SetupSkill(eSkillType::Attack_atk, false, {eElementType::Fire}, eClassType::Fighter, false);
            Button(i)->SetRecastGauge(0, 3, false, owner);
            Button(i)->SetEnableRender(true);
        }
    }

    bool Shown(int i) const { return Button(i)->Anim()->State() == AnimUIPlayer::STATE_WAIT; }
    /// Until every new look is on and the buttons have played in.
    bool Applied() {
        RunFrames(1);
        return RunUntil([&] {
            for (int i = 0; i < set->GetButtonNum(); ++i) {
                if (Button(i)->HasReserve() || Button(i)->Anim()->State() == AnimUIPlayer::STATE_IN ||
                    Button(i)->Anim()->State() == AnimUIPlayer::STATE_OUT) {
                    return false;
                }
            }
            return true;
        });
    }

    Handle<CommandSet> set;
};

TEST_F(BattleHUDCommands, ButtonsStandFromTheRightAndShowTheirNewLooksTogetherOnceAllAreHidden) {
    const std::array xs = {Button(0)->GetNode()->LocalPosition().x, Button(1)->GetNode()->LocalPosition().x,
                           Button(2)->GetNode()->LocalPosition().x, Button(3)->GetNode()->LocalPosition().x};
    EXPECT_GT(xs[0], xs[1]);
    EXPECT_NEAR(xs[0] - xs[1], xs[2] - xs[3], 0.01f);

    Fill(4);
    ASSERT_TRUE(Applied());
    EXPECT_TRUE(Shown(0) && Shown(3));
    EXPECT_TRUE(Button(0)->FaceImage()->IsEnabled());
    // The left arrow of a button hints at the one beside it.
    EXPECT_TRUE(Named("ArrowLeft")->IsActiveSelf());

    // A battler with two commands: the other two play out and stay hidden, and the first two come back as soon as
    // those are hidden.
    Fill(2);
    EXPECT_FALSE(Button(2)->HasReserve());
    ASSERT_TRUE(Applied());
    EXPECT_TRUE(Shown(0) && Shown(1));
    EXPECT_FALSE(Shown(2));
    EXPECT_FALSE(Shown(3));
    EXPECT_TRUE(Button(2)->IsNone());
}

TEST_F(BattleHUDCommands, ARecastRunsDownFromWhereItLastStoodAndBlocksTheDecisionWhileItMoves) {
    const Handle<CharacterBattle> battler = Node::Create("Battler")->AddComponent<StandInBattler>();
    Fill(1, battler);
    ASSERT_TRUE(Applied());
    EXPECT_FALSE(Button(0)->Gauge()->GetNode()->IsActiveSelf());

    // Used: two of three turns left. It starts full (an empty fill) and runs to 2 in a second.
    const auto fill = [&](int recast, bool recovered) {
        Button(0)->SetupSkill(eSkillType::Attack_atk, false, {}, eClassType::Fighter, false);
        Button(0)->SetRecastGauge(recast, 3, recovered, battler);
        // Applied as soon as the button has played out, and before it has played in again.
        ASSERT_TRUE(RunUntil([&] { return !Button(0)->HasReserve(); }));
    };
    fill(2, false);
    EXPECT_NEAR(Button(0)->Gauge()->CurrentValue(), 3, 0.2f);
    EXPECT_TRUE(Button(0)->Gauge()->IsPlaying());
    RunFrames(2);
    EXPECT_FALSE(Button(0)->Button()->Interactable());
    RunSeconds(1.1f);
    EXPECT_EQ(Button(0)->Gauge()->CurrentValue(), 2);
    EXPECT_NEAR(Button(0)->Gauge()->FillAmount(), 1 - 2.0f / 3, 0.001f);
    EXPECT_EQ(set->GetRecastSaveData(battler, 0), 2);

    // The next turn runs from 2 to 1; the end of the recast from 1 to nothing, with the recast-over flash.
    fill(1, false);
    EXPECT_NEAR(Button(0)->Gauge()->CurrentValue(), 2, 0.2f);
    RunSeconds(1.1f);
    fill(1, true);
    EXPECT_TRUE(Button(0)->Gauge()->IsPlaying());
    RunSeconds(1.1f);
    EXPECT_FALSE(Button(0)->Gauge()->GetNode()->IsActiveSelf());
    EXPECT_TRUE(Named("Recover")->IsActiveSelf());
    EXPECT_TRUE(Button(0)->Button()->Interactable());
    // Another battler has a memory of its own; a retry forgets them all.
    EXPECT_EQ(set->GetRecastSaveData({}, 0), 0);
    set->ClearRecastSaveData();
    EXPECT_EQ(set->GetRecastSaveData(battler, 0), 0);
}

TEST_F(BattleHUDCommands, TheFirstTouchSelectsAndATapOnTheSelectedButtonDecides) {
    std::vector<std::pair<int, bool>> changed;
    std::vector<int> decided;
    ui->OnChangeCommandButton += Unowned([&](int index, bool silence) { changed.emplace_back(index, silence); });
    ui->OnClickCommandButton += Unowned([&](int index) { decided.push_back(index); });
    Fill(3);
    ui->StartCommandInput();
    ASSERT_TRUE(Applied());
    RunFrames(1);
    ui->SetCommandButtonSelecting(0);

    Button(2)->OnPointerDown({});
    EXPECT_EQ(changed, (std::vector<std::pair<int, bool>>{{2, false}}));
    EXPECT_EQ(Button(2)->Mode(), eMode::Select);
    EXPECT_EQ(Button(0)->Mode(), eMode::None);
    EXPECT_TRUE(Button(2)->IsScaleUp());
    Button(2)->OnPointerClickCallBack();
    EXPECT_TRUE(decided.empty());

    Button(2)->OnPointerDown({});
    Button(2)->OnPointerClickCallBack();
    EXPECT_EQ(decided, std::vector{2});
    EXPECT_EQ(Button(2)->Mode(), eMode::Decide);
    EXPECT_FALSE(Button(2)->IsEnableInput());
    // With no finger on the screen the button shrinks back by itself.
    RunFrames(1);
    EXPECT_FALSE(Button(2)->IsScaleUp());
}

TEST_F(BattleHUDCommands, ASilencedCommandIsChosenButNotDecidedAndTapsOutsideCommandInputCountForNothing) {
    std::vector<int> changed;
    int decided = 0;
    ui->OnChangeCommandButton += Unowned([&](int index, bool) { changed.push_back(index); });
    ui->OnClickCommandButton += Unowned([&](int) { ++decided; });
    Button(0)->SetCommandIndex(0);
    Button(0)->SetupSkill(eSkillType::AssistBuff, true, {}, eClassType::Fighter, true);
    Button(0)->SetEnableRender(true);
    ui->StartCommandInput();
    ASSERT_TRUE(Applied());
    EXPECT_TRUE(Named("Silence")->IsActiveSelf());
    RunFrames(1);
    EXPECT_FALSE(Button(0)->Button()->Interactable());
    ui->OnDecideCommandButton(0, true, true);
    ui->OnDecideCommandButton(0, false, true);
    EXPECT_EQ(changed, std::vector{0});
    EXPECT_EQ(decided, 0);

    ui->StartMemberChange();
    ui->OnDecideCommandButton(0, true, false);
    EXPECT_EQ(changed, std::vector{0});
}

TEST_F(BattleHUDCommands, FacesFollowTheSkillAndABlankStaysBlank) {
    const auto face = [&](eSkillType type, bool chara) { return set->GetFaceSprite(type, chara); };
    EXPECT_EQ(face(eSkillType::Attack_mgc, true), face(eSkillType::Attack_atk, true));
    EXPECT_NE(face(eSkillType::Attack_mgc, false), face(eSkillType::Attack_atk, false));
    EXPECT_EQ(face(eSkillType::AssistDeBuff, true), face(eSkillType::AssistBuff, true));
    EXPECT_EQ(face(eSkillType::Other, true), face(eSkillType::Other, false));
    EXPECT_FALSE(face(eSkillType::Guard, false));
    EXPECT_FALSE(face(eSkillType::Num, false));

    Fill(4);
    ASSERT_TRUE(Applied());
    ui->SetCommandSetBlank();
    ASSERT_TRUE(Applied());
    EXPECT_FALSE(Button(0)->FaceImage()->IsEnabled());
    EXPECT_TRUE(Named("Blank")->IsActiveSelf());
    Button(0)->SetupBlank();
    EXPECT_FALSE(Button(0)->HasReserve());
}

// A line that fits stands still and stays readable for as long as it is shown; only a longer one runs, fading out at
// its end and in again from the start.
TEST_F(BattleHUDCommands, ADescriptionThatFitsStaysWhileALongerOneRuns) {
    ui->SetDescriptionText("敵単体に小ダメージ");
    const Handle<Node> label = Named("Description")->FindDescendant("Label");
    RunFrames();
    const Vector3 start = label->LocalPosition();
    for (int i = 0; i < 12; ++i) {
        RunSeconds(0.5f);
        EXPECT_EQ(label->GetComponent<Text>()->GetColor().a, 1) << "after " << (i + 1) * 0.5f << " s";
        EXPECT_EQ(label->LocalPosition().x, start.x);
    }

    ui->SetDescriptionText(
        "敵全体に大ダメージ。スタン中の敵には特大ダメージ、さらに自分の次の攻撃が必ずクリティカルになる");
    RunSeconds(2);
    EXPECT_LT(label->LocalPosition().x, start.x) << "a line too long for the plate runs";
}

// The description's plate stands over the stage: emptied for an enemy's turn, it goes with its text rather than stay
// there as a blank panel.
TEST_F(BattleHUDCommands, AnEnemysBlankTurnTakesTheDescriptionAwayWithItsText) {
    Fill(4);
    ui->SetDescriptionText("敵単体に小ダメージ");
    EXPECT_TRUE(Named("Description")->IsActiveSelf());
    ui->SetCommandSetBlank();
    EXPECT_EQ(Named("Description")->FindDescendant("Label")->GetComponent<Text>()->GetText(), "");
    EXPECT_FALSE(Named("Description")->IsActiveSelf());
}

TEST_F(BattleHUDCommands, TheSetSlidesDownForAStunAndBackToWhereTheLayoutPutIt) {
    const Handle<Node> shift = set->ShiftMoveObj();
    const Vector3 rest = shift->LocalPosition();
    ui->ShiftDownCommandSet(true, true);
    EXPECT_EQ(shift->LocalPosition().x, rest.x);
    EXPECT_EQ(shift->LocalPosition().y, rest.y - CommandSet::SHIFT_MOVE);
    ui->ShiftDownCommandSet(false, false);
    RunSeconds(0.2f);
    EXPECT_NEAR(shift->LocalPosition().x, rest.x, 0.01f);
    EXPECT_NEAR(shift->LocalPosition().y, rest.y, 0.01f);
}

} // namespace
