/*
 * Shows a sorted list of item icons in a window, adding them over successive updates and
 * destroying them when the play-out has finished.
 */
#include "quest/scene/select/DropItemWindow.h"

#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/list/UIItemSortUtility.h"

FIELDS(DropItemWindow, m_DropItemIconTemplate, m_ItemIconParent);
REQUIRED(DropItemWindow, m_DropItemIconTemplate, m_ItemIconParent);

void DropItemWindow::Open(const std::vector<int>& itemIDs) {
    m_ItemIDList = UIItemSortUtility::Sort(itemIDs, UIItemSortUtility::ItemSortComparision_Appeal);
    UIGroup::Open();
}

void DropItemWindow::Update() {
    UIGroup::Update();
    // The number of icons made is also the index of the next id. For three ids, three updates use
    // 0, 1 and 2, and the fourth returns here.
    if (Count(m_InstList) >= Count(m_ItemIDList)) {
        return;
    }
    // One a frame, so that a long list costs no single frame much.
    const Handle<ItemIconWithDetail> icon = Instantiate(m_DropItemIconTemplate, m_ItemIconParent);
    icon->GetNode()->SetActive(true);
    icon->Apply(m_ItemIDList[Count(m_InstList)], true);
    m_InstList.push_back(icon);
}

void DropItemWindow::OnFinishPlayOut() {
    UIGroup::OnFinishPlayOut();
    // The exchange empties the member while the old icons are destroyed. With the ids cleared as
    // well both counts are 0, so Update makes nothing until the next Open.
    for (const auto& icon : std::exchange(m_InstList, {})) {
        icon->GetNode()->Destroy();
    }
    m_ItemIDList.clear();
}
