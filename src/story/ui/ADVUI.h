#pragma once

#include "platform/ui/events/PointerHandlers.h"
#include "story/script/RubyData.h"

class ADVBackLog;
class ADVBackLogItem;
class ADVCalcText;
class ADVFade;
class ADVNovel;
class ADVParser;
class ADVPlayer;
class ADVRubyPool;
class ADVSystemPanel;
class ADVTalkWindow;
class CustomButton;
class Image;
class UIGroup;

/// The root of the story screen's interface. It hands the player every tap that no button takes.
class ADVUI : public Component, public IPointerClickHandler {
    COMPONENT(ADVUI, Component);

public:
    enum class eTextMode { TalkWindow, Novel };

    void Setup(const Ref<ADVParser>& parser);
    void Destroy();

    const Handle<ADVTalkWindow>& talkWindow() const { return m_TalkWindow; }
    const Handle<ADVNovel>& novel() const { return m_ADVNovel; }
    const Handle<ADVSystemPanel>& systemPanel() const { return m_SystemPanel; }
    const Handle<ADVFade>& fade() const { return m_Fade; }
    Handle<Node> RectTransform() const { return GetNode(); }

    bool IsEnableInput() const { return m_IsEnableInput; }
    void SetIsEnableInput(bool flag) { EnableInput(flag); }
    void EnableInput(bool flag);
    /// Whether the talk window and the menu are seen.
    bool IsEnableRender() const { return m_IsEnableRender; }
    void SetIsEnableRender(bool flag) { EnableRender(flag); }
    void EnableRender(bool flag);
    void EnableAuto(bool flag, bool anim);
    void EnableMenuPanelAutoAnimation(bool flag, bool immediate);
    eTextMode TextMode() const { return m_TextMode; }
    /// Closes the panel of the mode that it leaves.
    void SetTextMode(eTextMode mode);

    void AddBackLogText(const std::string& ADVCharaID, const std::string& dispTalker, const std::string& text,
                        const std::vector<RubyData>& rubyList);
    void AddSkipLogText(const std::string& ADVCharaID, const std::string& dispTalker, const std::string& text,
                        const std::vector<RubyData>& rubyList);
    Handle<ADVCalcText> GetBackLogCalcText() const;
    /// From pixels to the space of effects.
    Vector2 ConvertPositionTo3D(float x, float y) const;

    void OnPointerClick(const PointerEventData& event) override;

    // Its buttons.
    void OpenBackLog();
    void CloseBackLog();
    void OpenSkipWindow();
    void CloseSkipWindow();
    void OpenSkipLog();
    void CloseSkipLog();
    void Skip();
    void OnClickSkipWindowFooter();

private:
    void Update() override;
    bool IsIdle() const;

    Handle<ADVPlayer> m_Player;
    Handle<ADVTalkWindow> m_TalkWindow;
    Handle<ADVNovel> m_ADVNovel;
    Handle<ADVSystemPanel> m_SystemPanel;
    Handle<CustomButton> m_AutoButton;
    Handle<ADVRubyPool> m_RubyPool;
    /// Covers the screen while input is off.
    Handle<Image> m_BG;
    Handle<ADVBackLog> m_BackLog;
    Handle<UIGroup> m_SkipWindow;
    Handle<ADVBackLog> m_SkipLog;
    Handle<ADVFade> m_Fade;
    Handle<ADVBackLogItem> m_BackLogItemTemplate;

    /// Never shown: it only measures the skip log's readings.
    Handle<ADVBackLogItem> m_BackLogItem;
    eTextMode m_TextMode = eTextMode::TalkWindow;
    bool m_IsEnableInput = true;
    bool m_IsEnableRender = true;
};
