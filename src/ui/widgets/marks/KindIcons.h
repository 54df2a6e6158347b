#pragma once

// The KindIcons family: ElementIcon, ClassIcon, RareIcon and IconStatusTitle.

#include "character/CharacterEnums.h"

class Image;
class Sprite;

// Marks that show one value as one of the sprites that their template lists.

class ElementIcon : public Component {
    COMPONENT(ElementIcon, Component);

public:
    /// None shows the mark of a random element.
    void Apply(eElementType element);
    void SetActive(bool flag) { GetNode()->SetActive(flag); }

private:
    Ref<Sprite> m_Random, m_Fire, m_Water, m_Earth, m_Wind, m_Moon, m_Sun;
};

class ClassIcon : public Component {
    COMPONENT(ClassIcon, Component);

public:
    void Apply(eClassType classType);
    void SetActive(bool flag) { GetNode()->SetActive(flag); }

private:
    Ref<Sprite> m_Fighter, m_Magician, m_Priest, m_Knight, m_Alchemist;
};

class RareIcon : public Component {
    COMPONENT(RareIcon, Component);

public:
    /// Hidden for a rarity without a sprite.
    void Apply(eRare rare);
    void SetIconActive(bool active);

private:
    Handle<Image> m_ImgIcon;
    std::vector<Ref<Sprite>> m_SprIcon;
};

/// Says which value an icon's status line shows.
class IconStatusTitle : public Component {
    COMPONENT(IconStatusTitle, Component);

public:
    enum class eType { Lv, Hp, Atk, Mgc, Def, MDef, Spd, Cost, FriendShip };

    void Apply(eType type);

private:
    Ref<Sprite> m_SpriteLv, m_SpriteHp, m_SpriteAtk, m_SpriteMgc, m_SpriteDef, m_SpriteMDef, m_SpriteSpd, m_SpriteCost,
        m_SpriteFriendShip;
    Handle<Image> m_Image;
};
