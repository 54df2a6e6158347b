#include "ui/framework/overlays/OverlayInfoPlayer.h"

#include "ui/framework/overlays/info/InfoUI.h"
#include "ui/framework/overlays/info/InfoUIArg.h"

void OverlayInfoPlayer::Setup(const Ref<OverlayUIArgBase>& arg) {
    const InfoUIArg info = arg ? *arg.As<InfoUIArg>() : InfoUIArg();
    GetUI<InfoUI>()->Setup(info.m_StartUrl, info.m_BannerLoader, info.m_ReadInformationIdOnClose);
}
