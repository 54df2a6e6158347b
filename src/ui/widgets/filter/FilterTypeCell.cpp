/*
 * Builds the buttons of one category and keeps the choice as an All flag plus one flag for each
 * value button. A click goes through the button's callback to the cell, which works out the new
 * flags by its mode. Setup, Choice and SetFilter end in SetForceApply, which brings the flags into
 * line and has ShowChoice mark the buttons. Setup has to come first, since it makes both flags and
 * buttons.
 */
#include "ui/widgets/filter/FilterTypeCell.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"

FIELDS(FilterButton, m_CustomButton);
REQUIRED(FilterButton, m_CustomButton);
METHODS(FilterButton, OnClickCallBack);
FIELDS(FilterTypeCell, m_HeadButtonTemplate, m_BodyButtonTemplate, m_TailButtonTemplate, m_ButtonParent,
       m_TitleButtonAllParent, m_TitleButtonParent, m_TitleText);
REQUIRED(FilterTypeCell, m_HeadButtonTemplate, m_BodyButtonTemplate, m_TailButtonTemplate, m_ButtonParent, m_TitleText);

namespace {

/// What the cell needs beyond the area of its buttons.
constexpr float TITLE_AND_MARGINS = 84;

} // namespace

Handle<FilterButton> FilterButton::CreateCopy(const Handle<Node>& parent, int idx, std::string_view label,
                                              Callback<int> onClick) {
    const auto copy = Instantiate<FilterButton>(this, parent);
    copy->GetNode()->SetActive(true);
    copy->m_Idx = idx;
    copy->m_CustomButton->SetLabel(label);
    copy->m_OnClick = std::move(onClick);
    return copy;
}

void FilterButton::SetDecided(bool isDecided) {
    m_CustomButton->SetIsDecided(isDecided);
}

void FilterTypeCell::Setup(UISettings::eFilterCategory category, eCellMode cellMode, eText_CommonDB titleTextId,
                           const std::vector<std::string>& buttonNames, bool titleMode) {
    const DatabaseManager& db = DatabaseManager::Current();
    m_FilterCategory = category;
    m_CellMode = cellMode;
    m_eTextCommon = titleTextId;
    m_TitleMode = titleMode;
    m_TitleText->SetText(db.GetTextCommon(titleTextId));
    m_ButtonFlags.assign(buttonNames.size(), false);
    m_ButtonList.clear();
    m_ButtonNum = Count(buttonNames);
    if (cellMode != eCellMode::Choice) {
        CreateButton(ALLBUTTON_IDX, db.GetTextCommon(eText_CommonDB::CommonAll));
    }
    for (int idx = 0; idx < Count(buttonNames); ++idx) {
        CreateButton(idx, buttonNames[idx]);
    }
    // The cell starts with All. In a Choice cell this picks the first button instead, so such a
    // cell needs at least one name.
    SetForceApply(true, {});
}

void FilterTypeCell::CreateButton(int idx, std::string_view label) {
    const bool isAll = idx == ALLBUTTON_IDX;
    const bool standsAlone = isAll && m_TitleMode;
    const Handle<Node>& parent = standsAlone ? m_TitleButtonAllParent : m_ButtonParent;
    // The first button made gets the head look, be it All or, in a Choice cell, value 0. A lone
    // value in a Choice cell is therefore a head and not a tail.
    const Handle<FilterButton>& source = m_ButtonList.empty()     ? m_HeadButtonTemplate
                                         : idx == m_ButtonNum - 1 ? m_TailButtonTemplate
                                                                  : m_BodyButtonTemplate;
    const auto button =
        source->CreateCopy(parent, idx, label, Bind(this, &FilterTypeCell::OnClickFilterButtonCallBack));
    m_ButtonList.push_back(button);

    Node& node = *button->GetNode();
    if (standsAlone) {
        node.Stretch();
        return;
    }
    // All has a fixed width and the values share the rest: a parent 1003 wide with All and four
    // values leaves 800, or 200 for each.
    const float room = parent->Size().x - (m_CellMode == eCellMode::Choice ? 0 : ALLBUTTON_WIDTH);
    node.SetSize({isAll ? ALLBUTTON_WIDTH : room / m_ButtonNum, node.Size().y});
}

void FilterTypeCell::RebuildLayoutImmdiate() {
    if (m_TitleButtonParent) {
        // The area must be laid out before its height is read. A height of 300 gives a cell of
        // 384.
        Layout::Rebuild(m_TitleButtonParent);
        GetNode()->SetSize({GetNode()->Size().x, m_TitleButtonParent->Size().y + TITLE_AND_MARGINS});
    }
}

void FilterTypeCell::OnClickFilterButtonCallBack(int idx) {
    if (idx == ALLBUTTON_IDX) {
        SetAll(true);
    } else if (m_CellMode == eCellMode::Filter) {
        // Under All the value flags are false, so the first click chooses that value alone.
        // Switching off the last chosen value brings All back through SetFilter.
        std::vector<bool> flags = m_ButtonFlags;
        flags.at(idx).flip();
        SetFilter(flags);
    } else {
        // Clicking the chosen value again keeps it; in a FilterSingleSelect cell the way back is
        // the All button.
        Choice(idx);
    }
}

void FilterTypeCell::SetAll(bool all) {
    if (all && m_CellMode != eCellMode::Choice) {
        SetForceApply(true, {});
    } else {
        m_All = false;
        ShowChoice();
    }
}

void FilterTypeCell::Choice(int idx) {
    std::vector<bool> flags(m_ButtonFlags.size());
    flags.at(idx) = true;
    SetForceApply(false, flags);
}

void FilterTypeCell::SetFilter(const std::vector<bool>& flags) {
    SetForceApply(!Contains(flags, true), flags);
}

void FilterTypeCell::SetForceApply(bool all, const std::vector<bool>& flags) {
    // A Choice cell has no All, and elsewhere All clears the value flags. Missing flags count as
    // false: for three buttons, {false, true} gives false, true, false.
    m_All = all && m_CellMode != eCellMode::Choice;
    for (int idx = 0; idx < Count(m_ButtonFlags); ++idx) {
        m_ButtonFlags[idx] = !m_All && HasIndex(flags, idx) && flags[idx];
    }
    if (m_CellMode == eCellMode::Choice && !Contains(m_ButtonFlags, true)) {
        m_ButtonFlags.at(0) = true;
    }
    ShowChoice();
}

void FilterTypeCell::ShowChoice() {
    for (const Handle<FilterButton>& button : m_ButtonList) {
        // Flags are found by the button's own index, since an All button shifts the positions in
        // the list by one.
        button->SetDecided(button->Idx() == ALLBUTTON_IDX ? m_All : m_ButtonFlags[button->Idx()]);
    }
}

std::vector<bool> FilterTypeCell::GetFilterFlagsWithAll() const {
    // Under All the kept flags are false, so a list of true takes their place here.
    return m_All ? std::vector<bool>(m_ButtonFlags.size(), true) : m_ButtonFlags;
}
