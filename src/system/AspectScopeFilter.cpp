/*
 * Sizes and places two side bars from the screen's shape, and lets other code ask for their width
 * through the root system. Setup runs each frame but does its work only when the screen's size has
 * changed.
 */
#include "system/AspectScopeFilter.h"

#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "ui/framework/UIDefine.h"

FIELDS(AspectScopeFilter, m_CineScoImagesTransform0, m_CineScoImagesTransform1, m_CineScoImagesImage);

void AspectScopeFilter::Setup() {
    const Vector2 screen = Screen::Size();
    // While either bar is unassigned nothing is marked as done, so the next frame tries again.
    if ((m_isAvailable && m_CoveredScreen == screen) || !m_CineScoImagesTransform0 || !m_CineScoImagesTransform1) {
        return;
    }
    const bool isWide = screen.y / screen.x < UIDefine::IDEAL_ASPECT_RATIO;
    // At 2000x900 the 16:9 area is 1600 wide, so each bar gets (2000 - 1600) / 2 = 200 and the
    // second starts at 1800.
    const Vector2 size =
        isWide ? Vector2((screen.x - screen.y / UIDefine::IDEAL_ASPECT_RATIO) / 2, screen.y) : Vector2();
    const auto place = [&](Node& bar, float x) {
        bar.SetAnchoredPosition({x, 0});
        bar.SetSizeDelta(size);
        bar.SetActive(isWide);
    };
    place(*m_CineScoImagesTransform0, 0);
    place(*m_CineScoImagesTransform1, isWide ? screen.x - size.x : 0);
    m_isAvailable = true;
    m_CoveredScreen = screen;
}

Vector2 AspectScopeFilter::GetCineScoImagesSizeDelta() const {
    return m_CineScoImagesTransform0 ? m_CineScoImagesTransform0->SizeDelta() : Vector2();
}

float AspectScopeFilter::SideBarWidth() {
    const Handle<GameSystem>& game = GameSystem::Inst();
    return game && game->GetAspectScopeFilter() ? game->GetAspectScopeFilter()->GetCineScoImagesSizeDelta().x : 0;
}
