/*
 * Declares a button that holds one destination and a badge count, and passes that destination to
 * the listeners of its click event.
 */
#pragma once

#include "ui/framework/overlays/GlobalUI.h"

class Sprite;

/// One destination in the header's shortcut menu.
class ShortCutButton : public Component {
    COMPONENT(ShortCutButton, Component);

public:
    using eShortCutButton = GlobalUI::eShortCutButton;

    void SetShortCutTransit(eShortCutButton shortCut);
    eShortCutButton GetShortCutTransit() const { return m_ShortCut; }
    /// Below 1 there is no badge.
    void SetBadgeValue(int value);
    int GetBadgeValue() const { return m_BadgeValue; }
    const Handle<CustomButton>& GetButton() const { return m_Button; }
    Event<eShortCutButton>& OnClick() { return m_OnClick; }
    // Reads the destination at the moment of the click, so SetShortCutTransit can change it
    // without wiring the button again.
    void OnClickButtonCallBack() { m_OnClick(m_ShortCut); }

private:
    Handle<CustomButton> m_Button;
    eShortCutButton m_ShortCut = eShortCutButton::None;
    /// By destination.
    std::vector<Ref<Sprite>> m_Sprite;
    Handle<Image> m_IconImage;
    Handle<TemplateCloner> m_BadgeCloner;
    // The count as it was given, even when it is below 1 and no badge shows.
    int m_BadgeValue = 0;
    Event<eShortCutButton> m_OnClick;
};
