#pragma once

#include "character/CharacterEnums.h"

class ClassIcon;
class ElementIcon;
class RareStar;
class Text;

/// One badge of an event quest's party conditions. Each kind's template holds the one part it needs.
class QuestLimit : public Component {
    COMPONENT(QuestLimit, Component);

public:
    void SetupClassLimit(eClassType classType);
    void SetupElementLimit(eElementType element);
    void SetupNamedLimit(eCharaNamedType named);
    void SetupRareLimit(eRare rare);
    void SetupCostLimit(int cost);
    void SetupTitleLimit(eTitleType title);

private:
    Handle<ClassIcon> m_ClassIcon;
    Handle<ElementIcon> m_ElementIcon;
    Handle<Text> m_NamedText;
    Handle<RareStar> m_Rare;
    Handle<Text> m_CostText;
    Handle<Text> m_TitleText;
};
