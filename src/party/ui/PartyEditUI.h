#pragma once

#include "party/ui/PartyEditUIBase.h"

class AttributeGroup;
class MasterOrbGroup;
class PartyEditMainGroup;
class PartyEditQuestStartGroup;
class UserSupportData;

/// The battle party screen. In the edit scene it edits the player's parties; before a quest (Quest) it adds a decide
/// button, and on the last confirmation (QuestStart) it shows the chosen party with the borrowed supporter and the
/// start button, where nothing can be edited.
class PartyEditUI : public PartyEditUIBase {
    COMPONENT(PartyEditUI, PartyEditUIBase);

public:
    void Setup(eMode mode, int startPartyIndex, const Ref<EquipWeaponPartiesController>& parties) override;
    /// For the quest scene. In QuestStart each party shows `supportData` (or an empty place) in its sixth slot.
    void SetupQuest(eMode mode, int startPartyIndex, const Ref<UserSupportData>& supportData);
    /// The stamina on the start button, after a change of the quest's reduction.
    void UpdateUseStamina();

    void OnClickOpenPartyDetailButton() override;
    void OnClickCharaCallBack() override;

    // Bound to the layout's buttons.
    /// The decide button before a quest, and the start button.
    void OnClickDecideButtonCallBack();
    void OnClickRecommendedOrganizationButton();
    void OpenAttributeGroup();
    /// Saves the parties first; the window opens once they are saved.
    void OpenMasterOrbGroup();

    const Handle<PartyEditQuestStartGroup>& QuestStartGroup() const { return m_QuestStartGroup; }
    const Handle<MasterOrbGroup>& GetMasterOrbGroup() const { return m_MasterOrbGroup; }

protected:
    void RemoveMember(int partyIndex, int memberIndex) override;
    void OpenCharaDetailPlayer() override;
    std::string GetGlobalParamPartyName(int64_t partyMngId) const override;
    void OpenWeapon(int partyIndex, int slotIndex) override;

private:
    Handle<PartyEditMainGroup> BattleMainGroup() const;
    void OnSavedForMasterOrb();
    void OnCloseMasterOrbGroup();

    Handle<PartyEditQuestStartGroup> m_QuestStartGroup;
    Handle<AttributeGroup> m_AttributeGroup;
    Handle<MasterOrbGroup> m_MasterOrbGroup;
    Ref<UserSupportData> m_SupportData;
};
