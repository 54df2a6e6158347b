/*
 * Shows a weapon with its cost, skill and passive skill, either from the player's own weapon data
 * or from a character's equipment slot. Apply tells the two sources apart by the argument's type
 * and hands over to ApplyOwned or ApplySlot. Only the slot path switches the nodes for present and
 * absent skills, and it ends in ApplyPassive when a weapon is held.
 */
#include "character/info/detail/SelectedCharaInfoWeaponInfo.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserInventory.h"
#include "growth/EditUtility.h"
#include "party/view/CharacterDataController.h"
#include "platform/ui/Text.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/details/WeaponInfo.h"
#include "ui/widgets/skills/SkillInfo.h"

FIELDS(SelectedCharaInfoWeaponInfo, m_WeaponInfo, m_SkillTitle, m_Exist, m_NoExist, m_PassiveSkillTitle, m_ExistPassive,
       m_NoExistPassive, m_Cost);

namespace {

void Show(const Handle<Node>& node, bool flag) {
    if (node) {
        node->SetActive(flag);
    }
}

} // namespace

// Both the C++ type and the type tag of the argument must fit. Anything else matches neither
// branch and leaves the panel as it was.
void SelectedCharaInfoWeaponInfo::Apply(const ApplyArgumentBase& argument) {
    if (const auto* owned = dynamic_cast<const ApplyArgument<Ref<UserWeaponData>>*>(&argument);
        owned && owned->GetArgumentType() == eArgumentType::userWeaponData) {
        ApplyOwned(owned->argument);
    } else if (const auto* slot =
                   dynamic_cast<const ApplyArgument<Ref<EquipWeaponCharacterDataController>>*>(&argument);
               slot && slot->GetArgumentType() == eArgumentType::userSupportData) {
        ApplySlot(slot->argument);
    }
}

void SelectedCharaInfoWeaponInfo::ApplyEmpty() {
    if (m_WeaponInfo) {
        m_WeaponInfo->ApplyEmpty();
    }
}

void SelectedCharaInfoWeaponInfo::ApplyOwned(const Ref<UserWeaponData>& weapon) {
    if (!m_WeaponInfo) {
        return;
    }
    m_WeaponInfo->SetActive(true);
    // Missing weapon data gives the empty view and returns before the weapon is read for its cost.
    if (!weapon) {
        m_WeaponInfo->ApplyEmpty();
        return;
    }
    m_WeaponInfo->Apply(weapon);
    if (m_Cost) {
        m_Cost->SetText(Format("{0}", weapon->Param()->Cost()));
    }
}

void SelectedCharaInfoWeaponInfo::ApplySlot(const Ref<EquipWeaponCharacterDataController>& slot) {
    // A missing slot and a negative weapon id both count as unarmed. Since holds implies a slot,
    // the later reads guarded by it cannot meet a null one.
    const bool holds = slot && slot->GetWeaponIdNaked() >= 0;
    if (m_WeaponInfo) {
        m_WeaponInfo->SetActive(true);
        holds ? m_WeaponInfo->Apply(slot) : m_WeaponInfo->ApplyNoEquip();
    }
    if (m_Cost) {
        m_Cost->SetText(holds ? Format("{0}", slot->GetWeaponCost()) : std::string("0"));
    }
    Show(m_Exist, holds);
    // The title belongs to m_Exist: in a panel without that node it is left untouched.
    if (m_Exist) {
        Show(m_SkillTitle, holds);
    }
    Show(m_NoExist, !holds);
    // The slot may be null here, so this branch must return before the passive skill is read from
    // it.
    if (!holds) {
        Show(m_ExistPassive, false);
        if (m_ExistPassive) {
            Show(m_PassiveSkillTitle, false);
        }
        Show(m_NoExistPassive, true);
        return;
    }
    ApplyPassive(slot->GetWeaponPassiveSkillID(), slot->GetWeaponIdNaked());
    Show(m_NoExistPassive, false);
}

void SelectedCharaInfoWeaponInfo::ApplyPassive(int passiveSkillID, int weaponID) {
    if (!m_ExistPassive) {
        return;
    }
    m_ExistPassive->SetActive(true);
    // Inactive children are searched too, since the parts may be switched off at this point.
    const Handle<TemplateCloner> cloner = m_ExistPassive->GetComponentInChildren<TemplateCloner>(Inactive::Include);
    if (cloner) {
        cloner->Setup(true);
    }
    // Searched for only after the cloner's Setup, so that the search sees the children as Setup
    // left them.
    const Handle<SkillInfo> skill = m_ExistPassive->GetComponentInChildren<SkillInfo>(Inactive::Include);
    // The title needs both parts; if either is missing it is hidden.
    Show(m_PassiveSkillTitle, cloner && skill);
    if (!skill) {
        return;
    }
    // An id of -1 means that there is no passive skill to show. A remaining count of 0 or more is
    // written into the text, so 3 gives the message with 3, while a negative count gives an empty
    // string.
    if (passiveSkillID == -1) {
        const int rest = EditUtility::CalcRestPassiveSkillLearn(weaponID);
        skill->ApplyEmpty(rest >= 0 ? DatabaseManager::Current().GetTextCommon(eText_CommonDB::SkillLearnRemain, rest)
                                    : std::string());
        return;
    }
    skill->ApplyPassive(passiveSkillID, eElementType::None, false);
    if (cloner) {
        const Handle<Node> rect = cloner->GetNode();
        rect->SetSizeDelta(rect->SizeDelta() - Vector2(0, SkillInfo::PASSIVE_SKILL_ADJUST_HEIGHT));
    }
}
