/*
 * Declares the shared base of the character panels: public setters that screens call, two virtual
 * hooks that derived panels fill, and protected handles they can reach directly. Setters take
 * either plain values or a Member, the reference to a character with its equipment. The setters
 * work independently, so a screen calls just those for the pieces it shows.
 */
#pragma once

#include "character/info/SelectedCharaInfoState.h"
#include "character/view/SelectedCharaInfoCharacterViewController.h"
#include "ui/widgets/party/CharaSlotInfo.h"

// Forward declarations are enough for types used only through handles or references. The view
// controller's header is included in full because eViewType is nested in that class, and a nested
// type cannot be named from a forward declaration.
class BustImage;
class CharacterDataController;
class GachaDetailDropListItemDataController;
class ReflectFrameImage;
class SelectedCharaInfoArousalLv;
class SelectedCharaInfoCharacterVoiceNameField;
class SelectedCharaInfoDetailInfoList;
class SelectedCharaInfoEventQuestInfo;
class SelectedCharaInfoFriendship;
class SelectedCharaInfoProfileMessageField;
class SelectedCharaInfoTitle;
class SelectedCharaInfoVoiceList;
class TitleImage;

/// One character's information block on the party, support and lottery screens. Every piece is optional; a call for a
/// missing one does nothing. Screens derive their panels from it.
class CharacterInformationPanel : public CharaSlotInfo {
    COMPONENT(CharacterInformationPanel, CharaSlotInfo);

public:
    using eViewType = SelectedCharaInfoCharacterViewController::eViewType;
    using Member = Ref<EquipWeaponCharacterDataController>;
    using EmphasisExpressionInfo = SelectedCharaInfoLevelInfo::EmphasisExpressionInfo;

    void Setup() override;
    void Destroy() override;
    void ApplyGachaDetailDropListCharacter(const Ref<GachaDetailDropListItemDataController>& item) override;
    /// The pictures of a slot's character, and its numbers.
    virtual void ApplyResource(const Member& /*partyMember*/) {}
    // Empty by default like ApplyResource, so a derived panel overrides only the half it needs.
    virtual void ApplyParameter(const Member& /*partyMember*/) {}

    void SetTitleImage(int charaId);
    void SetCharaInfoTitle(int charaId);
    void SetCharaInfoTitleCost(const Member& partyMember);
    void SetArousalLv2CharaInfoTitle(const Member& partyMember);
    // Works the reflection out from rarity and arousal level; the overload below takes the
    // decision ready made.
    void SetReflection(const Ref<CharacterDataController>& characterController);
    void SetReflection(bool active);

    void SetEnableRenderCharacterView(bool flg);
    // These three differ only in the view type they pass to RequestLoadView.
    void RequestLoadCharacterViewCharacterIllustOnly(const Member& partyMember, bool automaticDisplay);
    void RequestLoadCharacterViewCharacterBustImageOnly(const Member& partyMember, bool automaticDisplay);
    void RequestLoadCharacterViewCharacterIconOnly(const Member& partyMember, bool automaticDisplay);
    void ForceRequestLoadCharacterView(eViewType viewType, const Member& partyMember);
    // Identifies the character by id, for cards without a Member behind them.
    void ForceRequestLoadCharacterView(eViewType viewType, int charaID, bool isUserChara, int weaponID);
    void SetCharacterIconLimitBreak(int lb);
    void SetCharacterIconArousal(eRare rarity, int arousalLevel);

    // Without info the line carries no emphasis, as with parts that are all Normal.
    void SetBeforeLevel(int nowLevel, int maxLevel, const std::optional<EmphasisExpressionInfo>& info = std::nullopt);
    void SetAfterLevel(int nowLevel, int maxLevel, const std::optional<EmphasisExpressionInfo>& info = std::nullopt);
    void SetBeforeLimitBreakIconValue(int value);
    void SetAfterLimitBreakIconValue(int value);
    void SetExpDataEquipWeapon(const Member& partyMember);
    void SetCost(int cost);
    void ApplyState(const Member& partyMember);
    void SetStateWeaponIcon(int weaponId);
    void SetStateWeaponIcon(const Member& partyMember);
    void SetStateWeaponIconMode(WeaponIconWithFrame::eMode mode) override;

protected:
    /// Both parts are applied again on every application.
    virtual void ResetDirtyFlag();
    void ApplyEventQuestInfo(const Ref<CharacterDataController>& characterController);
    // Does nothing for an empty member, so a picture requested earlier is not cleared by it.
    void RequestLoadView(eViewType viewType, const Member& partyMember, bool automaticDisplay);

    Handle<TitleImage> m_TitleImage;
    Handle<SelectedCharaInfoTitle> m_InfoTitle;
    Handle<BustImage> m_BustImage;
    Handle<SelectedCharaInfoCharacterViewController> m_CharaViewController;
    Handle<SelectedCharaInfoState> m_InfoState;
    Handle<SelectedCharaInfoArousalLv> m_ArousalLv;
    Handle<SelectedCharaInfoFriendship> m_Friendship;
    Handle<SelectedCharaInfoDetailInfoList> m_SkillList;
    Handle<SelectedCharaInfoProfileMessageField> m_ProfileMessage;
    Handle<SelectedCharaInfoEventQuestInfo> m_EventQuestInfo;
    Handle<SelectedCharaInfoCharacterVoiceNameField> m_CharacterVoiceName;
    Handle<SelectedCharaInfoVoiceList> m_VoiceList;
    std::vector<Handle<SelectedCharaInfoHaveTitleTextField>> m_HaveTitleTextFields;
    // When present, it is used in place of the view controller's reflection.
    Handle<ReflectFrameImage> m_Reflection;
    // Both flags start raised, so a new panel counts as not yet applied even before Setup.
    bool m_IsDirtyResource = true;
    bool m_IsDirtyParameter = true;
};
