#pragma once

#include "ui/framework/UIGroup.h"

class Image;
class Sprite;
class Text;

/// The legend of the marks for classes and elements.
class AttributeGroup : public UIGroup {
    COMPONENT(AttributeGroup, UIGroup);

public:
    void Open() override;

private:
    /// By eClassType and by eElementType.
    std::vector<Ref<Sprite>> m_ClassSpriteArray;
    std::vector<Ref<Sprite>> m_ElementSpriteArray;
    std::vector<Handle<Image>> m_ClassIcon;
    std::vector<Handle<Text>> m_ClassText;
    /// In the order in which elements are shown.
    std::vector<Handle<Image>> m_ElementIcon;
    std::vector<Handle<Text>> m_ElementText;
    Handle<Text> m_ClassLabel;
    Handle<Text> m_ElementLabel;
};
