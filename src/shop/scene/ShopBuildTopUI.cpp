/*
 * Records the pressed button before raising the event, so that a listener can read it from
 * SelectButton.
 */
#include "shop/scene/ShopBuildTopUI.h"

FIELDS(ShopBuildTopUI);
ENUM(ShopBuildTopUI::eMainButton, None, Buy, Sale, LimitExtend, LimitExtendTown);
METHODS(ShopBuildTopUI, OnClickMainButtonCallBack);

void ShopBuildTopUI::OnClickMainButtonCallBack(int btn) {
    m_SelectButton = static_cast<eMainButton>(btn);
    m_OnClickMainButton();
}
