/*
 * Runs the main part of a battle as a state machine. Update_Main refreshes the speed, updates the
 * special scenes and lets RunMainStep call the handler of m_MainStep, which either returns early
 * to stay in its step or stores the next one. The handlers cover wave start, turn start, command
 * execution, stun, turn end, wave end and the end of the battle. They share one timer, the input
 * data and the command being executed, so a step that starts a wait must be followed by the step
 * that waits for it. A handler that returns an eMode ends the main mode.
 */
#include "assets/sound/SoundManager.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "battle/BattleDefine.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/action/BattleBG.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/cutin/BattleCharaCutIn.h"
#include "battle/cutin/BattleTitleCutIn.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/together/BattleMireloJumpScene.h"
#include "battle/ui/BattleUI.h"
#include "battle/uniqueskill/BattleUniqueSkillScene.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "quest/model/QuestManager.h"
#include "quest/tables/QuestListDB.h"
#include "system/FadeManager.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/LoadingUI.h"

using eMainStep = BattleSystem::eMainStep;
using eJoinMember = BattleDefine::eJoinMember;
using eZoomType = BattleCamera::eZoomType;

// Changes the step and does the entry work that two steps need: TurnPreEnd gets its counters
// cleared, and First gets its music resumed and the loading overlay closed. Writing m_MainStep
// directly skips this work, so a move to either of those two steps has to go through here.
void BattleSystem::SetMainStep(eMainStep step) {
    m_MainStep = step;
    // Step_TurnPreEnd_Wait stops once m_TurnPreEndStep reaches 4, so a count left over from the
    // last turn would end the new turn's events too early.
    if (step == eMainStep::TurnPreEnd) {
        m_TurnPreEndStep = 0;
        m_TurnPreEndLoopCount = 0;
    }
    if (step != eMainStep::First) {
        return;
    }
    SoundManager& sound = *GameSystem::Inst()->SoundMng();
    // Resumes only when the battle has a cue and that cue is not playing; an empty name means
    // there is nothing to resume.
    if (!m_BgmCueName.empty() && !sound.IsPlayingBGM(BgmCueSheet(), m_BgmCueName)) {
        sound.ResumeBGM();
    }
    const Handle<LoadingUI>& loading = GameSystem::Inst()->GetLoadingUI();
    // Only a loading display in overlay form is closed here. Step_First then holds the wave back
    // until the display reports that it is complete.
    if (loading && loading->IsOverlay()) {
        loading->Close();
    }
}

// Takes the base speed from the saved settings, but only while m_Scaler is marked dirty. Special
// scenes are tested before the turn owner, so their speed wins whichever side has the turn.
void BattleSystem::ChooseBaseTimeScale() {
    if (!m_Scaler.IsDirty) {
        return;
    }
    const LocalSaveData& settings = *LocalSaveData::Inst();
    using eSpeed = LocalSaveData::eBattleSpeedLv;
    // The two named steps count even while m_UniqueSkillScene is null, so the together speed also
    // holds during those waits.
    if (m_UniqueSkillScene || m_MainStep == eMainStep::UniqueSkillScenePrepare_WaitOnNotEffect_0 ||
        m_MainStep == eMainStep::MireloJumpScenePrepare_Wait) {
        m_Scaler.SetBaseTimeScale(settings.GetBattleTogetherSpeedScale(eSpeed::UniqueSkill));
        m_Scaler.IsDirty = false;
        return;
    }
    const Handle<CharacterHandler> owner = m_Order ? m_Order->GetTurnOwner() : nullptr;
    // Without a turn owner there is no side to choose a speed for. IsDirty stays set, so the
    // choice is tried again on the next update.
    if (!owner) {
        return;
    }
    m_Scaler.SetBaseTimeScale(settings.GetBattleSpeedScale(IsPlayerSide(owner) ? eSpeed::PL : eSpeed::EN));
    m_Scaler.IsDirty = false;
}

// The scenes are updated before the step runs, so a handler that waits on a scene sees its state
// from this same call.
BattleSystem::eMode BattleSystem::Update_Main() {
    ChooseBaseTimeScale();
    if (m_MireloJumpScene) {
        m_MireloJumpScene->Update();
    }
    if (m_UniqueSkillScene) {
        m_UniqueSkillScene->Update();
    }
    UpdateTouchCancleAuto();
    // The test asks whether there is a result, not what it is, so an eMode whose value is 0 would
    // still be returned.
    if (const StepResult result = RunMainStep()) {
        return *result;
    }
    return eMode::BattleMain;
}

// Runs one handler per call, so a step stored by a handler takes effect on the next update. Only
// the cases that can end the mode return a value; the others fall through to nullopt. Steps
// without a case, such as None, RetrySelect_Wait, RetryRequest_Wait and PrepareError_Wait, do
// nothing until something outside this switch changes m_MainStep.
BattleSystem::StepResult BattleSystem::RunMainStep() {
    switch (m_MainStep) {
    case eMainStep::First: Step_First(); break;
    case eMainStep::WarningStart: Step_WarningStart(); break;
    case eMainStep::WarningStart_Wait: Step_WarningStart_Wait(); break;
    case eMainStep::WaveInCharacter: Step_WaveInCharacter(); break;
    case eMainStep::WaveInCharacter_Wait: Step_WaveInCharacter_Wait(); break;
    case eMainStep::BattleStart: Step_BattleStart(); break;
    case eMainStep::BattleStart_Wait_0: Step_BattleStart_Wait_0(); break;
    case eMainStep::BattleStart_Wait_1: Step_BattleStart_Wait_1(); break;
    case eMainStep::BattleStart_Wait_2: Step_BattleStart_Wait_2(); break;
    case eMainStep::OrderSlide: Step_OrderSlide(); break;
    case eMainStep::OrderSlide_Wait: Step_OrderSlide_Wait(); break;
    case eMainStep::OrderSlide_AfterWait: Step_OrderSlide_AfterWait(); break;
    case eMainStep::OrderCheck: Step_OrderCheck(); break;
    case eMainStep::TurnSkipCheck: Step_TurnSkipCheck(); break;
    case eMainStep::TurnSkip_Wait: Step_TurnSkip_Wait(); break;
    case eMainStep::CommandInputStartCheck: Step_CommandInputStartCheck(); break;
    case eMainStep::CommandInput_Wait: Step_CommandInput_Wait(); break;
    case eMainStep::ViewStatusWindowInput_Wait: Step_ViewStatusWindowInput_Wait(); break;
    case eMainStep::MasterUIInput_Wait: Step_MasterUIInput_Wait(); break;
    case eMainStep::MasterSkillExecute_0: Step_MasterSkillExecute_0(); break;
    case eMainStep::MasterSkillExecute_1: Step_MasterSkillExecute_1(); break;
    case eMainStep::MemberChangeExecute_0: Step_MemberChangeExecute_0(); break;
    case eMainStep::MemberChangeExecute_1: Step_MemberChangeExecute_1(); break;
    case eMainStep::MemberChangeExecute_2: Step_MemberChangeExecute_2(); break;
    case eMainStep::MemberChangeExecute_3: Step_MemberChangeExecute_3(); break;
    case eMainStep::MemberChangeExecute_4: Step_MemberChangeExecute_4(); break;
    case eMainStep::AutoMemberChangeExecute_0: Step_AutoMemberChangeExecute_0(); break;
    case eMainStep::AutoMemberChangeExecute_1: Step_AutoMemberChangeExecute_1(); break;
    case eMainStep::AutoMemberChangeExecute_2: Step_AutoMemberChangeExecute_2(); break;
    case eMainStep::AutoMemberChangeExecute_3: Step_AutoMemberChangeExecute_3(); break;
    case eMainStep::GoBackFriendExecute_0: Step_GoBackFriendExecute_0(); break;
    case eMainStep::GoBackFriendExecute_1: Step_GoBackFriendExecute_1(); break;
    case eMainStep::GoBackFriendExecute_2: Step_GoBackFriendExecute_2(); break;
    case eMainStep::GoBackFriendExecute_3: Step_GoBackFriendExecute_3(); break;
    case eMainStep::GoBackFriendExecute_4: Step_GoBackFriendExecute_4(); break;
    case eMainStep::InterruptFriendJoinSelect_Wait: Step_InterruptFriendJoinSelect_Wait(); break;
    case eMainStep::InterruptFriendExecute_0: Step_InterruptFriendExecute_0(); break;
    case eMainStep::InterruptFriendExecute_1: Step_InterruptFriendExecute_1(); break;
    case eMainStep::InterruptFriendExecute_2: Step_InterruptFriendExecute_2(); break;
    case eMainStep::InterruptFriendExecute_3: Step_InterruptFriendExecute_3(); break;
    case eMainStep::InterruptFriendExecute_4: Step_InterruptFriendExecute_4(); break;
    case eMainStep::InterruptFriendExecute_5: Step_InterruptFriendExecute_5(); break;
    case eMainStep::InterruptFriendExecute_6: Step_InterruptFriendExecute_6(); break;
    case eMainStep::TogetherAttackInput_Wait: Step_TogetherAttackInput_Wait(); break;
    case eMainStep::TogetherAttackExecute_0: Step_TogetherAttackExecute_0(); break;
    case eMainStep::MireloJumpScenePrepare: Step_MireloJumpScenePrepare(); break;
    case eMainStep::MireloJumpScenePrepare_Wait: Step_MireloJumpScenePrepare_Wait(); break;
    case eMainStep::MireloJumpScenePlaying: Step_MireloJumpScenePlaying(); break;
    case eMainStep::MireloJumpSceneDestroy_Wait_0: Step_MireloJumpSceneDestroy_Wait_0(); break;
    case eMainStep::UniqueSkillScenePrepare_Wait: Step_UniqueSkillScenePrepare_Wait(); break;
    case eMainStep::UniqueSkillScenePrepare_WaitOnNotEffect_0: Step_UniqueSkillScenePrepare_WaitOnNotEffect_0(); break;
    case eMainStep::UniqueSkillScenePrepare_WaitOnNotEffect_1: Step_UniqueSkillScenePrepare_WaitOnNotEffect_1(); break;
    case eMainStep::UniqueSkillScenePlaying: Step_UniqueSkillScenePlaying(); break;
    case eMainStep::UniqueSkillSceneDestroy_Wait_0: Step_UniqueSkillSceneDestroy_Wait_0(); break;
    case eMainStep::UniqueSkillSceneDestroy_Wait_1: Step_UniqueSkillSceneDestroy_Wait_1(); break;
    case eMainStep::UniqueSkillSceneDestroy_Wait_2: Step_UniqueSkillSceneDestroy_Wait_2(); break;
    case eMainStep::CommandExecute: Step_CommandExecute(); break;
    case eMainStep::CommandExecute_CharaCutInWait: Step_CommandExecute_CharaCutInWait(); break;
    case eMainStep::CommandExecute_Wait_0: Step_CommandExecute_Wait_0(); break;
    case eMainStep::CommandExecute_Wait_1: Step_CommandExecute_Wait_1(); break;
    case eMainStep::CommandExecute_Wait_2: Step_CommandExecute_Wait_2(); break;
    case eMainStep::PostCommandExecute: Step_PostCommandExecute(); break;
    case eMainStep::StunExecute: Step_StunExecute(); break;
    case eMainStep::StunExecute_Wait_0: Step_StunExecute_Wait_0(); break;
    case eMainStep::StunExecute_Wait_1: Step_StunExecute_Wait_1(); break;
    case eMainStep::StunExecute_Wait_2: Step_StunExecute_Wait_2(); break;
    case eMainStep::StunExecute_Wait_3: Step_StunExecute_Wait_3(); break;
    case eMainStep::TurnPreEnd: Step_TurnPreEnd(); break;
    case eMainStep::TurnPreEnd_Wait: Step_TurnPreEnd_Wait(); break;
    case eMainStep::TurnPreEnd_Wait_2: Step_TurnPreEnd_Wait_2(); break;
    case eMainStep::TurnEnd: Step_TurnEnd(); break;
    case eMainStep::WaveOut: Step_WaveOut(); break;
    case eMainStep::WaveOut_Wait_0: Step_WaveOut_Wait_0(); break;
    case eMainStep::WaveOut_Wait_1: Step_WaveOut_Wait_1(); break;
    case eMainStep::WaveOut_Wait_2: Step_WaveOut_Wait_2(); break;
    case eMainStep::WaveOut_Wait_3: return Step_WaveOut_Wait_3();
    case eMainStep::BattleClear: Step_BattleClear(); break;
    case eMainStep::BattleClear_Wait_0: Step_BattleClear_Wait_0(); break;
    case eMainStep::BattleClear_Wait_1: Step_BattleClear_Wait_1(); break;
    case eMainStep::GameOver: Step_GameOver(); break;
    case eMainStep::GameOver_Wait_0: Step_GameOver_Wait_0(); break;
    case eMainStep::GameOver_Wait_1: return Step_GameOver_Wait_1();
    case eMainStep::RetrySelect: Step_RetrySelect(); break;
    case eMainStep::RetryRequest: Step_RetryRequest(); break;
    case eMainStep::Retry: Step_Retry(); break;
    case eMainStep::Retry_Wait: Step_Retry_Wait(); break;
    // None is stored before leaving, so a further call would do nothing instead of reporting the
    // end a second time.
    case eMainStep::RetryCancel: m_MainStep = eMainStep::None; return eMode::BattleFinished;
    case eMainStep::ToResult: m_MainStep = eMainStep::ToResult_Wait; break;
    case eMainStep::ToResult_Wait: return Step_ToResult_Wait();
    case eMainStep::Retire: return Step_Retire();
    case eMainStep::PrepareError: Step_PrepareError(); break;
    default: break;
    }
    return std::nullopt;
}

// --- Wave start ---

void BattleSystem::Step_First() {
    const Handle<LoadingUI>& loading = GameSystem::Inst()->GetLoadingUI();
    // A loading display that is still at work holds the wave back; a null one counts as done.
    if (loading && !loading->IsComplete()) {
        return;
    }
    RequestSort();
    // Play is left out while the background is already animating, so a running animation is not
    // started over.
    if (m_BattleBG && !m_BattleBG->IsPlayingAnim()) {
        m_BattleBG->Play();
    }
    // Step_WaveOut_Wait_2 put this fade up at the end of the previous wave. It is therefore lifted
    // only from WaveIdx 1 on, and only while it is still drawn.
    if (m_BSD->WaveIdx != 0 && m_BattleUI && m_BattleUI->IsTransitFadeRender()) {
        m_BattleUI->PlayOutTransitFade();
    }
    // A warning wave takes two extra steps, WarningStart and WarningStart_Wait, before it joins
    // the common path at WaveInCharacter.
    m_MainStep = IsWarningWave() ? eMainStep::WarningStart : eMainStep::WaveInCharacter;
}

// True when both covers are gone: the game-wide fade and the battle UI's transition fade.
// Step_First starts lifting the latter without waiting for it, so the steps after it test this
// before they show anything. Without a battle UI only the game-wide fade counts.
bool BattleSystem::IsScreenClear() const {
    return GameSystem::Inst()->FadeMng()->IsComplete() && (!m_BattleUI || m_BattleUI->IsTransitFadeHideComplete());
}

void BattleSystem::Step_WarningStart() {
    if (!IsScreenClear()) {
        return;
    }
    if (m_BattleUI) {
        m_BattleUI->PlayWarningStart();
    }
    // The result is kept for Step_WaveInCharacter_Wait, which leaves out the party's opening line
    // when the enemy has already spoken.
    m_PlayedWarningVoice = EnemyParty()->PlayVoice(BattleDefine::EN_VOICE_START);
    PlayWaveBgmIfNotPlaying();
    m_MainStep = eMainStep::WarningStart_Wait;
}

void BattleSystem::Step_WarningStart_Wait() {
    if (m_BattleUI && m_BattleUI->IsPlayingWarningStart()) {
        return;
    }
    m_MainStep = eMainStep::WaveInCharacter;
}

void BattleSystem::Step_WaveInCharacter() {
    if (!IsScreenClear()) {
        return;
    }
    WaveInParty();
    m_MainStep = eMainStep::WaveInCharacter_Wait;
}

void BattleSystem::Step_WaveInCharacter_Wait() {
    // Characters are still moving, so a new sort is requested on each call; LateUpdate_Main calls
    // UpdateSort.
    RequestSort();
    if (!IsCompleteWaveInParty()) {
        return;
    }
    // The party speaks in the first wave and in warning waves, unless the enemy's warning voice
    // was played. A plain wave with WaveIdx 1 gets no line, while a warning wave whose enemy
    // stayed silent does.
    if ((m_BSD->WaveIdx == 0 || IsWarningWave()) && !m_PlayedWarningVoice) {
        PlayerParty()->PlayVoice(BattleDefine::VOICE_START);
    }
    // Bench members are hidden once the party has come in, which leaves only the members in the
    // join slots to be seen. A bench slot may be empty, hence the test.
    for (const eJoinMember bench : {eJoinMember::Bench_1, eJoinMember::Bench_2, eJoinMember::Bench_Friend}) {
        if (const Handle<CharacterHandler> member = PlayerParty()->GetMember(bench)) {
            member->SetEnableRender(false);
        }
    }
    // After a continue the battle may already be due for another phase. When the check shifts it,
    // the flow has a new step, and the choice of step and target below must not overwrite that.
    if (m_BSD->ContCount > 0 && CheckAndShiftBattlePhase(true)) {
        return;
    }
    // The opening camera move and title are kept for the first wave of a battle with at least two
    // waves and no continue. With WaveIdx 0, WaveNum 3 and ContCount 0 all three tests fail and
    // BattleStart follows. With WaveNum 1 the second test holds and the turn order comes at once.
    // On the BattleStart path the status displays are shown later, in Step_BattleStart_Wait_2.
    if (m_BSD->WaveIdx != 0 || m_BSD->WaveNum < 2 || m_BSD->ContCount != 0) {
        UpdateAllCharacterStatus(eUIEnableRenderChange::Visible, false, false);
        m_MainStep = eMainStep::OrderCheck;
    } else {
        m_MainStep = eMainStep::BattleStart;
    }
    // The target index belongs to the party, so one living member in front is enough and the loop
    // stops there. Join_1 is set as the starting value before OptimizeTargetIndex runs for that
    // member. If none of the three lives, the index stays as it was.
    for (const eJoinMember join : {eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3}) {
        const Handle<CharacterHandler> member = PlayerParty()->GetMember(join);
        if (member && !member->CharaBattle()->Param()->IsDead()) {
            PlayerParty()->SetSingleAtkTargetIndex(eJoinMember::Join_1);
            BattleCommandParser::OptimizeTargetIndex(member, eSkillTargetType::TgtSingle);
            break;
        }
    }
}

// Starts a chain in which each step waits for what the one before it began: the timer, then the
// camera's return to its default, then the title, and after that the turn order.
void BattleSystem::Step_BattleStart() {
    m_Timer.SetTimeAndPlay(BATTLE_START_WAVEIN_WAIT_TIME);
    m_MainStep = eMainStep::BattleStart_Wait_0;
}

void BattleSystem::Step_BattleStart_Wait_0() {
    if (IsTimerRunning()) {
        return;
    }
    if (m_BattleCamera) {
        m_BattleCamera->ToDefault(0);
    }
    m_MainStep = eMainStep::BattleStart_Wait_1;
}

void BattleSystem::Step_BattleStart_Wait_1() {
    if (IsCameraMoving()) {
        return;
    }
    PlayTitleCutIn(TITLE_CUT_IN_START);
    m_MainStep = eMainStep::BattleStart_Wait_2;
}

void BattleSystem::Step_BattleStart_Wait_2() {
    if (!IsTitleCutInFinished()) {
        return;
    }
    UpdateAllCharacterStatus(eUIEnableRenderChange::Visible, false, false);
    m_MainStep = eMainStep::OrderCheck;
}

// --- Turn start ---

void BattleSystem::Step_OrderSlide() {
    OrderSlide();
    m_MainStep = eMainStep::OrderSlide_Wait;
}

void BattleSystem::Step_OrderSlide_Wait() {
    if (m_BattleUI && m_BattleUI->IsOrderSlide()) {
        return;
    }
    m_MainStep = eMainStep::OrderSlide_AfterWait;
}

void BattleSystem::Step_OrderSlide_AfterWait() {
    // The slide and the shared timer are waited for in separate steps, so the turn goes on only
    // when both have finished.
    if (IsTimerRunning()) {
        return;
    }
    if (m_BattleUI) {
        // The friend button stays locked while the turn starts; ReturnToCommandInput shows how it
        // is opened again, depending on m_BSD->FrdUsed.
        m_BattleUI->SetFriendButtonEnableInput(false);
    }
    m_MainStep = eMainStep::OrderCheck;
}

void BattleSystem::Step_OrderCheck() {
    if (m_BattleUI && m_BattleUI->IsOrderPopup()) {
        return;
    }
    // TurnStartProcess also reports the type of the frame whose turn it is. A card needs no input
    // and cannot be skipped like a character, so it goes straight to CommandExecute, which looks
    // at frame 0 again and plays the card.
    m_MainStep =
        TurnStartProcess() == BattleOrder::eFrameType::Card ? eMainStep::CommandExecute : eMainStep::TurnSkipCheck;
}

void BattleSystem::Step_TurnSkipCheck() {
    // A skipped turn leaves its notice up for NOTICE_WAIT_TIME and then goes to TurnPreEnd,
    // passing over command input, execution and the stun check.
    if (TurnSkipProcess()) {
        m_Timer.SetTimeAndPlay(NOTICE_WAIT_TIME);
        m_MainStep = eMainStep::TurnSkip_Wait;
        return;
    }
    m_MainStep = eMainStep::CommandInputStartCheck;
}

void BattleSystem::Step_TurnSkip_Wait() {
    if (IsTimerRunning()) {
        return;
    }
    SetMainStep(eMainStep::TurnPreEnd);
}

void BattleSystem::Step_CommandInputStartCheck() {
    // The timer started here delays Step_CommandInput_Wait, which takes no decision until it has
    // run out.
    if (CommandInputStart()) {
        m_Timer.SetTimeAndPlay(NOTICE_WAIT_TIME);
    } else if (m_BattleUI) {
        m_BattleUI->ShowMainUIAutoOnly(false);
    }
    // Tips open only on a turn of the player's side, and a sequence of -1 opens none.
    if (TutorialSequence() != -1 && IsPlayerSide(TurnOwner())) {
        OpenTutorialTipsOnCommandInput();
    }
    m_MainStep = eMainStep::CommandInput_Wait;
}

void BattleSystem::Step_CommandInput_Wait() {
    if (IsTimerRunning()) {
        return;
    }
    // Auto decides only while nothing has been chosen on the player's turn, so it cannot replace a
    // choice already made. It runs before the switch, so its decision is acted on in the same
    // call.
    if (m_InputData.Result == BattleInputData::eResult::None && IsPlayerSide(TurnOwner()) && m_Option.GetIsAuto()) {
        CommandDecisonByAuto();
    }
    using eResult = BattleInputData::eResult;
    switch (m_InputData.Result) {
    case eResult::Command:
        CloseBattleUIOnPlayerTurn();
        m_MainStep = eMainStep::CommandExecute;
        return;
    case eResult::Master:
        OpenMasterMenu();
        m_MainStep = eMainStep::MasterUIInput_Wait;
        return;
    case eResult::TogetherAttack:
        OpenTogetherAttackMenu();
        m_MainStep = eMainStep::TogetherAttackInput_Wait;
        return;
    case eResult::ViewStatusWindow:
        OpenViewStatusWindow();
        m_MainStep = eMainStep::ViewStatusWindowInput_Wait;
        return;
    default: break;
    }
    // Reached only while no decision has been made, since each handled result returns above. Until
    // then the target can still be changed by touch and the back key is served.
    if (m_BattleUI) {
        UpdateTouchChangeTarget();
        m_BattleUI->UpdateAndroidBackKey();
    }
}

void BattleSystem::Step_ViewStatusWindowInput_Wait() {
    // The window stays open until the input is cancelled, and targets can be changed by touch in
    // the meantime.
    if (!m_InputData.IsCancel) {
        UpdateTouchChangeTargetOnViewStatusWindow();
        return;
    }
    // The UI must report the end of the selection before input starts again. The return then takes
    // the same path as a cancelled together attack.
    if (m_BattleUI && !m_BattleUI->IsTogetherSelectEnd()) {
        return;
    }
    ReturnFromCancelTogetherAttack();
    m_MainStep = eMainStep::CommandInput_Wait;
}

// --- Command execution ---

void BattleSystem::Step_CommandExecute() {
    // Chooses one of four actions, and the order of the tests is their priority: a skill card at
    // frame 0, a together attack, a character cut-in, then the plain command. An empty order gives
    // a null frame, which counts as no card. ExecCharaCutInOfTurnOwner starts the cut-in as well
    // as reporting it, so it must be called only after the first two cases are ruled out.
    const BattleOrder::FrameData* top = m_Order->GetFrameDataAt(0);
    if (top && top->IsCardType()) {
        ExecSkillCard();
        m_Timer.SetTimeAndPlay(POST_SLILL_CARD_EXE_WAIT_TIME);
    } else if (m_InputData.Result == BattleInputData::eResult::TogetherAttack) {
        ExecTogetherAttackOfTurnOwnerNotEffect();
    } else if (ExecCharaCutInOfTurnOwner()) {
        // The command has not been executed yet on this path; Step_CommandExecute_CharaCutInWait
        // does that once the cut-in is over.
        m_MainStep = eMainStep::CommandExecute_CharaCutInWait;
        return;
    } else {
        ExecCommandOfTurnOwner();
    }
    m_MainStep = eMainStep::CommandExecute_Wait_0;
}

void BattleSystem::Step_CommandExecute_CharaCutInWait() {
    // The error is tested first because a cut-in that could not be prepared may never report that
    // it has played to its end, and the battle would then wait here for good.
    if (m_CharaCutIn && m_CharaCutIn->IsPrepareError()) {
        m_MainStep = eMainStep::PrepareError;
        return;
    }
    if (m_CharaCutIn && !m_CharaCutIn->IsCompletePlay()) {
        return;
    }
    ExecCommandOfTurnOwner();
    m_MainStep = eMainStep::CommandExecute_Wait_0;
}

void BattleSystem::Step_CommandExecute_Wait_0() {
    RequestSort();
    // Both must be over: the timer, which a skill card sets in Step_CommandExecute, and the
    // command's animation.
    if (IsTimerRunning() || !IsCompleteExecCommandAnim()) {
        return;
    }
    // Starts the follow-up to the command's result, which Step_CommandExecute_Wait_1 waits for.
    // The step changes right after, so each command is posted once. A null command has no result
    // to post.
    if (m_ExecCommand) {
        PostAfterExecCommand(m_ExecCommand->SolveResult());
    }
    m_MainStep = eMainStep::CommandExecute_Wait_1;
}

void BattleSystem::Step_CommandExecute_Wait_1() {
    RequestSort();
    if (!IsCompletePostAfterExecCommand()) {
        return;
    }
    // A together attack gets its own waiting time here, and its skill action is destroyed and the
    // battlers are faded back to white. Other commands only wait; their colours return in
    // Step_TurnPreEnd.
    if (m_InputData.Result == BattleInputData::eResult::TogetherAttack) {
        if (m_SkillActionPlayer) {
            m_SkillActionPlayer->Destroy();
        }
        m_Timer.SetTimeAndPlay(POST_COMMAND_EXE_WAIT_TIME_TOGETHER_ATTACK_NOT_EFFECT);
        ChangeAllMeshColor(Color::White(), BattleDefine::CHANGE_COLOR_SKILL_TIME);
    } else {
        m_Timer.SetTimeAndPlay(POST_COMMAND_EXE_WAIT_TIME);
    }
    m_MainStep = eMainStep::CommandExecute_Wait_2;
}

void BattleSystem::Step_CommandExecute_Wait_2() {
    if (IsTimerRunning()) {
        return;
    }
    m_MainStep = eMainStep::PostCommandExecute;
}

void BattleSystem::Step_PostCommandExecute() {
    if (IsCameraMoving()) {
        return;
    }
    // The first test that holds decides, and the later ones are then not called. A together attack
    // that can go on comes before an automatic member change, and that comes before the friend's
    // return. Only when none of them applies does the turn reach the stun check.
    if (CanBeContinueTogetherAttack()) {
        m_MainStep = eMainStep::TogetherAttackExecute_0;
    } else if (CalcAutoMemberChange()) {
        m_MainStep = eMainStep::AutoMemberChangeExecute_0;
    } else if (CalcGoBackFriend()) {
        m_MainStep = eMainStep::GoBackFriendExecute_0;
    } else {
        m_MainStep = eMainStep::StunExecute;
    }
}

// --- Stun ---

void BattleSystem::Step_StunExecute() {
    // When there is a stun to show, four waiting steps play it: the camera comes to rest, the stun
    // occurs, it is applied, and the post process runs. Both ways out use SetMainStep, so
    // TurnPreEnd begins with cleared counters.
    if (StunCheckProcess()) {
        m_MainStep = eMainStep::StunExecute_Wait_0;
        return;
    }
    SetMainStep(eMainStep::TurnPreEnd);
}

void BattleSystem::Step_StunExecute_Wait_0() {
    if (IsCameraMoving()) {
        return;
    }
    StunOccurProcess();
    m_Timer.SetTimeAndPlay(STUN_OCCUR_WAIT_TIME);
    m_MainStep = eMainStep::StunExecute_Wait_1;
}

void BattleSystem::Step_StunExecute_Wait_1() {
    if (IsTimerRunning()) {
        return;
    }
    StunApplyProcess();
    m_Timer.SetTimeAndPlay(STUN_APPLY_WAIT_TIME);
    m_MainStep = eMainStep::StunExecute_Wait_2;
}

void BattleSystem::Step_StunExecute_Wait_2() {
    // The order display may still be sliding after the timer has run out, and the post process
    // waits for both.
    if (IsTimerRunning() || (m_BattleUI && m_BattleUI->IsOrderSlide())) {
        return;
    }
    StunApplyPostProcess();
    m_MainStep = eMainStep::StunExecute_Wait_3;
}

void BattleSystem::Step_StunExecute_Wait_3() {
    if (IsCameraMoving()) {
        return;
    }
    SetMainStep(eMainStep::TurnPreEnd);
}

// --- Turn end ---

void BattleSystem::Step_TurnPreEnd() {
    // The background and the battlers share this time, so they reach white together.
    constexpr float RETURN_TO_WHITE_SEC = 0.18f;
    if (m_BattleBG) {
        m_BattleBG->ChangeColorFromCurrent(Color::White(), RETURN_TO_WHITE_SEC);
    }
    ChangeAllMeshColor(Color::White(), RETURN_TO_WHITE_SEC);
    // When the battle is decided, the turn's closing events are skipped and TurnEnd comes at once.
    // Otherwise the wave's music is started again if another track has taken its place.
    if (!CheckGameOver() && !CheckClearAllWave()) {
        PlayWaveBgmIfNotPlaying();
        m_MainStep = eMainStep::TurnPreEnd_Wait;
        return;
    }
    m_MainStep = eMainStep::TurnEnd;
}

// Not a plain query: while effect sets remain on the stack, each call also moves them forward
// through UpdateEffectSet, and the pop-ups would stand still if nobody called it. Callers put it
// last in their conditions, so it does not run while the timer or the skill action still holds the
// step.
bool BattleSystem::IsShowingStackedPopUps() {
    if (!m_SkillActionPlayer || !m_SkillActionPlayer->IsRemainStackEffectSet()) {
        return false;
    }
    m_SkillActionPlayer->UpdateEffectSet();
    return m_SkillActionPlayer->IsPlayingEffect();
}

void BattleSystem::Step_TurnPreEnd_Wait() {
    constexpr int ALL_EVENTS_DONE = 4;
    const BattleOrder::FrameData* top = m_Order->GetFrameDataAt(0);
    // Only a character's turn has closing events. With a card at frame 0, or with an empty order,
    // the step moves on at once.
    if (top && top->IsCharaType()) {
        if (IsTimerRunning() || IsShowingStackedPopUps()) {
            return;
        }
        // The count is tested after the call, so the step ends in the same update in which it
        // reaches 4. At 3 or less the step returns, and the next call first waits for the timer
        // and the pop-ups again, which keeps the events from running into each other.
        TurnEndPreProcess(m_TurnPreEndStep);
        if (m_TurnPreEndStep < ALL_EVENTS_DONE) {
            return;
        }
    }
    m_MainStep = eMainStep::TurnPreEnd_Wait_2;
}

void BattleSystem::Step_TurnPreEnd_Wait_2() {
    // Lets a skill action or pop-ups from the last event finish before the turn ends.
    if ((m_SkillActionPlayer && m_SkillActionPlayer->IsPlaying()) || IsShowingStackedPopUps()) {
        return;
    }
    m_MainStep = eMainStep::TurnEnd;
}

void BattleSystem::Step_TurnEnd() {
    // No step is stored here, so these two calls have to choose the next one. If neither did,
    // TurnEnd would run again on the next update.
    TurnEndProcess();
    CheckAndShiftBattlePhase(false);
}

// --- Wave end ---

void BattleSystem::Step_WaveOut() {
    // The wave ends in stages over the next steps: a short wait, a camera zoom, the party's walk
    // out, the fade, and at last the change of wave behind it.
    if (!CheckTransitWaveOut()) {
        return;
    }
    if (m_BattleUI) {
        // The argument tells whether this is the last wave: with WaveNum 3 it is true at WaveIdx
        // 2, since 2 + 1 equals 3.
        m_BattleUI->PlayOutWaveOut(m_BSD->WaveIdx + 1 == m_BSD->WaveNum);
    }
    m_Timer.SetTimeAndPlay(WAVEOUT_PRE_ZOOM_WAIT_TIME);
    m_MainStep = eMainStep::WaveOut_Wait_0;
}

void BattleSystem::Step_WaveOut_Wait_0() {
    if (IsTimerRunning()) {
        return;
    }
    if (m_BattleCamera) {
        m_BattleCamera->ZoomStart(eZoomType::WaveOut);
    }
    m_MainStep = eMainStep::WaveOut_Wait_1;
}

void BattleSystem::Step_WaveOut_Wait_1() {
    if (IsCameraMoving()) {
        return;
    }
    WaveOutPartyJoinOnlyFromCurrentPos();
    m_Timer.SetTimeAndPlay(WAVEOUT_PRE_FADE_WAIT_TIME);
    m_MainStep = eMainStep::WaveOut_Wait_2;
}

void BattleSystem::Step_WaveOut_Wait_2() {
    RequestSort();
    if (IsTimerRunning() || !IsCompleteWaveOutParty()) {
        return;
    }
    if (m_BattleUI) {
        // WaveIdx has not been raised yet, so after the first of three waves this passes 1 and 3.
        m_BattleUI->PlayInTransitFade(m_BSD->WaveIdx + 1, m_BSD->WaveNum);
    }
    m_MainStep = eMainStep::WaveOut_Wait_3;
}

// Changes the wave only once the fade fully covers the screen, or the player would see the camera
// jump and the enemies vanish. WaveIdx is raised before Prepare is returned, so the preparation
// finds the next wave's index. m_MainStep is left as it is, so a new step must be set before this
// mode runs again; a second call would raise the index twice.
BattleSystem::StepResult BattleSystem::Step_WaveOut_Wait_3() {
    RequestSort();
    if (m_BattleUI && !m_BattleUI->IsTransitFadeShowComplete()) {
        return std::nullopt;
    }
    if (m_BattleCamera) {
        m_BattleCamera->ResetDefault();
    }
    EnemyParty()->Destroy();
    ++m_BSD->WaveIdx;
    return eMode::Prepare;
}

// --- The end of the battle ---

void BattleSystem::Step_BattleClear() {
    // The outcome is written before the closing sequence starts; the steps that follow only
    // present it.
    m_Result->m_Status = BattleResult::eStatus::Clear;
    if (m_BattleCamera) {
        m_BattleCamera->ZoomStart(eZoomType::ToPlayerOnBattleEnd);
    }
    if (m_BattleUI) {
        m_BattleUI->PlayOut();
    }
    m_Timer.SetTimeAndPlay(BATTLE_CLEAR_ZOOM_WAIT_TIME);
    m_MainStep = eMainStep::BattleClear_Wait_0;
}

void BattleSystem::Step_BattleClear_Wait_0() {
    if (IsTimerRunning()) {
        return;
    }
    PlayTitleCutIn(TITLE_CUT_IN_CLEAR);
    // The loop runs over the bench and the friend as well, and dead members are left out of the
    // win mode.
    for (int join = 0; join < BattleDefine::PARTY_MEMBER_NUM_INC_FRIEND; ++join) {
        const Handle<CharacterHandler> member = PlayerParty()->GetMember(static_cast<eJoinMember>(join));
        if (member && !member->CharaBattle()->Param()->IsDead()) {
            member->CharaBattle()->RequestWinMode(false);
        }
    }
    // Whoever struck the last blow speaks, provided that character is on the player's side. With
    // no last blow on record, or one struck by the enemy, the voice is left to the party.
    const Handle<CharacterHandler>& lastBlow = m_LastBlowCharaHndl;
    if (lastBlow && lastBlow->CharaBattle() && IsPlayerSide(lastBlow)) {
        lastBlow->PlayVoice(BattleDefine::VOICE_BATTLE_CLEAR, 1);
    } else {
        PlayerParty()->PlayVoice(BattleDefine::VOICE_BATTLE_CLEAR);
    }
    GameSystem::Inst()->SoundMng()->PlayBGM(eSoundBgmListDB::BGM_BATTLE_WIN, 1, 0, -1, -1);
    // Gives the scene a minimum length, since a title that is missing counts as finished at once.
    m_Timer.SetTimeAndPlay(BATTLE_CLEAR_MINIMUM_WAIT_TIME);
    m_MainStep = eMainStep::BattleClear_Wait_1;
}

void BattleSystem::Step_BattleClear_Wait_1() {
    if (!IsTitleCutInFinished() || IsTimerRunning()) {
        return;
    }
    m_MainStep = eMainStep::ToResult;
}

void BattleSystem::Step_GameOver() {
    // This status is not final: Step_GameOver_Wait_1 changes it to Clear for a battle that counts
    // as won when lost.
    m_Result->m_Status = BattleResult::eStatus::GameOver;
    if (m_BattleCamera) {
        m_BattleCamera->ZoomStart(eZoomType::ToEnemyOnBattleEnd);
    }
    if (m_BattleUI) {
        m_BattleUI->PlayOut();
    }
    m_Timer.SetTimeAndPlay(BATTLE_CLEAR_ZOOM_WAIT_TIME);
    m_MainStep = eMainStep::GameOver_Wait_0;
}

void BattleSystem::Step_GameOver_Wait_0() {
    // A voice still playing in the party is heard to its end before the failure title and the next
    // voice start.
    if (IsTimerRunning() || PlayerParty()->IsPlayingVoice()) {
        return;
    }
    PlayTitleCutIn(TITLE_CUT_IN_FAILED);
    // The enemy speaks first by right; the party's character gets its line only when the enemy's
    // PlayVoice reports that nothing was played.
    if (!EnemyParty()->PlayVoice(BattleDefine::EN_VOICE_GAME_OVER) && m_CharaHndlForGameOver) {
        m_CharaHndlForGameOver->PlayVoice(BattleDefine::VOICE_GAME_OVER, 1);
    }
    GameSystem::Inst()->SoundMng()->SuspendBGM();
    m_Timer.SetTimeAndPlay(GAME_OVER_MINIMUM_WAIT_TIME);
    m_MainStep = eMainStep::GameOver_Wait_1;
}

// Decides what a defeat leads to. With m_IsLoserBattle at 1 it counts as a clear and goes to the
// result, and this is tested first so that such a quest offers no retry. Otherwise the retry
// window follows, unless m_IsRetryLimit is 1, in which case the battle finishes with the GameOver
// status.
BattleSystem::StepResult BattleSystem::Step_GameOver_Wait_1() {
    if (!IsTitleCutInFinished() || IsTimerRunning()) {
        return std::nullopt;
    }
    if (m_QuestParam->m_IsLoserBattle == 1) {
        m_Result->m_Status = BattleResult::eStatus::Clear;
        m_Result->m_IsLoserClear = true;
        m_MainStep = eMainStep::ToResult;
        return std::nullopt;
    }
    if (m_QuestParam->m_IsRetryLimit != 1) {
        m_MainStep = eMainStep::RetrySelect;
        return std::nullopt;
    }
    m_MainStep = eMainStep::None;
    return eMode::BattleFinished;
}

void BattleSystem::Step_RetrySelect() {
    OpenRetryWindow();
    // The waiting step has no handler, so the window opens once and the battle stands still until
    // another step is set.
    m_MainStep = eMainStep::RetrySelect_Wait;
}

void BattleSystem::Step_RetryRequest() {
    // The step waits before the request goes, so that an answer that comes at once is not overwritten.
    m_MainStep = eMainStep::RetryRequest_Wait;
    GameSystem::Inst()->QuestMng()->Request_QuestRetry(Bind(this, &BattleSystem::OnResponse_QuestRetry));
}

void BattleSystem::Step_Retry() {
    ExecRetry();
    m_MainStep = eMainStep::Retry_Wait;
}

// A retry comes back in at WaveInCharacter instead of First, so the warning is not shown again.
void BattleSystem::Step_Retry_Wait() {
    if (!IsDonePrepareOnRetry() || IsCameraMoving()) {
        return;
    }
    m_MainStep = eMainStep::WaveInCharacter;
}

// Holds the result back until the battle UI's menu has ended; without a battle UI it leaves at
// once.
BattleSystem::StepResult BattleSystem::Step_ToResult_Wait() {
    if (m_BattleUI && !m_BattleUI->IsMenuEnd()) {
        return std::nullopt;
    }
    m_MainStep = eMainStep::None;
    return eMode::BattleFinished;
}

BattleSystem::StepResult BattleSystem::Step_Retire() {
    // Retiring reports the end on the first call, with no title, timer or menu to wait for.
    m_Result->m_Status = BattleResult::eStatus::Retire;
    return eMode::BattleFinished;
}

void BattleSystem::Step_PrepareError() {
    APIUtility::ShowErrorWindowTitle(nullptr, COMMUNICATION_ERROR);
    // Moves to a step without a handler, so the error window is opened once instead of on each
    // update.
    m_MainStep = eMainStep::PrepareError_Wait;
}

void BattleSystem::LateUpdate_Main() {
    if (m_UniqueSkillScene) {
        m_UniqueSkillScene->LateUpdate();
    }
    UpdateSort();
}

// --- Shared by the steps ---

bool BattleSystem::IsCameraMoving() const {
    // A missing camera counts as standing still, so the steps that wait for it do not hang.
    return m_BattleCamera && m_BattleCamera->IsMoving();
}

// Null while there is no order, so callers have to test the result; IsPlayerSide accepts null.
Handle<CharacterHandler> BattleSystem::TurnOwner() const {
    return m_Order ? m_Order->GetTurnOwner() : nullptr;
}

// False does not prove that a character is an enemy: it is also the answer for null and for a
// character without a battle part or a party.
bool BattleSystem::IsPlayerSide(const Handle<CharacterHandler>& chara) const {
    return chara && chara->CharaBattle() && chara->CharaBattle()->MyParty() &&
           chara->CharaBattle()->MyParty()->IsPlayerParty();
}

// Fades each battler from the colour it has now, so a fade that cuts into another goes on without
// a jump. A battler without an animation object starts from white, so for it a fade to white
// changes nothing.
void BattleSystem::ChangeAllMeshColor(Color to, float sec) {
    ForEachBattler([&](const Handle<CharacterHandler>& chara) {
        const Color from = chara->CharaAnim() ? chara->CharaAnim()->GetCurrentMeshColor() : Color::White();
        chara->CharaBattle()->ChangeMeshColor(from, to, sec);
    });
}

std::string BattleSystem::BgmCueSheet() {
    return SoundCueSheetDB_Ext::GetParam(GameSystem::Inst()->DbMng()->GetSoundCueSheetDB(), eSoundCueSheetDB::BGM)
        .m_CueSheet;
}

// Starts the cue anew, while SetMainStep only resumes it. A cue that is already playing is left
// alone, so calling this every turn does not restart the track.
void BattleSystem::PlayWaveBgmIfNotPlaying() {
    SoundManager& sound = *GameSystem::Inst()->SoundMng();
    const std::string sheet = BgmCueSheet();
    if (!m_BgmCueName.empty() && !sound.IsPlayingBGM(sheet, m_BgmCueName)) {
        sound.PlayBGM(sheet, m_BgmCueName, 1, 0, -1, -1);
    }
}

// A scene without the title cut-in plays its battles without titles.
void BattleSystem::PlayTitleCutIn(int type) {
    if (m_TitleCutIn) {
        m_TitleCutIn->Play(static_cast<BattleTitleCutIn::eType>(type));
    }
}

// A missing cut-in counts as finished; otherwise the steps that wait for a title would never go
// on.
bool BattleSystem::IsTitleCutInFinished() const {
    return !m_TitleCutIn || m_TitleCutIn->IsCompletePlay();
}
