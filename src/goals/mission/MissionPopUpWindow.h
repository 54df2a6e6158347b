#pragma once

// The MissionPopUpWindow family: MissionPopUpWindow, the base of the mission window's pop-ups, and its kinds
// MissionPopUpMissionComplete, MissionPopUpExchangeComplete, MissionPopUpFriendshipLevelup, MissionPopUpItemExchange
// and MissionPopUpPlayerInfomation.

#include "ui/framework/UIGroup.h"

/// A pop-up of the mission window. Each of its buttons closes this panel and nothing else; the window's flow opens
/// none of them and nothing calls m_CallbackResult.
class MissionPopUpWindow : public UIGroup {
    COMPONENT(MissionPopUpWindow, UIGroup);

public:
    enum class eButton { None, Yes, No, Cancel, Back };

    /// The button pressed and the pop-up that it closed.
    Callback<eButton, MissionPopUpWindow&> m_CallbackResult;
};

/// A mission's reward was received.
class MissionPopUpMissionComplete : public MissionPopUpWindow {
    COMPONENT(MissionPopUpMissionComplete, MissionPopUpWindow);

public:
    void OnCloseButtonCallBack() { Close(); }
};

/// An exchange was made.
class MissionPopUpExchangeComplete : public MissionPopUpWindow {
    COMPONENT(MissionPopUpExchangeComplete, MissionPopUpWindow);

public:
    void OnCloseButtonCallBack() { Close(); }
};

/// A character's friendship rose.
class MissionPopUpFriendshipLevelup : public MissionPopUpWindow {
    COMPONENT(MissionPopUpFriendshipLevelup, MissionPopUpWindow);

public:
    void OnCloseButtonCallBack() { Close(); }
};

/// Asks whether to exchange an item.
class MissionPopUpItemExchange : public MissionPopUpWindow {
    COMPONENT(MissionPopUpItemExchange, MissionPopUpWindow);

public:
    void OnYesButtonCallBack() { Close(); }
    void OnCloseButtonCallBack() { Close(); }
};

/// Shows another player, with a choice to adopt or not.
class MissionPopUpPlayerInfomation : public MissionPopUpWindow {
    COMPONENT(MissionPopUpPlayerInfomation, MissionPopUpWindow);

public:
    void OnCloseButtonCallBack() { Close(); }
    void OnAdoptButtonCallBack() { Close(); }
    void OnNoAdoptButtonCallBack() { Close(); }
};
