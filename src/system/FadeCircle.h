#pragma once

#include "system/FadeBase.h"

class Image;

/// A circle that grows with the cover ratio, and is hidden at 0.
class FadeCircle : public FadeBase {
    COMPONENT(FadeCircle, FadeBase);

public:
    void SetColor(const Color& color);
    void SetAlphaToObj(float a);
    bool IsEnableRender() const;

private:
    void OnInit() override {}
    void ShowRatio(float ratio) override;

    /// On a node of its own, since that is switched off.
    Handle<Image> m_FadeCircle;
    float m_ScaleMax = 8;
};
