/*
 * Declares widgets that show one thing the player can own, keyed by its id. Their Destroy
 * overrides drop the key with the picture, also when called through an ASyncImage handle.
 * RoomObjectIcon and TownObjectIcon carry a second key, a category or a level, which their Apply
 * and Destroy keep in step with the id.
 */
#pragma once

// The GoodsPictures family: ItemIcon, WeaponIcon, OrbIcon, PackageIcon, AchievementImage, RoomObjectIcon and
// TownObjectIcon.

#include "room/RoomEnums.h"
#include "ui/widgets/ASyncImage.h"

// The pictures of what the player can own.

class ItemIcon : public ASyncImage {
    COMPONENT(ItemIcon, ASyncImage);

public:
    void Apply(int itemID);
    void Destroy() override { Forget(m_ItemID); }

private:
    int m_ItemID = -1;
};

class WeaponIcon : public ASyncImage {
    COMPONENT(WeaponIcon, ASyncImage);

public:
    void Apply(int weaponID);
    void Destroy() override { Forget(m_WeaponID); }

private:
    int m_WeaponID = -1;
};

class OrbIcon : public ASyncImage {
    COMPONENT(OrbIcon, ASyncImage);

public:
    void Apply(int orbID);
    void Destroy() override { Forget(m_OrbID); }

private:
    int m_OrbID = -1;
};

class PackageIcon : public ASyncImage {
    COMPONENT(PackageIcon, ASyncImage);

public:
    void Apply(int packageID);
    void Destroy() override { Forget(m_PackageID); }

private:
    // The id of the package, not of its icon, which Apply looks up.
    int m_PackageID = -1;
};

class AchievementImage : public ASyncImage {
    COMPONENT(AchievementImage, ASyncImage);

public:
    void Apply(int achievementID);
    void Destroy() override { Forget(m_AchievementID); }

private:
    int m_AchievementID = -1;
};

class RoomObjectIcon : public ASyncImage {
    COMPONENT(RoomObjectIcon, ASyncImage);

public:
    void Apply(eRoomObjectCategory category, int roomObjectId);
    void Destroy() override;
    // Also Appliances before anything is applied; a RoomObjectId of -1 tells that state from a
    // real appliance.
    eRoomObjectCategory Category() const { return m_RoomObjectCategory; }
    int RoomObjectId() const { return m_RoomObjectId; }

private:
    eRoomObjectCategory m_RoomObjectCategory = eRoomObjectCategory::Appliances;
    int m_RoomObjectId = -1;
};

class TownObjectIcon : public ASyncImage {
    COMPONENT(TownObjectIcon, ASyncImage);

public:
    /// Only a room has a picture for each level.
    void Apply(int townObjectId, int townObjectLv);
    void Destroy() override;

private:
    int m_TownObjectId = -1;
    // Starts at 0, so a first Apply with level 1 differs and passes through Destroy.
    int m_TownObjectLv = 0;
};
