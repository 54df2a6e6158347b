#pragma once

// The CustomWindow family: FooterButton and CustomWindow.

#include "ui/framework/UIDefine.h"

class AnimUIPlayer;
class CustomButton;
class Text;

/// One button of a window's footer; it reports its id.
class FooterButton : public Component {
    COMPONENT(FooterButton, Component);

public:
    /// Fills itself with a clone of the button template; a lesser action gets the quiet one, if there is one.
    void Create(int id, bool isLesser = false);
    int GetID() const { return m_ID; }
    const Handle<CustomButton>& GetCustomButton() const { return m_Button; }
    Event<int>& OnClick() { return m_OnClick; }

private:
    void OnClickCallBack() { m_OnClick(m_ID); }

    Handle<CustomButton> m_ButtonTemplate;
    Handle<CustomButton> m_LesserButtonTemplate;
    Handle<CustomButton> m_Button;
    int m_ID = -1;
    Event<int> m_OnClick;
};

/// The standard frame that a UIGroup builds around its content: title bar, content area and a row of buttons, over a
/// dark backdrop. The back key presses its close, cancel or no button.
class CustomWindow : public Component {
    COMPONENT(CustomWindow, Component);

public:
    static constexpr int FOOTER_YES = 0;
    static constexpr int FOOTER_NO = 1;
    static constexpr int FOOTER_OK = 0;
    /// Also the id of Cancel.
    static constexpr int FOOTER_CLOSE = 0;
    /// The room that a label needs beyond its text.
    static constexpr float FOOTER_EXTEND_MARGIN = 32;

    struct WindowTitle {
        RECORD(WindowTitle);
        Handle<Node> m_SceneObject;
        Handle<Text> m_TextObj;
    };
    struct WindowContent {
        RECORD(WindowContent);
        Handle<Node> m_SceneObject;
        Handle<Node> m_ContentParent;
    };
    struct WindowFooter {
        RECORD(WindowFooter);
        Handle<FooterButton> m_FooterButtonTemplate;
        Handle<Node> m_FooterButtonParent;
    };

    void Open();
    void Close();
    /// Jumps to closed.
    void Hide();
    bool IsPlayingAnim() const;
    void SetSortOrder(UIDefine::eSortOrderTypeID sortOrderType, int offset);
    /// An empty text hides the bar.
    /// `isServed` where the title holds a server's text, such as a name that its answer gives.
    void SetTitle(std::string_view text, bool isServed = false);
    /// Hangs it from the top centre of the content area.
    void SetContent(const Handle<Node>& content);

    void ClearFooterButton();
    Handle<FooterButton> AddFooterButton(int id, std::string_view text);
    /// The first with that id, or none.
    Handle<FooterButton> GetFooterButton(int id) const;
    void SetFooterOK();
    void SetFooterClose();
    void SetFooterYesNo();
    void SetFooterCancel();
    Event<>& OnClickFooterButton() { return m_OnClickFooterButton; }
    /// -1 when none was pressed since it opened.
    int LastPressedFooterButtonID() const { return m_LastPressedFooterButtonID; }

    void SetIsAvailableAndroidBackKey(bool flag) { m_IsAvailableAndroidBackKey = flag; }
    Handle<Node> RectTransform() const { return GetNode(); }
    const Handle<Node>& WindowRectTransform() const { return m_WindowRectTransform; }
    const Handle<Node>& BGDark() const { return m_BGDark; }

protected:
    void Update() override;

private:
    void OnClickFooter(int id);
    Handle<CustomButton> FindBackButton() const;

    std::vector<Handle<AnimUIPlayer>> m_Anims;
    Handle<Node> m_WindowRectTransform;
    Handle<Node> m_BGDark;
    WindowTitle m_Title;
    WindowContent m_Content;
    WindowFooter m_Footer;
    bool m_IsAvailableAndroidBackKey = true;
    std::vector<Handle<FooterButton>> m_FooterButtonList;
    int m_LastPressedFooterButtonID = -1;
    Handle<CustomButton> m_TargetBackButton;
    Event<> m_OnClickFooterButton;
};
