/*
 * Decides what a party slot's information panel shows, redoing only the halves marked dirty. Apply
 * calls ApplyResource for pictures and ApplyParameter for texts and numbers; the party panels
 * split each of these into a version for a character and one for an empty place. The battle and
 * support panels then override the character versions, sharing ApplyParameterBase for the common
 * values.
 */
#include "party/ui/PartyCharaInformation.h"

#include "party/view/CharacterDataController.h"

FIELDS(EditAdditiveSceneCharacterInformationPanel);
FIELDS(PartyEditPartyCharaPanelCharacterInformation);
FIELDS(BattlePartyEditCharacterInformationPanel);
FIELDS(SupportPartyEditCharacterInformationPanel);

namespace {

// A slot can hold a controller and still have no character, so both are tested before any
// character data is read.
bool Exists(const CharacterInformationPanel::Member& member) {
    return member && member->IsExistCharacter();
}

} // namespace

void EditAdditiveSceneCharacterInformationPanel::Apply(const Ref<EquipWeaponPartyMemberController>& member) {
    const Member shown = member;
    if (m_IsDirtyResource) {
        ApplyResource(shown);
    }
    if (m_IsDirtyParameter) {
        ApplyParameter(shown);
    }
    // The reflection is renewed on every call, whatever the dirty flags say. Turning it off first
    // leaves an empty place without one.
    SetReflection(false);
    if (Exists(shown)) {
        SetReflection(Ref<CharacterDataController>(shown));
    }
    // Cleared last, since both tests above read the flags.
    ResetDirtyFlag();
}

void PartyEditPartyCharaPanelCharacterInformation::ApplyResource(const Member& partyMember) {
    Exists(partyMember) ? ApplyResourceExist(partyMember) : ApplyResourceNoExist(partyMember);
}

void PartyEditPartyCharaPanelCharacterInformation::ApplyParameter(const Member& partyMember) {
    Exists(partyMember) ? ApplyParameterExist(partyMember) : ApplyParameterNoExist(partyMember);
}

void PartyEditPartyCharaPanelCharacterInformation::ApplyResourceExist(const Member& partyMember) {
    SetTitleImage(partyMember->GetCharaId());
    SetStateWeaponIcon(partyMember);
    SetEnableRenderCharacterView(true);
    RequestLoadCharacterViewCharacterIllustOnly(partyMember, true);
    SetCharacterIconLimitBreak(partyMember->GetCharaLimitBreak());
}

// Nothing is loaded here: the character view is switched off and -1 stands for no weapon.
void PartyEditPartyCharaPanelCharacterInformation::ApplyResourceNoExist(const Member& /*partyMember*/) {
    SetEnableRenderCharacterView(false);
    SetStateWeaponIcon(-1);
}

void PartyEditPartyCharaPanelCharacterInformation::ApplyParameterBase(const Member& partyMember) {
    SetCharaInfoTitle(partyMember->GetCharaId());
    const int limitBreak = partyMember->GetCharaLimitBreak();
    // No change is being previewed, so the before and after values of limit break and level are
    // given the same numbers.
    SetBeforeLimitBreakIconValue(limitBreak);
    SetAfterLimitBreakIconValue(limitBreak);
    SetBeforeLevel(partyMember->GetCharaLv(), partyMember->GetCharaMaxLv());
    SetAfterLevel(partyMember->GetCharaLv(), partyMember->GetCharaMaxLv());
    SetExpDataEquipWeapon(partyMember);
    ApplyState(partyMember);
    SetCost(partyMember->GetCost());
}

void PartyEditPartyCharaPanelCharacterInformation::ApplyParameterExist(const Member& partyMember) {
    ApplyParameterBase(partyMember);
    SetCharaInfoTitleCost(partyMember);
}

void BattlePartyEditCharacterInformationPanel::ApplyResourceExist(const Member& partyMember) {
    PartyEditPartyCharaPanelCharacterInformation::ApplyResourceExist(partyMember);
}

// Adds the arousal title and the event quest details on top of the shared character values.
void BattlePartyEditCharacterInformationPanel::ApplyParameterExist(const Member& partyMember) {
    PartyEditPartyCharaPanelCharacterInformation::ApplyParameterExist(partyMember);
    SetArousalLv2CharaInfoTitle(partyMember);
    ApplyEventQuestInfo(partyMember);
}

// Repeats the parent's steps instead of calling it, because the parent would also request the full
// illustration where this panel wants the bust image.
void SupportPartyEditCharacterInformationPanel::ApplyResourceExist(const Member& partyMember) {
    SetTitleImage(partyMember->GetCharaId());
    SetStateWeaponIcon(partyMember);
    SetEnableRenderCharacterView(true);
    RequestLoadCharacterViewCharacterBustImageOnly(partyMember, true);
    SetCharacterIconLimitBreak(partyMember->GetCharaLimitBreak());
}

// Starts from ApplyParameterBase, not the parent's version, so the arousal title is set before the
// title's cost.
void SupportPartyEditCharacterInformationPanel::ApplyParameterExist(const Member& partyMember) {
    ApplyParameterBase(partyMember);
    SetArousalLv2CharaInfoTitle(partyMember);
    SetCharaInfoTitleCost(partyMember);
    SetReflection(Ref<CharacterDataController>(partyMember));
}
