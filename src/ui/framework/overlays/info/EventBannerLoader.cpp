/*
 * Fetches the list of event banners and loads the bundle with their pictures, as two independent
 * jobs. The list comes through a request and a callback, while the bundle advances only as
 * UpdatePrepare is called. GetSprite joins the two, through the image name that a list entry
 * carries.
 */
#include "ui/framework/overlays/info/EventBannerLoader.h"

#include "assets/ABResourceLoader.h"
#include "net/APIUtility.h"
#include "net/NetworkQueueManager.h"
#include "net/endpoints/InformationEndpoints.h"
#include "platform/render/Sprite.h"

void EventBannerLoader::Request_EventBanner(Callback<> onResponse) {
    m_OnResponse = std::move(onResponse);
    m_EventBannerData.clear();
    NetworkQueueManager::Request(
        EventBannerRequest::Getall({}, Bind(this, &EventBannerLoader::OnResponse_EventBanner)));
}

void EventBannerLoader::OnResponse_EventBanner(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = EventBannerResponse::Getall(wwwParam);
    // Without a readable response the callback does not run. A refusal goes further and does call
    // back, with the list as the request emptied it.
    if (!response) {
        return;
    }
    if (APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        m_EventBannerData.clear();
        for (const auto& banner : WWWTypes::Present(response->banners)) {
            const auto& featured = banner->pickupCharacterIds;
            m_EventBannerData.push_back({banner->id, std::to_string(banner->category), banner->imgId, banner->offsetX,
                                         banner->offsetY, banner->startAt, banner->endAt, banner->dispEndAt,
                                         std::vector<int>(featured.begin(), featured.end())});
        }
    }
    m_OnResponse();
}

void EventBannerLoader::Prepare() {
    m_Loader = MakeRef<ABResourceLoader>();
    m_Hndl = m_Loader->Load(BANNER_PATH);
    m_IsDonePrepare = false;
}

void EventBannerLoader::UpdatePrepare() {
    if (m_IsDonePrepare) {
        return;
    }
    if (!m_Loader) {
        Prepare();
        return;
    }
    m_Loader->Update();
    if (m_Hndl->IsError()) {
        // An error also counts as the end of the load below, so this window opens once and not on
        // every frame.
        APIUtility::ShowErrorWindowTitle(nullptr, APIUtility::GENERAL_ERROR);
    }
    m_IsDonePrepare = m_Hndl->IsError() || m_Hndl->IsDone();
}

bool EventBannerLoader::IsSuccessPrepare() const {
    return m_IsDonePrepare && m_Hndl && !m_Hndl->IsError();
}

Ref<Sprite> EventBannerLoader::GetSprite(const std::string& imgID) const {
    return m_Hndl ? m_Hndl->FindObj(imgID, true).As<Sprite>() : nullptr;
}

void EventBannerLoader::Destroy() {
    // Both members are emptied by the exchange, so a second Destroy does nothing and GetSprite
    // returns null until the next Prepare.
    if (const auto loader = std::exchange(m_Loader, {})) {
        loader->Unload(std::exchange(m_Hndl, {}));
    }
    // So that the next screen with banners loads the bundle again rather than finding the load ended and no pictures.
    m_IsDonePrepare = false;
}
