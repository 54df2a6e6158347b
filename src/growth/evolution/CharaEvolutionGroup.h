#pragma once

// The CharaEvolutionGroup family: EvolutionItemInformation and CharaEvolutionGroup.

#include "growth/EditDefine.h"
#include "growth/EnhanceManager.h"
#include "ui/framework/UIGroup.h"

namespace WWWTypes {
enum class ResultCode;
}
class CharaDetailUI;
struct CharacterEvolutionListDB_Param;
class CustomButton;
class ItemIconWithDetail;
class LevelDisplay;
class Text;
class TextField;
class UserCharacterData;

/// One material of an evolution: what it takes, and what the player has.
class EvolutionItemInformation : public Component {
    COMPONENT(EvolutionItemInformation, Component);

public:
    void Apply(int itemID, int havenum, int usenum);
    void SetActive(bool flag);

private:
    void Update() override;

    Handle<ItemIconWithDetail> m_ItemDetail;
    Handle<TextField> m_NeedNumText;
    Handle<TextField> m_HaveNumText;
};

/// The Evolution page of the character detail: the normal recipe's materials and gold, and what stands in the way.
class CharaEvolutionGroup : public UIGroup {
    COMPONENT(CharaEvolutionGroup, UIGroup);

public:
    using eEvolutionFailureReason = EditDefine::eEvolutionFailureReason;

    void SetOwnerUI(Handle<CharaDetailUI> owner) { m_OwnerUI = std::move(owner); }
    void Setup(Ref<UserCharacterData> userCharacterData);
    void Refresh(Ref<UserCharacterData> userCharacterData) { Setup(std::move(userCharacterData)); }
    void Apply();
    void SetupMaterial(int64_t charaMngID, const CharacterEvolutionListDB_Param& recipe);
    void ApplyLevel(int nowLevel, int maxLevel, int afterMaxLevel, int limitBreakLevel, int afterLimitBreakLevel);
    /// Either explains what is missing or asks to go on.
    void OnClickDecideButton();
    void OnClickButtonCallback_DecideButton(int answer);
    void Destroy();

    const std::vector<eEvolutionFailureReason>& FailReason() const { return m_FailReason; }

    Callback<WWWTypes::ResultCode, Ref<CharaLevelInfo>, Ref<CharaLevelInfo>> OnResponseCallback;

private:
    Handle<LevelDisplay> m_BeforeLevel;
    Handle<LevelDisplay> m_AfterLevel;
    std::vector<Handle<EvolutionItemInformation>> m_ItemInfomation;
    Handle<Text> m_HaveGoldText;
    Handle<Text> m_CostGoldText;
    Handle<CustomButton> m_DecideButton;
    Handle<CustomButton> m_FailDecideButton;
    Handle<Text> m_EvolvedText;
    Handle<CharaDetailUI> m_OwnerUI;
    Ref<UserCharacterData> m_UserCharacterData;
    std::vector<eEvolutionFailureReason> m_FailReason;
};
