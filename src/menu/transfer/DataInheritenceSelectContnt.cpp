/*
 * Dresses the window that offers the two ways to transfer, with wording for either the old or the
 * new device, and passes its presses on to callbacks. It makes no decision of its own: the owner
 * supplies the actions and closes the window. Setup leaves the callbacks alone, so it can be
 * called before or after SetCallback.
 */
#include "menu/transfer/DataInheritenceSelectContnt.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/framework/CustomButton.h"

FIELDS(DataInheritenceSelectContnt::ButtonStruct, m_Button, m_ButtonTextImage, m_ButtonText);
FIELDS(DataInheritenceSelectContnt, m_ALButtonUsePlatformForiOS, m_ALButtonUsePlatformForAndroid,
       m_ALButtonUseIDAndPassword, m_CloseButton, m_AndroidIconTexture, m_IOSIconTexture);
METHODS(DataInheritenceSelectContnt, OnClickALButtonUsePlatform, OnClickALButtonUseIDAndPassword, OnCkickCloseButton);

void DataInheritenceSelectContnt::Setup(bool isCofiguration) {
    using enum eText_MessageDB;
    const DatabaseManager& db = DatabaseManager::Current();
    SetTitle(db.GetTextMessage(isCofiguration ? PlayerMoveSettingSetting : PlayerMoveSettingConfirm));
    if (const auto& label = m_ALButtonUsePlatformForAndroid.m_ButtonText) {
        label->SetText(db.GetTextMessage(isCofiguration ? PlayerMoveSettingButtonTitle_Android_UseMenu
                                                        : PlayerMoveSettingButtonTitle_Android_UseTitle));
    }
    // Hidden whichever way the window is used, which leaves the device's account to the Android
    // button.
    if (const auto& button = m_ALButtonUsePlatformForiOS.m_Button) {
        button->GetNode()->SetActive(false);
    }
    if (const auto& icon = m_ALButtonUsePlatformForAndroid.m_ButtonTextImage) {
        // Without a texture the image is switched off, not left to draw with no sprite. White is
        // the neutral tint, so the icon keeps its own colours.
        icon->SetEnabled(m_AndroidIconTexture != nullptr);
        icon->SetColor(Color::White());
        icon->SetSprite(m_AndroidIconTexture);
    }
    if (const auto& label = m_ALButtonUseIDAndPassword.m_ButtonText) {
        label->SetText(db.GetTextMessage(PlayerMoveSettingButtonTitle_UseIDPassword));
    }
}

// Replaces all three actions at once; to change one and keep the others, use its own setter.
void DataInheritenceSelectContnt::SetCallback(Callback<> usePlatform, Callback<> idAndPassword, Callback<> close) {
    SetCallbackALButtonUsePlatform(std::move(usePlatform));
    SetCallbackALButtonIDAndPassword(std::move(idAndPassword));
    SetCallbackCloseButton(std::move(close));
}
