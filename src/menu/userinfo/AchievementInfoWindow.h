#pragma once

// The AchievementInfoWindow family: AchievementInfoWindow and ConfirmChangeAchvWindow.

#include "ui/framework/UIGroup.h"

class AchievementImage;
class CustomButton;
class Text;

/// A title's picture and what it is for. One not yet earned shows a mark in place of the picture.
class AchievementInfoWindow : public UIGroup {
    COMPONENT(AchievementInfoWindow, UIGroup);

public:
    void Setup(int achvID);
    void OnClickCloseButton() { Close(); }

private:
    Handle<AchievementImage> m_ImgAchv;
    Handle<Text> m_txtInfo;
    Handle<CustomButton> m_BtnClose;
    Handle<Node> m_imgUnknownIcon;
};

/// The title shown now and the one chosen, to confirm the change.
class ConfirmChangeAchvWindow : public UIGroup {
    COMPONENT(ConfirmChangeAchvWindow, UIGroup);

public:
    void Setup(int achvID);
    void OnClickYesBtn();
    void OnClickNoBtn() { Close(); }
    void OnResponceAchvChange();
    void SetAchvChangeCallback(Callback<int> callback) { m_AchvChangeCallback = std::move(callback); }

private:
    Handle<AchievementImage> m_imgAchvBefore;
    Handle<AchievementImage> m_imgAchvAfter;
    Handle<Text> m_txtAchvInfoBefore;
    Handle<Text> m_txtAchvInfoAfter;
    Handle<CustomButton> m_btnYes;
    Handle<CustomButton> m_btnNo;
    int m_chgAchvID = 0;
    Callback<int> m_AchvChangeCallback;
};
