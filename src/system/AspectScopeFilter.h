#pragma once

#include "platform/scene/Component.h"

class Image;

/// Covers the sides of a screen wider than 16:9 with two bars. Its canvas counts in screen pixels.
class AspectScopeFilter : public Component {
    COMPONENT(AspectScopeFilter, Component);

public:
    /// Lays the bars out, unless that is done for a screen of this size.
    void Setup();
    /// The size of one bar in pixels; zero when there are none.
    Vector2 GetCineScoImagesSizeDelta() const;
    /// The width in pixels of one bar of the root system's filter, the one that the screen shows; zero before the
    /// root system or its filter exists.
    static float SideBarWidth();
    /// One for each child of its node.
    const Handle<Image>& GetCineScoImages(int index) const { return m_CineScoImagesImage.at(index); }

private:
    void OnCreate() override { Setup(); }
    void OnStart() override { Setup(); }
    void Update() override { Setup(); }

    Handle<Node> m_CineScoImagesTransform0;
    Handle<Node> m_CineScoImagesTransform1;
    std::vector<Handle<Image>> m_CineScoImagesImage;
    bool m_isAvailable = false;
    Vector2 m_CoveredScreen;
};
