/*
 * Lets the player browse the owned orbs, look at their skills and equip one on a party. Setup
 * fills the scroll list and makes the skill icons; Open marks the party's orb and selects it
 * through SelectOrb, which writes the details and leaves the icons and skill text to
 * UpdateSkillDisp. Equipping goes from OnClickEquipCallBack through a yes/no window to
 * OnConfirmEquipCallBack, which assigns the orb and closes. m_SelectOrbId and m_SelectSkillIdx
 * carry the selection through all this.
 */
#include "party/ui/MasterOrbGroup.h"

#include "character/info/SelectedSkillIcon.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "data/player/UserPartyData.h"
#include "party/EditManager.h"
#include "party/tables/MasterOrbListDB.h"
#include "party/ui/OrbListItem.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/list/ScrollViewBase.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/skills/SkillInfoMasterOrb.h"

FIELDS(MasterOrbGroup, m_OrbNameText, m_OrbLvText, m_OrbSkillUseTypeText, m_OrbIcon, m_SkillInfo,
       m_SelectedSkillIconTemplate, m_SelectedSkillParent, m_OrbScroll, m_EquipButton, m_SkillIndexIcons);
REQUIRED(MasterOrbGroup, m_OrbScroll, m_SelectedSkillIconTemplate, m_SelectedSkillParent);
METHODS(MasterOrbGroup, OnClickEquipCallBack);

namespace {

using SkillKind = SelectedSkillIcon::eSkillType;
// Slot 0 is for the orb's buff; the skills follow from SKILL_IDX_START.
constexpr int ICON_NUM = MasterOrbGroup::SKILL_MAX + MasterOrbGroup::SKILL_IDX_START;

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

// Null for an index outside the list; Open then treats no orb as equipped.
Ref<UserBattlePartyData> BattleParty(int index) {
    const auto& parties = UserDataManager::Current().UserBattlePartyDatas();
    return HasIndex(parties, index) ? parties[index] : nullptr;
}

void ShowIcon(const Handle<SelectedSkillIcon>& icon, bool shown) {
    // Switched only on a change, so that a shown icon keeps its animation.
    if (icon->GetNode()->IsActiveSelf() != shown) {
        icon->GetNode()->SetActive(shown);
    }
}

} // namespace

void MasterOrbGroup::Setup() {
    m_OrbScroll->Setup();
    // Emptied first, or a second Setup would list the orbs twice.
    m_OrbScroll->RemoveAllData();
    for (const Ref<UserMasterOrbData>& orb : UserDataManager::Current().GetSortedUserMasterOrbDatas()) {
        const auto entry = MakeRef<OrbListItem::OrbListItemData>();
        entry->m_OrbId = orb->OrbID();
        entry->m_OnClick = Bind(this, &MasterOrbGroup::SelectOrb);
        m_OrbScroll->AddItem(entry);
    }
    // The icons are cloned once and kept, so a later Setup only refreshes the orb list.
    if (!m_SelectedSkillIcons.empty()) {
        return;
    }
    for (int idx = 0; idx < ICON_NUM; ++idx) {
        const Handle<Node> node = m_SelectedSkillIconTemplate->GetNode()->Clone(m_SelectedSkillParent);
        node->SetActive(true);
        node->SetAsLastSibling();
        const auto icon = node->GetComponent<SelectedSkillIcon>();
        icon->SetCallback(Bind(this, &MasterOrbGroup::OnSelectSkill));
        icon->SetIndex(idx);
        icon->SetCurrent(false);
        m_SelectedSkillIcons.push_back(icon);
    }
    for (int idx = SKILL_IDX_START; idx < ICON_NUM; ++idx) {
        if (HasIndex(m_SkillIndexIcons, idx - 1) && m_SkillIndexIcons[idx - 1]) {
            m_SkillIndexIcons[idx - 1]->SetParent(m_SelectedSkillIcons[idx]->GetNode(), Keep::Local);
        }
    }
}

// The order matters: Open() reads the party index, so that is set before, and it clears m_OnClose,
// so the callback is stored after. Open() on its own reuses the last party index and has no
// callback.
void MasterOrbGroup::Open(int targetPartyIndex, Callback<> onClose) {
    m_TargetPartyIndex = targetPartyIndex;
    Open();
    m_OnClose = std::move(onClose);
}

void MasterOrbGroup::Open() {
    UIGroup::Open();
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    // Close hands this callback back. Open and Close must alternate, since a second Open in
    // between would save the group's own handler in place of the earlier one.
    m_SavedBackButtonCallBack = header->GetBackButtonCallBack();
    header->SetBackButtonCallBack(Bind(this, &MasterOrbGroup::OnClickBackButtonCallBack));
    m_SceneInfoStack = header->AddSceneInfoStack(eBackButtonIconType::Back, eSceneInfo::MasterEquip);
    m_OnClose = {};
    m_SelectOrbId = -1;
    m_SelectSkillIdx = SKILL_IDX_START;
    const Ref<UserBattlePartyData> party = BattleParty(m_TargetPartyIndex);
    const int equipped = party ? party->OrbID() : -1;
    const auto& entries = m_OrbScroll->GetDataList();
    for (int idx = 0; idx < Count(entries); ++idx) {
        const auto entry = entries[idx].As<OrbListItem::OrbListItemData>();
        // Has to be set before SelectOrb below, because MarkEntries reads it to decide whether the
        // equip button can be pressed.
        entry->m_IsEquipped = entry->m_OrbId == equipped;
        if (entry->m_IsEquipped) {
            m_OrbScroll->SetScrollValueFromIdx(idx);
        }
    }
    SelectOrb(equipped);
}

// Brings the entries and the equip button in line with m_SelectOrbId. The button is disabled while
// the selected orb is the one the party already has. ForceApply comes last so that the list shows
// the new flags.
void MasterOrbGroup::MarkEntries() {
    bool isEquippedSelected = false;
    for (const auto& item : m_OrbScroll->GetDataList()) {
        const auto entry = item.As<OrbListItem::OrbListItemData>();
        entry->m_IsSelected = entry->m_OrbId == m_SelectOrbId;
        isEquippedSelected |= entry->m_IsSelected && entry->m_IsEquipped;
    }
    if (m_EquipButton) {
        m_EquipButton->SetInteractable(!isEquippedSelected);
    }
    m_OrbScroll->ForceApply();
}

void MasterOrbGroup::SelectOrb(int orbId) {
    m_SelectOrbId = orbId;
    MarkEntries();
    const Ref<UserMasterOrbData> orb = UserDataManager::Current().GetUserMasterOrbData(orbId);
    // Without an owned orb of this id only the entries and the button change; the name, level and
    // icons stay as they are.
    if (!orb) {
        return;
    }
    const MasterOrbListDB_Param& row = MasterOrbListDB_Ext::GetParam(Db().GetMasterOrbListDB(), orbId);
    OptionalPart::Write(m_OrbNameText, row.m_Name);
    OptionalPart::Write(m_OrbLvText, OrbListItem::LevelText(orb->Lv(), row.m_LimitLv));
    const bool forEach = MasterOrbListDB_Ext::GetMasterOrbSkillUseType(row) == eMasterOrbSkillUseType::OnceForEach;
    OptionalPart::Write(m_OrbSkillUseTypeText,
                        Db().GetTextCommon(forEach ? eText_CommonDB::MasterOrbUseTypeOnceForEach
                                                   : eText_CommonDB::MasterOrbUseTypeOnceInTotal));
    if (m_OrbIcon) {
        m_OrbIcon->Apply(orbId);
    }
    UpdateSkillDisp();
}

// Fills the buff slot, then the skill slots, and moves the selection off a slot this orb leaves
// empty. Only then does it set the highlight and the skill text, which both depend on the final
// m_SelectSkillIdx.
void MasterOrbGroup::UpdateSkillDisp() {
    const Ref<UserMasterOrbData> orb = UserDataManager::Current().GetUserMasterOrbData(m_SelectOrbId);
    if (!orb || m_SelectedSkillIcons.empty()) {
        return;
    }
    const MasterOrbListDB_Param& row = MasterOrbListDB_Ext::GetParam(Db().GetMasterOrbListDB(), m_SelectOrbId);
    // A buff id alone is not enough: an orb without a title shows no buff icon.
    const bool hasBuff = row.m_OrbBuffID != -1 && row.m_TitleType != eTitleType::None;
    const Handle<SelectedSkillIcon>& buffIcon = m_SelectedSkillIcons[0];
    if (hasBuff) {
        buffIcon->ApplyOrbBuff();
        buffIcon->SetSkillPair({SkillKind::MasterOrbBuff, 0});
    } else if (m_SelectSkillIdx == 0) {
        // Slot 0 may still be selected from an orb that had a buff; this one has none, so the
        // selection moves to the first skill.
        m_SelectSkillIdx = SKILL_IDX_START;
    }
    ShowIcon(buffIcon, hasBuff);
    for (int idx = SKILL_IDX_START; idx < ICON_NUM; ++idx) {
        const int skill = idx - SKILL_IDX_START;
        const Handle<SelectedSkillIcon>& icon = m_SelectedSkillIcons[idx];
        // The list may be shorter than the row of icons, and -1 marks an empty place within it.
        const bool hasSkill = HasIndex(row.m_SkillIDs, skill) && row.m_SkillIDs[skill] != -1;
        if (hasSkill) {
            // The unlock level itself counts: a skill with level 10 is locked at 9 and open at 10.
            // A skill without an unlock level stays locked.
            const bool unlocked =
                HasIndex(row.m_SkillAvailableLvs, skill) && orb->Lv() >= row.m_SkillAvailableLvs[skill];
            if (unlocked) {
                icon->ApplyMasterSkill(row.m_SkillIDs[skill]);
                icon->SetSkillPair({SkillKind::Master, skill});
            } else {
                icon->ApplyMasterSkillLock();
                icon->SetSkillPair({SkillKind::MasterLock, skill});
            }
            if (HasIndex(m_SkillIndexIcons, skill)) {
                OptionalPart::Show(m_SkillIndexIcons[skill], unlocked);
            }
        } else if (m_SelectSkillIdx == idx) {
            m_SelectSkillIdx = SKILL_IDX_START;
        }
        ShowIcon(icon, hasSkill);
    }
    for (int idx = 0; idx < ICON_NUM; ++idx) {
        m_SelectedSkillIcons[idx]->SetCurrent(idx == m_SelectSkillIdx);
    }
    if (!m_SkillInfo) {
        return;
    }
    // The selection is still on slot 0 only when the orb has a buff to show.
    if (m_SelectSkillIdx == 0) {
        if (row.m_OrbBuffID != -1) {
            m_SkillInfo->ApplyBuff(row.m_TitleType);
        }
        return;
    }
    const int skill = m_SelectSkillIdx - SKILL_IDX_START;
    if (HasIndex(row.m_SkillIDs, skill) && HasIndex(row.m_SkillAvailableLvs, skill)) {
        const int unlockLv = row.m_SkillAvailableLvs[skill];
        // The same test as for the icon, so icon and text agree on whether the skill is open.
        if (orb->Lv() >= unlockLv) {
            m_SkillInfo->Apply(row.m_SkillIDs[skill]);
        } else {
            m_SkillInfo->ApplyLocked(unlockLv);
        }
    }
}

void MasterOrbGroup::OnSelectSkill(int idx) {
    m_SelectSkillIdx = idx;
    UpdateSkillDisp();
}

void MasterOrbGroup::OnClickEquipCallBack() {
    const MasterOrbListDB_Param& row = MasterOrbListDB_Ext::GetParam(Db().GetMasterOrbListDB(), m_SelectOrbId);
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::YES_NO,
                                             Db().GetTextMessage(eText_MessageDB::MasterOrbEquipTitle),
                                             Db().GetTextMessage(eText_MessageDB::MasterOrbEquipMessage, row.m_Name),
                                             std::string(), Bind(this, &MasterOrbGroup::OnConfirmEquipCallBack));
}

void MasterOrbGroup::OnConfirmEquipCallBack(int answer) {
    // 0 is the yes; any other answer leaves the group open with its selection.
    if (answer != 0) {
        return;
    }
    if (m_SelectOrbId != -1) {
        if (const Ref<UserBattlePartyData> party = BattleParty(m_TargetPartyIndex)) {
            GameSystem::Inst()->EditMng()->AssignPartyOrb(party, m_SelectOrbId);
        }
    }
    // A yes closes the group even when there was no orb or party to assign.
    Close();
}

void MasterOrbGroup::Close() {
    UIGroup::Close();
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    header->SetBackButtonCallBack(m_SavedBackButtonCallBack);
    header->RemoveSceneInfoStack(m_SceneInfoStack);
    m_SceneInfoStack = nullptr;
    // Emptied before the call, so that a callback which opens the group again can leave a new one
    // here without losing it.
    std::exchange(m_OnClose, {})();
}

void MasterOrbGroup::OnClickBackButtonCallBack(bool isCallFromShortCut) {
    // Copied first, because Close runs m_OnClose, and a callback that reopens the group would
    // overwrite the saved handler.
    const Event<bool> saved = m_SavedBackButtonCallBack;
    Close();
    // A shortcut is passed on to the handler underneath once the header has it back; a plain back
    // press only closes this group.
    if (isCallFromShortCut) {
        saved(true);
    }
}
