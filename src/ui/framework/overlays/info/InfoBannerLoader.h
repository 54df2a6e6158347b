#pragma once

#include "net/convert/InformationData.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class CorvelwwwParam;
class Sprite;

/// The size for the home screen's strip, and that for the information window.
enum class eInformationBannerType { Normal, Large, Num };

/// The list of notices, and the bundles with their banners.
class InfoBannerLoader : public Tracked {
public:
    static bool SortComp(const InformationData& a, const InformationData& b) {
        return std::tie(a.m_Sort, a.m_ID) < std::tie(b.m_Sort, b.m_ID);
    }

    /// Without `isNeedInfoAPI` it keeps the list and calls back at once. No answer, no call.
    void Request_InfoBanner(Callback<> onResponse, bool isNeedInfoAPI);
    const std::vector<InformationData>& GetList() const { return m_InfoList; }

    void Prepare(eInformationBannerType bannerType);
    /// Once a frame. A failed bundle is announced, and loaded again when the message is closed.
    void UpdatePrepare();
    bool IsDonePrepare(eInformationBannerType bannerType) const;
    void RetryErrorResource();
    Ref<Sprite> GetSprite(const std::string& imgID, eInformationBannerType bannerType) const;
    /// The bundles stay for as long as the loader does.
    void Destroy() {}

private:
    void OnResponse_InfoBanner(const Ref<CorvelwwwParam>& wwwParam);
    void ShowRetryDialog();

    std::vector<InformationData> m_InfoList;
    Ref<ABResourceLoader> m_Loader;
    std::array<Ref<ABResourceObjectHandler>, ToInt(eInformationBannerType::Num)> m_Hndl;
    bool m_IsDonePrepare = false;
    std::vector<eInformationBannerType> m_ErrorList;
    bool m_IsExecutingRetryDialog = false;
    Callback<> m_OnResponse;
};
