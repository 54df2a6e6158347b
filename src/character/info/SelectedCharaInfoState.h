#pragma once

#include "character/info/SelectedCharaInfoLevel.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"

class ArousalLvIcon;
class CharaStatus;
class CharaStatusPercent;
class EquipWeaponCharacterDataController;
class ExpGauge;
class ExpGaugeWrapper;
class SelectedCharaInfoHaveTitleTextField;
class TemplateCloner;

/// The status block of an info panel: level line, experience, cost, weapon and stats of a party member.
class SelectedCharaInfoState : public Component {
    COMPONENT(SelectedCharaInfoState, Component);

public:
    using EmphasisExpressionInfo = SelectedCharaInfoLevelInfo::EmphasisExpressionInfo;

    void Setup();
    void Destroy();
    void SetBeforeLevel(int nowLevel, int maxLevel, const std::optional<EmphasisExpressionInfo>& info = std::nullopt);
    void SetAfterLevel(int nowLevel, int maxLevel, const std::optional<EmphasisExpressionInfo>& info = std::nullopt);
    void SetBeforeLimitBreakIconValue(int value);
    void SetAfterLimitBreakIconValue(int value);
    void SetExpData(int level, int64_t nowexp, int maxLevel, int64_t needExp);
    void SetWeaponIcon(int weaponId);
    void SetWeaponIcon(const Ref<EquipWeaponCharacterDataController>& partyMember);
    void SetWeaponIconMode(WeaponIconWithFrame::eMode mode);
    void SetCost(int cost);
    /// Empty gives the stats of no character.
    void ApplyState(const Ref<EquipWeaponCharacterDataController>& partyMember);

private:
    /// The text that the gauges write their level into: the after line's, else the level pair's after text. Without
    /// either, none, and each gauge keeps the text it has.
    std::optional<Handle<Text>> LevelDestination() const;

    Handle<SelectedCharaInfoLevelData> m_LevelState;
    Handle<SelectedCharaInfoLevelInfo> m_LevelInfo;
    Handle<SelectedCharaInfoLevelInfo> m_AfterLevelInfo;
    Handle<ExpGaugeWrapper> m_ExpGaugeWrapper;
    Handle<ExpGauge> m_ExpGauge;
    Handle<TemplateCloner> m_WeaponIconCloner;
    Handle<WeaponIconWithFrame> m_WeaponIconComponent;
    Handle<Text> m_CostText;
    Handle<CharaStatus> m_StatusDisplay;
    Handle<CharaStatus> m_StatusDisplayAfter;
    Handle<CharaStatusPercent> m_StatusFriendship;
    Handle<CharaStatusPercent> m_StatusDisplayTown;
    Handle<CharaStatus> m_StatusDisplayWeapon;
    Handle<CharaStatus> m_StatusDisplayArousal;
    std::vector<Handle<SelectedCharaInfoHaveTitleTextField>> m_HaveTitleTextFields;
    Handle<ArousalLvIcon> m_IconArousalLv;
};
