/*
 * Fills one reward panel according to the kind of reward. Each Apply method sets up the icon
 * through Icon(), then hands Write a name and a count that is already text. Names of items,
 * objects, characters and weapons are looked up in their master tables by ID, while the currencies
 * take theirs from the common texts.
 */
#include "ui/framework/overlays/reward/RewardPanel.h"

#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/ItemListDB.h"
#include "platform/ui/Text.h"
#include "room/tables/RoomObjectListDB.h"
#include "system/GameSystem.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "weapon/tables/WeaponListDB.h"

FIELDS(RewardPanel, m_IconCloner, m_NameText, m_NumText);

namespace {

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

} // namespace

// The cloner must be able to supply an instance, as the result is dereferenced at once.
VariableIconWithFrame& RewardPanel::Icon() {
    return *m_IconCloner->GetInst<VariableIconWithFrame>();
}

void RewardPanel::Write(const std::string& name, const std::string& count) {
    m_NameText->SetText(name);
    // The sign goes only before a real count: "3" becomes "x3", but an empty string stays empty
    // instead of leaving a lone "x".
    m_NumText->SetText(count.empty() ? "" : "x" + count);
}

void RewardPanel::ApplyItem(int itemID, int num) {
    Icon().ApplyItem(itemID, false, true);
    Write(ItemListDB_Ext::GetParam(Db().GetItemListDB(), itemID).m_Name, UIUtility::ItemHaveNumToString(num, false));
}

void RewardPanel::ApplyGem(int64_t num) {
    Icon().ApplyGem();
    Write(Db().GetTextCommon(eText_CommonDB::Gem), UIUtility::GemValueToString(num, false));
}

void RewardPanel::ApplyGold(int64_t num) {
    Icon().ApplyGold();
    Write(Db().GetTextCommon(eText_CommonDB::Gold), UIUtility::GoldValueToString(num, false));
}

void RewardPanel::ApplyMRL(int64_t num) {
    Icon().ApplyMirelo();
    Write(Db().GetTextCommon(eText_CommonDB::MireloPoint), UIUtility::MPValueToString(num, false));
}

void RewardPanel::ApplyRoomObj(int accesskey, int num) {
    Icon().ApplyRoomObject(accesskey);
    // Objects and weapons show their count as plain digits; items and currencies go through
    // UIUtility's formatting.
    Write(RoomObjectListDB_Ext::GetParam(Db().GetRoomObjectListDB(), accesskey).m_Name, std::to_string(num));
}

void RewardPanel::ApplyTownObj(int objID, int num) {
    Icon().ApplyTownObject(objID, 1);
    Write(TownObjectListDB_Ext::GetParam(Db().TownObjListDB(), objID).m_ObjName, std::to_string(num));
}

void RewardPanel::ApplyChara(int charaID) {
    Icon().ApplyChara(charaID);
    // A character comes without a number, so the empty count blanks whatever the panel showed
    // before.
    Write(CharacterListDB_Ext::GetParam(Db().CharaListDB(), charaID).m_Name, "");
}

void RewardPanel::ApplyWeapon(int weaponID, int num) {
    Icon().ApplyWeapon(weaponID, true);
    Write(WeaponListDB_Ext::GetParam(Db().GetWeaponListDB(), weaponID).m_WeaponName, std::to_string(num));
}
