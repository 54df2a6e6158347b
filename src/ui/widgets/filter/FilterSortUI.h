/*
 * Declares the overlay roots that show a filter or a sort window and follow it until it has
 * closed. The base class owns the steps and reaches the window only through GetWindow, so a
 * derived class adds just its parts and a Setup. The steps expect PlayIn, then the OnStartOut
 * event, then PlayOut, after which IsMenuEnd turns true.
 */
#pragma once

// The FilterSortUI family: ListOverlayUI, FilterUI and SortUI.

#include "ui/framework/MenuUIBase.h"
#include "ui/widgets/filter/UISettings.h"

class AnimUIPlayer;
class FilterWindow;
class SortWindow;
class Text;
class UIGroup;

/// The root of an overlay that holds one window, and asks to be played out when that has closed.
class ListOverlayUI : public MenuUIBase {
    COMPONENT(ListOverlayUI, MenuUIBase);

public:
    // Update turns In into Idle and Out into End; Idle lasts until PlayOut. Only Hide deactivates
    // the node, so it is still active at End.
    enum class eStep { Hide, In, Idle, Out, End };

    void PlayIn() override;
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    Event<>& OnStartOut() { return m_OnStartOut; }

private:
    virtual UIGroup& GetWindow() const = 0;

    void Update() override;
    void ChangeStep(eStep step);
    bool IsAnyAnimIn(int state) const;

    std::vector<Handle<AnimUIPlayer>> m_AnimList;
    eStep m_Step = eStep::Hide;
    Event<> m_OnStartOut;
};

class FilterUI : public ListOverlayUI {
    COMPONENT(FilterUI, ListOverlayUI);

public:
    void Setup(UISettings::eUsingType_Filter usingType, Callback<> onExecute);

private:
    UIGroup& GetWindow() const override;

    Handle<FilterWindow> m_FilterWindow;
    Handle<Text> m_TitleText;
    Handle<Node> m_WindowRect;
};

class SortUI : public ListOverlayUI {
    COMPONENT(SortUI, ListOverlayUI);

public:
    void Setup(UISettings::eUsingType_Sort usingType, Callback<> onExecute);

private:
    UIGroup& GetWindow() const override;

    Handle<SortWindow> m_SortWindow;
};
