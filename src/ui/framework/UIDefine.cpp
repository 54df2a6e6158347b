/*
 * Lists the interface layers for the ENUM macro, from Inherited to TitleLogo, without Num, which
 * sizes the layer table.
 */
#include "ui/framework/UIDefine.h"

ENUM(UIDefine::eSortOrderTypeID, Inherited, BackGround_Low, UI, BackGround_OverlayUI0, OverlayUI0, GlobalUI, Fade,
     Loading, UniqueWindow, CmnWindow, TutorialMessage, TutorialMessageOverlay, Connecting, TouchEffect,
     BackGround_OverlayUI1, OverlayUI1, BackGround_OverlayUI2, OverlayUI2, WebViewUI, InfoUI, FirstLoad,
     UniqueWindowInUI, SystemBG, TitleBackGround, TitleUI, FullScreenFilter, MissionPopUp, TitleLogo);
