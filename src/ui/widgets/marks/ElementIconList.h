#pragma once

#include "character/CharacterEnums.h"

class ElementIcon;

/// The elements of a quest's enemies, in display order. A layout on its node places them.
class ElementIconList : public Component {
    COMPONENT(ElementIconList, Component);

public:
    /// By element. With none set it shows the mark of a random element.
    void Apply(std::span<const bool> elementsFlags);
    void Apply(int questId);
    void ApplyNowSelectedQuest();

private:
    void AddIcon(eElementType element);

    Handle<ElementIcon> m_Template;
    Vector2 m_IconSize{40, 40};
    std::vector<Handle<ElementIcon>> m_Icons;
};
