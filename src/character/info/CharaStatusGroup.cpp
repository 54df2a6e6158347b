/*
 * Runs the four tabs of a character's details, of which a tab change shows at most one. Setup
 * stores the user data and binds the tab bar, whose changes go to OnChangeIndex: it hides every
 * part, empties the lists and has Fill show and fill the chosen part. Friendship isn't part of
 * Setup, so SetFriendship should come before the first Open. Most other methods pass calls on to
 * the status tab and do nothing when it is missing.
 */
#include "character/info/CharaStatusGroup.h"

#include "character/info/CharaContentsProfile.h"
#include "character/info/CharaContentsSkill.h"
#include "character/info/CharaContentsStatus.h"
#include "character/info/SelectedCharaInfoVoiceList.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "system/GameSystem.h"
#include "ui/framework/select/RadioButton.h"

FIELDS(CharaStatusGroup, m_RadioButton, m_Status, m_Skill, m_Profile, m_VoiceList);

namespace {

template <class T>
void Show(const Handle<T>& part, bool flag) {
    if (part) {
        part->GetNode()->SetActive(flag);
    }
}

} // namespace

void CharaStatusGroup::Setup(Ref<UserCharacterData> character, Ref<UserWeaponData> weapon, Ref<UserMasterOrbData> orb,
                             Ref<UserAbilityData> ability) {
    // The data is kept because a tab is filled only when it is chosen, which may be long after
    // Setup.
    m_UserCharaData = std::move(character);
    m_UserWeaponData = std::move(weapon);
    m_UserOrbData = std::move(orb);
    m_UserAbilityData = std::move(ability);
    using enum eText_CommonDB;
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    if (m_RadioButton) {
        // OnChangeIndex casts the button's index to eStatusCategoryType, so these labels must stay
        // in the order of that enum.
        m_RadioButton->Setup({db.GetTextCommon(ProfileProfileTabButtonStateButton),
                              db.GetTextCommon(ProfileProfileTabButtonSkillButton),
                              db.GetTextCommon(ProfileProfileTabButtonProfileButton),
                              db.GetTextCommon(ProfileProfileTabButtonVoiceButton)});
        m_RadioButton->OnChangeIndex = Bind(this, &CharaStatusGroup::OnChangeIndex);
    }
    if (m_Status) {
        m_Status->Setup();
    }
    if (m_VoiceList) {
        m_VoiceList->Setup();
    }
}

void CharaStatusGroup::Open() {
    // Fills the current tab before the group opens, even if the index hasn't changed since the
    // last time. Without a tab bar the first tab is used.
    OnChangeIndex(m_RadioButton ? m_RadioButton->GetCurrent() : 0);
    UIGroup::Open();
}

void CharaStatusGroup::EmptyLists() {
    if (m_Skill) {
        // Must be read before Destroy, while the choice still belongs to existing icons. Fill
        // passes it to Apply to choose the same icon again.
        m_PrevSkillIndex = m_Skill->GetCurrentSkillIndex();
        m_Skill->Destroy();
    }
    if (m_VoiceList) {
        m_VoiceList->Destroy();
    }
}

void CharaStatusGroup::OnChangeIndex(int index) {
    Show(m_Status, false);
    Show(m_Skill, false);
    Show(m_Profile, false);
    Show(m_VoiceList, false);
    // The skill tab's Apply appends its icons, so without this step each return to that tab would
    // add them a second time.
    EmptyLists();
    // An index outside the enum, such as -1, ends here with all parts hidden and the lists empty.
    if (index < 0 || index > ToInt(eStatusCategoryType::Voice)) {
        return;
    }
    Fill(static_cast<eStatusCategoryType>(index));
}

void CharaStatusGroup::Fill(eStatusCategoryType category) {
    switch (category) {
    case eStatusCategoryType::Status:
        if (m_Status) {
            Show(m_Status, true);
            m_Status->Apply(m_FriendShip, m_FriendShipExp, m_UserCharaData, m_UserWeaponData, m_UserOrbData,
                            m_UserAbilityData);
        }
        break;
    case eStatusCategoryType::Skill:
        if (m_Skill) {
            Show(m_Skill, true);
            m_Skill->Apply(m_UserCharaData, m_UserWeaponData, m_UserAbilityData, m_DisableSkillExpGauge,
                           m_PrevSkillIndex);
        }
        break;
    case eStatusCategoryType::Profile:
        if (m_Profile) {
            Show(m_Profile, true);
            m_Profile->Apply(m_UserCharaData);
        }
        break;
    case eStatusCategoryType::Voice:
        // The voice list needs the character's named type, so without a character this tab stays
        // hidden. The other tabs are shown anyway and get the empty reference.
        if (m_VoiceList && m_UserCharaData) {
            Show(m_VoiceList, true);
            m_VoiceList->SetVoiceListItems(m_UserCharaData->Param()->NamedType(), m_FriendShip);
        }
        break;
    }
}

// Replaces only the character: weapon, orb and ability data stay as Setup stored them. No part is
// shown or hidden here.
void CharaStatusGroup::Refresh(Ref<UserCharacterData> character) {
    m_UserCharaData = std::move(character);
    if (m_Status) {
        m_Status->Apply(m_FriendShip, m_FriendShipExp, m_UserCharaData, m_UserWeaponData, m_UserOrbData,
                        m_UserAbilityData);
    }
    if (m_Skill) {
        m_Skill->Apply(m_UserCharaData, m_UserWeaponData, m_UserAbilityData, m_DisableSkillExpGauge, m_PrevSkillIndex);
    }
    if (m_Profile) {
        m_Profile->Apply(m_UserCharaData);
    }
    if (m_VoiceList && m_UserCharaData) {
        m_VoiceList->SetVoiceListItems(m_UserCharaData->Param()->NamedType(), m_FriendShip);
    }
}

void CharaStatusGroup::Destroy() {
    if (m_RadioButton) {
        m_RadioButton->Destroy();
    }
    if (m_Status) {
        m_Status->Destroy();
    }
    if (m_Skill) {
        // Skill and voice get Dispose here, unlike in EmptyLists, which calls their Destroy on
        // each tab change.
        m_Skill->Dispose();
    }
    if (m_Profile) {
        m_Profile->Destroy();
    }
    if (m_VoiceList) {
        m_VoiceList->Dispose();
    }
}

// Only stores the values; a tab on display shows them after the next Fill or Refresh.
void CharaStatusGroup::SetFriendship(int friendship, int64_t friendshipExp) {
    m_FriendShip = friendship;
    m_FriendShipExp = friendshipExp;
}

void CharaStatusGroup::SetCurrentCategory(eStatusCategoryType category) {
    if (m_RadioButton) {
        m_RadioButton->SetCurrent(ToInt(category));
    }
}

void CharaStatusGroup::SetInteractableCategory(eStatusCategoryType category, bool flag) {
    if (m_RadioButton) {
        m_RadioButton->SetInteractable(ToInt(category), flag);
    }
}

void CharaStatusGroup::SetActiveCategory(eStatusCategoryType category, bool flag) {
    if (m_RadioButton) {
        m_RadioButton->SetActive(ToInt(category), flag);
    }
}

// The callback is stored in the status tab, not here. It is lost if that tab is missing, and
// CharaContentsStatus::Destroy clears it, so it must be set again after Destroy. The next three
// setters follow the same rule.
void CharaStatusGroup::SetStatusDetailCallback(Callback<> callback) {
    if (m_Status) {
        m_Status->OnClickStatusDetailCallback = std::move(callback);
    }
}

void CharaStatusGroup::SetStatusInfoCallback(Callback<> callback) {
    if (m_Status) {
        m_Status->OnClickInfoCallback = std::move(callback);
    }
}

void CharaStatusGroup::SetCharacterToggleCallback(Callback<int> callback) {
    if (m_Status) {
        m_Status->OnClickCharacterCallback = std::move(callback);
    }
}

void CharaStatusGroup::SetEvolutionToggleCallback(Callback<int> callback) {
    if (m_Status) {
        m_Status->OnClickEvolutionCallback = std::move(callback);
    }
}

void CharaStatusGroup::SetSkillAbilityInfoCallback(Callback<Ref<UserAbilityData>> callback) {
    if (m_Skill) {
        m_Skill->OnClickAbilityIconCallback = std::move(callback);
    }
}

// Gives false without a status tab, the same answer as for option 0.
bool CharaStatusGroup::GetCharacterToggleState() const {
    return m_Status && m_Status->GetCharacterToggleState();
}

void CharaStatusGroup::SetCharacterToggleState(bool state) {
    if (m_Status) {
        m_Status->SetCharacterToggleState(state);
    }
}

bool CharaStatusGroup::GetEvolutionToggleState() const {
    return m_Status && m_Status->GetEvolutionToggleState();
}

void CharaStatusGroup::SetEvolutionToggleState(bool state) {
    if (m_Status) {
        m_Status->SetEvolutionToggleState(state);
    }
}

void CharaStatusGroup::SetEvolutionToggleUndecided() {
    if (m_Status) {
        m_Status->SetEvolutionToggleUndecided();
    }
}

void CharaStatusGroup::SetActiveCharacterToggleState(bool state, bool isActive) {
    if (m_Status) {
        m_Status->SetActiveCharacterToggleState(state, isActive);
    }
}

void CharaStatusGroup::SetActiveEvolutionToggleState(bool state, bool isActive) {
    if (m_Status) {
        m_Status->SetActiveEvolutionToggleState(state, isActive);
    }
}

void CharaStatusGroup::SaveToggleState() {
    if (!m_Status) {
        return;
    }
    // The record must be made before the locking below, or it would hold the locked state. For the
    // same reason, a second call before LoadToggleState would overwrite the good record with
    // locked flags.
    m_Status->SaveToggleState();
    // The first argument picks the option and the second locks it, so these four calls lock both
    // options of both switches, whichever is chosen.
    m_Status->SetActiveCharacterToggleState(true, false);
    m_Status->SetActiveCharacterToggleState(false, false);
    m_Status->SetActiveEvolutionToggleState(true, false);
    m_Status->SetActiveEvolutionToggleState(false, false);
}

// Ends the lock by restoring the saved flags, not by enabling everything, so an option that was
// locked before the save stays locked.
void CharaStatusGroup::LoadToggleState() {
    if (m_Status) {
        m_Status->LoadToggleState();
    }
}
