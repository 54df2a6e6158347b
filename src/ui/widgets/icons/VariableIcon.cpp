/*
 * Shows one reward at a time on a shared image, either through a picture component or as a fixed
 * sprite. Each Apply method asks Switch first, which prepares the components, ignores a repeat and
 * clears the image. Only after that is the wanted picture enabled and filled.
 */
#include "ui/widgets/icons/VariableIcon.h"

#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "ui/widgets/pictures/CharaPictures.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(VariableIcon, m_GoldSprite, m_GemSprite, m_MPSprite, m_AchievementSprite, m_IconImage);
REQUIRED(VariableIcon, m_IconImage);

void VariableIcon::Prepare() {
    // The lookups run once. Switch calls this itself, so callers need not.
    if (std::exchange(m_IsDonePrepare, true)) {
        return;
    }
    m_CharaIcon = m_IconImage->GetComponent<CharaIcon>();
    m_ItemIcon = m_IconImage->GetComponent<ItemIcon>();
    m_WeaponIcon = m_IconImage->GetComponent<WeaponIcon>();
    m_TownObjectIcon = m_IconImage->GetComponent<TownObjectIcon>();
    m_RoomObjectIcon = m_IconImage->GetComponent<RoomObjectIcon>();
    m_OrbIcon = m_IconImage->GetComponent<OrbIcon>();
    DestroyAllIcon();
}

void VariableIcon::DestroyAllIcon() {
    for (const Handle<ASyncImage>& picture : m_IconImage->GetNode()->GetComponents<ASyncImage>()) {
        picture->Destroy();
        // All these components sit on the same image, so each is disabled until Switch has chosen
        // the next one.
        picture->SetEnabled(false);
    }
    m_IconImage->SetSprite({});
    m_IconImage->SetEnabled(false);
}

void VariableIcon::Destroy() {
    if (m_IsDonePrepare) {
        // Switching to None resets the remembered type and IDs, so the same reward can be applied
        // again. DestroyAllIcon alone leaves them in place.
        Switch(eType::None);
    }
}

bool VariableIcon::Switch(eType type, int id, int subID) {
    Prepare();
    // All three must match: town object 5 at level 2 and then at level 3 differs in subID and is
    // redrawn.
    if (type == m_Type && id == m_ID && subID == m_SubID) {
        return false;
    }
    DestroyAllIcon();
    m_Type = type;
    m_ID = id;
    m_SubID = subID;
    return true;
}

void VariableIcon::ApplySprite(eType type, const Ref<Sprite>& sprite) {
    if (Switch(type)) {
        m_IconImage->SetSprite(sprite);
        // DestroyAllIcon disabled the image, so a sprite has to enable it again.
        m_IconImage->SetEnabled(true);
    }
}

void VariableIcon::ApplyChara(int charaID) {
    if (Switch(eType::Chara, charaID)) {
        m_CharaIcon->SetEnabled(true);
        m_CharaIcon->Apply(charaID);
    }
}

void VariableIcon::ApplyItem(int itemID) {
    if (Switch(eType::Item, itemID)) {
        m_ItemIcon->SetEnabled(true);
        m_ItemIcon->Apply(itemID);
    }
}

void VariableIcon::ApplyWeapon(int weaponID) {
    if (Switch(eType::Weapon, weaponID)) {
        m_WeaponIcon->SetEnabled(true);
        m_WeaponIcon->Apply(weaponID);
    }
}

void VariableIcon::ApplyTownObject(int townObjectID, int lv) {
    if (Switch(eType::TownObject, townObjectID, lv)) {
        m_TownObjectIcon->SetEnabled(true);
        m_TownObjectIcon->Apply(townObjectID, lv);
    }
}

void VariableIcon::ApplyRoomObject(eRoomObjectCategory category, int roomObjectID) {
    // The category takes the place of the ID, so equal object IDs in two categories count as
    // different.
    if (Switch(eType::RoomObject, ToInt(category), roomObjectID)) {
        m_RoomObjectIcon->SetEnabled(true);
        m_RoomObjectIcon->Apply(category, roomObjectID);
    }
}

void VariableIcon::ApplyOrb(int orbID) {
    if (Switch(eType::Orb, orbID)) {
        m_OrbIcon->SetEnabled(true);
        m_OrbIcon->Apply(orbID);
    }
}
