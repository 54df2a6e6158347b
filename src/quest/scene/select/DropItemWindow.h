#pragma once

#include "ui/framework/UIGroup.h"

class ItemIconWithDetail;

/// The items that a quest can drop, the most wanted first. It makes one icon a frame.
class DropItemWindow : public UIGroup {
    COMPONENT(DropItemWindow, UIGroup);

public:
    using UIGroup::Open;
    void Open(const std::vector<int>& itemIDs);
    bool IsCompleteFinalize() override { return true; }

private:
    void Update() override;
    void OnFinishPlayOut() override;

    Handle<ItemIconWithDetail> m_DropItemIconTemplate;
    Handle<Node> m_ItemIconParent;
    std::vector<int> m_ItemIDList;
    std::vector<Handle<ItemIconWithDetail>> m_InstList;
};
