/*
 * Keeps the battle settings in members and passes each change on to the local save data, which is
 * written at once. Setup has to come first, since it supplies both the save data and the time
 * scaler. Either may be null: without save data the switches work in memory only, and without a
 * scaler a speed level is stored but not applied.
 */
#include "battle/system/BattleOption.h"

#include "battle/system/BattleTimeScaler.h"
#include "platform/device/Device.h"

namespace {

// Has to match the size of BATTLE_SPEED_LV_SCALE, which is indexed with the wrapped level.
constexpr int BATTLE_SPEED_LV_NUM = 2;

} // namespace

void BattleOption::Setup(BattleTimeScaler* scaler, LocalSaveData* localSaveData) {
    m_Scaler = scaler;
    m_LocalSaveData = localSaveData;
    if (!m_LocalSaveData) {
        return;
    }
    // The members are filled directly, because the setters would write the file again and change
    // the keep-awake state.
    m_IsAuto = m_LocalSaveData->BattleAutoMode();
    m_IsSkipTogetherAttackInput = m_LocalSaveData->BattleSkipTogetherAttackInput();
    m_IsUseSkillInAuto = m_LocalSaveData->BattleUseSkillInAuto();
    m_AutoCancel = m_LocalSaveData->BattleAutoCancel();
    // Without this flag the scaler keeps the base scale it has. With it, the stored PL level takes
    // effect at once.
    if (m_LocalSaveData->GetBattleSpeedLvMasterFlg()) {
        SetSpeedLv(eBattleSpeedLv::PL, m_LocalSaveData->GetBattleSpeedLv(eBattleSpeedLv::PL), false);
    }
}

void BattleOption::Save() {
    if (m_LocalSaveData) {
        m_LocalSaveData->Save();
    }
}

void BattleOption::SetIsAuto(bool flg) {
    m_IsAuto = flg;
    Device::Services().SetKeepAwake(flg);
    if (m_LocalSaveData) {
        m_LocalSaveData->SetBattleAutoMode(flg);
        Save();
    }
}

bool BattleOption::ToggleAuto() {
    SetIsAuto(!m_IsAuto);
    return m_IsAuto;
}

void BattleOption::SetIsSkipTogetherAttackInput(bool flg) {
    m_IsSkipTogetherAttackInput = flg;
    if (m_LocalSaveData) {
        m_LocalSaveData->SetBattleSkipTogetherAttackInput(flg);
        Save();
    }
}

bool BattleOption::ToggleIsSkipTogetherAttackInput() {
    SetIsSkipTogetherAttackInput(!m_IsSkipTogetherAttackInput);
    return m_IsSkipTogetherAttackInput;
}

void BattleOption::SetIsUseSkillInAuto(bool flg) {
    m_IsUseSkillInAuto = flg;
    if (m_LocalSaveData) {
        m_LocalSaveData->SetBattleUseSkillInAuto(flg);
        Save();
    }
}

bool BattleOption::ToggleIsUseSkillInAuto() {
    SetIsUseSkillInAuto(!m_IsUseSkillInAuto);
    return m_IsUseSkillInAuto;
}

void BattleOption::SetAutoCancel(eAutoCancel type) {
    m_AutoCancel = type;
    if (m_LocalSaveData) {
        m_LocalSaveData->SetBattleAutoCancel(type);
        Save();
    }
}

// Setup does not load this setting, so it is fetched from the save data on each call and the
// member is refreshed.
bool BattleOption::GetIsSkipUniqueSkill() {
    if (m_LocalSaveData) {
        m_IsSkipUniqueSkill = m_LocalSaveData->BattleIsSkipUniqueSkill();
    }
    return m_IsSkipUniqueSkill;
}

void BattleOption::SetIsSkipUniqueSkill(bool flg) {
    m_IsSkipUniqueSkill = flg;
    if (m_LocalSaveData) {
        m_LocalSaveData->SetBattleIsSkipUniqueSkill(flg);
        Save();
    }
}

bool BattleOption::ToggleIsSkipUniqueSkill() {
    SetIsSkipUniqueSkill(!GetIsSkipUniqueSkill());
    return m_IsSkipUniqueSkill;
}

int BattleOption::GetSpeedLv(eBattleSpeedLv type) const {
    return m_LocalSaveData ? m_LocalSaveData->GetBattleSpeedLv(type) : 0;
}

void BattleOption::SetSpeedLv(eBattleSpeedLv type, int lv, bool isDirtyUpdate) {
    // Wraps around, so passing the current level plus one cycles through them: 1 + 1 gives 0. The
    // level must not be negative, as % would keep the sign and the index would leave the table.
    const int level = lv % BATTLE_SPEED_LV_NUM;
    if (m_LocalSaveData) {
        m_LocalSaveData->SetBattleSpeedLv(type, level);
        Save();
    }
    if (!m_Scaler) {
        return;
    }
    if (isDirtyUpdate) {
        m_Scaler->IsDirty = true;
    } else {
        m_Scaler->SetBaseTimeScale(BATTLE_SPEED_LV_SCALE[level]);
    }
}

bool BattleOption::GetBattleSpeedLvMasterFlg() const {
    return m_LocalSaveData && m_LocalSaveData->GetBattleSpeedLvMasterFlg();
}

void BattleOption::SetBattleSpeedLvMasterFlg(bool flg) {
    if (m_LocalSaveData) {
        m_LocalSaveData->SetBattleSpeedLvMasterFlg(flg);
        Save();
    }
}

bool BattleOption::ToggleBattleSpeedLvMasterFlg() {
    SetBattleSpeedLvMasterFlg(!GetBattleSpeedLvMasterFlg());
    // Read back instead of returning the negated value, since without save data nothing is stored
    // and the answer stays false.
    return GetBattleSpeedLvMasterFlg();
}
