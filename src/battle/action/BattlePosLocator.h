#pragma once

#include "platform/scene/Component.h"

/// Where one side of a battle stands: the front places of the joined members and the back places of the bench.
class BattlePosLocator : public Component {
    COMPONENT(BattlePosLocator, Component);

public:
    /// Empty for an index that has no place.
    Handle<Node> GetLocator(int index) const;
    Handle<Node> GetBackLocator(int index) const;
    /// In the locator's own scale; the origin for an index that has no place.
    Vector3 GetLocatorPos(int index) const;
    Vector3 GetBackLocatorPos(int index) const;

private:
    std::vector<Handle<Node>> m_Locators;
    std::vector<Handle<Node>> m_BackLocators;
};
