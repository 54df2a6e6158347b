#pragma once

#include "ui/framework/CustomButton.h"

class Image;
class Text;

/// A button for what cannot be undone: it must be held for several seconds, and shows how long it has been.
class DataClearButton : public CustomButton {
    COMPONENT(DataClearButton, CustomButton);

public:
    static constexpr float SCROLL_THRESHOLD = 24;

    bool EnableInputOnInputBlock() const override { return false; }
    void ForceEnableHold(bool flg) override;
    void ExecuteClick() override;
    void ResetHold() override;

    void OnPointerClick(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;

private:
    void Update() override;
    void ApplyPreset() override;
    float HoldThreshold() const override { return m_HoldThreshold; }
    bool KeepsPendingPress() const override;
    void TintDecided() override { Tint(m_DecideColor, 1); }
    void SwapPictures() override;
    void RestoreDisplay();

    float m_HoldThreshold = HOLD_THRESHOLD;
    Handle<Text> m_OutputHoldTime;
    Handle<Image> m_OutFrameImage;
    /// What the label read before it showed the seconds.
    std::optional<std::string> m_PreHoldTimeText;
};
