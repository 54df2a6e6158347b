#pragma once

// The PageSignal family: PageSignalButton and PageSignal.

#include "platform/core/Property.h"

class Image;
class Sprite;

/// One dot of a PageSignal.
class PageSignalButton : public Component {
    COMPONENT(PageSignalButton, Component);

public:
    void SetSprite(const Ref<Sprite>& sprite);
    PROPERTY(int, Idx, 0);
    Event<int>& OnClick() { return m_OnClick; }
    void OnClickButtonCallBack() { m_OnClick(Idx()); }

private:
    Handle<Image> m_Image;
    Event<int> m_OnClick;
};

/// A dot for each page, of which the current one is lit.
class PageSignal : public Component {
    COMPONENT(PageSignal, Component);

public:
    /// Missing dots appear with the next frame.
    void SetPageMax(int max);
    void SetPage(int currentPage);
    void Lock(bool isLock);
    Event<int>& OnClickButton() { return m_OnClickButton; }

private:
    void OnStart() override;
    void Update() override;
    void OnClickSignalButton(int idx) { m_OnClickButton(idx); }

    Ref<Sprite> m_SpriteOff;
    Ref<Sprite> m_SpriteOn;
    Handle<PageSignalButton> m_Signal;

    std::vector<Handle<PageSignalButton>> m_SignalList;
    int m_Max = 0;
    int m_Current = 0;
    Event<int> m_OnClickButton;
};
