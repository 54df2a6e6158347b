/*
 * Fills a scrolling panel and remembers which button closed it. To set the buttons, call
 * ClearButtons first and then SetButtonParam for each one wanted, since clearing hides them all
 * again.
 */
#include "ui/widgets/text/ScrollTextUIGroup.h"

#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/scroll/FixScrollRect.h"

FIELDS(ScrollTextUIGroup, m_Scroll, m_TitleText, m_HeaderText, m_BodyText, m_Buttons);
REQUIRED(ScrollTextUIGroup, m_Scroll, m_TitleText, m_HeaderText, m_BodyText);
METHODS(ScrollTextUIGroup, OnClickButtonCallBack);

void ScrollTextUIGroup::Open() {
    Super::Open();
    // Sets the same place on each opening, so that where an earlier reading stopped does not carry
    // over.
    m_Scroll->SetVerticalNormalizedPosition(1);
}

void ScrollTextUIGroup::SetText(std::string_view title, std::string_view header, std::string_view body,
                                bool isBodyServed) {
    m_TitleText->SetText(title);
    m_HeaderText->SetText(header);
    // Set on every call, so the mark of an earlier body does not stay on a new one.
    m_BodyText->SetServed(isBodyServed);
    m_BodyText->SetText(body);
}

void ScrollTextUIGroup::ClearButtons() {
    for (const Handle<CustomButton>& button : m_Buttons) {
        button->GetNode()->SetActive(false);
    }
}

void ScrollTextUIGroup::SetButtonParam(int idx, std::string_view text) {
    if (HasIndex(m_Buttons, idx)) {
        m_Buttons[idx]->GetNode()->SetActive(true);
        m_Buttons[idx]->SetLabel(text);
    }
}

void ScrollTextUIGroup::OnClickButtonCallBack(int idx) {
    // Stored before Close, so that whatever runs on closing can already read the choice.
    m_SelectButtonIdx = idx;
    Close();
}
