/*
 * Declares the panel that owns the talk box's settings and relays calls to it. Setup or Open must
 * come before any call that has to take effect, since Forward drops calls while the handle is
 * empty. The settings below are held here and copied when the box is first set up.
 */
#pragma once

#include "story/ui/ADVTalkCustomWindow.h"
#include "ui/framework/UIGroup.h"

/// The story screen's talk panel. Its text box is made when it first opens; until then calls to it do nothing.
class ADVTalkWindow : public UIGroup {
    COMPONENT(ADVTalkWindow, UIGroup);

public:
    using eTextState = ADVTalkCustomWindow::eTextState;

    // Ignores whether a box was found; call AcquireTalkCustomWindow directly to learn that.
    void Setup() { AcquireTalkCustomWindow(); }
    bool AcquireTalkCustomWindow();
    bool SetupCustomWindow();
    // Gives direct access to settings that the panel does not relay; it is empty until the panel
    // first opens.
    const Handle<ADVTalkCustomWindow>& TalkCustomWindow() const { return m_TalkCustomWindow; }
    /// Does not start again when it is open or opening.
    void Open() override;
    void Close() override;

    void SetupParser(const Ref<ADVParser>& parser);
    void Destroy();
    void SetTalker(const std::string& talker);
    void SetText(const std::string& text, eTextState state);
    void StartDisplayText();
    void SkipTextProgress();
    void FlushText();
    void AddRuby(const RubyData& ruby);
    void ClearRuby();
    void EnableAuto(bool flag);
    void SetIsEnableAuto(bool flag) { EnableAuto(flag); }
    void EnableAutoIcon(bool flag);
    void SetPenActive(bool active);
    void SetHeightVariable(bool active);
    void OnClickScreen();
    void OnClickScreenTalkWindowProcess();
    void OnClickScreenPenProcess();
    void ManualUpdate();
    void ManualUpdate2();

    eTextState TextState() const;
    float DefaultFontSize() const;
    Handle<ADVCalcText> CalcTextObj() const;
    Handle<ADVRubyPool> RubyPool() const;
    bool IsEnableAuto() const;
    Handle<Node> AutoIcon() const;
    std::vector<RubyData> GetRubyList() const;
    std::string GetNowDisplayMessage() const;

    // These reach the text box only when it is set up.
    void SetAutoPage(bool flag) { m_AutoPage = flag; }
    void SetIsActiveTapToNextPage(bool flag) { m_IsActiveTapToNextPage = flag; }
    void SetIsActiveTapToProgressSkip(bool flag) { m_IsActiveTapToProgressSkip = flag; }

private:
    // Calls the given member function on the box, if there is one. Any result is discarded, so the
    // getters test the handle themselves and choose their own fallback.
    template <class Method, class... Args>
    void Forward(Method method, const Args&... args) {
        if (m_TalkCustomWindow) {
            (*m_TalkCustomWindow.*method)(args...);
        }
    }

    Handle<ADVTalkCustomWindow> m_TalkCustomWindow;
    // In characters per second: 50 shows one every 0.02 s, and 0 or less shows the message at
    // once.
    float m_TextProgressPerSec = 50;
    Ref<Sprite> m_TalkWindowFrameSprite;
    Ref<Sprite> m_BalloonProtrsionSprite;
    Handle<Node> m_FitBalloonProtrsionRect;
    bool m_IsPenActive = true;
    // Turns full pages without a tap even when auto mode is off; it does not end a finished
    // message.
    bool m_AutoPage = false;
    bool m_IsActiveTapToNextPage = true;
    bool m_IsActiveTapToProgressSkip = true;
    bool m_IsHeightVariable = false;
};
