/*
 * Shows one icon at a time out of a set of cloners, one cloner for each kind. Apply methods that
 * take an id go through Switch, which compares the request with the recorded type and ids. If
 * something differs, it hides every icon, records the request and turns on one cloner, and only
 * then does the caller fetch the instance and draw it. Kinds with a fixed picture use ApplyFixed,
 * which clears the record first and so never stops at a repeat. ApplyPresent maps a reward kind
 * onto these methods.
 */
#include "ui/widgets/icons/VariableIconWithFrame.h"

#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/icons/WeaponIconWithFrame.h"

FIELDS(VariableIconWithFrame, m_CharaIconWithFrameCloner, m_ItemIconWithFrameCloner, m_WeaponIconWithFrameCloner,
       m_TownObjectIconWithFrameCloner, m_RoomObjectIconWithFrameCloner, m_MasterOrbIconWithFrameCloner, m_GoldCloner,
       m_GemCloner, m_MPCloner, m_PackageIconWithFrameCloner, m_AchievementIconWithFrameCloner);

// A cloner added to the class has to join this list too, or its icon would stay visible beside the
// next one.
void VariableIconWithFrame::DestroyAllIcon() {
    for (const auto& cloner :
         {m_CharaIconWithFrameCloner, m_ItemIconWithFrameCloner, m_WeaponIconWithFrameCloner,
          m_TownObjectIconWithFrameCloner, m_RoomObjectIconWithFrameCloner, m_MasterOrbIconWithFrameCloner,
          m_GoldCloner, m_GemCloner, m_MPCloner, m_PackageIconWithFrameCloner, m_AchievementIconWithFrameCloner}) {
        OptionalPart::Show(cloner, false);
    }
}

// No Apply method passes None, so after this the next request differs from the record and is
// drawn.
void VariableIconWithFrame::ResetParam() {
    m_Type = eType::None;
    m_ID = m_SubID = -1;
    m_MngID = -1;
}

// Hiding alone would keep the record, and a later Apply of the same thing would stop in Switch
// with its icon still hidden.
void VariableIconWithFrame::Destroy() {
    DestroyAllIcon();
    ResetParam();
}

bool VariableIconWithFrame::Switch(const Handle<TemplateCloner>& cloner, eType type, int id, int subID, int64_t mngID) {
    // All four values form the key. ApplyChara(5) is recorded as 5, -1, -1 and ApplyCharaMngID(5)
    // as -1, -1, 5, so neither passes for the other.
    if (type == m_Type && id == m_ID && subID == m_SubID && mngID == m_MngID) {
        return false;
    }
    // Has to come before the activation below, because the chosen cloner is among those hidden
    // here.
    DestroyAllIcon();
    m_Type = type;
    m_ID = id;
    m_SubID = subID;
    m_MngID = mngID;
    cloner->GetNode()->SetActive(true);
    return true;
}

void VariableIconWithFrame::ApplyFixed(eType type, const Handle<TemplateCloner>& cloner) {
    Destroy();
    // Without a cloner the widget ends up with no icon and an empty record.
    if (cloner) {
        // These kinds have no instance to fill in, so no caller goes on to GetInst and the cloner
        // is set up here.
        cloner->Setup();
        Switch(cloner, type, -1);
    }
}

void VariableIconWithFrame::ApplyChara(int charaID) {
    if (Switch(m_CharaIconWithFrameCloner, eType::Chara, charaID)) {
        m_CharaIconWithFrameCloner->GetInst<CharaIconWithFrame>()->ApplyCharaID(charaID);
    }
}

void VariableIconWithFrame::ApplyCharaMngID(int64_t charaMngID) {
    if (Switch(m_CharaIconWithFrameCloner, eType::Chara, -1, -1, charaMngID)) {
        m_CharaIconWithFrameCloner->GetInst<CharaIconWithFrame>()->ApplyCharaMngID(charaMngID);
    }
}

void VariableIconWithFrame::ApplyItem(int itemID, bool appeal, bool visibleRarity) {
    if (Switch(m_ItemIconWithFrameCloner, eType::Item, itemID)) {
        m_ItemIconWithFrameCloner->GetInst<ItemIconWithFrame>()->Apply(itemID, appeal, visibleRarity);
    }
}

void VariableIconWithFrame::ApplyWeapon(int weaponID, bool visibleRarity) {
    if (Switch(m_WeaponIconWithFrameCloner, eType::Weapon, weaponID)) {
        m_WeaponIconWithFrameCloner->GetInst<WeaponIconWithFrame>()->Apply(weaponID, visibleRarity);
    }
}

void VariableIconWithFrame::ApplyTownObject(int townObjectID, int lv) {
    // The level takes the place of the sub id, so the same object going from level 1 to level 2 is
    // drawn again.
    if (Switch(m_TownObjectIconWithFrameCloner, eType::TownObject, townObjectID, lv)) {
        m_TownObjectIconWithFrameCloner->GetInst<TownObjectIconWithFrame>()->Apply(townObjectID, lv);
    }
}

void VariableIconWithFrame::ApplyOrb(int orbID) {
    if (Switch(m_MasterOrbIconWithFrameCloner, eType::Orb, orbID)) {
        m_MasterOrbIconWithFrameCloner->GetInst<OrbIconWithFrame>()->Apply(orbID);
    }
}

void VariableIconWithFrame::ApplyPackageItem(int packageID) {
    if (Switch(m_PackageIconWithFrameCloner, eType::Package, packageID)) {
        m_PackageIconWithFrameCloner->GetInst<PackageIconWithFrame>()->Apply(packageID);
    }
}

void VariableIconWithFrame::ApplyRoomObject(eRoomObjectCategory category, int roomObjectID) {
    // The category is part of the key, so the same id in another category counts as a different
    // object.
    if (Switch(m_RoomObjectIconWithFrameCloner, eType::RoomObject, ToInt(category), roomObjectID)) {
        m_RoomObjectIconWithFrameCloner->GetInst<RoomObjectIconWithFrame>()->Apply(category, roomObjectID);
    }
}

void VariableIconWithFrame::ApplyRoomObject(int accessKey) {
    const RoomObjectListDB_Param& object = RoomObjectListUtil::GetAccessKeyToObjectParam(accessKey);
    ApplyRoomObject(object.m_Category, object.m_ID);
}

void VariableIconWithFrame::ApplyPresent(ePresentType presentType, int id) {
    switch (presentType) {
    case ePresentType::Chara: return ApplyChara(id);
    case ePresentType::Item: return ApplyItem(id, false, true);
    case ePresentType::Weapon: return ApplyWeapon(id, true);
    case ePresentType::TownFacility: return ApplyTownObject(id, 1);
    // For a room object the id is an access key, and the overload with one argument looks up its
    // category and id.
    case ePresentType::RoomObject: return ApplyRoomObject(id);
    case ePresentType::MasterOrb: return ApplyOrb(id);
    case ePresentType::MRLPoint: return ApplyMirelo();
    case ePresentType::Gold: return ApplyGold();
    case ePresentType::UnlimitedGem:
    case ePresentType::LimitedGem: return ApplyGem();
    case ePresentType::PackageItem: return ApplyPackageItem(id);
    case ePresentType::Achievement: return ApplyAchievement();
    default: return;
    }
}
