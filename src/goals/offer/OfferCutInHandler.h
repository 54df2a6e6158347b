#pragma once

#include "engine/core/model/CsbHndlWrapper.h"

class CorvelAnimClipHolder;
class CorvelAnimCtrl;

/// The model of an offer's cut-in, which plays its one clip once and holds the last frame.
class OfferCutInHandler : public Component {
    COMPONENT(OfferCutInHandler, Component);

public:
    static constexpr const char* LAYER_MASK = "Graphic2D";
    static constexpr const char* PLAY_KEY = "Take 001";

    void Play();
    bool IsPlayingAnim() const;
    void Fade(float startAlpha, float endAlpha, float sec) { m_CsbHndlWrapper.Fade(startAlpha, endAlpha, sec); }
    bool IsFading() const { return m_CsbHndlWrapper.IsFading(); }

private:
    void OnCreate() override;
    void Update() override;

    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    std::vector<Handle<CorvelAnimClipHolder>> m_CorvelAnimClipHolders;
    Handle<CsbHandler> m_CsbHndl;
    CsbHndlWrapper m_CsbHndlWrapper;
};
