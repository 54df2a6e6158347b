#pragma once

#include "ui/framework/UIGroup.h"

class AnimUIPlayer;
class ComicPlayer;
class Text;

/// The comic's controls: the cell counter, the tap and auto marks, and a slide menu with auto, back, on and skip.
class ComicUI : public UIGroup {
    COMPONENT(ComicUI, UIGroup);

public:
    static constexpr float AUTO_ICON_ROTATE_PER_SEC = -180.0f;
    static constexpr float WAITTAP_ICON_MOVE_Y = 16.0f;

    void Setup(const Handle<ComicPlayer>& player);
    void SetSlideMenu(bool open);
    /// While the comic runs.
    bool IsAvailable() const;
    void SetCellCount(int current, int max);
    void SetEnableAutoUI(bool flag);
    void SetEnableWaitTapUI(bool flag);

    void OnClickSkipButtonCallBack();
    void OnClickAutoButtonCallBack();
    void OnClickAutoReleaseButtonCallBack();
    void OnClickPrevButtonCallBack();
    void OnClickNextButtonCallBack();
    void OnClickToggleSlideMenuButtonCallBack();

private:
    void Update() override;
    void UpdateBackKey();
    void UpdateIndicators();
    void OnAnswerSkip(int answer);

    Handle<Node> m_ToggleIcon;
    Handle<AnimUIPlayer> m_SlideMenuAnim;
    Handle<Text> m_CellCountText;
    Handle<Node> m_AutoUIObj;
    Handle<AnimUIPlayer> m_WaitTapUIObj;
    Handle<Node> m_AutoUIAnimTransform;
    /// The part of the slide menu that auto mode hides.
    Handle<AnimUIPlayer> m_SlideMenuAutoMoveAnim;
    Handle<Node> m_WaitTapUIAnimTransform;
    Handle<ComicPlayer> m_Player;
    float m_UIAnimCount = 0;
    bool m_WasMessageShown = false;
};
