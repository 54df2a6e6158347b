#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleUI.h"
#include "battle/ui/CharacterStatus.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "net/APIUtility.h"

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
    const CharacterBattle& battler = *chara.CharaBattle();
    const CharacterBattleParam& param = *battler.Param();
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
    if (change != BattleSystem::eUIEnableRenderChange::Keep) {
        bar.SetEnableRender(change == BattleSystem::eUIEnableRenderChange::Visible, false);
    }
}

} // namespace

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

void BattleSystem::UpdateTouchCancleAuto() {
    // Only a tap on the interface can cancel auto; without one there is no tap to watch.
    if (m_BattleUI && m_Option.GetIsAuto() && m_Option.GetAutoCancel() == BattleOption::eAutoCancel::AllScreen) {
        Unbuilt("battle's cancel of auto by a tap");
    }
}

void BattleSystem::OpenTutorialTipsOnCommandInput() {
    Unbuilt("battle tutorial's tips");
}

void BattleSystem::CloseBattleUIOnPlayerTurn() {
    if (m_BattleUI && IsPlayerSide(TurnOwner())) {
        Unbuilt("battle interface's close at the end of the player's choice");
    }
}

void BattleSystem::UpdateTouchChangeTarget() {
    if (m_BattleUI) {
        Unbuilt("battle's touch targeting");
    }
}

void BattleSystem::UpdateUIStun(const Handle<CharacterHandler>& chara, bool isMoveBar) {
    if (!m_BattleUI || !chara || !chara->CharaBattle() || !chara->CharaBattle()->MyParty()) {
        return;
    }
    const CharacterBattle& battler = *chara->CharaBattle();
    if (const Handle<CharacterStatus> bar = m_BattleUI->GetCharacterStatus(battler.MyParty()->PartyType(),
                                                                           battler.Join())) {
        bar->SetStun(battler.GetStunRatio(), isMoveBar);
    }
}

void BattleSystem::SetTurnOwnerMarker(bool) {
    if (m_BattleUI) {
        Unbuilt("battle's turn-owner marker");
    }
}

void BattleSystem::UpdateTargetMarker() {
    if (m_BattleUI) {
        Unbuilt("battle's target markers");
    }
}

bool BattleSystem::CanBeContinueTogetherAttack() const {
    if (m_Order && m_Order->GetTogetherData().IsAvailable()) {
        Unbuilt("together attack's next member");
    }
    return false;
}

bool BattleSystem::CalcAutoMemberChange() {
    // Only a fallen member with a living bench member behind it is replaced.
    if (m_DeadPlayerDatas.empty() || PlayerParty()->GetBenchMembers(true).empty()) {
        return false;
    }
    Unbuilt("automatic member change");
    return false;
}

bool BattleSystem::CalcGoBackFriend() {
    if (!m_BSD->FrdUsed || m_IsGoBackFriendCheck) {
        return false;
    }
    Unbuilt("support character's leaving");
    return false;
}

void BattleSystem::DestroyCutIns() {
    // The cut-ins are their own presentation, which the scene does not carry yet: there are none to take down.
}

void BattleSystem::ShowErrorAndStop(const std::string& why) {
    Log::Warning("the battle cannot go on: {}", why);
    if (m_Mode == eMode::Prepare) {
        m_PrepareStep = ePrepareStep::PrepareError;
        return;
    }
    m_MainStep = eMainStep::PrepareError;
}
