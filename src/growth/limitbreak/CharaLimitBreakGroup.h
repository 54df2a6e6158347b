#pragma once

#include "growth/EditDefine.h"
#include "ui/framework/UIGroup.h"

namespace WWWTypes {
enum class ResultCode;
}
class CharaDetailUI;
class CharacterParam;
class CustomButton;
class LevelDisplay;
class Text;
class UpgradeMaterialPanel;
class UserCharacterData;

/// The Limit Break page of the character detail: whole sets of the recipe's items buy steps, up to the game's most.
class CharaLimitBreakGroup : public UIGroup {
    COMPONENT(CharaLimitBreakGroup, UIGroup);

public:
    using ItemCounts = EditDefine::ItemCounts;

    void SetOwnerUI(Handle<CharaDetailUI> owner) { m_OwnerUI = std::move(owner); }
    void Setup(Ref<UserCharacterData> userCharacterData);
    void Apply();
    void ApplyInternal(const ItemCounts* selection);
    void Refresh(Ref<UserCharacterData> userCharacterData);
    void OnMaterialsChanged();
    void ReceiveUseItem(int itemID, int itemNum);
    /// The steps that the selection pays for, leaving out `excludeItemID` (-1 for none).
    static int CalcAddLimitBreakLevel(const ItemCounts& selection, const ItemCounts& requiredList, int excludeItemID);
    static int CalcAddLimitBreakLevel(int itemID, int itemNum, const ItemCounts& requiredList);
    /// 1 for an item that the recipe does not name.
    static int GetItemRequiredNum(int itemID, const ItemCounts& requiredList);
    void ApplyLevel(int nowLevel, int maxLevel, int afterMaxLevel, int limitBreakLevel, int addLimitBreakLevel);
    void ApplySkillLevel(int beforeUniqueSkillMaxLevel, int afterUniqueSkillMaxLevel, int beforeClassSkillMaxLevel,
                         int afterClassSkillMaxLevel);
    void ApplyInfo(int64_t haveGold, int64_t needGold, bool buttonInteractable);
    void OnClickDecideButton();
    void OnClickButtonCallback_DecideButton(int answer);
    void OnClickButtonCallback_ConfirmAllClass(int answer);
    void RequestLimitBreakRoutine();
    /// One item id for each step, in the order of the selection.
    std::vector<int> CreateItemArray(const ItemCounts& selection) const;
    /// The selection cut to whole sets.
    ItemCounts CreateOrderList(const ItemCounts& selection) const;
    void OnClickResetButton();
    void Destroy();

    const Handle<UpgradeMaterialPanel>& Materialpanel() const { return m_MaterialPanel; }
    const ItemCounts& ItemRequiredNumList() const { return m_ItemRequiredNumList; }
    bool IsDecideInteractable() const;

    Callback<WWWTypes::ResultCode, int, int> OnResponseCallback;

private:
    int CurrentLimitBreak() const;
    /// The recipe's three kinds with what each asks for a step.
    static ItemCounts RequiredList(const CharacterParam& chara);

    Handle<LevelDisplay> m_BeforeLevel;
    Handle<LevelDisplay> m_AfterLevel;
    Handle<Text> m_UniqueSkillLevelText;
    Handle<Text> m_UniqueSkillLevelTextAfter;
    Handle<Text> m_SkillLevelText;
    Handle<Text> m_SkillLevelTextAfter;
    Handle<UpgradeMaterialPanel> m_MaterialPanel;
    Handle<Text> m_HaveGoldText;
    Handle<Text> m_CostGoldText;
    Handle<CustomButton> m_DecideButton;
    Handle<CharaDetailUI> m_OwnerUI;
    Ref<UserCharacterData> m_UserCharacterData;
    ItemCounts m_ItemRequiredNumList;
};
