#pragma once

#include "ui/framework/CustomWindow.h"

class Image;
class Sprite;

/// The window in which the player chooses how to transfer: by the device's account, or by id and password.
class DataInheritenceSelectContnt : public CustomWindow {
    COMPONENT(DataInheritenceSelectContnt, CustomWindow);

public:
    /// Any of the three may be missing.
    struct ButtonStruct {
        RECORD(ButtonStruct);
        Handle<CustomButton> m_Button;
        Handle<Image> m_ButtonTextImage;
        Handle<Text> m_ButtonText;
    };

    /// For the old device, which prepares a transfer, or else for the new one, which takes the account over.
    void Setup(bool isCofiguration);

    void SetCallback(Callback<> usePlatform, Callback<> idAndPassword, Callback<> close);
    void SetCallbackALButtonUsePlatform(Callback<> action) { m_OnClickALButtonUsePlatform = std::move(action); }
    void SetCallbackALButtonIDAndPassword(Callback<> action) { m_OnClickALButtonUseIDAndPassword = std::move(action); }
    void SetCallbackCloseButton(Callback<> action) { m_OnCkickCloseButton = std::move(action); }

    /// For the back key.
    const Handle<CustomButton>& CloseButton() const { return m_CloseButton.m_Button; }

    void OnClickALButtonUsePlatform() { m_OnClickALButtonUsePlatform(); }
    void OnClickALButtonUseIDAndPassword() { m_OnClickALButtonUseIDAndPassword(); }
    void OnCkickCloseButton() { m_OnCkickCloseButton(); }

private:
    ButtonStruct m_ALButtonUsePlatformForiOS;
    ButtonStruct m_ALButtonUsePlatformForAndroid;
    ButtonStruct m_ALButtonUseIDAndPassword;
    ButtonStruct m_CloseButton;
    Ref<Sprite> m_AndroidIconTexture;
    Ref<Sprite> m_IOSIconTexture;
    Callback<> m_OnClickALButtonUsePlatform;
    Callback<> m_OnClickALButtonUseIDAndPassword;
    Callback<> m_OnCkickCloseButton;
};
