/*
 * Connects a party page with its member slots. Touches go up to the page with the slot's index,
 * and member data comes down through the cores' ApplyProcess, which lets the shared core work
 * first and then adds the rarity frame. The support core goes last and swaps in the read-only look
 * for an empty slot.
 */
#include "party/ui/PartyCharaPanels.h"

#include "party/ui/PartyPages.h"
#include "party/view/CharacterDataController.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/OptionalPart.h"

FIELDS(PartyCharaPanelBase);
METHODS(PartyCharaPanelBase, OnClickCallBack, OnClickWeaponCallBack, OnHoldCharaCallBack);
FIELDS(PartyEditCharaPanelBase, m_Frame, m_RareFrameSprites);
FIELDS(PartyCharaPanel);
FIELDS(SupportPartyCharaPanel, m_ReadOnlyEmptyObj);

void PartyCharaPanelBase::OnClickCallBack() {
    if (m_Parent) {
        m_Parent->OnClickCharaPanelChara(GetSlotIndex());
    }
}

void PartyCharaPanelBase::OnClickWeaponCallBack() {
    if (m_Parent) {
        m_Parent->OnClickCharaPanelWeapon(GetSlotIndex());
    }
}

void PartyCharaPanelBase::OnHoldCharaCallBack() {
    if (m_Parent) {
        m_Parent->OnHoldCharaPanelChara(GetSlotIndex());
    }
}

void PartyEditCharaPanelBaseCore::ApplyProcess(const Ref<EquipWeaponPartyMemberController>& member) {
    if (!m_SharedIntance) {
        return;
    }
    PartyCharaPanelBaseCore::ApplyProcess(member);
    // Read after the base call, so the frame follows the controller kept in the shared instance.
    const auto& shown = m_SharedIntance->partyMemberController;
    // Moves rarities up by one to keep sprite 0 free: rarity value 0 takes sprite 1, while no
    // character gives -1, which is clamped to 0.
    ApplyFrameImage(shown && shown->IsExistCharacter() ? ToInt(shown->GetRarity()) + 1 : -1);
}

void PartyEditCharaPanelBaseCore::ApplyFrameImage(int rare) {
    const auto slot = m_SharedIntance->parent.As<PartyEditCharaPanelBase>();
    // An empty sprite list has to stop here, since the clamp below would have -1 as its upper end.
    if (!slot || !slot->GetFrame() || slot->GetRareFrameSprites().empty()) {
        return;
    }
    const auto& sprites = slot->GetRareFrameSprites();
    slot->GetFrame()->SetSprite(sprites[Clamp(rare, 0, Count(sprites) - 1)]);
}

void SupportPartyCharaPanelCore::ApplyProcess(const Ref<EquipWeaponPartyMemberController>& member) {
    PartyEditCharaPanelBaseCore::ApplyProcess(member);
    if (!m_SharedIntance) {
        return;
    }
    const auto slot = m_SharedIntance->parent.As<SupportPartyCharaPanel>();
    const auto& shown = m_SharedIntance->partyMemberController;
    // Needs a controller of type Empty in view mode; a missing controller does not count.
    const bool readOnlyEmpty =
        m_Mode == eMode::View && shown && shown->GetCharacterDataType() == eCharacterDataType::Empty;
    if (!slot || !slot->GetReadOnlyEmptyObj()) {
        return;
    }
    // Set both ways, so a slot that is applied again with a member loses the mark.
    slot->GetReadOnlyEmptyObj()->SetActive(readOnlyEmpty);
    if (readOnlyEmpty) {
        // The usual empty object gives way, so the two are not shown together.
        OptionalPart::Show(m_SharedIntance->m_EmptyObj, false);
        if (const auto button = slot->GetNode()->GetComponent<CustomButton>()) {
            button->SetIsEnableInput(false);
        }
    }
}
