#pragma once

#include "character/CharacterEnums.h"

class ArousalStar;
class ClassIcon;
class ElementIcon;
class Image;
class RareIcon;
class RareStar;
class Sprite;
class TemplateCloner;
class Text;
class TitleImage;
class UserCharacterData;
class WeaponIconWithFrame;
enum class eTitleType;

/// The title block of an info panel: work, class, element, stars, name, cost and weapon. Every part is optional.
class SelectedCharaInfoTitle : public Component {
    COMPONENT(SelectedCharaInfoTitle, Component);

public:
    /// Between the stars of a cloned row.
    static constexpr float RARE_STAR_SPACING = 4;

    void Setup();
    void Setup(int64_t /*charaMngId*/) { Setup(); }
    void Setup(const UserCharacterData& /*data*/) { Setup(); }
    void Destroy();
    /// Forgets the parts whose flag is off.
    void Constructor(bool activeClassIcon, bool activeElementIcon, bool activeRareStar, bool activeName,
                     bool activeUnderLine, float rareStarClonePositionY);

    void SetTitleImage(eTitleType title);
    void SetClassIcon(eClassType classType);
    void SetElementIcon(eElementType element);
    void SetCharacterRareStars(eRare rare);
    void SetName(std::string_view name);
    void SetCostText(int cost);
    /// The character's cost in three places, then "+" and the weapon's in two when it has one.
    void SetCostText(int charaCost, int weaponCost);
    static std::string CostText(int charaCost, int weaponCost);
    void SetWeaponIcon(int weaponId);
    void SetWeaponIconRareStarActive(bool active);
    void SetBackGround(const Ref<Sprite>& sprite);
    void SetBoxBackGround(const Ref<Sprite>& sprite);
    void SetUnderLine(const Ref<Sprite>& sprite);
    void SetArousalStar(eRare rare, int arousalLv);

private:
    Handle<TitleImage> m_TitleImage;
    Handle<ClassIcon> m_ClassIcon;
    Handle<ElementIcon> m_ElementIcon;
    Handle<TemplateCloner> m_RareStarCloner;
    Handle<RareStar> m_RareStar;
    Handle<ArousalStar> m_ArousalStar;
    Handle<RareIcon> m_RareIcon;
    Handle<Text> m_NameText;
    Handle<Text> m_CostText;
    Handle<TemplateCloner> m_WeaponIconCloner;
    Handle<Image> m_BackGround;
    std::vector<Handle<Image>> m_BoxBackGround;
    Handle<Image> m_UnderLine;
    /// Left to the layout.
    std::vector<Handle<Node>> m_ObjectsArray;
    Handle<RareStar> m_RareStarComponent;
    Handle<WeaponIconWithFrame> m_WeaponIconComponent;
};
