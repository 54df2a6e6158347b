#pragma once

#include "ui/framework/UIGroup.h"

class CustomButton;
class FixScrollRect;

/// A panel with a long text and a row of buttons, any of which closes it.
class ScrollTextUIGroup : public UIGroup {
    COMPONENT(ScrollTextUIGroup, UIGroup);

public:
    void Open() override;
    /// `isBodyServed` where the body holds a server's texts, such as the names that its answer gives.
    void SetText(std::string_view title, std::string_view header, std::string_view body, bool isBodyServed = false);
    void ClearButtons();
    /// Shows that button, if there is one.
    void SetButtonParam(int idx, std::string_view text);
    /// The button that closed it last; -1 before the first time.
    int SelectButtonIdx() const { return m_SelectButtonIdx; }
    void OnClickButtonCallBack(int idx);

private:
    Handle<FixScrollRect> m_Scroll;
    Handle<Text> m_TitleText;
    Handle<Text> m_HeaderText;
    Handle<Text> m_BodyText;
    std::vector<Handle<CustomButton>> m_Buttons;
    int m_SelectButtonIdx = -1;
};
