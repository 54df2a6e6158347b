#pragma once

// The CharaUpgradeGroup family: UpgradeConfirmGroup and CharaUpgradeGroup.

#include "growth/EditDefine.h"
#include "ui/framework/UIGroup.h"

class CharaStatus;
class CustomButton;
class ExpGauge;
class LevelDisplay;
class Text;
class UpgradeMaterialPanel;
class UserCharacterData;

/// Asks whether to raise the character with the chosen items: the levels, the experience and the stats it gains.
class UpgradeConfirmGroup : public UIGroup {
    COMPONENT(UpgradeConfirmGroup, UIGroup);

public:
    using Values = std::array<int, 6>;

    void Setup(std::string_view beforeNowLevelStr, std::string_view afterNowLevelStr, std::string_view maxLevelStr,
               std::string_view expStr, const Values& values, const Values& addValues);
    void OnClickDecideButton();
    void OnClickCancelButton() { Close(); }

    Callback<> OnClickDecideCallback;

private:
    Handle<Text> m_Title;
    Handle<Text> m_UpgradeMessage;
    Handle<LevelDisplay> m_BeforeLevel;
    Handle<LevelDisplay> m_AfterLevel;
    Handle<Text> m_GetExp;
    Handle<CharaStatus> m_CharaStatus;
    Handle<Text> m_DecideButtonText;
    Handle<Text> m_CancelButtonText;
};

/// The Upgrade page of the character detail: experience items in, the level and the gold they come to.
class CharaUpgradeGroup : public UIGroup {
    COMPONENT(CharaUpgradeGroup, UIGroup);

public:
    /// What the confirmation shows.
    struct UpgradeConfirmInfo {
        std::string m_BeforeNowLevelStr;
        std::string m_AfterNowLevelStr;
        std::string m_MaxLevelStr;
        std::string m_GetExp;
        /// Hp, Atk, Mgc, Def, MDef and Spd at the present level, and what the upgrade adds to each.
        std::array<int, 6> m_BeforeParam{};
        std::array<int, 6> m_AfterParam{};
    };

    void Setup(Ref<UserCharacterData> userCharacterData);
    void Apply();
    void Refresh(Ref<UserCharacterData> userCharacterData);
    const UpgradeConfirmInfo& GetUpgradeConfirmInfo();
    void BackupBeforeLevel();
    void PlayGauge();
    void StopGauge();
    /// "Lv 12", padded to three places, in the colour of a rise when the level goes up.
    static std::string GetNowLevelString(int nowLevel, int afterLevel);
    void ApplyLevel(int nowLevel, int workingLevel, int maxLevel, int limitBreak);
    void ApplyInfo(int64_t haveGold, int64_t needGold, bool buttonInteractable);
    void OnMaterialsChanged();
    /// Keeps no unit of the item whose experience lies wholly beyond the level cap.
    void ReceiveUseItem(int itemID, int itemNum);
    void OnGaugeLevelup(int workingLevel);
    void OnClickDecideButton();
    void OnClickResetButton();
    void Destroy();

    const Handle<UpgradeMaterialPanel>& Materialpanel() const { return m_MaterialPanel; }
    int AfterCharaLevel() const { return m_AfterCharaLevel; }
    int64_t TakeExp() const { return m_TakeExp; }
    bool IsDecideInteractable() const;

    Callback<> OnClickDecideButtonCallback;

private:
    /// The level, total experience and gained experience that the selection comes to.
    struct Simulated {
        int afterLv = 0;
        int64_t afterExp = 0;
        int64_t getExp = 0;
        int64_t addExp = 0;
        int amount = 0;
    };

    Simulated Simulate(const EditDefine::ItemCounts& selection) const;
    void ApplyInternal(const EditDefine::ItemCounts* selection);
    void ShowStillGauge();

    Handle<LevelDisplay> m_LevelInfo;
    Handle<ExpGauge> m_ExpGauge;
    Handle<UpgradeMaterialPanel> m_MaterialPanel;
    Handle<Text> m_HaveGoldText;
    Handle<Text> m_CostGoldText;
    Handle<CustomButton> m_DecideButton;
    Ref<UserCharacterData> m_UserCharacterData;
    UpgradeConfirmInfo m_UpgradeConfirmInfo;
    int m_AfterCharaLevel = 0;
    int64_t m_TakeExp = 0;
    int m_BeforeLevel = 0;
    int64_t m_BeforeExp = 0;
};
