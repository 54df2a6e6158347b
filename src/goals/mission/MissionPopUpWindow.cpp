/*
 * Tells the UI framework the fields of each pop-up kind, the handlers its buttons call and the
 * names of the button enum; the handlers' short bodies stand in the header.
 */
#include "goals/mission/MissionPopUpWindow.h"

FIELDS(MissionPopUpWindow);
FIELDS(MissionPopUpMissionComplete);
METHODS(MissionPopUpMissionComplete, OnCloseButtonCallBack);
FIELDS(MissionPopUpExchangeComplete);
METHODS(MissionPopUpExchangeComplete, OnCloseButtonCallBack);
FIELDS(MissionPopUpFriendshipLevelup);
METHODS(MissionPopUpFriendshipLevelup, OnCloseButtonCallBack);
FIELDS(MissionPopUpItemExchange);
METHODS(MissionPopUpItemExchange, OnYesButtonCallBack, OnCloseButtonCallBack);
FIELDS(MissionPopUpPlayerInfomation);
METHODS(MissionPopUpPlayerInfomation, OnCloseButtonCallBack, OnAdoptButtonCallBack, OnNoAdoptButtonCallBack);
ENUM(MissionPopUpWindow::eButton, None, Yes, No, Cancel, Back);
