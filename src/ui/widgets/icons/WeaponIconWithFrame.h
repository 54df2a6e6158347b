#pragma once

#include "ui/widgets/filter/UISettings.h"

class EquipWeaponCharacterDataController;
class IconStatusTitle;
class Image;
class RareStar;
class Sprite;
class Text;
class UserWeaponData;
class WeaponIcon;

/// A weapon's icon with its stars and a status line.
class WeaponIconWithFrame : public Component {
    COMPONENT(WeaponIconWithFrame, Component);

public:
    enum class eMode {
        /// Without a weapon the whole icon is hidden.
        Normal,
        /// No weapon, or a default one, shows a place that invites one.
        Add,
        /// No weapon, or a default one, shows nothing.
        Disable,
        /// As Normal, but a default weapon shows an empty background.
        IgnoreNaked,
        /// No weapon, or a default one, shows a plain place.
        NakedBGOnly
    };

    /// Without a status line.
    void Apply(int weaponID, bool visibleRarity);
    void Apply(int id, int lv);
    void Apply(const Ref<UserWeaponData>& wpnData);
    /// The weapon of a slot, or none.
    void Apply(const Ref<EquipWeaponCharacterDataController>& cdc);
    /// The status line shows what the list is sorted by, or else the level.
    void ApplyDetailText(UISettings::eSortValue_Weapon sortValue);
    void SetEnableRenderDetailText(bool flg);
    void SetMode(eMode mode) { m_Mode = mode; }
    void ChangeEmptyState() {}
    void Destroy();

    // The sprites of the present mode. A swap sprite that is not set falls back on the background, except when Naked.
    Ref<Sprite> GetExistBackgroundSprite() const { return m_ExistBackground; }
    Ref<Sprite> GetExistSwapBackgroundSprite() const;
    Ref<Sprite> GetExistSwapBackgroundSpriteNaked() const;
    Ref<Sprite> GetNoExistBackgroundSprite() const;
    Ref<Sprite> GetNoExistSwapBackgroundSprite() const;
    Ref<Sprite> GetNoExistSwapBackgroundSpriteNaked() const;

private:
    struct WeaponDetailStatus {
        int m_Lv = 0;
        int m_Cost = 0;
        int m_Atk = 0;
        int m_Mgc = 0;
        int m_Def = 0;
        int m_MDef = 0;
    };

    /// Whether the icon stands for a slot, which stays when it is empty.
    bool IsSlot() const { return m_Mode != eMode::Normal && m_Mode != eMode::IgnoreNaked; }
    void ShowWeapon(int weaponID, bool visibleRarity);
    void ShowEmpty();
    void ShowBackgrounds(bool hasWeapon, bool isEnabled);
    void ShowSlotParts(bool hasWeapon);

    Handle<WeaponIcon> m_WeaponIcon;
    Handle<Image> m_Background;
    /// What a button shows in the background's place while it is pressed.
    Handle<Image> m_SwapBackground;
    Ref<Sprite> m_ExistBackground, m_ExistSwapBackground;
    Ref<Sprite> m_NoExistBackground, m_NoExistSwapBackground;
    Ref<Sprite> m_NoExistAddModeBackground, m_NoExistAddModeSwapBackground;
    Ref<Sprite> m_NoExistNakedSkipLoadModeBackground, m_NoExistNakedSkipLoadModeSwapBackground;
    std::vector<Handle<Node>> m_NoExistDisableModeHideImages;
    Handle<RareStar> m_RareStar;
    Handle<Image> m_FrameGold;
    Handle<Node> m_DetailObj;
    Handle<IconStatusTitle> m_DetailStatusTitle;
    Handle<Text> m_DetailText;
    eMode m_Mode = eMode::Normal;
    WeaponDetailStatus m_DetailStatus;
    UISettings::eSortValue_Weapon m_CurrentDetail{};
};
