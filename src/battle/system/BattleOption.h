#pragma once

#include "data/save/LocalSaveData.h"

class BattleTimeScaler;

/// The player's battle settings. They live in the settings file, so every setter writes it; the speed levels are only
/// kept there.
class BattleOption {
public:
    using eBattleSpeedLv = LocalSaveData::eBattleSpeedLv;
    using eAutoCancel = LocalSaveData::eBattleAutoCancelType;

    /// The scale of each speed level of the two sides' turns.
    static constexpr std::array<float, 2> BATTLE_SPEED_LV_SCALE{1.0f, 2.5f};

    /// Without a settings file the defaults stay.
    void Setup(BattleTimeScaler* scaler, LocalSaveData* localSaveData);

    bool GetIsAuto() const { return m_IsAuto; }
    /// Keeps the screen awake while auto is on.
    void SetIsAuto(bool flg);
    bool ToggleAuto();
    bool GetIsSkipTogetherAttackInput() const { return m_IsSkipTogetherAttackInput; }
    void SetIsSkipTogetherAttackInput(bool flg);
    bool ToggleIsSkipTogetherAttackInput();
    bool GetIsUseSkillInAuto() const { return m_IsUseSkillInAuto; }
    void SetIsUseSkillInAuto(bool flg);
    bool ToggleIsUseSkillInAuto();
    eAutoCancel GetAutoCancel() const { return m_AutoCancel; }
    void SetAutoCancel(eAutoCancel type);
    bool GetIsSkipUniqueSkill();
    void SetIsSkipUniqueSkill(bool flg);
    bool ToggleIsSkipUniqueSkill();
    int GetSpeedLv(eBattleSpeedLv type) const;
    /// With isDirtyUpdate the scale changes when the battle next chooses it; otherwise at once.
    void SetSpeedLv(eBattleSpeedLv type, int lv, bool isDirtyUpdate);
    bool GetBattleSpeedLvMasterFlg() const;
    void SetBattleSpeedLvMasterFlg(bool flg);
    bool ToggleBattleSpeedLvMasterFlg();

private:
    void Save();

    LocalSaveData* m_LocalSaveData = nullptr;
    BattleTimeScaler* m_Scaler = nullptr;
    bool m_IsAuto = false;
    /// The together attack takes the default order without the selection.
    bool m_IsSkipTogetherAttackInput = false;
    bool m_IsUseSkillInAuto = true;
    eAutoCancel m_AutoCancel = eAutoCancel::ButtonOnly;
    /// Unique-skill cinematics may be skipped by a tap.
    bool m_IsSkipUniqueSkill = true;
};
