#pragma once

// The GemShopTextGroups family: GemShopTextGroup, GemShopDetailGroup, GemShopDetailContainerGroup and
// GemShopPurchaseListGroup.

#include "ui/framework/UIGroup.h"

class ColumnLayout;
class Image;
class ScrollRect;
class Sprite;

/// A window with a text of any length: a short one sits in the middle, a long one scrolls from its first line.
class GemShopTextGroup : public UIGroup {
    COMPONENT(GemShopTextGroup, UIGroup);

public:
    void Open() override;
    void OnClickButton() { Close(); }

protected:
    /// Gives the height that the text takes with its margins. Without a label the button keeps its own.
    float Write(const std::string& title, const std::string& text, const std::string& buttonText = "");
    void PlaceContent(float contentHeight);

private:
    void LateUpdate() override;

    Handle<Text> m_DetailText;
    Handle<ScrollRect> m_DetailScrollRect;
    Handle<ColumnLayout> m_ContentVerticalLayout;
    std::string m_Title;
    std::string m_ButtonText;
    bool m_AdjustScroll = false;
};

/// A product's details. The window is as high as its text.
class GemShopDetailGroup : public GemShopTextGroup {
    COMPONENT(GemShopDetailGroup, GemShopTextGroup);

public:
    void Setup(const std::string& title, const std::string& message, const std::string& buttonText);

private:
    /// The window's frame fits itself to this.
    Handle<Node> m_DetailContent;
    /// What lies between it and the text; their insets add up.
    std::vector<Handle<Node>> m_DetailContentFrameElement;
    bool m_ClampDetailWindowContentSize = false;
    Vector2 m_DetailWindowContentMaxSize;
    Vector2 m_DetailWindowContentMinSize;
};

/// A product's details under a picture, which arrives later.
class GemShopDetailContainerGroup : public GemShopTextGroup {
    COMPONENT(GemShopDetailContainerGroup, GemShopTextGroup);

public:
    void Setup(const std::string& title, const std::string& message, const std::string& buttonText, bool existImage);
    void SetSprite(const Ref<Sprite>& sprite);
    bool IsEmptySprite() const;
    void UnloadResource() { SetSprite(nullptr); }

private:
    void OnFinishFinalize() override;

    Handle<Node> m_DetailContainerGroupImageParent;
    Handle<Image> m_DetailContainerGroupImage;
};

/// What a purchase granted, one thing a line.
class GemShopPurchaseListGroup : public GemShopTextGroup {
    COMPONENT(GemShopPurchaseListGroup, GemShopTextGroup);

public:
    void Setup(const std::string& title, const std::string& message, const std::string& subMessage);

private:
    Handle<Text> m_Message;
};
