/*
 * Turns a slot's member into the set of nodes that show. Setup keeps the record that the adapter
 * built, and the methods that switch parts read it unchecked, so Setup has to come first.
 * ApplyProcess derives a state from the member, ShowPlace sets the nodes, the touch input and the
 * weapon icon to match, and the character panel then receives the member itself. Rows of a drop
 * list also go through ShowPlace. The mode is only read while applying, so a change of mode shows
 * at the next apply.
 */
#include "ui/widgets/party/EnumerationCharaPanel.h"

#include "gacha/GachaDetailDropList.h"
#include "party/view/CharacterDataController.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/party/EnumerationCharaPanelAdapter.h"

FIELDS(CharaSlotInfo);
FIELDS(EnumerationCharaPanelBase::SharedInstance, m_DataContent, m_CharaInfo, m_Blank, m_EmptyObj, m_FriendObj,
       m_NpcOnlyObj);

namespace {

// False as well when no data is found for the selected quest's ID.
bool IsSelectedQuestNpcOnly() {
    const QuestManager& quests = *GameSystem::Inst()->QuestMng();
    const Ref<QuestData> quest = quests.GetQuestData(quests.GetSelectQuest().QuestID());
    return quest && quest->m_Param.m_IsNpcOnly;
}

} // namespace

WeaponIconWithFrame::eMode
EnumerationCharaPanelBase::ConvertEnumerationCharaPanelBaseeModeToWeaponIconWithFrameeMode(eMode mode) {
    switch (mode) {
    case eMode::Edit:
    case eMode::Quest: return WeaponIconWithFrame::eMode::Add;
    case eMode::QuestStart: return WeaponIconWithFrame::eMode::NakedBGOnly;
    case eMode::View: return WeaponIconWithFrame::eMode::Disable;
    // PartyDetail has no case of its own and ends up here.
    default: return WeaponIconWithFrame::eMode::Normal;
    }
}

template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::Setup(
    const Ref<SetupArgumentType>& sharedInstance) {
    m_SharedIntance = sharedInstance;
    m_SharedIntance->m_CharaInfo->Setup();
}

template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::Destroy() {
    // Both checks are needed: the record is empty before Setup, and the layout may have set no
    // character panel.
    if (m_SharedIntance && m_SharedIntance->m_CharaInfo) {
        m_SharedIntance->m_CharaInfo->Destroy();
    }
}

// A null member counts as Lock, while a free place is a member whose type is Empty. The nodes are
// switched first, then the hook for the state runs, so a screen's own core can adjust what was
// just set. The character panel comes last and is also given a null member.
template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::ApplyProcess(
    const Ref<EquipWeaponPartyMemberController>& member) {
    const eCharacterDataType type = member ? member->GetCharacterDataType() : eCharacterDataType::Lock;
    ApplyPanelState(type);
    if (type == eCharacterDataType::Lock) {
        ApplyLock();
    } else if (type == eCharacterDataType::Empty) {
        ApplyEmpty();
    } else {
        ApplyExistCharacter(member);
    }
    m_SharedIntance->m_CharaInfo->Apply(member);
}

template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::ApplyGachaDetailDropListCharacter(
    const Ref<GachaDetailDropListItemDataController>& row) {
    using eKind = eGachaDetailDropListItemDataType;
    // A missing row becomes Error, which is neither Character nor Title, so it shows as a free
    // place. A Title row uses the locked look, with touches off.
    const eKind kind = row ? row->GetGachaDetailDropListItemDataType() : eKind::Error;
    ShowPlace(kind == eKind::Character, kind == eKind::Title);
    m_SharedIntance->m_CharaInfo->ApplyGachaDetailDropListCharacter(row);
}

template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::ApplyPanelState(eCharacterDataType type) {
    const bool isLocked = type == eCharacterDataType::Lock;
    ShowPlace(CharacterDataController::IsExistCharacterStatic(type), isLocked);
    if (m_SharedIntance->m_NpcOnlyObj) {
        // Set on each apply in both directions, so a slot that is used again loses the sign. The
        // quest is looked up last, only for a locked place in Quest mode.
        m_SharedIntance->m_NpcOnlyObj->SetActive(isLocked && m_Mode == eMode::Quest && IsSelectedQuestNpcOnly());
    }
}

// With a character in Quest mode, the data node shows, the blank hides, touches are on and the
// icon mode is Add. For a locked place the blank and m_FriendObj show, m_EmptyObj hides, touches
// are off and the icon mode is Disable. isLocked has no effect when there is a character.
template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::ShowPlace(bool exists, bool isLocked) {
    SetActive(exists);
    if (exists) {
        // The slot may have been a locked place before.
        EnableButton(true);
        SetWeaponIconMode(ConvertEnumerationCharaPanelBaseeModeToWeaponIconWithFrameeMode(m_Mode));
    } else {
        FriendMode(isLocked);
        SetWeaponIconMode(WeaponIconWithFrame::eMode::Disable);
    }
}

template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::SetActive(bool exists) {
    m_SharedIntance->m_DataContent->SetActive(exists);
    OptionalPart::Show(m_SharedIntance->m_Blank, !exists);
}

template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::FriendMode(bool flg) {
    OptionalPart::Show(m_SharedIntance->m_FriendObj, flg);
    OptionalPart::Show(m_SharedIntance->m_EmptyObj, !flg);
    EnableButton(!flg);
}

template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::EnableButton(bool isEnabled) {
    // Searched from the adapter's node on each call; a slot without a button is left as it is.
    if (const auto button = m_SharedIntance->parent->template GetComponentInChildren<CustomButton>()) {
        button->SetIsEnableInput(isEnabled);
    }
}

template <class ParentType, class SetupArgumentType>
void EnumerationCharaPanelBaseExGen<ParentType, SetupArgumentType>::SetWeaponIconMode(WeaponIconWithFrame::eMode mode) {
    m_SharedIntance->m_CharaInfo->SetStateWeaponIconMode(mode);
}

// The templates' members are defined in this source file, so each pair of adapter and record must
// be instantiated here. A new pair without its own line would fail to link.
template class EnumerationCharaPanelBaseExGen<EnumerationCharaPanelAdapterBase,
                                              EnumerationCharaPanelStandardSharedInstance>;
template class EnumerationCharaPanelBaseExGen<EnumerationCharaPanelScrollItemIconAdapterBase,
                                              EnumerationCharaPanelScrollItemIconSharedInstance>;

// Can be called before Setup, when the record is still empty.
int EnumerationCharaPanelStandardBase::GetSlotIndex() const {
    const auto& member = m_SharedIntance ? m_SharedIntance->partyMemberController : nullptr;
    return member ? member->GetPartySlotIndex() : -1;
}

void EnumerationCharaPanel::Apply(const Ref<EquipWeaponPartyMemberController>& member) {
    // Stored before applying, so that GetSlotIndex and the Apply without arguments refer to the
    // member being shown.
    m_SharedIntance->partyMemberController = member;
    ApplyProcess(member);
}

void EnumerationCharaPanelConst::Apply(const Ref<EquipWeaponPartyMemberController>& member) {
    m_SharedIntance->partyMemberController = member;
    ApplyProcess(member);
}
