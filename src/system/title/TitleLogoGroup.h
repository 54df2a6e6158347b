#pragma once

#include "ui/framework/UIGroup.h"

class TitleLogoFadeManager;

/// Shows the logos one after the other, each with a voice, and then closes. A touch skips the rest.
class TitleLogoGroup : public UIGroup {
    COMPONENT(TitleLogoGroup, UIGroup);

public:
    static constexpr float LOGO_DISPLAY_TIME = 1.1f;
    static constexpr float LOGO_FADE_TIME = 0.3f;
    static constexpr Color LOGO_FADE_COLOR = Color::White();

    void Open() override;
    bool IsSkipped() const { return m_IsSkipped; }
    void OnClick();

private:
    enum class eLogoStep { Hide, In, Idle, Out, End };

    void Update() override;
    void UpdateLogo();
    void PlayInLogo();
    void PlayOutLogo();
    void PlayVoice();

    std::vector<Handle<Node>> m_LogoObjs;
    int m_CurrentIndex = 0;
    float m_DispTimeCount = 0;
    // Who speaks for all logos of this visit.
    int m_RequestCueSheetIndex = -1;
    int m_RequestNamedIndex = -1;
    int m_VoiceCtrlReqID = -1;
    bool m_IsEnd = false;
    bool m_IsSkipped = false;
    Handle<TitleLogoFadeManager> m_TitleLogoFadeManager;
    eLogoStep m_LogoStep = eLogoStep::Hide;
};
