/*
 * Turns character ids into one flat list of rows (rarity headings, characters, notes and gaps) and
 * shows it in a recycled scroll list. The window converts and joins the ids, wraps the rows in
 * controllers and hands them to its page. The page's core then empties the scroll list and adds
 * one entry per row, and a cell draws itself from whichever entry it is given. The core uses its
 * shared instance unchecked while filling, so its Setup has to come before the first line-up.
 */
#include "gacha/select/GachaDetailGroup.h"

#include "party/view/CharacterDataController.h"
#include "platform/ui/Text.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/KindIcons.h"

FIELDS(GachaDetailCharaPanel, m_TitleRare, m_TitleRareIcon, m_TitlePickUp, m_TitleLine, m_Message);
FIELDS(GachaDetailPanel, m_CharaPanelTemplateEx, m_ScrollViewBase);
REQUIRED(GachaDetailPanel, m_ScrollViewBase);
FIELDS(GachaDetailCharacterInformationPanel);
FIELDS(GachaDetailGroup, m_GachaDetailPanel);
METHODS(GachaDetailGroup, OnClickCloseButton);

namespace {

using eKind = eGachaDetailDropListItemDataType;

/// Switches only what is there, and only when it differs.
void SetActiveSafety(const Handle<Node>& node, bool active) {
    if (node && node->IsActiveSelf() != active) {
        node->SetActive(active);
    }
}

// Lets a component be switched through its node; an unset component is skipped before its node is
// asked for.
template <class T>
void SetActiveSafety(const Handle<T>& component, bool active) {
    if (component) {
        SetActiveSafety(component->GetNode(), active);
    }
}

} // namespace

// --- A cell ---

void GachaDetailCharaPanel::SetRare(eRare rarity) {
    if (m_TitleRare) {
        m_TitleRare->Apply(rarity);
    }
    if (m_TitleRareIcon) {
        m_TitleRareIcon->Apply(rarity);
    }
}

// A cell is reused for rows of different kinds as the list scrolls, so both paths below set all
// the heading parts and the message, whatever the cell showed before.
void GachaDetailCharaPanel::ApplyData() {
    ScrollItemIcon::ApplyData();
    // Has to be read before m_DataEx is overwritten: an empty m_DataEx is what tells that the cell
    // has not yet been set up with its parent.
    const bool isFirst = !m_DataEx;
    m_DataEx = m_Data.As<GachaDetailScrollItemData>();
    if (!m_DataEx) {
        return;
    }
    if (isFirst) {
        Setup(m_DataEx->parent);
    }
    const Ref<GachaDetailDropListItemDataController>& row = m_DataEx->partyMemberController;
    // Runs for headings, notes and gaps too, not just characters, so that the character part of
    // the cell follows the new row.
    ApplyGachaDetailDropListCharacter(row);
    // A missing row counts as Error, which takes the lower path and leaves the heading parts and
    // the message hidden.
    const eKind kind = row ? row->GetGachaDetailDropListItemDataType() : eKind::Error;
    if (kind == eKind::Title) {
        // The cast is dereferenced without a check, so a row that reports Title must carry
        // GachaTitleData.
        const auto& title = *row->GetGachaDetailDropListItemData().As<GachaTitleData>();
        SetActiveSafety(m_TitleRare, true);
        SetActiveSafety(m_TitleRareIcon, true);
        SetActiveSafety(m_TitleLine, true);
        SetRare(title.GetRarity());
        SetActiveSafety(m_TitlePickUp, title.IsPickUp());
        SetActiveSafety(m_Message, false);
        return;
    }
    // The cell may last have been a heading, so its parts are switched off before the message is
    // considered.
    SetActiveSafety(m_TitleRare, false);
    SetActiveSafety(m_TitleRareIcon, false);
    SetActiveSafety(m_TitleLine, false);
    SetActiveSafety(m_TitlePickUp, false);
    SetActiveSafety(m_Message, kind == eKind::Message);
    if (kind == eKind::Message && m_Message) {
        m_Message->SetText(row->GetGachaDetailDropListItemData().As<GachaMessageData>()->GetMessage());
    }
}

void GachaDetailCharacterInformationPanel::ResetDirtyFlag() {
    PartyEditPartyCharaPanelCharacterInformation::ResetDirtyFlag();
}

// Does not call the base version, unlike ApplyParameterExist, so whatever the cell needs from the
// member's resources has to be requested here.
void GachaDetailCharacterInformationPanel::ApplyResourceExist(const Member& partyMember) {
    SetTitleImage(partyMember->GetCharaId());
    SetStateWeaponIconMode(WeaponIconWithFrame::eMode::NakedBGOnly);
    SetStateWeaponIcon(partyMember);
    SetEnableRenderCharacterView(true);
    ForceRequestLoadCharacterView(eViewType::Icon, partyMember);
    SetCharacterIconLimitBreak(partyMember->GetCharaLimitBreak());
}

void GachaDetailCharacterInformationPanel::ApplyParameterExist(const Member& partyMember) {
    PartyEditPartyCharaPanelCharacterInformation::ApplyParameterExist(partyMember);
}

// --- The page ---

void GachaDetailPanelCore::Setup(const Ref<SharedInstanceExOverride>& sharedInstance) {
    SetSharedIntance(sharedInstance);
    if (sharedInstance->m_ScrollViewBase) {
        sharedInstance->m_ScrollViewBase->Setup();
    }
}

void GachaDetailPanelCore::Destroy() {
    // Checks the shared instance as well as the list, so destroying a core that was never given
    // one does nothing.
    if (const auto& parts = GetSharedIntance(); parts && parts->m_ScrollViewBase) {
        parts->m_ScrollViewBase->Destroy();
    }
}

// Wraps the row at idx together with the page, which the cell later passes to its own Setup. It
// reads the rows from the current party data, so SetPartyData must have stored them first.
void GachaDetailPanelCore::ApplyCharaData(int idx) {
    const Ref<GachaDetailDropListItemDataControllers>& rows = GetPartyData()->m_GachaDetailDropListItemDataControllers;
    GetSharedIntance()->m_ScrollViewBase->AddItem(
        MakeRef<GachaDetailScrollItemData>(GetSharedIntance()->parent, rows->GetMemberEx(idx)));
}

void GachaDetailPanelCore::SetPartyData(const Ref<GachaDetailPanelData>& data) {
    // AddItem appends, so without this the new line-up would follow the old one.
    GetSharedIntance()->m_ScrollViewBase->RemoveAllData();
    // Stored before the loop because ApplyCharaData fetches its rows through GetPartyData.
    m_PartyData = data;
    for (int idx = 0; idx < HowManyAllChildren(); ++idx) {
        ApplyCharaData(idx);
    }
}

void GachaDetailPanel::Setup() {
    GachaDetailPanelGen::Setup();
}

void GachaDetailPanel::Destroy() {
    GachaDetailPanelGen::Destroy();
}

// Handles set on this component replace those in the serialized instance, while unset ones leave
// the serialized value standing. The core receives a new instance built from the result, and only
// that one gets this page as its parent.
Ref<GachaDetailPanelSharedInstanceExOverride> GachaDetailPanel::CreateArgument() {
    if (m_CharaPanelTemplateEx) {
        m_SerializedConstructInstances.m_CharaPanelTemplate = m_CharaPanelTemplateEx;
    }
    if (m_CharaPanelParent) {
        m_SerializedConstructInstances.m_CharaPanelParent = m_CharaPanelParent;
    }
    if (m_ScrollViewBase) {
        m_SerializedConstructInstances.m_ScrollViewBase = m_ScrollViewBase;
    }
    const auto argument = MakeRef<GachaDetailPanelSharedInstanceExOverride>(m_SerializedConstructInstances);
    argument->parent = this;
    return argument;
}

// --- The window ---

void GachaDetailGroup::Setup() {
    if (m_GachaDetailPanel) {
        m_GachaDetailPanel->Setup();
    }
}

void GachaDetailGroup::Destroy() {
    if (m_GachaDetailPanel) {
        m_GachaDetailPanel->Destroy();
    }
}

// Headings follow changes of rarity and nothing is sorted: rarities A, A, B, A give heading, two
// characters, heading, one, heading, one, seven rows in all. A missing list stays missing, while
// an empty one gives an empty list.
std::optional<GachaDetailGroup::Rows>
GachaDetailGroup::ConvertCharaIdsToGachaListDatas(const std::optional<std::vector<int>>& charaIds, bool isPickUp) {
    if (!charaIds) {
        return std::nullopt;
    }
    Rows rows;
    // Empty at first, and so unequal to any rarity, which gives the first accepted character its
    // heading.
    std::optional<eRare> previous;
    for (const int charaId : *charaIds) {
        if (charaId < 0) {
            // Skipping leaves the previous rarity as it was, so a negative id inside a run does
            // not cause a second heading.
            continue;
        }
        const auto chara = MakeRef<GachaCharacterData>(charaId);
        if (previous != chara->GetRarity()) {
            rows.push_back(MakeRef<GachaTitleData>(chara->GetRarity(), isPickUp));
            previous = chara->GetRarity();
        }
        rows.push_back(chara);
    }
    return rows;
}

// Lists of three and two rows give eight: three, then a gap and two notes, then two. A missing
// outer list gives no rows.
GachaDetailGroup::Rows GachaDetailGroup::JoinLineUp(const std::optional<std::vector<std::optional<Rows>>>& itemLists) {
    Rows rows;
    if (!itemLists) {
        return rows;
    }
    bool afterRows = false;
    for (const std::optional<Rows>& list : *itemLists) {
        if (!list) {
            // A missing list leaves afterRows alone, so the notes still appear between the filled
            // lists on either side of it.
            continue;
        }
        // Looks only at the list before, not at the size of the current one: an empty list after a
        // filled one still brings the notes.
        if (afterRows) {
            rows.push_back(MakeRef<GachaEmptyData>());
            rows.push_back(MakeRef<GachaMessageData>(PICKUP_NOTE_1));
            rows.push_back(MakeRef<GachaMessageData>(PICKUP_NOTE_2));
        }
        rows.insert(rows.end(), list->begin(), list->end());
        afterRows = !list->empty();
    }
    return rows;
}

void GachaDetailGroup::SetLineUpCharacterIds(const std::vector<int>& pickupCharaIDList,
                                             const std::vector<int>& normalCharaIDList) {
    SetLineUpItems(ConvertCharaIdsToGachaListDatas(pickupCharaIDList, true),
                   ConvertCharaIdsToGachaListDatas(normalCharaIDList, false));
}

// Drops missing and empty lists before joining, so the notes appear only when both lists have
// rows. With neither, the joined result is empty and the page is cleared.
void GachaDetailGroup::SetLineUpItems(const std::optional<Rows>& pickUpItems, const std::optional<Rows>& normalItems) {
    std::vector<std::optional<Rows>> lists;
    for (const std::optional<Rows>& list : {pickUpItems, normalItems}) {
        if (list && !list->empty()) {
            lists.push_back(list);
        }
    }
    SetLineUpItems(lists);
}

void GachaDetailGroup::SetLineUpItems(const std::optional<std::vector<std::optional<Rows>>>& itemLists) {
    SetEnumerationDatas(JoinLineUp(itemLists));
}

// Passes a single list, so there are no notes, and its headings carry no pick-up mark.
void GachaDetailGroup::SetGachaId(const std::vector<int>& charaIds) {
    SetLineUpItems(std::vector<std::optional<Rows>>{ConvertCharaIdsToGachaListDatas(charaIds, false)});
}

// A missing value keeps the current rows, while an empty list replaces them with nothing. The
// controllers are rebuilt even without a page, so Controllers() still reflects the last filling.
void GachaDetailGroup::SetEnumerationDatas(const std::optional<Rows>& rows) {
    if (!rows) {
        return;
    }
    m_Controllers = MakeRef<GachaDetailDropListItemDataControllers>();
    m_Controllers->Setup(*rows);
    if (m_GachaDetailPanel) {
        const auto data = MakeRef<GachaDetailPanelData>();
        data->m_GachaDetailDropListItemDataControllers = m_Controllers;
        m_GachaDetailPanel->Apply(data);
    }
}
