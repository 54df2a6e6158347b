#pragma once

// The PartyCharaInformation family: EditAdditiveSceneCharacterInformationPanel applies a slot when it changed;
// PartyEditPartyCharaPanelCharacterInformation tells a character from an empty place;
// BattlePartyEditCharacterInformationPanel shows a battle party's member with its illustration and
// SupportPartyEditCharacterInformationPanel a support party's with its bust. Together they make what a party slot shows
// of its character.

#include "character/info/CharacterInformationPanel.h"

class EditAdditiveSceneCharacterInformationPanel : public CharacterInformationPanel {
    COMPONENT(EditAdditiveSceneCharacterInformationPanel, CharacterInformationPanel);

public:
    void Apply(const Ref<EquipWeaponPartyMemberController>& member) override;
};

class PartyEditPartyCharaPanelCharacterInformation : public EditAdditiveSceneCharacterInformationPanel {
    COMPONENT(PartyEditPartyCharaPanelCharacterInformation, EditAdditiveSceneCharacterInformationPanel);

public:
    void ApplyResource(const Member& partyMember) override;
    void ApplyParameter(const Member& partyMember) override;

protected:
    virtual void ApplyResourceExist(const Member& partyMember);
    virtual void ApplyResourceNoExist(const Member& partyMember);
    virtual void ApplyParameterExist(const Member& partyMember);
    virtual void ApplyParameterNoExist(const Member& /*partyMember*/) {}
    /// Title, level, experience, state and cost.
    void ApplyParameterBase(const Member& partyMember);
};

class BattlePartyEditCharacterInformationPanel : public PartyEditPartyCharaPanelCharacterInformation {
    COMPONENT(BattlePartyEditCharacterInformationPanel, PartyEditPartyCharaPanelCharacterInformation);

protected:
    void ApplyResourceExist(const Member& partyMember) override;
    void ApplyParameterExist(const Member& partyMember) override;
};

class SupportPartyEditCharacterInformationPanel : public PartyEditPartyCharaPanelCharacterInformation {
    COMPONENT(SupportPartyEditCharacterInformationPanel, PartyEditPartyCharaPanelCharacterInformation);

protected:
    void ApplyResourceExist(const Member& partyMember) override;
    void ApplyParameterExist(const Member& partyMember) override;
};
