/*
 * Runs the together attack, in which the members of a chosen join order use their unique skills in
 * turn. Input handlers fill m_InputData and the order's TogetherData, and the step methods poll
 * that state, start the next stage and move m_MainStep on. The path leads from the input wait
 * through the jump scene to a member's turn, which either plays a unique skill scene or, without
 * one, shows the skill name and goes on to CommandExecute. The count in TogetherData picks the
 * current member, so what a lookup returns depends on whether the count has been raised yet.
 */
#include "assets/sound/SoundManager.h"
#include "battle/BattleDefine.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/action/BattleBG.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/together/BattleMireloJumpScene.h"
#include "battle/ui/BattleFade.h"
#include "battle/ui/BattleMessage.h"
#include "battle/ui/BattleUI.h"
#include "battle/uniqueskill/BattleUniqueSkillScene.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "system/GameSystem.h"

using eMainStep = BattleSystem::eMainStep;
using eJoinMember = BattleDefine::eJoinMember;
using eZoomType = BattleCamera::eZoomType;

namespace {

// Shared by opening and cancelling the menu, so the tint comes and goes at the same pace.
constexpr float BG_TINT_SEC = 0.3f;
constexpr float TOTAL_DISPLAY_SEC = 1.8f;
constexpr float CAMERA_BACK_SEC = 0.8f;

/// The join slot at that place of the chosen order; none past its end.
eJoinMember JoinAt(const BattleOrder::TogetherData& together, int index) {
    const auto& order = together.GetJoinOrder();
    // The count that callers pass can run past the last entry. With three joins, index 2 gives the
    // third and index 3 gives None, so callers test the member they look up before using it.
    if (!order || index < 0 || index >= Count(*order)) {
        return eJoinMember::None;
    }
    return (*order)[index];
}

} // namespace

// --- What the cinematics ask of the battle ---

void BattleSystem::TransitFadePlayIn(Color color) {
    if (m_BattleUI) {
        m_BattleUI->GetTransitFade()->PlayIn(color);
    }
}

void BattleSystem::TransitFadePlayInQuick(Color color) {
    if (m_BattleUI) {
        m_BattleUI->GetTransitFade()->PlayInQuick(color);
    }
}

void BattleSystem::TransitFadePlayOut() {
    if (m_BattleUI) {
        m_BattleUI->PlayOutTransitFade();
    }
}

// Covers the showing half of the fade: true until the screen is fully covered. Without a battle UI
// it is false, so a caller that waits on it is not held up.
bool BattleSystem::IsTransitFadeAnimating() const {
    return m_BattleUI && !m_BattleUI->IsTransitFadeShowComplete();
}

// Hides the battle background and pauses the battle camera while a cinematic has the screen.
// RevertUniqueSkillSceneToSystem undoes both, so the two calls belong together.
void BattleSystem::UniqueSkillScenePreProcess() {
    if (m_BattleBG) {
        m_BattleBG->SetEnableRender(false);
    }
    if (m_BattleCamera) {
        m_BattleCamera->Pause();
    }
}

void BattleSystem::RevertUniqueSkillSceneToSystem() {
    if (m_BattleBG) {
        m_BattleBG->SetEnableRender(true);
    }
    if (m_BattleCamera) {
        m_BattleCamera->Resume();
    }
    // Runs last, once the background and camera are back in use.
    InitPlacementParty(false);
}

// The jump scene needs the same preparation as a unique skill scene, so a change to that pair of
// methods affects both cinematics.
void BattleSystem::MireloJumpScenePreProcess() {
    UniqueSkillScenePreProcess();
}

void BattleSystem::RevertMireloJumpSceneToSystem() {
    RevertUniqueSkillSceneToSystem();
}

void BattleSystem::SetUniqueSkillName(const std::string& skillName, int skillLv) {
    if (m_BattleUI) {
        m_BattleUI->GetUniqueSkillNameWindow()->SetText(skillName, "", skillLv);
    }
}

void BattleSystem::FinishTogetherCutIn() {
    if (m_BattleUI) {
        m_BattleUI->FinishTogetherCutIn();
    }
}

// --- The together attack ---

bool BattleSystem::CanBeContinueTogetherAttack() const {
    // Without an order there is nothing to continue. Callers can use a true result here as proof
    // that m_Order is set.
    if (!m_Order) {
        return false;
    }
    // The cast is needed to reach the accessor from a const method. The data is bound to a const
    // reference, so nothing is changed through it.
    const BattleOrder::TogetherData& together = const_cast<BattleOrder&>(*m_Order).GetTogetherData();
    return together.IsAvailable() && !together.IsEnd() && !CheckClearCurrentWave();
}

// Looks up the member at the current count. Once a member's turn has raised the count, this
// therefore asks about the next one. It needs m_Order to be set.
bool BattleSystem::IsExistUniqueSkillSceneOfTurnOwner() const {
    BattleOrder::TogetherData& together = m_Order->GetTogetherData();
    const Handle<CharacterHandler> member = PlayerParty()->GetMember(JoinAt(together, together.GetCount()));
    if (!member || !member->CharaBattle()) {
        return false;
    }
    const Ref<BattleCommandData> command = member->CharaBattle()->GetUniqueSkillCommandData(0);
    return command && command->IsExistUniqueSkillScene();
}

void BattleSystem::OpenTogetherAttackMenu() {
    SetTurnOwnerMarker(false);
    const Handle<CharacterHandler> owner = TurnOwner();
    if (!owner) {
        return;
    }
    // Settles the single target before the marker is drawn, since the marker is placed from the
    // stored target index.
    BattleCommandParser::OptimizeTargetIndex(owner, eSkillTargetType::TgtSingle);
    UpdateTargetMarker();
    const std::vector<eJoinMember> order = m_Order->CalcTogetherAttackDefaultOrders();
    if (order.empty()) {
        return;
    }
    std::vector<int> charaIDs;
    std::vector<eElementType> elements;
    std::vector<eJoinMember> joins;
    std::vector<int> skillIDs;
    // The four lists run in parallel: entry i in each belongs to the same member. A member without
    // a unique skill still adds an entry, with -1 as its skill ID, because leaving it out would
    // shift the later ones.
    for (const Handle<CharacterHandler>& member : PlayerParty()->GetMembers(order)) {
        CharacterBattle& battler = *member->CharaBattle();
        const Ref<BattleCommandData> unique = battler.GetUniqueSkillCommandData(0);
        charaIDs.push_back(member->CharaParam()->ViewCharaID());
        elements.push_back(ElementOf(member));
        joins.push_back(battler.Join());
        skillIDs.push_back(unique ? unique->SkillID() : -1);
    }
    if (m_Option.GetIsSkipTogetherAttackInput()) {
        if (m_BattleUI) {
            m_BattleUI->OpenTogetherCutInSkipSelect(charaIDs, elements, joins, skillIDs, order);
        }
        // With selection skipped, the default order is decided at once. This marks the together
        // data available, so the input step goes on to wait for the cut-in and not for a choice.
        OnDecideTogether(order);
    } else if (m_BattleUI) {
        m_BattleUI->OpenTogetherSelect(charaIDs, elements, joins, skillIDs,
                                       static_cast<int>(m_Order->GetGauge()->GetValue()));
    }
    if (m_BattleBG) {
        m_BattleBG->ChangeColorFromCurrent(BattleDefine::BG_COLOR_UNIQUESKILL, BG_TINT_SEC);
    }
}

// Starts the current member's turn. True means that a scene is being prepared and the count has
// been raised. False means that no scene was made and the count is untouched, which leaves the
// raise to ExecTogetherAttackOfTurnOwnerNotEffect.
bool BattleSystem::ExecTogetherAttackOfTurnOwner() {
    BattleOrder::TogetherData& together = m_Order->GetTogetherData();
    // Taken before the count is raised, because the scene is given this member's own place: 0 for
    // the first, 1 for the second.
    const int index = together.GetCount();
    const Handle<CharacterHandler> executor = PlayerParty()->GetMember(JoinAt(together, index));
    // A chosen member that is gone, or has no unique skill, goes the way of a skill without cinematic, which counts
    // it done and plays nothing, so that the attack cannot stall on it.
    m_ExecCommand =
        executor && executor->CharaBattle() ? executor->CharaBattle()->GetUniqueSkillCommandData(0) : nullptr;
    if (!m_ExecCommand) {
        TransitFadePlayOut();
        return false;
    }
    // The target index must be settled before the target lists below are read from the command.
    BattleCommandParser::OptimizeTargetIndex(executor, m_ExecCommand->MainSkillTargetType());
    m_ExecCommand->IncrementSkillUseNum();
    if (!m_ExecCommand->IsExistUniqueSkillScene()) {
        TransitFadePlayOut();
        return false;
    }
    together.IncreaseCount();
    const BattleCommandData& command = *m_ExecCommand;
    const Handle<CharacterHandler> tgtSingle = BattleCommandParser::GetTgtSingleCharaHndlFromCommand(executor, command);
    std::vector<Handle<CharacterHandler>> tgtAll;
    // The scene takes both a list and a single target. If the parser gives no list but there is a
    // single target, the list becomes that one battler; with neither, it stays empty. The
    // executor's own side is handled the same way below.
    if (BattleCommandParser::CharaList all = BattleCommandParser::GetTgtAllCharaHndlsFromCommand(executor, command)) {
        tgtAll = std::move(*all);
    } else if (tgtSingle) {
        tgtAll.push_back(tgtSingle);
    }
    const Handle<CharacterHandler> mySingle = BattleCommandParser::GetMySingleCharaHndlFromCommand(executor, command);
    std::vector<Handle<CharacterHandler>> myAll;
    if (BattleCommandParser::CharaList all =
            BattleCommandParser::GetMyAllCharaHndlsFromCommand(executor, command, true)) {
        myAll = std::move(*all);
    } else if (mySingle) {
        myAll.push_back(mySingle);
    }
    m_UniqueSkillScene = std::make_unique<BattleUniqueSkillScene>();
    m_UniqueSkillScene->Prepare(command.UniqueSkillScene(), this, m_MainCamera, executor, tgtAll, tgtSingle, myAll,
                                mySingle, true, index);
    if (m_BattleUI) {
        m_BattleUI->Hide();
        m_BattleUI->PlayOutReward();
    }
    return true;
}

void BattleSystem::ExecTogetherAttackOfTurnOwnerNotEffect() {
    BattleOrder::TogetherData& together = m_Order->GetTogetherData();
    const int index = together.GetCount();
    const Handle<CharacterHandler> member = PlayerParty()->GetMember(JoinAt(together, index));
    // Raised before the member is checked, so a missing member still uses up its place. With a
    // count of 1 and nobody there, the count becomes 2, the command is cleared and the attack can
    // move on.
    together.IncreaseCount();
    if (!member || !member->CharaBattle()) {
        m_ExecCommand = nullptr;
        return;
    }
    // Receives the index from before the raise, which is this member's own place in the order.
    m_ExecCommand = member->CharaBattle()->RequestCommandMode(m_SkillActionPlayer.Get(), m_InputData.SelectCommandIndex,
                                                              m_InputData.SelectIsUniqueSkill, index);
}

// Must run before the count is raised, or it would show the name of the next member's skill.
void BattleSystem::DisplaySkillNameTogetherAttackOfTurnOwner() {
    BattleOrder::TogetherData& together = m_Order->GetTogetherData();
    const Handle<CharacterHandler> member = PlayerParty()->GetMember(JoinAt(together, together.GetCount()));
    if (!member || !member->CharaBattle()) {
        return;
    }
    if (const Ref<BattleCommandData> command = member->CharaBattle()->GetUniqueSkillCommandData(0)) {
        SetUniqueSkillName(command->SkillParam().m_SkillName, command->SkillLv());
    }
}

// Finishes the executed command, shows its totals and returns whether anything hit. The caller
// picks its waiting time from that result.
bool BattleSystem::PostTogetherAttackOfTurnOwner() {
    if (!m_ExecCommand) {
        return false;
    }
    BattleCommandSolveResult& result = m_ExecCommand->SolveResult();
    PostAfterExecCommand(result);
    const int damageHits = result.GetTotalDamageHitNum();
    const int recoverHits = result.GetTotalRecoverHitNum();
    const Handle<CharacterHandler>& owner = m_ExecCommand->Owner();
    const int bonus = owner && owner->CharaBattle() ? owner->CharaBattle()->TogetherAttackChainCount() : 0;
    if (m_BattleUI) {
        // The numbers of hits, not the summed values, choose the display. Three damage hits with
        // no recovery show damage alone; three damage hits and one recovery show both, and that
        // form gets 0 where the others get the chain count.
        if (damageHits > 0 && recoverHits == 0) {
            m_BattleUI->PlayTotalDamageOnly(TOTAL_DISPLAY_SEC, result.GetTotalDamageHitValue(), bonus);
        } else if (recoverHits > 0 && damageHits == 0) {
            m_BattleUI->PlayTotalRecoverOnly(TOTAL_DISPLAY_SEC, result.GetTotalRecoverHitValue(), bonus);
        } else if (damageHits > 0 && recoverHits > 0) {
            m_BattleUI->PlayTotalDamage(TOTAL_DISPLAY_SEC, result.GetTotalDamageHitValue(),
                                        result.GetTotalRecoverHitValue(), 0);
        }
    }
    return damageHits > 0 || recoverHits > 0;
}

void BattleSystem::ReturnFromCancelTogetherAttack() {
    // Read before Reset, so the command chosen before the menu opened can be selected again.
    const int selected = m_InputData.SelectCommandIndex;
    m_InputData.Reset();
    if (m_BattleUI) {
        m_BattleUI->SetTogetherButtonEnableRender(true);
        // The friend button takes input again only if the friend has not been used yet.
        m_BattleUI->SetFriendButtonEnableInput(!m_BSD->FrdUsed);
        m_BattleUI->PlayInStatus();
    }
    // A negative index means that no command was selected; the first one is taken then, so -1
    // becomes 0 while 2 stays 2.
    const int index = selected < 0 ? 0 : selected;
    if (m_BattleUI) {
        m_BattleUI->SetCommandButtonSelecting(index);
    }
    SelectCommandButton(index, true);
    SetTurnOwnerMarker(true);
}

void BattleSystem::RequestMireloJumpVoice() {
    // The conditional yields a temporary optional, which the const reference keeps alive to the
    // end of the method. The empty check then keeps the random pick from running on a list with no
    // entries.
    const auto& order = m_Order ? m_Order->GetTogetherData().GetJoinOrder() : std::nullopt;
    if (!order || order->empty()) {
        return;
    }
    const eJoinMember join = (*order)[Random::Range(0, Count(*order))];
    if (const Handle<CharacterHandler> member = PlayerParty()->GetMember(join)) {
        member->PlayVoice(BattleDefine::VOICE_MIRELO_JUMP);
    }
}

void BattleSystem::OnClickTogetherButton() {
    if (!m_Order->CalcTogetherAttackDefaultOrders().empty()) {
        m_InputData.Result = BattleInputData::eResult::TogetherAttack;
        m_InputData.SelectIsUniqueSkill = true;
    } else {
        // No member can join, so the player gets a notice and command input is started again. The
        // result in m_InputData is left as it was.
        ShowBattleMessage(GameSystem::Inst()->DbMng()->GetTextCommon(eText_CommonDB::BattleNoticeCantTogetherAttack),
                          false);
        if (m_BattleUI) {
            m_BattleUI->StartCommandInput();
        }
    }
    // The tutorial is told of the press whether or not the attack was possible.
    if (TutorialSequence() == TUTORIAL_TOGETHER) {
        OnTutorialTogetherButton();
    }
}

void BattleSystem::OnDecideTogether(const std::vector<eJoinMember>& joins) {
    if (m_BattleUI) {
        m_BattleUI->SetTargetMarkerAllEnableRender(false);
    }
    m_InputData.Result = BattleInputData::eResult::TogetherAttack;
    m_InputData.SelectIsUniqueSkill = true;
    BattleOrder::TogetherData& together = m_Order->GetTogetherData();
    // This flag releases Step_TogetherAttackInput_Wait, which handles target touches until it is
    // set. The join order has to be stored in the same call, because the jump scene reads it soon
    // after.
    together.SetAvailable(true);
    together.SetJoinOrder(joins);
}

void BattleSystem::OnCancelTogether() {
    if (m_BattleUI) {
        m_BattleUI->SetTargetMarkerAllEnableRender(false);
    }
    if (m_BattleBG) {
        m_BattleBG->ChangeColorFromCurrent(Color::White(), BG_TINT_SEC);
    }
    // The result is the same as for a decided attack. The input step tells a cancel apart by
    // IsCancel, which it tests first.
    m_InputData.Result = BattleInputData::eResult::TogetherAttack;
    m_InputData.IsCancel = true;
}

// --- Its steps ---

void BattleSystem::Step_TogetherAttackInput_Wait() {
    if (m_InputData.IsCancel) {
        // The selection UI has to finish closing before the command buttons and status come back.
        if (m_BattleUI && !m_BattleUI->IsTogetherSelectEnd()) {
            return;
        }
        ReturnFromCancelTogetherAttack();
        m_MainStep = eMainStep::CommandInput_Wait;
        return;
    }
    if (!m_Order->GetTogetherData().IsAvailable()) {
        UpdateTouchChangeTargetOnTogetherAttack();
        return;
    }
    // The cut-in must fill the screen first, so that the change to the jump scene happens behind
    // it.
    if (m_BattleUI && !m_BattleUI->IsTogetherCutInFilledScreen()) {
        return;
    }
    m_MainStep = eMainStep::MireloJumpScenePrepare;
}

void BattleSystem::Step_TogetherAttackExecute_0() {
    m_Scaler.IsDirty = true;
    m_MainStep = ExecTogetherAttackOfTurnOwner() ? eMainStep::UniqueSkillScenePrepare_Wait
                                                 : eMainStep::UniqueSkillScenePrepare_WaitOnNotEffect_0;
}

void BattleSystem::Step_MireloJumpScenePrepare() {
    m_Scaler.IsDirty = true;
    const auto& order = m_Order->GetTogetherData().GetJoinOrder();
    m_MireloJumpScene = std::make_unique<BattleMireloJumpScene>();
    m_MireloJumpScene->Prepare(this, m_MainCamera,
                               PlayerParty()->GetMembers(order ? *order : std::vector<eJoinMember>{}));
    m_MainStep = eMainStep::MireloJumpScenePrepare_Wait;
}

void BattleSystem::Step_MireloJumpScenePrepare_Wait() {
    // The error is tested before completion, so a failed preparation leads to PrepareError and
    // does not leave the battle waiting here.
    if (m_MireloJumpScene->IsPrepareError()) {
        m_MainStep = eMainStep::PrepareError;
        return;
    }
    if (!m_MireloJumpScene->IsCompltePrepare()) {
        return;
    }
    m_MireloJumpScene->Play();
    m_MainStep = eMainStep::MireloJumpScenePlaying;
}

void BattleSystem::Step_MireloJumpScenePlaying() {
    if (!m_MireloJumpScene->IsCompltePlay()) {
        return;
    }
    m_MireloJumpScene->Destory();
    m_MainStep = eMainStep::MireloJumpSceneDestroy_Wait_0;
}

void BattleSystem::Step_MireloJumpSceneDestroy_Wait_0() {
    // Destruction takes time, so the scene object is kept until it reports that it is done and is
    // released only then.
    if (!m_MireloJumpScene->IsComplteDestory()) {
        return;
    }
    m_MireloJumpScene = nullptr;
    RequestSort();
    m_MainStep = eMainStep::TogetherAttackExecute_0;
}

void BattleSystem::Step_UniqueSkillScenePrepare_Wait() {
    if (m_UniqueSkillScene->IsPrepareError()) {
        m_MainStep = eMainStep::PrepareError;
        return;
    }
    if (!m_UniqueSkillScene->IsCompltePrepare()) {
        return;
    }
    m_UniqueSkillScene->Play();
    m_MainStep = eMainStep::UniqueSkillScenePlaying;
}

void BattleSystem::Step_UniqueSkillScenePrepare_WaitOnNotEffect_0() {
    // ExecTogetherAttackOfTurnOwner started the fade-out when it found no scene; the name waits
    // until the screen is clear.
    if (m_BattleUI && !m_BattleUI->IsTransitFadeHideComplete()) {
        return;
    }
    DisplaySkillNameTogetherAttackOfTurnOwner();
    if (m_BattleUI) {
        m_BattleUI->PlayOutReward();
    }
    m_Timer.SetTimeAndPlay(TOGETHER_ATTACK_NOT_EFFECT_WAIT_TIME);
    m_MainStep = eMainStep::UniqueSkillScenePrepare_WaitOnNotEffect_1;
}

void BattleSystem::Step_UniqueSkillScenePrepare_WaitOnNotEffect_1() {
    if (IsTimerRunning()) {
        return;
    }
    m_MainStep = eMainStep::CommandExecute;
}

void BattleSystem::Step_UniqueSkillScenePlaying() {
    if (!m_UniqueSkillScene->IsCompltePlay()) {
        return;
    }
    m_UniqueSkillScene->Destory();
    m_MainStep = eMainStep::UniqueSkillSceneDestroy_Wait_0;
}

void BattleSystem::Step_UniqueSkillSceneDestroy_Wait_0() {
    if (!m_UniqueSkillScene->IsComplteDestory()) {
        return;
    }
    // The names are copied out before the scene is released, because the sheets are unloaded two
    // steps later, after the waiting time.
    m_UniqueSkillSceneUnloadCueSheetNames = m_UniqueSkillScene->UnloadCueSheetNames();
    m_UniqueSkillScene = nullptr;
    if (m_ExecCommand && m_BattleCamera) {
        const BattleCommandSolveResult& result = m_ExecCommand->SolveResult();
        const bool damaged = result.GetTotalDamageHitNum() > 0;
        const bool recovered = result.GetTotalRecoverHitNum() > 0;
        const bool isPlayer = IsPlayerSide(m_ExecCommand->Owner());
        // The zoom goes to the side that was affected. A player's damage zooms to the enemy and a
        // player's recovery to the players; for an enemy owner it is the other way round. With
        // both kinds of hit, or none, the zoom is left alone.
        if (damaged && !recovered) {
            m_BattleCamera->SetZoom(isPlayer ? eZoomType::ToEnemyOnUniqueSkillResult
                                             : eZoomType::ToPlayerOnUniqueSkillResult);
        } else if (recovered && !damaged) {
            m_BattleCamera->SetZoom(isPlayer ? eZoomType::ToPlayerOnUniqueSkillResult
                                             : eZoomType::ToEnemyOnUniqueSkillResult);
        }
    }
    if (m_BattleUI) {
        m_BattleUI->PlayInReward();
    }
    // Covers the screen quickly and then uncovers it, which hides the return from the scene. The
    // next step waits for the uncovering to end.
    TransitFadePlayInQuick(BattleUniqueSkillScene::FADE_COLOR);
    TransitFadePlayOut();
    RequestSort();
    m_MainStep = eMainStep::UniqueSkillSceneDestroy_Wait_1;
}

void BattleSystem::Step_UniqueSkillSceneDestroy_Wait_1() {
    if (m_BattleUI && !m_BattleUI->IsTransitFadeHideComplete()) {
        return;
    }
    const bool hit = PostTogetherAttackOfTurnOwner();
    m_Timer.SetTimeAndPlay(hit ? POST_TOGETHER_ATTACK_OF_TURN_OWNER_WAIT_TIME
                               : POST_TOGETHER_ATTACK_OF_TURN_OWNER_WAIT_TIME_NOHIT);
    m_MainStep = eMainStep::UniqueSkillSceneDestroy_Wait_2;
}

void BattleSystem::Step_UniqueSkillSceneDestroy_Wait_2() {
    // Both the display time and the work begun by PostAfterExecCommand must be over before the
    // battle moves on.
    if (IsTimerRunning() || !IsCompletePostAfterExecCommand()) {
        return;
    }
    SoundManager& sound = *GameSystem::Inst()->SoundMng();
    for (const std::string& sheet : m_UniqueSkillSceneUnloadCueSheetNames) {
        sound.UnloadCueSheet(sheet);
    }
    m_UniqueSkillSceneUnloadCueSheetNames.clear();
    // The count was raised when this turn began, so the second check concerns the next member. If
    // that member has a scene to play, the camera stays as it is; otherwise it returns to default,
    // unless it is zoomed. The order of the checks matters, since the first one proves that
    // m_Order is set.
    if ((!CanBeContinueTogetherAttack() || !IsExistUniqueSkillSceneOfTurnOwner()) && m_BattleCamera &&
        !m_BattleCamera->IsZoomed()) {
        m_BattleCamera->ToDefault(CAMERA_BACK_SEC);
    }
    m_MainStep = eMainStep::PostCommandExecute;
}
