/*
 * Carries one battle turn through its stages: the order bar slides, the turn opens or is skipped,
 * stuns are settled, the turn-end events fire one after another, and the turn closes. The stages
 * hand data on through BattleSystem members: m_StunCharaHndls holds the stunned battlers for the
 * stun steps, m_ExecCommand keeps the command's solved result, and two buffers gather changes to
 * the together gauge. TurnEndProcess clears that result and then the command, so the turn-end
 * events that read them have to run before it. The battle UI and the cameras may be null and are
 * checked before use.
 */
#include "assets/sound/SoundManager.h"
#include "battle/BattleDefine.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleUtility.h"
#include "battle/action/BattleCamera.h"
#include "battle/action/SkillActionEffectSet.h"
#include "battle/action/SkillActionPlayer.h"
#include "battle/action/SkillActionUtility.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/command/BattleCommandData.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/tables/BattleDefineDB.h"
#include "battle/ui/BattleUI.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "engine/effects/EffectManager.h"
#include "platform/render/Camera.h"
#include "system/GameSystem.h"

using eJoinMember = BattleDefine::eJoinMember;
using eTurnPreEndEvent = BattleDefine::eTurnPreEndEvent;
using eFrameType = BattleOrder::eFrameType;
using eCommandType = BattleCommandData::eCommandType;
using eActionCount = BattlePartyData::eActionCountType;

namespace {

// Bench positions are left out, so a status refresh over this array touches three slots in each
// party.
constexpr std::array FIELD_POSITIONS{eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3};
/// Passes of the counter status change event: three members of each side.
constexpr int COUNTER_PASSES = 6;
// Passes 0 to 2 belong to one party and 3 to 5 to the other, so COUNTER_PASSES has to stay twice
// this value.
constexpr int MEMBERS_A_SIDE = 3;
constexpr const char* REGENE_EFFECT = "ef_btl_recover_00";

/// A notice with the battler's nickname as {0}.
std::string NoticeOf(eText_CommonDB id, const Handle<CharacterHandler>& chara) {
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    return Format(db.GetTextCommon(id, chara->GetNickName()));
}

// Keeps gains and losses apart by sign. A loss is added with its sign, so -3 takes
// m_TogetherGaugeWillSub from 0 to -3, while zero and gains go to m_TogetherGaugeWillAdd.
void AddToGaugeBuffer(BattleSystem& system, float value) {
    (value < 0 ? system.m_TogetherGaugeWillSub : system.m_TogetherGaugeWillAdd) += value;
}

} // namespace

// Moves the order on and prepares the command area for the new top frame's owner. The flag set
// here tells SetupBattleUIOnTurnStart that this is already done, so the turn start does not set up
// or blank the commands a second time.
void BattleSystem::OrderSlide() {
    m_IsAfterOrderSlide = true;
    m_Order->SlideFrames();
    if (m_BattleUI) {
        m_BattleUI->SlideOrderFrames();
    }
    // Read after SlideFrames, so this is the frame that has just moved to the top. A card frame or
    // one without an owner leaves the command area as it was.
    const BattleOrder::FrameData* top = m_Order->GetFrameDataAt(0);
    if (!top || top->IsCardType() || !top->m_Owner) {
        return;
    }
    const Handle<CharacterHandler> owner = top->m_Owner;
    if (m_BattleUI && IsPlayerSide(owner)) {
        m_BattleUI->SetOwnerImage(owner->CharaParam()->ViewCharaID(), true);
    }
    if (!IsPlayerSide(owner)) {
        if (m_BattleUI) {
            m_BattleUI->SetCommandSetBlank();
        }
        return;
    }
    SetupCommandButton(true, false);
}

// Opens the turn of the top frame. The order values are updated first, because the frames saved
// next and the together attack check should see the new state. An order without a top frame is
// reported as Card, like a frame that is not a character's.
eFrameType BattleSystem::TurnStartProcess() {
    const BattleOrder::FrameData* top = m_Order->GetFrameDataAt(0);
    const Handle<CharacterHandler> owner = top ? top->m_Owner : nullptr;
    m_Order->UpdateOrderValue();
    m_Order->SaveFrames();
    const bool executable = CanBeTogehterAttack();
    // The same answer goes to both the together data and the order, so the two agree for the whole
    // setup; SetupBattleUIOnTurnStart then reads it back from the order for the button.
    m_Order->GetTogetherData().SetupOnTurnStart(executable);
    m_Order->SetTogetherAttackExecutable(executable);
    m_IsEnableTouchChangeTarget = false;
    m_ExecutedMemberChange = false;
    m_IsGoBackFriendCheck = false;
    m_TogetherGaugeWillAdd = 0;
    const bool isChara = top && top->IsCharaType();
    if (isChara) {
        // Both parties are told whose turn it is, although the owner belongs to just one of them.
        PlayerParty()->TurnStartProcess(owner);
        EnemyParty()->TurnStartProcess(owner);
        SetupBattleUIOnTurnStart(owner);
    }
    // Cleared only after SetupBattleUIOnTurnStart has read it. Clearing it earlier would make the
    // command buttons be set up again right after a slide.
    m_IsAfterOrderSlide = false;
    m_Scaler.IsDirty = true;
    RequestSaveIfFailed();
    return isChara ? eFrameType::Chara : eFrameType::Card;
}

// Brings the UI in line with the battler whose turn starts. The together button and the turn
// marker are refreshed for the player's side only; the stun display, target marker and order bar
// are refreshed for either side.
void BattleSystem::SetupBattleUIOnTurnStart(const Handle<CharacterHandler>& top) {
    if (!m_BattleUI) {
        return;
    }
    if (IsPlayerSide(top)) {
        SetTurnOwnerMarker(true);
        m_BattleUI->ApplyTogetherButton(m_Order->GetGauge()->GetValue(), false,
                                        !top->CharaBattle()->CanBeTogetherAttack());
        m_BattleUI->SetTogetherButtonEnable(m_Order->GetTogetherAttackExecutable());
        // After a slide OrderSlide has already handled the command buttons, so they are set up
        // here only when the turn began without one. The blank set for an enemy below follows the
        // same rule.
        if (!m_IsAfterOrderSlide) {
            SetupCommandButton(true, true);
        }
    } else if (!m_IsAfterOrderSlide) {
        m_BattleUI->SetCommandSetBlank();
    }
    UpdateUIStun(top, true);
    UpdateTargetMarker();
    m_BattleUI->ShowOrder();
    m_BattleUI->PlayInTopUI();
}

// Returns true when the owner loses the turn. Stun is tested before sleep and sleep before
// paralysis, so a battler that is both stunned and asleep gets the stun notice, and
// SolveParalysisCancel is called only when neither of the first two holds.
bool BattleSystem::TurnSkipProcess() {
    const Handle<CharacterHandler> owner = TurnOwner();
    if (!owner) {
        return false;
    }
    const CharacterBattle& battler = *owner->CharaBattle();
    eText_CommonDB notice;
    if (battler.IsStun()) {
        notice = eText_CommonDB::BattleNoticeStun;
    } else if (battler.Param()->IsEnableStateAbnormal(eStateAbnormal::Sleep)) {
        notice = eText_CommonDB::BattleNoticeSleepOn;
    } else if (BattleCommandParser::SolveParalysisCancel(owner)) {
        notice = eText_CommonDB::BattleNoticeParalysis;
    } else {
        return false;
    }
    ShowBattleMessage(NoticeOf(notice, owner), false);
    // A skipped turn still has to move its owner in the order. The index that UpdateOrder returns
    // is the one the order bar then shows as selecting.
    const int selecting = BattleCommandParser::UpdateOrder(*m_Order, -1, false, true);
    if (m_BattleUI) {
        m_BattleUI->SetOrderFrames(*m_Order, selecting, BattleUI::eOrderFrameMode::Selecting);
    }
    return true;
}

// --- Stun ---

bool BattleSystem::StunCheckProcess() {
    // The order is changed and the list of stunned battlers is stored in one step.
    // StunOccurProcess and StunApplyProcess work from this list, so this check has to run before
    // them; an empty list returns false and leaves camera and command set alone.
    m_StunCharaHndls = BattleCommandParser::UpdateOrderOnStun(*m_Order);
    if (m_StunCharaHndls.empty()) {
        return false;
    }
    // The first battler in the list decides the camera's side, even if battlers of both sides are
    // stunned at once.
    if (m_BattleCamera) {
        m_BattleCamera->ZoomStart(IsPlayerSide(m_StunCharaHndls.front()) ? BattleCamera::eZoomType::ToPlayerOnStun
                                                                         : BattleCamera::eZoomType::ToEnemyOnStun);
    }
    if (m_BattleUI) {
        m_BattleUI->ShiftDownCommandSet(true, false);
    }
    return true;
}

void BattleSystem::StunOccurProcess() {
    if (m_StunCharaHndls.empty()) {
        return;
    }
    // Only the redraw request and the effect start here; the idle mode and the gauge gain wait for
    // StunApplyProcess.
    for (const Handle<CharacterHandler>& chara : m_StunCharaHndls) {
        if (chara) {
            chara->CharaBattle()->m_IsNeedStunRedraw = true;
            chara->CharaBattle()->AttachStunOccurEffect();
        }
    }
    GameSystem::Inst()->SoundMng()->PlaySE(IsPlayerSide(m_StunCharaHndls.front()) ? eSoundSeListDB::BTL_STUN_1
                                                                                  : eSoundSeListDB::BTL_STUN_2);
}

// Puts the stunned battlers in their idle mode, shakes the camera, freezes time for a tenth of a
// second and slides their order frames. It reads the list that StunCheckProcess stored and does
// nothing when that list is empty.
void BattleSystem::StunApplyProcess() {
    constexpr float STUN_IDLE_BLEND_SEC = 0.25f;
    constexpr float STUN_FREEZE_SEC = 0.1f;
    constexpr float STUN_FREEZE_REVERT_RATIO = 0.5f;
    if (m_StunCharaHndls.empty()) {
        return;
    }
    int enemiesStunned = 0;
    for (const Handle<CharacterHandler>& chara : m_StunCharaHndls) {
        if (!chara) {
            continue;
        }
        chara->CharaBattle()->RequestIdleMode(STUN_IDLE_BLEND_SEC, 0, true);
        if (!IsPlayerSide(chara)) {
            ++enemiesStunned;
        }
    }
    if (m_BattleCamera) {
        m_BattleCamera->Shake(BattleCamera::eShakeType::Stun);
    }
    m_Scaler.SetChangeTimeScale(0, STUN_FREEZE_SEC, STUN_FREEZE_REVERT_RATIO);
    SlideStunFrames();
    // Stuns charge the gauge only on a turn of the player's side, and only stunned enemies count.
    // With two enemies and one party member in the list, the gain is twice TogetherCharge_OnStun.
    if (IsPlayerSide(TurnOwner())) {
        AddToGaugeBuffer(*this, BattleUtility::DefVal(eBattleDefineDB::TogetherCharge_OnStun) *
                                    static_cast<float>(enemiesStunned));
    }
}

// Undoes what StunCheckProcess did to the view: the camera goes back to its default and the
// command set comes up again.
void BattleSystem::StunApplyPostProcess() {
    if (m_BattleCamera) {
        m_BattleCamera->ToDefault(0);
    }
    if (m_BattleUI) {
        m_BattleUI->ShiftDownCommandSet(false, false);
    }
}

// --- Turn-end events ---

void BattleSystem::TurnEndPreProcess(int type) {
    // Runs one turn-end event per call and moves m_TurnPreEndStep on when that event is finished.
    // The counter status change needs several calls, which m_TurnPreEndLoopCount keeps track of
    // between them.
    const Handle<CharacterHandler> owner = TurnOwner();
    const BattleOrder::FrameData* top = m_Order->GetFrameDataAt(0);
    bool fired = false;
    // Zero suits the events that finish in one call: any loop count from 0 up reaches it, so the
    // step moves on straight away.
    int threshold = 0;
    // Tested before the top frame is looked at, because waking depends on the executed command and
    // not on the owner. It therefore also works on a card's turn, while the other events return
    // early there.
    if (type == ToInt(eTurnPreEndEvent::AwakeFromSleep)) {
        fired = TurnEndPreProcess_AwakeFromSleep();
    } else if (!top || top->IsCardType()) {
        return;
    } else if (type == ToInt(eTurnPreEndEvent::Regene)) {
        fired = TurnEndPreProcess_RegeneRecover(owner);
    } else if (type == ToInt(eTurnPreEndEvent::AbnormalPoison)) {
        fired = TurnEndPreProcess_AbnormalPoison(owner);
    } else if (type == ToInt(eTurnPreEndEvent::CounterStatusChange)) {
        threshold = COUNTER_PASSES;
        // One member is handled per call. The count goes from 0 to 1 on the first call and from 5
        // to 6 on the sixth, and only at 6 does the step move on.
        if (m_TurnPreEndLoopCount < COUNTER_PASSES) {
            fired = TurnEndPreProcess_CounterStatusChange(owner);
            ++m_TurnPreEndLoopCount;
        }
    }
    // The wait is looked up by the current step, so this has to stand before the increment below.
    // An event that did not fire starts no wait.
    if (fired && HasIndex(TURN_PRE_END_EVENT_WAIT_TIMES, m_TurnPreEndStep)) {
        m_Timer.SetTimeAndPlay(TURN_PRE_END_EVENT_WAIT_TIMES[m_TurnPreEndStep]);
    }
    if (m_TurnPreEndLoopCount >= threshold) {
        ++m_TurnPreEndStep;
    }
}

// Handles one member per pass, the owner's party first and then the party it targets. Pass 1 is
// the second member of the owner's party; pass 4 is the second member of the other, since 4 % 3 =
// 1.
bool BattleSystem::TurnEndPreProcess_CounterStatusChange(const Handle<CharacterHandler>& top) {
    if (!m_ExecCommand || !top) {
        return false;
    }
    const int pass = m_TurnPreEndLoopCount;
    const CharacterBattle& owner = *top->CharaBattle();
    const Ref<BattlePartyData>& side = pass < MEMBERS_A_SIDE ? owner.MyParty() : owner.TgtParty();
    if (!side) {
        return false;
    }
    const std::vector<Handle<CharacterHandler>> members = side->GetJoinMembers(true);
    const int index = pass % MEMBERS_A_SIDE;
    // A party with fewer than three members leaves some passes without work. They return false, so
    // they cost a call but no wait.
    if (index >= Count(members)) {
        return false;
    }
    const Handle<CharacterHandler>& member = members[index];
    // The result maps a battler hit by this command to another battler, who becomes the receiver
    // below. A member that is not in the map was not hit and has nothing to counter.
    const Handle<CharacterHandler>* attacker = m_ExecCommand->SolveResult().m_CharaAttackedWithThisCommand.Find(member);
    if (!attacker || !member->CharaBattle()->Param()->IsStateCounterStatusChange()) {
        return false;
    }
    return TurnEndPreProcess_StatusChange(member, *attacker);
}

// Builds a status change from the executor's counter settings and solves it like skill content.
// The target type picks who receives it: the executor, the receiver, or the whole party of either
// one. Any other target type returns false without effect.
bool BattleSystem::TurnEndPreProcess_StatusChange(const Handle<CharacterHandler>& executor,
                                                  const Handle<CharacterHandler>& receiver) {
    const auto isAlive = [](const Handle<CharacterHandler>& chara) {
        return chara && chara->CharaBattle() && !chara->CharaBattle()->Param()->IsDead();
    };
    const CharacterBattleParam& param = *executor->CharaBattle()->Param();
    const eSkillTargetType target = param.GetCounterStatusChangeTarget();
    const std::vector<float>* args = param.GetCounterStatusChangeParam();
    std::vector<Handle<CharacterHandler>> targets;
    switch (target) {
    case eSkillTargetType::Self:
        // The single-target cases insist on a living battler. The party cases leave the choice of
        // members to GetJoinMembers.
        if (!isAlive(executor)) {
            return false;
        }
        targets = {executor};
        break;
    case eSkillTargetType::TgtSingle:
        if (!isAlive(receiver)) {
            return false;
        }
        targets = {receiver};
        break;
    case eSkillTargetType::MyAll: targets = executor->CharaBattle()->MyParty()->GetJoinMembers(true); break;
    case eSkillTargetType::TgtAll:
        if (!receiver || !receiver->CharaBattle()) {
            return false;
        }
        targets = receiver->CharaBattle()->MyParty()->GetJoinMembers(true);
        break;
    default: return false;
    }
    // The content is made on the spot with -1 as its first value. Null parameters become an empty
    // list, so the solver still gets a valid vector.
    const BattleCommandData::SkillContentSet set(
        target,
        SkillContentListDB_Data{-1, target, eSkillContentType::StatusChange, args ? *args : std::vector<float>{}});
    BattleCommandSolveResult result;
    std::vector<SkillActionEffectSet> popUps =
        BattleCommandParser::SolveSkillContent_StatusChange(executor, false, targets, set, 1, result);
    // The pop-ups are moved into the player one by one and the player is updated once after the
    // last. popUps must not be read again after this loop.
    if (!popUps.empty() && m_SkillActionPlayer) {
        for (SkillActionEffectSet& popUp : popUps) {
            m_SkillActionPlayer->StackEffectSetDictionary(MakeRef<SkillActionEffectSet>(std::move(popUp)));
        }
        m_SkillActionPlayer->UpdateEffectSet();
    }
    if (!targets.empty()) {
        ShowBattleMessage(BattleUtility::TurnEndPreProcess_GetCounterStatusMessage(executor, target,
                                                                                   args ? *args : std::vector<float>{}),
                          false);
    }
    UpdateAllCharacterStatus(eUIEnableRenderChange::Keep, false, false);
    return true;
}

// Collects from the command's results the battlers whose sleep can be cancelled, and announces
// them. One battler is named in the notice; two or more share a notice without names, so a single
// wait covers them all.
bool BattleSystem::TurnEndPreProcess_AwakeFromSleep() {
    if (!m_ExecCommand) {
        return false;
    }
    std::vector<Handle<CharacterHandler>> woken;
    for (const auto& [chara, result] : m_ExecCommand->SolveResult().m_CharaResults) {
        if (chara && chara->CharaBattle() && chara->CharaBattle()->Param()->CanPossibleCancelSleep()) {
            woken.push_back(chara);
        }
    }
    if (woken.empty()) {
        return false;
    }
    if (woken.size() == 1) {
        ShowBattleMessage(NoticeOf(eText_CommonDB::BattleNoticeSleepOff_Single, woken.front()), true);
    } else {
        ShowBattleMessage(GameSystem::Inst()->DbMng()->GetTextCommon(eText_CommonDB::BattleNoticeSleepOff_Multiple),
                          true);
    }
    return true;
}

// Solves the poison for the turn's owner and shows the damage. POISON_FLAG is bit 2 of the display
// flags, so DisplayDamage gets false for bit 1 and true for bit 2.
bool BattleSystem::TurnEndPreProcess_AbnormalPoison(const Handle<CharacterHandler>& top) {
    constexpr int POISON_FLAG = 2;
    if (!top || !top->CharaBattle()->Param()->IsEnableStateAbnormal(eStateAbnormal::Poison)) {
        return false;
    }
    const int damage = BattleCommandParser::SolvePoison(top);
    top->CharaBattle()->RequestDamageMode();
    TurnEndPreProcess_DisplayDamageAndUpdate(damage, POISON_FLAG, top);
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::BTL_ACT_HIT_1_SLASH);
    return true;
}

// Applies the owner's regeneration while at least one turn of it is left. A recovery of 0 is still
// displayed and still plays the effect; only the recovery log and the facial expression need an
// amount above 0.
bool BattleSystem::TurnEndPreProcess_RegeneRecover(const Handle<CharacterHandler>& top) {
    constexpr int UNHAPPY_FLAG = 1;
    constexpr float REGENE_FACE_SEC = 1.0f;
    constexpr float TURN_ROUND = 180;
    if (!top) {
        return false;
    }
    CharacterBattle& battler = *top->CharaBattle();
    CharacterBattleParam& param = *battler.Param();
    if (param.GetRegene().Turn < 1) {
        return false;
    }
    bool zeroByUnhappy = false;
    const int amount = BattleCommandParser::SolveRegene(top, zeroByUnhappy);
    if (amount > 0) {
        // The bit is added with OR, so entries already in the log stay.
        param.recoveried = static_cast<CharacterBattleParam::eRecoveredLog>(
            ToInt(param.recoveried) | ToInt(CharacterBattleParam::eRecoveredLog::Recovery));
        if (!battler.IsStun()) {
            battler.RequestAutoFacial(BattleDefine::FACIAL_ID_PLUSEVENT, REGENE_FACE_SEC);
        }
    }
    TurnEndPreProcess_DisplayDamageAndUpdate(amount, zeroByUnhappy ? UNHAPPY_FLAG : 0, top);
    Vector3 position = top->GetNode()->Position();
    int sortingOrder = BattleDefine::SORTING_ORDER_EFFECT_DEFAULT;
    // The position and the sorting order start from the battler's node and the default. With a
    // main camera both go through the correction first, so this has to come before Play.
    if (m_MainCamera) {
        SkillActionUtility::CorrectEffectParam(*m_MainCamera, REGENE_EFFECT, position, sortingOrder);
    }
    GameSystem::Inst()->EffectMng()->Play(REGENE_EFFECT, position, Quaternion::Euler(Vector3(0, TURN_ROUND, 0)),
                                          Vector3(1, 1, 1), top->GetNode()->Parent(), false, sortingOrder, 1, true);
    return true;
}

// Shared by poison and regeneration. The number appears at the body locator and so needs an
// animation object, but the status display is refreshed even without one, so the HP bar still
// follows the change.
void BattleSystem::TurnEndPreProcess_DisplayDamageAndUpdate(int damage, int abnormalFlag,
                                                            const Handle<CharacterHandler>& owner) {
    if (m_BattleUI && owner->CharaAnim()) {
        const CharacterAnim::LocatorPos body =
            owner->CharaAnim()->GetLocatorPos(CharacterDefine::eLocatorIndex::Body, false);
        m_BattleUI->DisplayDamage(damage, false, 0, (abnormalFlag & 1) != 0, (abnormalFlag & 2) != 0, body.locator,
                                  body.offsetYfromLocator);
    }
    const CharacterBattle& battler = *owner->CharaBattle();
    UpdateUICharaStatus(battler.MyParty()->PartyType(), battler.Join(), eUIEnableRenderChange::Visible, true, false);
}

// --- Turn end ---

void BattleSystem::TurnEndProcess() {
    // Closes the turn: it charges or drains the together gauge, ends the turn for both parties,
    // counts the action and then drops the command. For a card's turn the owner stays null, and
    // both parties are still told that the turn has ended.
    const BattleOrder::FrameData* top = m_Order->GetFrameDataAt(0);
    const bool isChara = top && top->IsCharaType();
    const Handle<CharacterHandler> owner = isChara ? top->m_Owner : nullptr;
    if (m_SkillActionPlayer) {
        m_SkillActionPlayer->Destroy();
    }
    // Kept in a local because it decides twice, once here for the charge and once after both
    // parties have ended their turn.
    const bool togetherRan = m_Order->GetTogetherData().IsAvailable();
    if (m_ExecCommand && !togetherRan && IsPlayerSide(m_ExecCommand->Owner())) {
        // The strongest content sets the charge; contents are not added up. Two contents worth 3
        // and 5 give 5, a coefficient of 1.5 makes it 7.5, and a maximum of 6 would then cap it at
        // 6.
        float charge = 0;
        if (const auto& sets = m_ExecCommand->SkillContentSets()) {
            for (const BattleCommandData::SkillContentSet& set : *sets) {
                charge = std::max(charge, BattleUtility::TogetherChargeDefVal(set.m_Data.m_Type));
            }
        }
        charge = charge *
                 m_ExecCommand->Owner()->CharaBattle()->Param()->GetMireloJumpGaugeCoef(m_ExecCommand->CommandType());
        charge = std::min(charge, BattleUtility::DefVal(eBattleDefineDB::TogetherChargeDefineMax));
        AddToGaugeBuffer(*this, charge);
    }
    if (m_ExecCommand) {
        m_ExecCommand->SolveResult().Clear();
    }
    PlayerParty()->TurnEndProcess(owner);
    EnemyParty()->TurnEndProcess(owner);
    // Read after the parties have ended their turn.
    if (owner && owner->IsFriendChara() && m_BattleUI) {
        m_BattleUI->SetFriendRemainTurn(m_BSD->FrdRemainTurn);
    }
    UpdateAllCharacterStatus(eUIEnableRenderChange::Visible, true, true);
    if (isChara && togetherRan) {
        BattleOrder::TogetherData& together = m_Order->GetTogetherData();
        // Falls back to the player's party when the owner or its party cannot be reached, so the
        // use is still counted.
        BattlePartyData& party = owner && owner->CharaBattle() && owner->CharaBattle()->MyParty()
                                     ? *owner->CharaBattle()->MyParty()
                                     : *PlayerParty();
        party.IncrementActionCount(eActionCount::TogetherAttackUseCount);
        if (party.Param()) {
            party.Param()->TogetherChainBoost = 0;
        }
        // The cost is the together data's count. It is passed as a negative number and so lands in
        // the loss buffer.
        AddToGaugeBuffer(*this, -static_cast<float>(together.GetCount()));
        const auto& joins = together.GetJoinOrder();
        BattleCommandParser::UpdateOrderAfterTogetherAttack(
            *m_Order, PlayerParty()->GetMembers(joins ? *joins : std::vector<eJoinMember>{}));
        if (m_BattleUI) {
            m_BattleUI->SetOrderFrames(*m_Order, 0, BattleUI::eOrderFrameMode::Immediate);
            m_BattleUI->ShowOrder();
            m_BattleUI->SetTogetherButtonEnableRender(true);
        }
        UpdateAllCharacterStatus(eUIEnableRenderChange::Keep, false, true);
        if (m_BattleUI) {
            m_BattleUI->ShowMainUIGroup(false);
        }
    } else if (isChara && m_ExecCommand && owner) {
        // The tests are ordered on purpose: enemies and the friend never raise the use count, and
        // the increment stands before the UI test so that it happens even without a UI.
        if (IsPlayerSide(owner) && !owner->IsFriendChara() && m_ExecCommand->IncrementSkillUseNum() && m_BattleUI) {
            m_BattleUI->PlayCommandButtonLevelup(m_ExecCommand->CommandIndex());
        }
        BattlePartyData& party = *owner->CharaBattle()->MyParty();
        switch (m_ExecCommand->CommandType()) {
        case eCommandType::NormalAttack: party.IncrementActionCount(eActionCount::NormalAttackUseCount); break;
        case eCommandType::Skill:
        case eCommandType::WeaponSkill: party.IncrementActionCount(eActionCount::SkillUseCount); break;
        default: break;
        }
    }
    // Comes after the charge and the cost above have been buffered. Dropping the command has to
    // wait until here too, since the counting above still reads it.
    CalcTogetherAttackGaugeBuffer();
    ClearExecCommand();
    m_DeadPlayerDatas.clear();
    m_AutoMemberChangeDatas.clear();
}

// Refreshes every field slot of both parties, empty ones included.
void BattleSystem::UpdateAllCharacterStatus(eUIEnableRenderChange change, bool isMoveHpBar, bool isUpdateIconOnly) {
    if (m_BattleUI && m_Order) {
        m_BattleUI->UpdateOnPlayerChange(TurnOwner(), m_Order->GetGauge()->GetValue());
    }
    for (const Ref<BattlePartyData>& party : m_Parties) {
        if (!party) {
            continue;
        }
        for (const eJoinMember join : FIELD_POSITIONS) {
            eUIEnableRenderChange passed = change;
            // Visible is decided again for each slot: a dead member is passed as Invisible and an
            // empty slot stays Visible. Other values, such as Keep, go through unchanged.
            if (change == eUIEnableRenderChange::Visible) {
                const Handle<CharacterHandler> member = party->GetMember(join);
                const bool isDead = member && member->CharaBattle() && member->CharaBattle()->Param()->IsDead();
                passed = isDead ? eUIEnableRenderChange::Invisible : eUIEnableRenderChange::Visible;
            }
            UpdateUICharaStatus(party->PartyType(), join, passed, isMoveHpBar, isUpdateIconOnly);
        }
    }
}

void BattleSystem::UpdateUICharaStatus(ePartyType partyType, eJoinMember join, eUIEnableRenderChange change,
                                       bool isMoveHpBar, bool isUpdateIconOnly) {
    if (partyType == ePartyType::Enemy) {
        UpdateUIEnemyStatus(join, change, isMoveHpBar, isUpdateIconOnly);
    } else {
        UpdateUIPlayerStatus(join, change, isMoveHpBar, isUpdateIconOnly);
    }
}
