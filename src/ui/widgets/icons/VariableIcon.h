#pragma once

#include "room/RoomEnums.h"

class CharaIcon;
class Image;
class ItemIcon;
class OrbIcon;
class RoomObjectIcon;
class Sprite;
class TownObjectIcon;
class WeaponIcon;

/// The bare picture of a reward of any kind. The six kinds of picture share one image, and one of them is enabled.
class VariableIcon : public Component {
    COMPONENT(VariableIcon, Component);

public:
    enum class eType { None, Chara, Item, Weapon, TownObject, RoomObject, Orb, Gem, Gold, Mirelo, Achievement };

    void Prepare();
    void ApplyChara(int charaID);
    void ApplyItem(int itemID);
    void ApplyWeapon(int weaponID);
    void ApplyTownObject(int townObjectID, int lv);
    void ApplyRoomObject(eRoomObjectCategory category, int roomObjectID);
    void ApplyOrb(int orbID);
    void ApplyGold() { ApplySprite(eType::Gold, m_GoldSprite); }
    void ApplyGem() { ApplySprite(eType::Gem, m_GemSprite); }
    void ApplyMirelo() { ApplySprite(eType::Mirelo, m_MPSprite); }
    void ApplyAchievement() { ApplySprite(eType::Achievement, m_AchievementSprite); }
    void DestroyAllIcon();
    /// Also forgets what it showed.
    void Destroy();

private:
    /// Clears the icon for something new; false when that is what it shows already.
    bool Switch(eType type, int id = -1, int subID = -1);
    void ApplySprite(eType type, const Ref<Sprite>& sprite);

    Ref<Sprite> m_GoldSprite, m_GemSprite, m_MPSprite, m_AchievementSprite;
    Handle<Image> m_IconImage;
    eType m_Type = eType::None;
    int m_ID = -1;
    int m_SubID = -1;
    Handle<CharaIcon> m_CharaIcon;
    Handle<ItemIcon> m_ItemIcon;
    Handle<WeaponIcon> m_WeaponIcon;
    Handle<TownObjectIcon> m_TownObjectIcon;
    Handle<RoomObjectIcon> m_RoomObjectIcon;
    Handle<OrbIcon> m_OrbIcon;
    bool m_IsDonePrepare = false;
};
