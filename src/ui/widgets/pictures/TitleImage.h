#pragma once

#include "character/CharacterEnums.h"
#include "ui/widgets/pictures/SpriteLease.h"

class Image;

/// The logo of a work, which is loaded ahead and shown only when asked.
class TitleImage : public Component {
    COMPONENT(TitleImage, Component);

public:
    void Setup() {}
    void Prepare(eTitleType title);
    /// Shows the logo as soon as it has loaded.
    void AutoDisplay();
    /// It has loaded, and is not shown yet.
    bool IsTitleImageAvailable() const;
    void Display();
    void SetTitleImageEnabled(bool enabled);
    void Destroy();

private:
    void Update() override;

    Handle<Image> m_TitleImage;
    SpriteLease m_SpriteHandler;
    bool m_autoDisplay = false;
    eTitleType m_TitleType = eTitleType::None;
};
