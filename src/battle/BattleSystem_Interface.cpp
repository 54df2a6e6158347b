#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/cutin/BattleCharaCutIn.h"
#include "battle/cutin/BattleFriendCutIn.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleUI.h"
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

// The status panels belong to the interface; without one there is nothing to refresh.
void BattleSystem::UpdateUIPlayerStatus(eJoinMember, eUIEnableRenderChange, bool, bool) {
    if (m_BattleUI) {
        Unbuilt("battle's status display of the player's side");
    }
}

void BattleSystem::UpdateUIEnemyStatus(eJoinMember, eUIEnableRenderChange, bool, bool) {
    if (m_BattleUI) {
        Unbuilt("battle's status display of the enemies");
    }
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

void BattleSystem::UpdateTouchChangeTargetOnTogetherAttack() {
    if (m_BattleUI) {
        Unbuilt("battle's touch targeting during the together selection");
    }
}

void BattleSystem::UpdateUIStun(const Handle<CharacterHandler>&, bool) {
    if (m_BattleUI) {
        Unbuilt("battle's stun display");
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
    if (m_FriendCutIn) {
        m_FriendCutIn->Destroy();
    }
    if (m_CharaCutIn) {
        m_CharaCutIn->Destroy();
    }
}

void BattleSystem::ShowErrorAndStop(const std::string& why) {
    Log::Warning("the battle cannot go on: {}", why);
    if (m_Mode == eMode::Prepare) {
        m_PrepareStep = ePrepareStep::PrepareError;
        return;
    }
    m_MainStep = eMainStep::PrepareError;
}
