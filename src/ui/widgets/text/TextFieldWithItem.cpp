/*
 * Shows a reward as a title, a value and a picture. The texts go straight to the TextField, while
 * SetIcon picks the call on the icon that fits the kind of reward.
 */
#include "ui/widgets/text/TextFieldWithItem.h"

#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "ui/widgets/text/TextField.h"

FIELDS(TextFieldWithItem, m_TextField, m_VariableIcon);
REQUIRED(TextFieldWithItem, m_TextField, m_VariableIcon);

void TextFieldWithItem::SetTitle(std::string_view text) {
    m_TextField->SetTitle(text);
}

void TextFieldWithItem::SetValue(std::string_view text) {
    m_TextField->SetValue(text);
}

// The meaning of the id depends on the type. Gem, Gold, Mirelo and Achievement ignore it.
void TextFieldWithItem::SetIcon(VariableIcon::eType type, int id) {
    using eType = VariableIcon::eType;
    VariableIcon& icon = *m_VariableIcon;
    switch (type) {
    case eType::Chara: return icon.ApplyChara(id);
    case eType::Item: return icon.ApplyItem(id);
    case eType::Weapon: return icon.ApplyWeapon(id);
    case eType::TownObject: return icon.ApplyTownObject(id, 1);
    case eType::RoomObject: return ApplyRoomObject(id);
    case eType::Orb: return icon.ApplyOrb(id);
    case eType::Gem: return icon.ApplyGem();
    case eType::Gold: return icon.ApplyGold();
    case eType::Mirelo: return icon.ApplyMirelo();
    case eType::Achievement: return icon.ApplyAchievement();
    // A kind without a case of its own asks for no picture instead of keeping the one from an
    // earlier call.
    default: return icon.Destroy();
    }
}

void TextFieldWithItem::ApplyRoomObject(int accessKey) {
    // The icon wants a category and an id within it, so the single access key is first looked up
    // in the room object table.
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(accessKey);
    m_VariableIcon->ApplyRoomObject(row.m_Category, row.m_ID);
}
