#pragma once

// The TabGroup family: TabButton and TabGroup.

#include "platform/scene/Component.h"

class CustomButton;
class Image;
class ScrollRect;
class Sprite;
class Text;

/// One tab, with a label or an icon.
class TabButton : public Component {
    COMPONENT(TabButton, Component);

public:
    static constexpr float MARGIN = 24;
    static constexpr float IMAGE_HEIGHT = 32;

    void Setup(int idx, std::string_view text);
    void Setup(int idx, const Ref<Sprite>& sprite);
    /// The least size that shows its label or icon.
    Vector2 GetLowestSize() const;
    void SetWidth(float width);
    const Handle<CustomButton>& Button() const { return m_Button; }
    Handle<Node> RectTransform() const { return GetNode(); }
    Event<int>& OnClick() { return m_OnClick; }
    void OnClickButtonCallBack() { m_OnClick(m_Idx); }

private:
    Handle<CustomButton> m_Button;
    Handle<Image> m_Image;
    Handle<Text> m_Text;
    int m_Idx = -1;
    Event<int> m_OnClick;
};

/// A row of tabs, of which one is selected. Tabs that do not fit scroll between two arrows.
class TabGroup : public Component {
    COMPONENT(TabGroup, Component);

public:
    /// How much narrower than the row the viewport is, without and with the arrows.
    static constexpr float SCROLL_SIZEDELTA = -24;
    static constexpr float SCROLL_SIZEDELTA_SCROLLMODE = -112;
    static constexpr float MARGIN = 8;

    /// Marks that no tab is selected yet: the first choice of any tab is then a change.
    static constexpr int NO_SELECT = -1;

    /// Call one of the two, once: for labels, or for the icons of m_ButtonSprites. A width of 0 lets the tabs fit.
    /// `selectIdx` is the tab selected at the start, or NO_SELECT.
    void Setup(const std::vector<std::string>& buttonTexts, float buttonWidth = 0, int selectIdx = 0);
    void Setup(float buttonWidth);

    /// NO_SELECT until a tab is chosen, when the group started without one.
    int SelectIdx() const { return m_SelectIdx; }
    void SetSelectIdx(int idx) { ChangeIdx(idx); }
    /// Ignores the selected tab, and an index that is no tab.
    void ChangeIdx(int idx);
    Event<int>& OnChangeIdx() { return m_OnChangeIdx; }

    void SetIntaractable(bool flg, int idx);
    void SetButtonActive(bool flg, int idx);
    int GetButtonNum() const { return Count(m_TabButtonList); }
    Handle<TabButton> GetButton(int idx) const { return m_TabButtonList.at(idx); }

    void OnClickTabButtonCallBack(int idx) { ChangeIdx(idx); }
    void OnClickRightButtonCallBack() { Step(1); }
    void OnClickLeftButtonCallBack() { Step(-1); }

private:
    void PrepareRow();
    Handle<TabButton> AddTab();
    float TabWidth(float buttonWidth) const;
    void Arrange(float buttonWidth, bool mayScroll);
    void MarkSelected(bool isSelected);
    void UpdateArrows();
    void Step(int direction);

    Handle<TabButton> m_TabButtonTemplate;
    Handle<Node> m_ButtonParent;
    Handle<ScrollRect> m_ScrollRect;
    Handle<CustomButton> m_LeftButton;
    Handle<CustomButton> m_RightButton;
    std::vector<Ref<Sprite>> m_ButtonSprites;
    bool m_DisableScroll = false;
    Event<int> m_OnChangeIdx;
    std::vector<Handle<TabButton>> m_TabButtonList;
    int m_SelectIdx = 0;
};
