#pragma once

#include "system/FadeBase.h"

class Image;

/// A flat colour whose alpha is the cover ratio.
class Fade : public FadeBase {
    COMPONENT(Fade, FadeBase);

public:
    /// The image is drawn only while its alpha is above 0.
    void SetColor(const Color& color);
    void SetAlphaToObj(float a);
    Color GetColor() const;
    bool IsEnableRender() const;
    /// Stops the running fade, without its action, at that ratio.
    void CancelFade(float ratio);

private:
    void OnInit() override;
    void ShowRatio(float ratio) override { SetAlphaToObj(ratio); }
    Handle<Image> Picture() const;

    /// By default the one on its node.
    Handle<Image> m_Fade;
};
