// The battle tutorial's lessons: the tips that open at a player's command input, the pointers that each tips window
// leaves behind when it closes, and what the player's actions do to the lesson step.
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/action/BattleBG.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CommandSet.h"
#include "battle/ui/Together.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "system/GameSystem.h"
#include "system/TutorialManager.h"
#include "system/tutorial/TutorialMessage.h"

namespace {

using eSeq = BattleTutorial::eSeq;
using eArrow = TutorialMessage::eArrowDirection;
using BattleDefine::eJoinMember;

// Wave indices count from 0, so the first wave is 0 and the second is 1.
constexpr int FIRST_WAVE = 0;
constexpr int SECOND_WAVE = 1;
constexpr float TUTORIAL_TINT_SEC = 0.3f;
constexpr Color TUTORIAL_DIM{0.25f, 0.25f, 0.25f};
/// Where the owner picture's swipe hint starts, from the picture, and how far it goes.
constexpr Vector2 OWNER_IMAGE_TRACE_OFFSET{-120, 64};
// The exact opposite of the offset, so a hint that starts at (-120, 64) from the picture ends at
// (0, 0), on the picture's own position.
constexpr Vector2 OWNER_IMAGE_TRACE_MOVE{120, -64};
constexpr std::array ENEMY_SLOTS{eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3};

TutorialMessage* Message() {
    return GameSystem::Inst()->GetTutorialMessage().Get();
}

// Passes a missing button on as a null node, so callers can chain the lookup without a check of
// their own.
Handle<Node> NodeOf(const Handle<CommandButton>& button) {
    return button ? button->GetNode() : nullptr;
}

} // namespace

// Opens tips only when both the lesson step and the wave fit. The step has a single value, so one
// call opens one window at most. The element tips are not opened here; they follow the finished
// swipe in OnTutorialSwipeDone.
void BattleSystem::OpenTutorialTipsOnCommandInput() {
    const int wave = m_BSD->WaveIdx;
    const auto opensAt = [&](eSeq seq, int onWave) { return m_Tutorial.IsSeq(seq) && wave == onWave; };
    if (opensAt(eSeq::_00_WAVE_IDX_0_TIPS_START, FIRST_WAVE)) {
        OpenTutorialTips(eTutorialTipsListDB::BTL_BATTLE, false);
    } else if (opensAt(eSeq::_02_WAVE_IDX_0_TIPS_COMMAND, FIRST_WAVE)) {
        OpenTutorialTips(eTutorialTipsListDB::BTL_COMMAND, false);
    } else if (opensAt(eSeq::_07_WAVE_IDX_1_TIPS_START, SECOND_WAVE)) {
        OpenTutorialTips(eTutorialTipsListDB::BTL_MASTER, false);
    } else if (opensAt(eSeq::_11_WAVE_IDX_1_TIPS_UNIQUE_SKILL, SECOND_WAVE)) {
        OpenTutorialTips(eTutorialTipsListDB::BTL_UNIQUESKILL, false);
    }
}

// The close report is requested for every window, the open report only on demand. The element tips
// ask for it because their step has to advance as soon as the window is open.
void BattleSystem::OpenTutorialTips(eTutorialTipsListDB id, bool isReportOpened) {
    GameSystem::Inst()->TutorialMng()->OpenTipsWindow(
        id, Bind(this, &BattleSystem::OnCompleteTutorialTipsWindow),
        isReportOpened ? Bind(this, &BattleSystem::OnOpenedTutorialTipsWindow) : Callback<>());
}

void BattleSystem::OnCompleteTutorialTipsWindow() {
    // The step is saved before it advances: the switch goes by the window that has just closed,
    // while the lesson methods it calls already see the new step. StartTutorialTogetherLesson
    // depends on that.
    const eSeq closed = m_Tutorial.GetSeq();
    m_Tutorial.ApplyNextSeq();
    switch (closed) {
    case eSeq::_00_WAVE_IDX_0_TIPS_START: PointTutorialAtCommandButton(eTutorialMessageListDB::BTL_ATTACK); break;
    case eSeq::_02_WAVE_IDX_0_TIPS_COMMAND: StartTutorialSwipeLesson(); break;
    case eSeq::_04_WAVE_IDX_0_TIPS_ELEMENT: StartTutorialTargetLesson(); break;
    case eSeq::_07_WAVE_IDX_1_TIPS_START: StartTutorialOwnerImageLesson(); break;
    case eSeq::_09_WAVE_IDX_1_TIPS_CHARGESTUN:
        if (m_BattleUI) {
            m_BattleUI->SetEnableInput(true);
        }
        PointTutorialAtCommandButton(eTutorialMessageListDB::BTL_STUN);
        break;
    case eSeq::_11_WAVE_IDX_1_TIPS_UNIQUE_SKILL: StartTutorialTogetherLesson(); break;
    default: break;
    }
}

void BattleSystem::OnOpenedTutorialTipsWindow() {
    // The element tips are open through the whole of step 4.
    if (m_Tutorial.IsSeq(eSeq::_03_WAVE_IDX_0_SWIPE)) {
        m_Tutorial.ApplyNextSeq();
    }
}

// Points at the first command button, and shows nothing when there is no UI or no such button.
void BattleSystem::PointTutorialAtCommandButton(eTutorialMessageListDB message) {
    const Handle<Node> button = m_BattleUI ? NodeOf(m_BattleUI->GetCommandButton(0)) : nullptr;
    if (!button) {
        return;
    }
    BattleUI::PointTutorialAt(message, button, eArrow::LeftTop);
}

// Opens the swipe message, lifts the buttons the swipe has to cross above the tutorial cover and
// draws a trace from the first of them to the last. OnTutorialSwipeDone lowers the same buttons
// again, so both loops have to use the same list.
void BattleSystem::StartTutorialSwipeLesson() {
    TutorialMessage* message = Message();
    if (!message) {
        return;
    }
    message->Open(eTutorialMessageListDB::BTL_CMD_SWIPE);
    if (!m_BattleUI) {
        return;
    }
    for (const int index : BattleTutorial::NeedCommandBtnIndexHistory) {
        BattleUI::LiftAboveTutorialCover(NodeOf(m_BattleUI->GetCommandButton(index)), true);
    }
    const auto positionOf = [this](int index) {
        const Handle<Node> button = NodeOf(m_BattleUI->GetCommandButton(index));
        // A missing button yields the origin, so the trace still gets two valid points.
        const Vector3 place = button ? button->Position() : Vector3();
        return Vector2(place.x, place.y);
    };
    message->SetEnableTrace(true);
    message->SetTracePosition(positionOf(BattleTutorial::NeedCommandBtnIndexHistory.front()),
                              positionOf(BattleTutorial::NeedCommandBtnIndexHistory.back()));
}

void BattleSystem::OnTutorialSwipeDone() {
    if (TutorialMessage* message = Message()) {
        message->Clear();
    }
    if (m_BattleUI) {
        for (const int index : BattleTutorial::NeedCommandBtnIndexHistory) {
            BattleUI::LiftAboveTutorialCover(NodeOf(m_BattleUI->GetCommandButton(index)), false);
        }
    }
    OpenTutorialTips(eTutorialTipsListDB::BTL_ELEMENT, true);
}

// Asks the player to tap another enemy. The stage dims except for that enemy, and UI input is
// switched off until UpdateTouchChangeTarget_TutorialTgtSingle accepts the right touch and
// switches it on again.
void BattleSystem::StartTutorialTargetLesson() {
    SelectCommandButton(0, true);
    TutorialMessage* message = Message();
    if (message) {
        message->Open(eTutorialMessageListDB::BTL_ENEMY_TAP);
        // The enemies and the party dim instead, and the touch goes to the stage.
        message->SetEnableDark(false, 1, true);
    }
    const Handle<CharacterHandler> owner = TurnOwner();
    const eJoinMember current = owner && owner->CharaBattle() && owner->CharaBattle()->MyParty()
                                    ? owner->CharaBattle()->MyParty()->SingleAtkTargetIndex()
                                    : eJoinMember::None;
    eJoinMember lesson = eJoinMember::None;
    for (const eJoinMember join : ENEMY_SLOTS) {
        const Handle<CharacterHandler> enemy = EnemyParty()->GetMember(join);
        // Takes the first enemy that is not already the target, so the tap makes a real change.
        // With enemies in all three slots and Join_1 targeted, the choice is Join_2, and the last
        // test then skips Join_3.
        if (!enemy || join == current || lesson != eJoinMember::None) {
            continue;
        }
        lesson = join;
        if (message && enemy->CharaAnim()) {
            message->SetEnableArrow(true);
            message->SetArrowWorldPosition(
                enemy->CharaAnim()->GetLocatorPos(CharacterDefine::eLocatorIndex::Body, false).position);
        }
    }
    TintTutorialStage(Color::White(), TUTORIAL_DIM, lesson);
    // Remembered for the touch check, which compares the touched battler with it and spares the
    // same enemy when the tint is taken back.
    m_Tutorial.SetSingleTargetIndex(lesson);
    if (m_BattleUI) {
        m_BattleUI->SetEnableInput(false);
    }
}

// Dims or restores the enemies, the party and the background together. Restoring swaps the two
// colours and has to spare the same enemy, since that one was never dimmed. Party members are not
// spared, even in the slot with the same number.
void BattleSystem::TintTutorialStage(Color from, Color to, eJoinMember spared) {
    for (const eJoinMember join : ENEMY_SLOTS) {
        const Handle<CharacterHandler> enemy = EnemyParty()->GetMember(join);
        if (enemy && enemy->CharaBattle() && join != spared) {
            enemy->CharaBattle()->ChangeMeshColor(from, to, TUTORIAL_TINT_SEC);
        }
        const Handle<CharacterHandler> member = PlayerParty()->GetMember(join);
        if (member && member->CharaBattle()) {
            member->CharaBattle()->ChangeMeshColor(from, to, TUTORIAL_TINT_SEC);
        }
    }
    if (m_BattleBG) {
        m_BattleBG->ChangeColor(from, to, TUTORIAL_TINT_SEC);
    }
}

// Tells whether a touch may change the target. Outside the target lesson every touch may; during
// it only the chosen enemy counts and any other touch changes nothing. The right touch restores
// the stage and advances the step, so later touches pass at the top.
bool BattleSystem::UpdateTouchChangeTarget_TutorialTgtSingle(const Handle<CharacterHandler>& touched) {
    if (TutorialSequence() != TUTORIAL_TARGET) {
        return true;
    }
    const eJoinMember lesson = m_Tutorial.GetSingleTargetIndex();
    if (lesson == eJoinMember::None || !touched || !touched->CharaBattle() ||
        touched->CharaBattle()->Join() != lesson) {
        return false;
    }
    TintTutorialStage(TUTORIAL_DIM, Color::White(), lesson);
    if (m_BattleUI) {
        m_BattleUI->SetEnableInput(true);
    }
    PointTutorialAtCommandButton(eTutorialMessageListDB::BTL_ATTACK_AFTER_ENEMY_TAP);
    m_Tutorial.ApplyNextSeq();
    return true;
}

// Shows how to swipe the owner picture. Without a picture the message opens alone. The UI pointer
// needs no further check below, because the picture can only have come from it.
void BattleSystem::StartTutorialOwnerImageLesson() {
    TutorialMessage* message = Message();
    const Handle<Node> ownerImage = m_BattleUI ? m_BattleUI->GetOwnerImageObject() : nullptr;
    if (!message) {
        return;
    }
    message->Open(eTutorialMessageListDB::BTL_ILLUST_SLIDE);
    if (!ownerImage) {
        return;
    }
    message->SetEnableTrace(true);
    message->SetTracePositionOffset(ownerImage, OWNER_IMAGE_TRACE_OFFSET, OWNER_IMAGE_TRACE_MOVE);
    BattleUI::LiftAboveTutorialCover(ownerImage, true);
    m_BattleUI->SetEnableInputOwnerImage(true);
}

void BattleSystem::StartTutorialTogetherLesson() {
    // The step is 12 now, so the gain counts: the gauge fills at once.
    const float gauge = CalcTogetherAttackGauge(std::numeric_limits<float>::max());
    // The together attack is made executable in the order's data and, further down, on the button
    // as well, so that both agree.
    if (m_Order) {
        m_Order->GetTogetherData().SetExecutable(true);
    }
    if (!m_BattleUI) {
        return;
    }
    m_BattleUI->ApplyTogetherButton(gauge, false, false);
    const Handle<TogetherButton>& button = m_BattleUI->GetTogetherButton();
    if (button) {
        button->SetExecutableTogetherAttack(true);
    }
    BattleUI::PointTutorialAt(eTutorialMessageListDB::BTL_UNIQUESKILL, button ? button->GetNode() : nullptr,
                              eArrow::LeftTop);
}

// Ends the pointer at the command button: the message goes, the first button drops back below the
// cover and the lesson moves to its next step.
void BattleSystem::OnTutorialCommandDecided() {
    if (TutorialMessage* message = Message()) {
        message->Clear();
    }
    if (m_BattleUI) {
        BattleUI::LiftAboveTutorialCover(NodeOf(m_BattleUI->GetCommandButton(0)), false);
    }
    m_Tutorial.ApplyNextSeq();
}

void BattleSystem::OnTutorialTogetherButton() {
    if (TutorialMessage* message = Message()) {
        message->Clear();
    }
    if (m_BattleUI && m_BattleUI->GetTogetherButton()) {
        BattleUI::LiftAboveTutorialCover(m_BattleUI->GetTogetherButton()->GetNode(), false);
    }
    // Jumps straight to the end value instead of the next step, as this button closes the last
    // lesson.
    m_Tutorial.SetSeq(eSeq::Max);
}
