/*
 * Links the battle and its interface in both directions. InitializeBattleUI finds the interface
 * and binds its events to the handlers below; those for commands, member changes, master skills
 * and the support character record the player's decision in m_InputData and leave it to the turn
 * to act on it, while auto and speed take effect at once. The other way, status bars, markers,
 * rewards and messages are pushed to m_BattleUI. That handle may be null, and the battle then goes
 * on without a display.
 */
#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/BattleTogetherGauge.h"
#include "battle/action/BattleBG.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/cutin/BattleCharaCutIn.h"
#include "battle/cutin/BattleFriendCutIn.h"
#include "battle/order/BattleOrder.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/system/BattleMasterOrbData.h"
#include "battle/ui/BattleFriend.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CharacterStatus.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/save/LocalSaveData.h"
#include "net/APIUtility.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"

namespace {

/// The node of the interface's root, in the interface's own child scene.
constexpr const char* BATTLE_UI_NODE = "Battle_BattleUI";
/// Seconds the background takes to tint towards the status window's colour and back.
constexpr float BG_TINT_SEC = 0.3f;

} // namespace

// The battle's side of its interface, and the hand-overs to the parts of a turn that other operations give: the
// touches that aim, the tutorial's tips, member changes, the support character and the together attack. Each one stands
// aside while it has nothing to do, and names itself when it would be needed.

void BattleSystem::ShowBattleMessage(const std::string& text, bool isStack) {
    if (m_BattleUI) {
        m_BattleUI->SetMessage(text, isStack);
    }
}

namespace {

/// Fills a status bar from its battler; the enemies' also show their charge.
void ApplyStatusBar(CharacterStatus& bar, const CharacterHandler& chara, bool isEnemy,
                    BattleSystem::eUIEnableRenderChange change, bool isMoveHpBar, bool isUpdateIconOnly) {
    // The battler and its parameters must exist; both callers test for them before they get here.
    const CharacterBattle& battler = *chara.CharaBattle();
    const CharacterBattleParam& param = *battler.Param();
    // An icon-only update leaves out just the HP; stun, element, icons and an enemy's charge are
    // written all the same.
    if (!isUpdateIconOnly) {
        bar.SetHp(param.GetHp(), param.FixedMaxHp(), isMoveHpBar);
    }
    bar.SetStun(battler.GetStunRatio(), isMoveHpBar);
    bar.SetElementType(chara.CharaParam() ? chara.CharaParam()->ElementType() : eElementType::None);
    bar.SetAbilityPassiveIcon(battler.IsExistAbilityPassiveSkill() ? 1 : 0);
    bar.SetPassiveIcon(battler.IsExistWeaponPassiveSkill() ? 1 : 0);
    bar.SetIcons(battler.GetForUIStatusIconFlags());
    if (isEnemy) {
        bar.SetCharge(param.GetChargeCount(), param.GetChargeCountMax());
    }
    // Keep leaves the bar's visibility alone, so a refresh of values cannot bring back a bar that
    // was hidden on purpose.
    if (change != BattleSystem::eUIEnableRenderChange::Keep) {
        bar.SetEnableRender(change == BattleSystem::eUIEnableRenderChange::Visible, false);
    }
}

} // namespace

// Refreshes the bar of one player position. If nobody stands there the bar is hidden whatever
// change asks for, so it cannot go on showing a former member's values.
void BattleSystem::UpdateUIPlayerStatus(eJoinMember join, eUIEnableRenderChange change, bool isMoveHpBar,
                                        bool isUpdateIconOnly) {
    const Handle<CharacterStatus> bar = m_BattleUI ? m_BattleUI->GetPlayerStatus(ToInt(join)) : nullptr;
    if (!bar) {
        return;
    }
    const Handle<CharacterHandler> chara = PlayerParty() ? PlayerParty()->GetMember(join) : nullptr;
    if (!chara || !chara->CharaBattle() || !chara->CharaBattle()->Param()) {
        bar->SetEnableRender(false, false);
        return;
    }
    ApplyStatusBar(*bar, *chara, false, change, isMoveHpBar, isUpdateIconOnly);
}

// Follows the player version with the enemy party and the enemy bars, and has the charge filled in
// as well.
void BattleSystem::UpdateUIEnemyStatus(eJoinMember join, eUIEnableRenderChange change, bool isMoveHpBar,
                                       bool isUpdateIconOnly) {
    const Handle<CharacterStatus> bar = m_BattleUI ? m_BattleUI->GetEnemyStatus(ToInt(join)) : nullptr;
    if (!bar) {
        return;
    }
    const Handle<CharacterHandler> chara = EnemyParty() ? EnemyParty()->GetMember(join) : nullptr;
    if (!chara || !chara->CharaBattle() || !chara->CharaBattle()->Param()) {
        bar->SetEnableRender(false, false);
        return;
    }
    ApplyStatusBar(*bar, *chara, true, change, isMoveHpBar, isUpdateIconOnly);
}

// --- Finding and setting up the interface ---

bool BattleSystem::InitializeBattleUI() {
    // An interface that is already set is kept; the search by node name is only for when there is
    // none.
    if (!m_BattleUI) {
        FindBattleUI();
    }
    // A stage without the interface runs the battle without one: every call to it is skipped.
    if (!m_BattleUI) {
        return true;
    }
    // The interface is set up before any event is bound or value shown. An orb ID of -1 stands for
    // a battle without a master orb.
    m_BattleUI->Setup(Handle<BattleSystem>(this), m_InstaniatedFriendCharaID,
                      m_MasterOrbData ? m_MasterOrbData->OrbID() : -1);
    BattleUI& ui = *m_BattleUI;
    ui.OnMemberChange += Bind(this, &BattleSystem::OnMemberChange);
    ui.OnSelectMemberChange += Bind(this, &BattleSystem::OnSelectMemberChange);
    ui.OnCancelMemberChange += Bind(this, &BattleSystem::OnCancelMemberChange);
    ui.OnSelectMasterSkill += Bind(this, &BattleSystem::OnSelectMasterSkill);
    ui.OnClickTogetherButton += Bind(this, &BattleSystem::OnClickTogetherButton);
    ui.OnDecideTogetherMember += Bind(this, &BattleSystem::OnDecideTogetherMember);
    ui.OnDecideTogether += Bind(this, &BattleSystem::OnDecideTogether);
    ui.OnCancelTogether += Bind(this, &BattleSystem::OnCancelTogether);
    ui.OnChangeCommandButton += Bind(this, &BattleSystem::OnChangeCommandButton);
    ui.OnClickCommandButton += Bind(this, &BattleSystem::OnClickCommandButton);
    ui.OnClickFriendButton += Bind(this, &BattleSystem::OnClickFriendButton);
    // Assigned rather than added, because this one is a question and its bool must come from a
    // single responder. The lambda tests its handle first, so once the battle system is gone the
    // answer is false.
    ui.OnJudgeInterruptFriendJoinSelect = [self = Handle<BattleSystem>(this)] {
        return self && self->OnJudgeInterruptFriendJoinSelect();
    };
    ui.OnDecideInterruptFriendJoinSelect += Bind(this, &BattleSystem::OnDecideInterruptFriendJoinSelect);
    ui.OnCancelInterruptFriendJoinSelect += Bind(this, &BattleSystem::OnCancelInterruptFriendJoinSelect);
    ui.OnClickAutoButton += Bind(this, &BattleSystem::OnClickAutoButton);
    ui.OnClickMenuButton += Bind(this, &BattleSystem::OnClickMenuButton);
    ui.OnClickSpeedButton += Bind(this, &BattleSystem::OnClickSpeedButton);
    ui.OnCancelBattleMenuWindow += Bind(this, &BattleSystem::OnCancelBattleMenuWindow);
    ui.OnClickRetireButton += Bind(this, &BattleSystem::OnClickRetireButton);
    ui.OnCancelStatusWindow += Bind(this, &BattleSystem::OnCancelStatusWindow);

    ui.SetAutoFlag(m_Option.GetIsAuto());
    const LocalSaveData* settings = LocalSaveData::Inst();
    ui.SetSpeedFlag(settings && settings->GetBattleSpeedLvMasterFlg());
    // Switched off at the end of setup, so finishing it does not by itself let the player press
    // anything.
    ui.SetEnableInput(false);
    ui.SetTotalPointEnableRender(m_IsEnablePointEvent);
    if (m_IsEnablePointEvent) {
        ui.SetTotalPointValue(m_TotalPoint, false);
    }
    // The party having a friend and the friend standing on the field are separate questions. The
    // button is filled in for the first, but its remaining turns are shown only for the second.
    if (PlayerParty()->IsExistFriend()) {
        BattleFriendButton& button = *ui.GetFriendButton();
        button.SetFriendType(m_BSD->FrdType);
        button.SetRemainTurn(m_BSD->FrdRemainTurn);
        button.SetRemainTurnVisible(IsAliveJoiningFriendChara());
    }
    return true;
}

// Leaves m_BattleUI untouched when the node is not found, which InitializeBattleUI takes as a
// battle without an interface.
void BattleSystem::FindBattleUI() {
    if (const Handle<Node> node = Node::FindInWorld(BATTLE_UI_NODE)) {
        m_BattleUI = node->GetComponent<BattleUI>();
    }
}

// Puts the interface into its state for the start of a wave. The remembered touch is dropped even
// without an interface; the main group is shown last, when rewards, markers, buttons and order
// frames are already in place.
void BattleSystem::SetupBattleUIOnWaveStart() {
    m_TouchChara.Reset();
    if (!m_BattleUI) {
        return;
    }
    BattleUI& ui = *m_BattleUI;
    // Each call passes the full count, not a running one: with 4 drops held, all four calls say 4.
    for (const CommonLogic::BattleDropItem& drop : m_Result->m_DropItems) {
        ui.SetRewardNum(drop, Count(m_Result->m_DropItems), false);
    }
    ui.SetWave(m_BSD->WaveIdx, m_BSD->WaveNum);
    SetTurnOwnerMarker(false);
    ui.SetTargetMarkerAllEnableRender(false);
    for (int i = 0; i < ui.GetCommandButtonNum(); ++i) {
        ui.HideCommandButton(i);
    }
    ui.ApplyTogetherButton(m_BSD->Gauge->GetValue(), true, false);
    ui.SetOrderFrames(*m_Order, 0, BattleUI::eOrderFrameMode::Immediate);
    ui.ShowMainUIGroup(true);
}

// Looks only at members who have joined the field, so a friend still waiting to be called gives
// false.
bool BattleSystem::IsAliveJoiningFriendChara() const {
    for (const Handle<CharacterHandler>& member : PlayerParty()->GetJoinMembers(true)) {
        if (member && member->IsFriendChara()) {
            return true;
        }
    }
    return false;
}

// Updates the stun bar alone. The bar is found through the battler's own party type and position,
// so one method serves both sides.
void BattleSystem::UpdateUIStun(const Handle<CharacterHandler>& chara, bool isMoveBar) {
    if (!m_BattleUI || !chara || !chara->CharaBattle() || !chara->CharaBattle()->MyParty()) {
        return;
    }
    const CharacterBattle& battler = *chara->CharaBattle();
    if (const Handle<CharacterStatus> bar =
            m_BattleUI->GetCharacterStatus(battler.MyParty()->PartyType(), battler.Join())) {
        bar->SetStun(battler.GetStunRatio(), isMoveBar);
    }
}

// Hides both kinds of marker, the turn owner's and the targets'; the rest of the interface stays
// as it is.
void BattleSystem::CloseBattleUIOnPlayerTurn() {
    SetTurnOwnerMarker(false);
    if (m_BattleUI) {
        m_BattleUI->SetTargetMarkerAllEnableRender(false);
    }
}

// --- Commands ---

void BattleSystem::OnChangeCommandButton(int index, bool isSilence) {
    // Changing buttons selects but decides nothing, so Result is not set. Silence does not stop
    // the selection; it only adds the notice.
    SelectCommandButton(index, true);
    if (isSilence) {
        const Handle<CharacterHandler> owner = TurnOwner();
        ShowBattleMessage(GameSystem::Inst()->DbMng()->GetTextCommon(eText_CommonDB::BattleNoticeSilence,
                                                                     owner ? owner->GetNickName() : std::string()),
                          false);
    }
    // The history is consulted only during the swipe lesson, and after the selection has been
    // made.
    if (TutorialSequence() == TUTORIAL_SWIPE && m_Tutorial.JudgeCommandBtnIndexHistory()) {
        OnTutorialSwipeDone();
    }
}

// The button's index goes unused, because SelectCommandButton has already stored it in
// m_InputData.SelectCommandIndex. This adds only the fact that it was decided.
void BattleSystem::OnClickCommandButton(int) {
    if (TutorialSequence() == TUTORIAL_TIPS_ELEMENT) {
        // The element lesson waits for its tips to close: a decision now would skip them.
        return;
    }
    // Unlike the element lesson above, the attack lessons let the decision through: the tutorial
    // is told, then the input is written as usual.
    if (TutorialSequence() == TUTORIAL_ATTACK_1 || TutorialSequence() == TUTORIAL_ATTACK_2 ||
        TutorialSequence() == TUTORIAL_ATTACK_3) {
        OnTutorialCommandDecided();
    }
    // The selected command is the one decided.
    m_InputData.Result = BattleInputData::eResult::Command;
    m_InputData.SelectIsUniqueSkill = false;
}

// --- The status window ---

void BattleSystem::OpenViewStatusWindow() {
    // m_InputData.ViewStatusWindowChara must be set beforehand; the marker and the window both
    // take their character from it.
    const Handle<CharacterHandler> chara = m_InputData.ViewStatusWindowChara;
    UpdateTargetMarkerOnViewStatusWindow(chara, false);
    if (m_BattleUI) {
        m_BattleUI->OpenStatusWindow(chara);
    }
    // The tint stays while the window is open; OnCancelStatusWindow fades it back to white over
    // the same time.
    if (m_BattleBG) {
        m_BattleBG->ChangeColorFromCurrent(BattleDefine::BG_COLOR_UNIQUESKILL, BG_TINT_SEC);
    }
}

// Takes back the markers and the tint, then reports the closing through the input. Result is
// ViewStatusWindow here too, so IsCancel is what marks it as a closing.
void BattleSystem::OnCancelStatusWindow() {
    if (m_BattleUI) {
        m_BattleUI->SetTargetMarkerAllEnableRender(false);
    }
    if (m_BattleBG) {
        m_BattleBG->ChangeColorFromCurrent(Color::White(), BG_TINT_SEC);
    }
    m_InputData.ViewStatusWindowChara = nullptr;
    m_InputData.Result = BattleInputData::eResult::ViewStatusWindow;
    m_InputData.IsCancel = true;
}

// --- Auto, speed and the menu ---

void BattleSystem::UpdateTouchCancleAuto() {
    // With the AllScreen option a tap nearly anywhere ends auto. ToggleAuto is reached only while
    // auto is on, so a tap can never start it from here.
    if (!m_BattleUI || !InputTouch::Inst()) {
        return;
    }
    Vector2 pos;
    if (!InputTouch::Inst()->DetectTriggerOfSingleTouch(pos, 0)) {
        return;
    }
    // The auto button toggles by its own event. Handling the same tap here as well would switch
    // auto off and on again, leaving it unchanged.
    if (UIUtility::CheckPointerOverTarget(pos, m_BattleUI->GetAutoButton()->GetNode()) ||
        UIUtility::CheckPointerOverTarget(pos, m_BattleUI->GetSpeedButton()->GetNode())) {
        return;
    }
    if (m_Option.GetAutoCancel() == BattleOption::eAutoCancel::AllScreen && m_Option.GetIsAuto()) {
        ToggleAuto();
    }
}

void BattleSystem::ToggleAuto() {
    m_Option.SetIsAuto(!m_Option.GetIsAuto());
    if (m_BattleUI) {
        m_BattleUI->SetAutoFlag(m_Option.GetIsAuto());
    }
}

void BattleSystem::OnClickAutoButton() {
    ToggleAuto();
}

void BattleSystem::OnClickSpeedButton() {
    ToggleBattleSpeedLvMasterFlg();
}

// The flag lives in the saved settings, not in the battle. Without settings nothing is toggled and
// the interface is told the flag is off.
void BattleSystem::ToggleBattleSpeedLvMasterFlg() {
    LocalSaveData* settings = LocalSaveData::Inst();
    if (settings) {
        settings->ToggleBattleSpeedLvMasterFlg();
    }
    if (m_BattleUI) {
        m_BattleUI->SetSpeedFlag(settings && settings->GetBattleSpeedLvMasterFlg());
    }
    // The new speed is not applied here; the scaler is only marked, so that it takes the changed
    // setting into account.
    m_Scaler.IsDirty = true;
}

// Touch aiming is off while the menu is open, so taps meant for the menu cannot move the target.
// OnCancelBattleMenuWindow turns it on again.
void BattleSystem::OnClickMenuButton() {
    m_IsEnableTouchChangeTarget = false;
    if (m_BattleUI) {
        m_BattleUI->OpenBattleMenuWindow();
    }
}

void BattleSystem::OnCancelBattleMenuWindow() {
    m_IsEnableTouchChangeTarget = true;
    if (m_BattleUI) {
        // Follows FrdUsed instead of simply enabling, or closing the menu would make a friend that
        // was already used selectable again.
        m_BattleUI->SetFriendButtonEnableInput(!m_BSD->FrdUsed);
    }
}

// --- The master menu and the support character: what the interface reports ---

void BattleSystem::OnMemberChange() {
    if (m_BattleUI) {
        m_BattleUI->SetFriendButtonEnableInput(false);
    }
    m_InputData.Result = BattleInputData::eResult::Master;
    // All three choices are cleared when the menu opens, so one left from an earlier visit is not
    // taken for a new one. OnSelectMemberChange and OnSelectMasterSkill then fill in their own.
    m_InputData.SelectBenchIndex = -1;
    m_InputData.SelectMasterSkillIndex = -1;
    m_InputData.SelectSingleTargetIndex = eJoinMember::None;
}

// The turn owner's member change recast is dealt with as soon as the choice is reported, not when
// the members change places. Without an owner that is skipped, but the choice still counts.
void BattleSystem::OnSelectMemberChange(int index) {
    m_InputData.Result = BattleInputData::eResult::Master;
    m_InputData.SelectBenchIndex = index;
    if (const Handle<CharacterHandler> owner = TurnOwner()) {
        owner->CharaBattle()->Param()->MemberChangeRecastFull();
    }
    m_ExecutedMemberChange = true;
}

// Shares its Result with a real choice, so IsCancel has to be read before the bench or skill
// index.
void BattleSystem::OnCancelMemberChange() {
    m_InputData.Result = BattleInputData::eResult::Master;
    m_InputData.IsCancel = true;
}

void BattleSystem::OnSelectMasterSkill(int skillIndex, eJoinMember join) {
    m_InputData.Result = BattleInputData::eResult::Master;
    m_InputData.SelectMasterSkillIndex = skillIndex;
    m_InputData.SelectSingleTargetIndex = join;
}

// Answers whether the friend may take the position in m_InputData.InterruptJoin, which must be set
// first. An isolated member there refuses and is named in a message; an empty position allows it.
bool BattleSystem::OnJudgeInterruptFriendJoinSelect() {
    const Handle<CharacterHandler> member = PlayerParty()->GetMember(m_InputData.InterruptJoin);
    if (member && member->CharaBattle()->Param()->IsEnableStateAbnormal(eStateAbnormal::Isolation)) {
        ShowBattleMessage(
            GameSystem::Inst()->DbMng()->GetTextCommon(eText_CommonDB::BattleNoticeIsolation, member->GetNickName()),
            false);
        return false;
    }
    return true;
}

// The position is not passed, as InterruptJoin already holds it. Deciding and cancelling share one
// Result and differ only in IsDecideInterruptJoin and IsCancel.
void BattleSystem::OnDecideInterruptFriendJoinSelect() {
    m_InputData.Result = BattleInputData::eResult::InterruptFriend;
    m_InputData.IsDecideInterruptJoin = true;
}

void BattleSystem::OnCancelInterruptFriendJoinSelect() {
    m_InputData.Result = BattleInputData::eResult::InterruptFriend;
    m_InputData.IsCancel = true;
}

void BattleSystem::DestroyCutIns() {
    if (m_FriendCutIn) {
        m_FriendCutIn->Destroy();
    }
    if (m_CharaCutIn) {
        m_CharaCutIn->Destroy();
    }
}

// Tears nothing down: it logs the reason and moves the running sequence to its error step.
// Preparation and the main part keep separate steps, so m_Mode decides which one to set; the other
// would not be the one in progress.
void BattleSystem::ShowErrorAndStop(const std::string& why) {
    Log::Warning("the battle cannot go on: {}", why);
    if (m_Mode == eMode::Prepare) {
        m_PrepareStep = ePrepareStep::PrepareError;
        return;
    }
    m_MainStep = eMainStep::PrepareError;
}
