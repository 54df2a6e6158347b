#pragma once

#include "ui/framework/overlays/OverlayUIPlayerBase.h"

class InfoBannerLoader;

/// What the information overlay is opened with.
class InfoUIArg : public OverlayUIArgBase {
public:
    explicit InfoUIArg(std::string url = {}, Ref<InfoBannerLoader> loader = {}, int readInformationId = -1)
        : m_StartUrl(std::move(url)), m_BannerLoader(std::move(loader)), m_ReadInformationIdOnClose(readInformationId) {
    }

    /// Empty for the top page.
    std::string m_StartUrl;
    /// One that holds the list already, which saves the request.
    Ref<InfoBannerLoader> m_BannerLoader;
    /// The notice to mark as read; -1 for none.
    int m_ReadInformationIdOnClose;
};
