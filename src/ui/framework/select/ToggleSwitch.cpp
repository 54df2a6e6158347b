/*
 * Keeps two buttons in opposite decided states, and swaps an image between two sprites. The switch
 * stores no side of its own: a click sets both buttons through SetDecided and then raises the
 * event, so listeners run after the pair has changed.
 */
#include "ui/framework/select/ToggleSwitch.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/framework/CustomButton.h"

FIELDS(ToggleSwitch, m_OnButton, m_OffButton, m_OnToggle);
REQUIRED(ToggleSwitch, m_OnButton, m_OffButton);
FIELDS(ToggleImage, m_Enable, m_TargetImage, m_SpriteOff, m_SpriteOn);
REQUIRED(ToggleImage, m_TargetImage);

void ToggleSwitch::OnStart() {
    m_OnButton->AddListerner(Bind(this, &ToggleSwitch::OnClickOnButtonCallBack));
    m_OffButton->AddListerner(Bind(this, &ToggleSwitch::OnClickOffButtonCallBack));
}

// Raises no event, so code can set the side without running the listeners of OnToggle.
void ToggleSwitch::SetDecided(bool isOn) {
    m_OnButton->SetIsDecided(isOn);
    m_OffButton->SetIsDecided(!isOn);
}

void ToggleSwitch::SetInteractable(bool interactable) {
    m_OnButton->SetInteractable(interactable);
    m_OffButton->SetInteractable(interactable);
}

bool ToggleSwitch::IsOn() const {
    return m_OnButton->IsDecided();
}

void ToggleSwitch::OnClickOnButtonCallBack() {
    SetDecided(true);
    m_OnToggle();
}

void ToggleSwitch::OnClickOffButtonCallBack() {
    SetDecided(false);
    m_OnToggle();
}

void ToggleImage::SetEnable(bool flag) {
    m_Enable = flag;
    m_TargetImage->SetSprite(flag ? m_SpriteOn : m_SpriteOff);
}
