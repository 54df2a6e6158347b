#pragma once

#include "goals/PresentType.h"
#include "room/RoomEnums.h"

class TemplateCloner;

/// The framed icon of a reward of any kind. Each kind's icon is made when it is first needed, and kept.
class VariableIconWithFrame : public Component {
    COMPONENT(VariableIconWithFrame, Component);

public:
    enum class eType {
        None,
        Chara,
        Item,
        Weapon,
        TownObject,
        RoomObject,
        Orb,
        Gem,
        Gold,
        Mirelo,
        Package,
        Achievement
    };

    void ApplyChara(int charaID);
    void ApplyCharaMngID(int64_t charaMngID);
    void ApplyItem(int itemID, bool appeal = false, bool visibleRarity = true);
    void ApplyWeapon(int weaponID, bool visibleRarity = true);
    void ApplyTownObject(int townObjectID, int lv);
    void ApplyRoomObject(eRoomObjectCategory category, int roomObjectID);
    void ApplyRoomObject(int accessKey);
    void ApplyOrb(int orbID);
    void ApplyPackageItem(int packageID);
    void ApplyGold() { ApplyFixed(eType::Gold, m_GoldCloner); }
    void ApplyGem() { ApplyFixed(eType::Gem, m_GemCloner); }
    void ApplyMirelo() { ApplyFixed(eType::Mirelo, m_MPCloner); }
    void ApplyAchievement() { ApplyFixed(eType::Achievement, m_AchievementIconWithFrameCloner); }
    /// A kind without an icon changes nothing.
    void ApplyPresent(ePresentType presentType, int id);

    /// Hides the icons; they keep their pictures.
    void DestroyAllIcon();
    void ResetParam();
    void Destroy();

private:
    /// Shows that cloner alone; false when it shows the same thing already.
    bool Switch(const Handle<TemplateCloner>& cloner, eType type, int id, int subID = -1, int64_t mngID = -1);
    void ApplyFixed(eType type, const Handle<TemplateCloner>& cloner);

    Handle<TemplateCloner> m_CharaIconWithFrameCloner;
    Handle<TemplateCloner> m_ItemIconWithFrameCloner;
    Handle<TemplateCloner> m_WeaponIconWithFrameCloner;
    Handle<TemplateCloner> m_TownObjectIconWithFrameCloner;
    Handle<TemplateCloner> m_RoomObjectIconWithFrameCloner;
    Handle<TemplateCloner> m_MasterOrbIconWithFrameCloner;
    Handle<TemplateCloner> m_GoldCloner;
    Handle<TemplateCloner> m_GemCloner;
    Handle<TemplateCloner> m_MPCloner;
    Handle<TemplateCloner> m_PackageIconWithFrameCloner;
    Handle<TemplateCloner> m_AchievementIconWithFrameCloner;
    eType m_Type = eType::None;
    int m_ID = -1;
    int m_SubID = -1;
    int64_t m_MngID = -1;
};
