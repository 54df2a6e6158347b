#pragma once

#include "ui/widgets/list/ScrollItemIcon.h"

class Image;
class InfoUI;
class Sprite;
class Text;

/// One notice in the information window's list.
class InfoUIScrollItemData : public ScrollItemData {
public:
    int m_ID = 0;
    std::string m_URL;
    Ref<Sprite> m_Sprite;
    /// The period that is shown.
    DateTime m_startTime;
    DateTime m_endTime;
    Handle<InfoUI> m_InfoUI;
};

/// A notice's large banner, with its period.
class ScrollItemIconForBanner : public ScrollItemIcon {
    COMPONENT(ScrollItemIconForBanner, ScrollItemIcon);

public:
    void ApplyData() override;
    void SetTimeRemaining(DateTime startTime, DateTime endTime);
    void SetBannerSprite(const Ref<Sprite>& sprite);
    void EnableNewIcon(bool flg);
    void OnClickButton();

private:
    Handle<Image> m_BannerImage;
    Handle<Text> m_BannerText;
    Handle<Node> m_NewIcon;
    Handle<CustomButton> m_CustomButton;
    Ref<InfoUIScrollItemData> m_ItemData;
    bool m_IsDoneSetup = false;
};
