/*
 * Declares the framed icons for goods, which screens fill by ID without handling the picture
 * components themselves. Each holds its picture by handle, and applying another ID reuses the same
 * component.
 */
#pragma once

// The ItemIconWithFrame family: ItemIconWithFrame, ItemIconWithDetail, PackageIconWithFrame, OrbIconWithFrame,
// RoomObjectIconWithFrame and TownObjectIconWithFrame.

#include "room/RoomEnums.h"

class Image;
class ItemIcon;
class OrbIcon;
class PackageIcon;
class RareStar;
class ReflectFrameImage;
class RoomObjectIcon;
class TemplateCloner;
class TownObjectIcon;

class ItemIconWithFrame : public Component {
    COMPONENT(ItemIconWithFrame, Component);

public:
    /// With `appeal`, a featured item gets a ribbon and a shine. Returns whether it did.
    bool Apply(int itemID, bool appeal = false, bool visibleRarity = true);
    void Destroy();
    // Affects the picture alone; the stars and the ribbon keep their state.
    void SetEnableRenderItemIcon(bool flg);

private:
    Handle<ItemIcon> m_Icon;
    Handle<RareStar> m_RareStar;
    // The ribbon and the shine are optional, and Apply works without either.
    Handle<Image> m_Ribbon;
    Handle<ReflectFrameImage> m_Reflection;
};

/// An item's icon that opens the item detail window.
class ItemIconWithDetail : public Component {
    COMPONENT(ItemIconWithDetail, Component);

public:
    void Apply(int itemID, bool appeal = false);
    void OnClickCallBack();

private:
    // Supplies the ItemIconWithFrame that Apply fills.
    Handle<TemplateCloner> m_IconCloner;
    // The item that a click opens, or -1 before the first Apply.
    int m_ItemID = -1;
};

class PackageIconWithFrame : public Component {
    COMPONENT(PackageIconWithFrame, Component);

public:
    void Apply(int packageID);
    void Destroy();
    void SetEnableRenderItemIcon(bool flg);

private:
    Handle<PackageIcon> m_Icon;
};

class OrbIconWithFrame : public Component {
    COMPONENT(OrbIconWithFrame, Component);

public:
    void Apply(int orbID);
    void Destroy();

private:
    Handle<OrbIcon> m_Icon;
};

class RoomObjectIconWithFrame : public Component {
    COMPONENT(RoomObjectIconWithFrame, Component);

public:
    // The category is needed beside the ID to choose the picture.
    void Apply(eRoomObjectCategory category, int roomObjectID);
    void Destroy();

private:
    Handle<RoomObjectIcon> m_Icon;
};

class TownObjectIconWithFrame : public Component {
    COMPONENT(TownObjectIconWithFrame, Component);

public:
    // The level goes to the picture together with the ID, so apply again after a level change.
    void Apply(int townObjectID, int lv);
    void Destroy();

private:
    Handle<TownObjectIcon> m_Icon;
};
