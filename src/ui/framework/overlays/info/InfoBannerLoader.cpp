/*
 * Keeps the sorted list of notices and a picture bundle for each banner size that was asked for.
 * Request_InfoBanner fills the list, Prepare starts one bundle, and UpdatePrepare advances the
 * bundles through one shared loader. Failures gather in m_ErrorList, which holds IsDonePrepare at
 * false for both sizes until the message is closed and RetryErrorResource starts the failed ones
 * again.
 */
#include "ui/framework/overlays/info/InfoBannerLoader.h"

#include "assets/ABResourceLoader.h"
#include "data/master/TextIds.h"
#include "net/NetworkQueueManager.h"
#include "net/Platform.h"
#include "net/endpoints/InformationEndpoints.h"
#include "platform/render/Sprite.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"

namespace {

struct BannerBundle {
    const char* path;
    const char* nameBase;
};
/// By eInformationBannerType.
constexpr std::array<BannerBundle, 2> BUNDLES{
    {{"texture/infobanner.cuast", "InfoBanner_"}, {"texture/infobannerlarge.cuast", "InfoBannerLarge_"}}};

} // namespace

void InfoBannerLoader::Request_InfoBanner(Callback<> onResponse, bool isNeedInfoAPI) {
    m_OnResponse = std::move(onResponse);
    if (!isNeedInfoAPI) {
        m_OnResponse();
        return;
    }
    m_InfoList.clear();
    NetworkQueueManager::Request(InformationRequest::Getall({.platform = Platform::Get()},
                                                            Bind(this, &InfoBannerLoader::OnResponse_InfoBanner)));
}

void InfoBannerLoader::OnResponse_InfoBanner(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = InformationResponse::Getall(wwwParam);
    if (!response) {
        return;
    }
    if (response->resultCode == WWWTypes::ResultCode::SUCCESS) {
        m_InfoList.clear();
        for (const auto& notice : WWWTypes::Present(response->informations)) {
            // Featured notices are left out here, so neither the strip nor the information window
            // lists them.
            if (notice->isFeatured != 1) {
                m_InfoList.push_back({notice->id, notice->imgId, notice->url, false, notice->startAt, notice->endAt,
                                      notice->dispStartAt, notice->dispEndAt, notice->sort});
            }
        }
        // Sort value first, then id: a notice with sort 1 and id 7 comes before one with sort 2
        // and id 3.
        std::ranges::stable_sort(m_InfoList, SortComp);
    }
    m_OnResponse();
}

void InfoBannerLoader::Prepare(eInformationBannerType bannerType) {
    if (!m_Loader) {
        m_Loader = MakeRef<ABResourceLoader>();
    }
    auto& handle = m_Hndl.at(ToInt(bannerType));
    handle = m_Loader->Load(BUNDLES.at(ToInt(bannerType)).path);
    if (bannerType == eInformationBannerType::Large) {
        handle->SetDisableAutoRetry(true);
    }
    // Reopens the loader even if the other size had finished, because UpdatePrepare returns early
    // once this is true.
    m_IsDonePrepare = false;
}

void InfoBannerLoader::UpdatePrepare() {
    if (m_IsDonePrepare || !m_Loader) {
        return;
    }
    m_Loader->Update();
    // The result is judged only when no bundle is still loading. If the normal one fails while the
    // large one loads, it is recorded and its handle emptied, so the next frame does not record it
    // twice.
    for (int type = 0; type < Count(m_Hndl); ++type) {
        auto& handle = m_Hndl[type];
        if (handle && handle->IsError()) {
            m_ErrorList.push_back(static_cast<eInformationBannerType>(type));
            m_Loader->Unload(std::exchange(handle, {}));
        } else if (handle && !handle->IsDone()) {
            return;
        }
    }
    m_IsDonePrepare = m_ErrorList.empty();
    // This point is reached on every frame while the message is open, and the flag keeps a second
    // one from opening.
    if (!m_IsDonePrepare && !m_IsExecutingRetryDialog) {
        ShowRetryDialog();
    }
}

void InfoBannerLoader::ShowRetryDialog() {
    m_IsExecutingRetryDialog = true;
    GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK, eText_MessageDB::DownloadErrTitle,
                                             eText_MessageDB::DownloadErr, Bind(this, [this](int) {
                                                 // Cleared before the retry, so that a bundle that
                                                 // fails again is announced again.
                                                 m_IsExecutingRetryDialog = false;
                                                 RetryErrorResource();
                                             }));
}

void InfoBannerLoader::RetryErrorResource() {
    for (const eInformationBannerType type : std::exchange(m_ErrorList, {})) {
        Prepare(type);
    }
}

bool InfoBannerLoader::IsDonePrepare(eInformationBannerType bannerType) const {
    const auto& handle = m_Hndl.at(ToInt(bannerType));
    return handle && handle->IsDone() && !handle->IsError() && m_ErrorList.empty();
}

Ref<Sprite> InfoBannerLoader::GetSprite(const std::string& imgID, eInformationBannerType bannerType) const {
    const auto& handle = m_Hndl.at(ToInt(bannerType));
    // The sprite name is the prefix of the size plus the image id: id 12 in the large size gives
    // InfoBannerLarge_12.
    return handle ? handle->FindObj(BUNDLES.at(ToInt(bannerType)).nameBase + imgID, true).As<Sprite>() : nullptr;
}
