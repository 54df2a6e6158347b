#pragma once

#include "engine/effects/EffectHandlerBase.h"

class TrailRenderer;
enum class eElementType;

/// The trail that follows a weapon.
class TrailHandler : public EffectHandlerBase {
    COMPONENT(TrailHandler, EffectHandlerBase);

public:
    /// Shows only that element's trail.
    void Setup(eElementType elementType);
    /// Clears the trails. The first colour is at the far end and the last at the head; fewer than two give white.
    void Setup(std::span<const Color> colors, float startWidth, float endWidth, float time);
    void SetSortingOrder(int sortingOrder);

private:
    /// One for each element, in their order.
    std::vector<Handle<TrailRenderer>> m_TrailRenders;
};
