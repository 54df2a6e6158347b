/*
 * Keeps a list of the nodes that ask for input to be blocked, and makes one graphic a raycast
 * target while at least one of them is active.
 */
#include "ui/framework/UIInputBlock.h"

#include "system/GameSystem.h"
#include "ui/framework/InvisibleGraphic.h"

FIELDS(InvisibleGraphic);
FIELDS(UIInputBlock, m_BlockObj);
REQUIRED(UIInputBlock, m_BlockObj);

Handle<UIInputBlock> UIInputBlock::Global() {
    const auto& game = GameSystem::Inst();
    return game ? game->InputBlock() : nullptr;
}

bool UIInputBlock::IsGloballyBlocked() {
    const auto block = Global();
    return block && block->IsBlockInput();
}

void UIInputBlock::SetBlockObj(const Handle<Node>& obj, bool flag) {
    // Taking the node out first keeps it listed once however often it is registered, so a single
    // call with false releases it. Destroyed nodes are dropped on the way.
    std::erase_if(m_BlockObjStackList, [&](const Handle<Node>& listed) { return !listed || listed == obj; });
    if (flag) {
        m_BlockObjStackList.push_back(obj);
    }
    Refresh();
}

bool UIInputBlock::IsBlockInput() const {
    return std::ranges::any_of(m_BlockObjStackList,
                               [](const Handle<Node>& obj) { return obj && obj->IsActiveInHierarchy(); });
}

void UIInputBlock::Clear() {
    m_BlockObjStackList.clear();
    Refresh();
}

void UIInputBlock::Refresh() {
    // When the program ends, the graphic may go before the panels do.
    if (m_BlockObj) {
        m_BlockObj->SetRaycastTarget(IsBlockInput());
    }
}
