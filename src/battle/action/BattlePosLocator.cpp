/*
 * Looks up places by index and gives their positions divided by the place's own world scale, with
 * an empty handle or the origin for a bad index.
 */
#include "battle/action/BattlePosLocator.h"

FIELDS(BattlePosLocator, m_Locators, m_BackLocators);

namespace {

Handle<Node> At(const std::vector<Handle<Node>>& locators, int index) {
    return HasIndex(locators, index) ? locators[index] : Handle<Node>();
}

Vector3 PosOf(const Handle<Node>& locator) {
    if (!locator) {
        return {};
    }
    // No component of the scale may be 0. A place at x = 3 with a scale of 2 gives 1.5.
    const Vector3 scale = locator->WorldScale();
    const Vector3 position = locator->Position();
    return {position.x / scale.x, position.y / scale.y, position.z / scale.z};
}

} // namespace

Handle<Node> BattlePosLocator::GetLocator(int index) const {
    return At(m_Locators, index);
}

Handle<Node> BattlePosLocator::GetBackLocator(int index) const {
    return At(m_BackLocators, index);
}

Vector3 BattlePosLocator::GetLocatorPos(int index) const {
    return PosOf(GetLocator(index));
}

Vector3 BattlePosLocator::GetBackLocatorPos(int index) const {
    return PosOf(GetBackLocator(index));
}
