/*
 * Turns the list of notices into pages of a scrolling strip. RequestGetAndPrepare starts the
 * request and the picture load; Update then drives the load, fills the strip once when both are
 * there, and afterwards only turns the pages. Each page draws the sprite in its data, and a click
 * opens its address in a web view of its own or in the information window.
 */
#include "ui/framework/overlays/info/InfoBanner.h"

#include "data/master/WebDataListUtil.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/framework/overlays/info/InfoBannerLoader.h"
#include "ui/framework/overlays/info/InfoPages.h"
#include "ui/framework/overlays/info/InfoUIArg.h"
#include "ui/framework/overlays/web/WebViewGroup.h"

FIELDS(BannerScrollItem, m_Image, m_TopSprite);
METHODS(BannerScrollItem, OnClickCallBack);
FIELDS(InfoBanner, m_BannerScroll, m_WeeklyQuestSprite, m_WebViewGroupForWeeklyQuest);

void BannerScrollItem::Apply(const Ref<InfiniteScrollItemData>& data) {
    InfiniteScrollItem::Apply(data);
    ShowBanner();
}

void BannerScrollItem::Update() {
    // A page without a picture looks at its data again on each frame, so a sprite put there later
    // still appears.
    if (m_Data && !m_Image->GetSprite()) {
        ShowBanner();
    }
}

void BannerScrollItem::ShowBanner() {
    const auto banner = m_Data.As<BannerScrollItemData>();
    if (!banner) {
        m_Image->SetSprite(nullptr);
    } else {
        m_Image->SetSprite(banner->m_InfoID == BannerScrollItemData::TOP ? m_TopSprite : banner->m_Sprite);
    }
    m_Image->SetEnabled(static_cast<bool>(m_Image->GetSprite()));
}

void BannerScrollItem::Destroy() {
    InfiniteScrollItem::Destroy();
    // The data has to go before ShowBanner runs, which then clears the picture. With the data
    // still set, the old banner would stay.
    m_Data = nullptr;
    ShowBanner();
}

void BannerScrollItem::OnClickCallBack() {
    const auto banner = m_Data.As<BannerScrollItemData>();
    // Only the top banner may have an empty address; it opens the information window without one.
    if (!banner || (banner->m_InfoID != BannerScrollItemData::TOP && banner->m_Url.empty())) {
        return;
    }
    if (banner->m_WebViewGroup) {
        banner->m_WebViewGroup->Open(banner->m_Url);
    } else {
        GameSystem::Inst()->OverlayUIMng()->Open(eOverlaySceneID::Info, MakeRef<InfoUIArg>(banner->m_Url));
    }
}

void InfoBanner::RequestGetAndPrepare(Callback<> onResponse) {
    m_OnResponse = std::move(onResponse);
    m_IsDoneRequest = false;
    m_IsDoneSetupScroll = false;
    m_BannerLoader = MakeRef<InfoBannerLoader>();
    m_BannerLoader->Prepare(eInformationBannerType::Normal);
    m_BannerLoader->Request_InfoBanner(Bind(this, &InfoBanner::OnResponseCallBack), true);
}

void InfoBanner::OnResponseCallBack() {
    m_IsDoneRequest = true;
    m_OnResponse();
}

void InfoBanner::Update() {
    if (!m_BannerLoader) {
        return;
    }
    // A failed bundle of either size makes this false until its retry, so the loader keeps being
    // updated and the page turning pauses meanwhile.
    if (!m_BannerLoader->IsDonePrepare(eInformationBannerType::Normal)) {
        m_BannerLoader->UpdatePrepare();
    } else if (m_IsDoneSetupScroll) {
        UpdateAutoScroll();
    } else if (m_IsDoneRequest) {
        FillStrip();
    }
}

void InfoBanner::FillStrip() {
    m_BannerScroll->RemoveAll();
    for (const InformationData& notice : m_BannerLoader->GetList()) {
        AddBanner(notice);
    }
    if (m_BannerLoader->GetList().empty()) {
        AddTopBanner();
    }
    m_IsDoneSetupScroll = true;
}

void InfoBanner::AddBanner(const InformationData& notice) {
    std::string url = notice.m_Url;
    if (url == InformationData::URL_COMMAND_TRANSIT_TOP) {
        return AddTopBanner();
    }
    if (url == InformationData::URL_COMMAND_TRANSIT_WEEKLY_QUEST) {
        return AddWeeklyQuestBanner(notice.m_ID);
    }
    // These two commands replace only the address and keep the notice's own picture, while the
    // weekly quest has a fixed sprite. If the table has no address, the notice gets no page.
    const bool isCraft = url == InformationData::URL_COMMAND_TRANSIT_CRAFT;
    if (isCraft || url == InformationData::URL_COMMAND_TRANSIT_ABILITYTREE) {
        url = WebDataListUtil::GetIDToAdress(isCraft ? InfoPages::CRAFT : InfoPages::ABILITY_TREE);
        if (url.empty()) {
            return;
        }
    }
    const auto picture = m_BannerLoader->GetSprite(notice.m_ImgID, eInformationBannerType::Normal);
    m_BannerScroll->AddItem(MakeRef<BannerScrollItemData>(notice.m_ID, picture, url));
}

void InfoBanner::AddTopBanner() {
    m_BannerScroll->AddItem(MakeRef<BannerScrollItemData>());
}

void InfoBanner::AddWeeklyQuestBanner(int id) {
    const std::string& url = WebDataListUtil::GetIDToAdress(InfoPages::WEEKLY_QUEST);
    if (url.empty()) {
        return;
    }
    const auto banner = MakeRef<BannerScrollItemData>(id, m_WeeklyQuestSprite, url);
    banner->m_WebViewGroup = m_WebViewGroupForWeeklyQuest;
    m_BannerScroll->AddItem(banner);
}

void InfoBanner::UpdateAutoScroll() {
    // Any movement sets the time back to zero. With an interval of 5, a drag after 4 seconds of
    // rest means that more than 5 further seconds must pass before the page turns.
    m_AutoScrollTime = m_BannerScroll->IsStable() ? m_AutoScrollTime + Time::Delta() : 0;
    if (m_AutoScrollTime > m_AutoScrollInterval) {
        m_BannerScroll->OnClickRightButtonCallBack();
        m_AutoScrollTime = 0;
    }
}
