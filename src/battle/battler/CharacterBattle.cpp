/*
 * Builds a battler up, runs it each frame and takes it down. Setup works in two stages, numbers
 * and skills first, shadow and touch collider later, each guarded by its own flag. Update advances
 * the current mode, and LateUpdate then adjusts the face, the roots and the shadow. Destroy lets
 * go of the owner, the commands and the effects.
 */
#include "battle/battler/CharacterBattle.h"

#include "battle/command/BattleCommandData.h"
#include "battle/param/CharacterBattleParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "engine/effects/EffectHandler.h"

FIELDS(CharacterBattle);

void CharacterBattle::SetParties(Ref<BattlePartyData> myParty, Ref<BattlePartyData> tgtParty) {
    m_MyParty = std::move(myParty);
    m_TgtParty = std::move(tgtParty);
}

void CharacterBattle::Setup(const Handle<CharacterHandler>& charaHndl, bool setupParameterOnly) {
    m_Owner = charaHndl;
    // Setup may come twice: a first call with setupParameterOnly does this stage alone, and a
    // second without it skips this and adds the shadow and collider.
    if (!m_SetupedParameter) {
        if (const Ref<CharacterParam>& chara = m_Owner->CharaParam()) {
            m_BattleWinID = NamedListDB_Ext::GetParam(DatabaseManager::Current().GetNamedListDB(), chara->NamedType())
                                .m_BattleWinID;
        }
        SetupSkillID();
        SetupAI();
        SetupSkillActionData();
        m_SetupedParameter = true;
    }
    if (setupParameterOnly || m_SetupedResource) {
        return;
    }
    SetupShadow();
    SetupCollision();
    m_SetupedResource = true;
}

void CharacterBattle::Destroy() {
    // The component may see a frame more before its node goes: with no owner left, no mode may run.
    m_Mode = eMode::None;
    m_Owner = {};
    m_ExecCommand = nullptr;
    // Cleared before release because the records may live on elsewhere: a player battler's come
    // from a pool.
    for (const Ref<BattleCommandData>& command : m_Commands) {
        command->Clear();
    }
    m_Commands.clear();
    m_BattleAIData = nullptr;
    m_SAPs.Clear();
    m_SAGs.Clear();
    m_SkillActionPlayer = nullptr;
    DetachReviveEffectHandler();
    DetachStunOccurEffect();
    DetachStunEffect();
    DestroyEffect(m_SmokeEffectHandler);
    FreeAttachEffects();
}

void CharacterBattle::Update() {
    switch (m_Mode) {
    case eMode::Idle: UpdateIdle(); break;
    case eMode::Damage: UpdateDamage(); break;
    case eMode::Revive: UpdateRevive(); break;
    case eMode::Dead: UpdateDead(); break;
    case eMode::Command: UpdateCommand(); break;
    case eMode::Win: UpdateWin(); break;
    case eMode::In: UpdateIn(); break;
    case eMode::Out: UpdateOut(); break;
    case eMode::None: break;
    }
    // Outside the switch, so a finished effect is removed in whatever mode the battler is.
    if (m_StunOccurEffectHandler && !m_StunOccurEffectHandler->IsPlaying()) {
        DetachStunOccurEffect();
    }
}

void CharacterBattle::LateUpdate() {
    UpdateAutoFacial();
    UpdateFixRootBone();
    // Last, since pinning the roots can move the hips that the shadow follows.
    UpdateShadow();
}

bool CharacterBattle::IsPlayerModel() const {
    // An unknown model counts as a player's, while IsBossModel answers false for it.
    return !m_Owner || !m_Owner->CharaResource() ||
           m_Owner->CharaResource()->ResourceType() == eCharaResourceType::Player;
}

bool CharacterBattle::IsBossModel() const {
    return m_Owner && m_Owner->CharaResource() && m_Owner->CharaResource()->IsBosssResource();
}
