#include "ui/framework/overlays/OverlayInfoPlayer.h"

#include "ui/framework/overlays/info/InfoUI.h"
#include "ui/framework/overlays/info/InfoUIArg.h"

void OverlayInfoPlayer::Setup(const Ref<OverlayUIArgBase>& arg) {
    const Ref<InfoUIArg> given = arg.As<InfoUIArg>();
    // Another overlay's argument is refused: the notices then open at their start, as with none.
    if (arg && !given) {
        Log::Error("The notices were opened with another overlay's argument; they open at their start");
    }
    const InfoUIArg info = given ? *given : InfoUIArg();
    GetUI<InfoUI>()->Setup(info.m_StartUrl, info.m_BannerLoader, info.m_ReadInformationIdOnClose);
}
