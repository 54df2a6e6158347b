/*
 * Builds a cell for each category of a list that has a description, fills it from the settings,
 * and writes the choice back when the player decides. Cells and descriptions stand at the same
 * index in two lists, and this type index also addresses the settings. Clicks on the filter
 * buttons change only the cells. The decide button stores them, tries the result on the furniture
 * lists, and then either saves and runs the callback or puts the earlier settings back.
 */
#include "ui/widgets/filter/FilterWindow.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/ScrollRect.h"
#include "room/RoomListFilter.h"
#include "room/RoomObjListBackupParam.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

FIELDS(FilterWindow, m_CellTemplate, m_CellChoiceTemplate, m_CellContentTitleTemplate, m_Scroll, m_HeaderText);
REQUIRED(FilterWindow, m_CellTemplate, m_CellContentTitleTemplate, m_Scroll, m_HeaderText);
METHODS(FilterWindow, OnClickDecideButtonCallBack, OnClickDefaultButtonCallBack);

namespace {

using List = UISettings::eUsingType_Filter;

constexpr float BOTTOM_MARGIN = 12;

UISettings& Settings() {
    return *GameSystem::Inst()->GetUISettings();
}

// A list without a header here keeps the text that the window has.
std::optional<eText_CommonDB> HeaderOf(List list) {
    switch (list) {
    case List::CharaListView: return eText_CommonDB::FilterHeaderChara;
    case List::WeaponList:
    case List::WeaponEquip: return eText_CommonDB::FilterHeaderWeapon;
    case List::SupportSelect: return eText_CommonDB::FilterHeaderSupport;
    case List::Present: return eText_CommonDB::FilterHeaderPresent;
    case List::Recommend: return eText_CommonDB::FilterRecommendParty;
    case List::RoomObjectShop:
    case List::RoomObjectStrage: return eText_CommonDB::FilterRoomObjectListTitle;
    case List::Ability: return eText_CommonDB::FilterHeaderAbility;
    case List::AbilitySphere: return eText_CommonDB::FilterHeaderAbilitySphere;
    default: return std::nullopt;
    }
}

} // namespace

void FilterWindow::Setup(UISettings::eUsingType_Filter usingType) {
    m_UsingType = usingType;
    // The title cell takes its buttons from this converter, so it has to be ready before the loop.
    m_Conv.Setup().SealNonplayableTitle();
    for (const UISettings::eFilterCategory category : UISettings::GetUsingFilterMap(usingType).m_Categories) {
        if (const auto type = FilterTypeData::Of(category, m_Conv)) {
            AddCell(*type);
            ShowStoredChoice(Count(m_CellList) - 1);
        }
    }
    if (const auto header = HeaderOf(usingType)) {
        SetHeaderText(DatabaseManager::Current().GetTextCommon(*header));
    }
}

void FilterWindow::AddCell(const FilterTypeData& type) {
    const auto cell =
        Instantiate(type.m_ContentTitleMode ? m_CellContentTitleTemplate : m_CellTemplate, m_Scroll->Content());
    cell->GetNode()->SetActive(true);
    cell->Setup(type.m_FilterCategory, type.m_CellMode, type.m_eTextCommon, type.m_ButtonNames,
                type.m_ContentTitleMode);
    m_TypeList.push_back(type);
    m_CellList.push_back(cell);
    // The layout waits for LateUpdate, so adding several cells takes one pass.
    m_IsDirty = true;
}

void FilterWindow::ShowStoredChoice(int typeIndex) {
    std::vector<bool> flags;
    for (const int value : m_TypeList[typeIndex].m_ButtonValues) {
        // The settings are asked by value and not by button position, as the two can differ: the
        // element buttons follow a sorting order.
        flags.push_back(Settings().GetFilterFlag(m_UsingType, typeIndex, value));
    }
    // No chosen value means All. The settings are corrected without a Save, and the next line
    // reads them back.
    if (!Contains(flags, true)) {
        Settings().SetFilterFlagIsAll(m_UsingType, typeIndex, true);
    }
    SetFilter(typeIndex, Settings().GetFilterFlagIsAll(m_UsingType, typeIndex), flags);
}

void FilterWindow::Open() {
    m_WindowStatus.m_FooterType = eFooterType::None;
    Super::Open();
}

void FilterWindow::SetHeaderText(std::string_view text) {
    m_HeaderText->SetText(text);
}

void FilterWindow::SetFilter(int typeIndex, bool all, const std::vector<bool>& flags) {
    GetFilterType(typeIndex)->SetForceApply(all, flags);
}

int FilterWindow::GetFirstChoice(int typeIndex) const {
    // This is a position among the buttons, not a value. Under All no flag is set and the result
    // is 0, the same as when the first button is chosen.
    return std::max(IndexOf(GetFilterType(typeIndex)->GetFilterFlags(), true), 0);
}

void FilterWindow::LateUpdate() {
    Super::LateUpdate();
    if (std::exchange(m_IsDirty, false)) {
        LayOutCells();
    }
}

void FilterWindow::LayOutCells() {
    constexpr Vector2 TOP_LEFT{0, 1};
    float height = 0;
    for (const Handle<FilterTypeCell>& cell : m_CellList) {
        cell->RebuildLayoutImmdiate();
        cell->GetNode()->SetAnchors(TOP_LEFT, TOP_LEFT);
        // Cells hang from the top left and stack downwards: heights of 200 and 384 put them at 0
        // and -200, and the content becomes 584 plus the margin, 596.
        cell->GetNode()->SetAnchoredPosition({0, -height});
        height += cell->GetNode()->Size().y;
    }
    m_Scroll->SetVertical(height >= m_Scroll->Viewport()->Size().y);
    m_Scroll->Content()->SetSizeDelta({0, height + BOTTOM_MARGIN});
}

void FilterWindow::OnClickDecideButtonCallBack() {
    // The order matters: the snapshot has to be taken before StoreCells overwrites the settings,
    // and the check comes after it because it asks the settings, not the cells.
    TakeSnapshot();
    StoreCells();
    if (CheckFilterResult()) {
        Settings().Save();
        m_OnExecute();
        Close();
        return;
    }
    // At once, so that no other save writes the refused choice while the message is shown.
    Restore();
    // The window stays open, and its cells still show the refused choice, since Restore touches
    // only the settings.
    CommonMessageWindow& messages = *GameSystem::Inst()->CmnMsgWindow();
    messages.Open(CommonMessageWindow::eType::OK, eText_MessageDB::FilterResultZeroRoomObjectTitle,
                  eText_MessageDB::FilterResultZeroRoomObject);
    messages.ChangeOKButtonText(DatabaseManager::Current().GetTextCommon(eText_CommonDB::CommonClose));
}

void FilterWindow::OnClickDefaultButtonCallBack() {
    for (const Handle<FilterTypeCell>& cell : m_CellList) {
        // Nothing is stored until the player decides. A Choice cell goes to its first button, as
        // it has no All.
        cell->SetForceApply(true, {});
    }
}

void FilterWindow::TakeSnapshot() {
    m_dicBeforeFilterFlags.Clear();
    m_beforeAllFlags.clear();
    for (const FilterTypeData& type : m_TypeList) {
        m_dicBeforeFilterFlags[type.m_FilterCategory] =
            Settings().GetFilterFlagsWithAll(m_UsingType, type.m_FilterCategory);
        // The number of flags taken so far is the index of the type at hand.
        m_beforeAllFlags.push_back(Settings().GetFilterFlagIsAll(m_UsingType, Count(m_beforeAllFlags)));
    }
}

void FilterWindow::Restore() const {
    int typeIndex = 0;
    // The type index counts along with the loop, so the entries have to come in the order in which
    // TakeSnapshot added them.
    for (const auto& [category, flags] : m_dicBeforeFilterFlags) {
        Settings().SetFilterFlagIsAll(m_UsingType, typeIndex, m_beforeAllFlags[typeIndex]);
        for (int value = 0; value < Count(flags); ++value) {
            Settings().SetFilterFlag(m_UsingType, typeIndex, value, flags[value]);
        }
        ++typeIndex;
    }
}

void FilterWindow::StoreCells() const {
    for (int typeIndex = 0; typeIndex < Count(m_CellList); ++typeIndex) {
        const FilterTypeCell& cell = *m_CellList[typeIndex];
        const std::vector<int>& values = m_TypeList[typeIndex].m_ButtonValues;
        Settings().SetFilterFlagIsAll(m_UsingType, typeIndex, cell.GetFilterFlagAll());
        for (int button = 0; button < Count(values); ++button) {
            // Under All the cell's flags are false, so no earlier value stays marked in the
            // settings.
            Settings().SetFilterFlag(m_UsingType, typeIndex, values[button], cell.GetFilterFlags()[button]);
        }
    }
}

bool FilterWindow::CheckFilterResult() const {
    // With no filter set, the choice cannot be what empties the list, so it passes even if the
    // list is empty.
    if (!Settings().CheckFilterFlg(m_UsingType)) {
        return true;
    }
    const RoomObjListBackupParam& furniture = *GameSystem::Inst()->GetRoomObjListBackupParam();
    switch (m_UsingType) {
    case List::RoomObjectStrage: return !RoomUtility::DoFilterHaveList(furniture.RoomObjHaveList()).empty();
    case List::RoomObjectShop: return !RoomUtility::DoFilterShopList(furniture.RoomObjShopList()).empty();
    // Only the two furniture lists are tried out; for the others an empty result is accepted.
    default: return true;
    }
}
