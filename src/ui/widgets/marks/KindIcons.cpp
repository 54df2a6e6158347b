/*
 * Picks a sprite by using an enum value as an index, so each list must follow the order of its
 * enum. A value outside the list ends differently by widget: the element and class icons clear
 * their sprite, the rarity icon hides its image, and the status title keeps the sprite it had.
 */
#include "ui/widgets/marks/KindIcons.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"

FIELDS(ElementIcon, m_Random, m_Fire, m_Water, m_Earth, m_Wind, m_Moon, m_Sun);
FIELDS(ClassIcon, m_Fighter, m_Magician, m_Priest, m_Knight, m_Alchemist);
FIELDS(RareIcon, m_ImgIcon, m_SprIcon);
FIELDS(IconStatusTitle, m_SpriteLv, m_SpriteHp, m_SpriteAtk, m_SpriteMgc, m_SpriteDef, m_SpriteMDef, m_SpriteSpd,
       m_SpriteCost, m_SpriteFriendShip, m_Image);
REQUIRED(IconStatusTitle, m_Image);

void ElementIcon::Apply(eElementType element) {
    const std::array sprites{m_Random, m_Fire, m_Water, m_Earth, m_Wind, m_Moon, m_Sun};
    // Taking off the value of None puts it at index 0, the random mark, and the next element at 1.
    const int index = ToInt(element) - ToInt(eElementType::None);
    GetComponent<Image>()->SetSprite(HasIndex(sprites, index) ? sprites[index] : nullptr);
}

void ClassIcon::Apply(eClassType classType) {
    const std::array sprites{m_Fighter, m_Magician, m_Priest, m_Knight, m_Alchemist};
    GetComponent<Image>()->SetSprite(HasIndex(sprites, classType) ? sprites[ToInt(classType)] : nullptr);
}

void RareIcon::Apply(eRare rare) {
    if (!m_ImgIcon) {
        return;
    }
    const bool hasSprite = HasIndex(m_SprIcon, rare);
    // Also switches the image back on after a rarity that had hidden it.
    SetIconActive(hasSprite);
    if (hasSprite) {
        m_ImgIcon->SetSprite(m_SprIcon[ToInt(rare)]);
    }
}

void RareIcon::SetIconActive(bool active) {
    if (m_ImgIcon) {
        m_ImgIcon->GetNode()->SetActive(active);
    }
}

void IconStatusTitle::Apply(eType type) {
    // In the order of eType: Cost is 7, and so takes the eighth sprite.
    const std::array sprites{m_SpriteLv,   m_SpriteHp,  m_SpriteAtk,  m_SpriteMgc,       m_SpriteDef,
                             m_SpriteMDef, m_SpriteSpd, m_SpriteCost, m_SpriteFriendShip};
    if (HasIndex(sprites, type)) {
        m_Image->SetSprite(sprites[ToInt(type)]);
    }
}
