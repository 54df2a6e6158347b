#pragma once

// The InfoBanner family: BannerScrollItem and InfoBanner.

#include "ui/widgets/scroll/InfiniteScroll.h"

class Image;
class InfoBannerLoader;
class Sprite;
class WebViewGroup;
struct InformationData;

class BannerScrollItemData : public InfiniteScrollItemData {
public:
    /// The id of the banner that leads to the top page of the notices.
    static constexpr int TOP = -1;

    explicit BannerScrollItemData(int infoID = TOP, Ref<Sprite> sprite = {}, std::string url = {})
        : m_InfoID(infoID), m_Sprite(std::move(sprite)), m_Url(std::move(url)) {}

    int m_InfoID;
    Ref<Sprite> m_Sprite;
    std::string m_Url;
    /// Shows the address in place of the information window.
    Handle<WebViewGroup> m_WebViewGroup;
};

/// One page of the strip.
class BannerScrollItem : public InfiniteScrollItem {
    COMPONENT(BannerScrollItem, InfiniteScrollItem);

public:
    void Apply(const Ref<InfiniteScrollItemData>& data) override;
    void Destroy() override;
    void OnClickCallBack();

private:
    void Update() override;
    void ShowBanner();

    Handle<Image> m_Image;
    Ref<Sprite> m_TopSprite;
};

/// The home screen's strip of notices, which turns its pages by itself.
class InfoBanner : public Component {
    COMPONENT(InfoBanner, Component);

public:
    void Setup() { m_BannerScroll->Setup(); }
    void Destroy() { m_BannerScroll->Destroy(); }
    /// The strip fills itself once the list and the pictures are there.
    void RequestGetAndPrepare(Callback<> onResponse);
    /// For the information window, which then needs no request of its own.
    const Ref<InfoBannerLoader>& GetBannerLoader() const { return m_BannerLoader; }
    void AddTopBanner();
    void AddWeeklyQuestBanner(int id);

private:
    /// Seconds of standing still.
    static constexpr float m_AutoScrollInterval = 5;

    void Update() override;
    void OnResponseCallBack();
    void FillStrip();
    void AddBanner(const InformationData& notice);
    void UpdateAutoScroll();

    Handle<InfiniteScroll> m_BannerScroll;
    Ref<Sprite> m_WeeklyQuestSprite;
    Handle<WebViewGroup> m_WebViewGroupForWeeklyQuest;
    Ref<InfoBannerLoader> m_BannerLoader;
    bool m_IsDoneRequest = false;
    Callback<> m_OnResponse;
    bool m_IsDoneSetupScroll = false;
    float m_AutoScrollTime = 0;
};
