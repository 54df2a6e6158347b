#include "gacha/select/GachaDetailGroup.h"

#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/ui/Text.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/marks/GrowthMarks.h"
#include "ui/widgets/marks/KindIcons.h"
#include "ui/widgets/pictures/BannerPictures.h"

FIELDS(GachaDetailCharaPanel, m_TitleRare, m_TitleRareIcon, m_TitlePickUp, m_TitleLine, m_Message, m_CharaObj,
       m_CharaIconCloner, m_CharaName, m_CharaRare, m_CharaTitleLogo);
FIELDS(GachaDetailPanel, m_ScrollViewBase);
REQUIRED(GachaDetailPanel, m_ScrollViewBase);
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

void GachaDetailCharaPanel::ApplyData() {
    ScrollItemIcon::ApplyData();
    m_DataEx = m_Data.As<GachaDetailScrollItemData>();
    const Ref<GachaDetailDropListItemDataController> row = m_DataEx ? m_DataEx->partyMemberController : nullptr;
    const eKind kind = row ? row->GetGachaDetailDropListItemDataType() : eKind::Error;
    SetActiveSafety(m_CharaObj, kind == eKind::Character);
    if (kind == eKind::Character) {
        ApplyCharacter(*row->GetGachaDetailDropListItemData().As<GachaCharacterData>());
    }
    if (kind == eKind::Title) {
        const auto& title = *row->GetGachaDetailDropListItemData().As<GachaTitleData>();
        SetActiveSafety(m_TitleRare, true);
        SetActiveSafety(m_TitleRareIcon, true);
        SetActiveSafety(m_TitleLine, true);
        SetRare(title.GetRarity());
        SetActiveSafety(m_TitlePickUp, title.IsPickUp());
        SetActiveSafety(m_Message, false);
        return;
    }
    SetActiveSafety(m_TitleRare, false);
    SetActiveSafety(m_TitleRareIcon, false);
    SetActiveSafety(m_TitleLine, false);
    SetActiveSafety(m_TitlePickUp, false);
    SetActiveSafety(m_Message, kind == eKind::Message);
    if (kind == eKind::Message && m_Message) {
        m_Message->SetText(row->GetGachaDetailDropListItemData().As<GachaMessageData>()->GetMessage());
    }
}

void GachaDetailCharaPanel::ApplyCharacter(const GachaCharacterData& chara) {
    if (m_CharaIconCloner) {
        m_CharaIconCloner->GetInst<CharaIconWithFrame>()->ApplyCharaID(chara.GetCharaId());
    }
    if (m_CharaName) {
        m_CharaName->SetText(chara.cldbp.m_Name);
    }
    if (m_CharaRare) {
        m_CharaRare->Apply(chara.GetRarity());
    }
    if (m_CharaTitleLogo) {
        m_CharaTitleLogo->Apply(
            NamedListDB_Ext::GetTitleType(DatabaseManager::Current().GetNamedListDB(), chara.GetCharaNamedType()));
    }
}

// --- The list ---

void GachaDetailPanel::Setup() {
    m_ScrollViewBase->Setup();
}

void GachaDetailPanel::Destroy() {
    m_ScrollViewBase->Destroy();
}

void GachaDetailPanel::Apply(const Ref<GachaDetailDropListItemDataControllers>& rows) {
    m_ScrollViewBase->RemoveAllData();
    for (int i = 0; rows && i < rows->HowManyMembers(); ++i) {
        m_ScrollViewBase->AddItem(MakeRef<GachaDetailScrollItemData>(this, rows->GetMemberEx(i)));
    }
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

std::optional<GachaDetailGroup::Rows>
GachaDetailGroup::ConvertCharaIdsToGachaListDatas(const std::optional<std::vector<int>>& charaIds, bool isPickUp) {
    if (!charaIds) {
        return std::nullopt;
    }
    Rows rows;
    std::optional<eRare> previous;
    for (const int charaId : *charaIds) {
        if (charaId < 0) {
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

GachaDetailGroup::Rows GachaDetailGroup::JoinLineUp(const std::optional<std::vector<std::optional<Rows>>>& itemLists) {
    Rows rows;
    if (!itemLists) {
        return rows;
    }
    bool afterRows = false;
    for (const std::optional<Rows>& list : *itemLists) {
        if (!list) {
            continue;
        }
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

void GachaDetailGroup::SetGachaId(const std::vector<int>& charaIds) {
    SetLineUpItems(std::vector<std::optional<Rows>>{ConvertCharaIdsToGachaListDatas(charaIds, false)});
}

void GachaDetailGroup::SetEnumerationDatas(const std::optional<Rows>& rows) {
    if (!rows) {
        return;
    }
    m_Controllers = MakeRef<GachaDetailDropListItemDataControllers>();
    m_Controllers->Setup(*rows);
    if (m_GachaDetailPanel) {
        m_GachaDetailPanel->Apply(m_Controllers);
    }
}
