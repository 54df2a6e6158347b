#pragma once

// The GlobalContentRoomWindow family: GlobalContentRoomScroll and GlobalContentRoomWindow.

#include "ui/widgets/list/ScrollViewBase.h"

class Badge;
class TabGroup;
struct OfferTitleData;

class GlobalContentRoomScroll : public ScrollViewBase {
    COMPONENT(GlobalContentRoomScroll, ScrollViewBase);

public:
    /// Gives back the cells' icons, and keeps them out of the sprite cache.
    void UnloadAll();
};

/// The content rooms in the header's shortcut menu, listed by their main offers or by their sub offers.
class GlobalContentRoomWindow : public Component {
    COMPONENT(GlobalContentRoomWindow, Component);

public:
    enum class eMode { MainOffer, SubOffer };

    static constexpr float CONTENTROOMLIST_BADGE_POS_X = 126;
    static constexpr float CONTENTROOMLIST_BADGE_POS_Y = -4;

    /// Before the first listing; a later call only replaces `onClick`.
    void Setup(Callback<const Ref<OfferTitleData>&> onClick);
    void ApplyList(eMode mode);
    void CallbackChangeTab(int index) { ApplyList(index == 1 ? eMode::SubOffer : eMode::MainOffer); }
    eMode GetCurrentMode() const { return m_Mode; }
    void Unload();
    /// There are no badges before Setup.
    void SetBadgeValue(int main, int sub);

private:
    Handle<Node> m_MainOfferObj;
    Handle<Node> m_SubOfferObj;
    Handle<TabGroup> m_TabGroup;
    Handle<Badge> m_BadgeTemplate;
    std::vector<Handle<Badge>> m_Badges;
    Handle<GlobalContentRoomScroll> m_MainOfferScroll;
    Handle<GlobalContentRoomScroll> m_SubOfferScroll;
    Callback<const Ref<OfferTitleData>&> m_OnClick;
    eMode m_Mode = eMode::MainOffer;
};
