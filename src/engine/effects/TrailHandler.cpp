/*
 * Chooses which element's trail shows, and gives all the trails in the list the same colours,
 * widths, time and sorting order, whether shown or not.
 */
#include "engine/effects/TrailHandler.h"

#include "platform/render/TrailRenderer.h"

FIELDS(TrailHandler, m_TrailRenders);

void TrailHandler::Setup(eElementType elementType) {
    for (int i = 0; i < Count(m_TrailRenders); ++i)
        m_TrailRenders[i]->SetEnabled(i == ToInt(elementType));
}

void TrailHandler::Setup(std::span<const Color> colors, float startWidth, float endWidth, float time) {
    // Key times run from 1 down to 0, so three colours land at 1, 0.5 and 0. With fewer than two,
    // the loop is skipped before its division by zero.
    std::vector<GradientKey> gradient;
    for (int i = 0; colors.size() >= 2 && i < Count(colors); ++i)
        gradient.push_back({1 - static_cast<float>(i) / static_cast<float>(colors.size() - 1), colors[i]});
    for (const Handle<TrailRenderer>& trail : m_TrailRenders) {
        trail->Clear();
        trail->SetGradient(gradient);
        trail->SetStartWidth(startWidth);
        trail->SetEndWidth(endWidth);
        trail->SetTime(time);
    }
}

void TrailHandler::SetSortingOrder(int sortingOrder) {
    for (const Handle<TrailRenderer>& trail : m_TrailRenders)
        trail->SetSortingOrder(sortingOrder);
}
