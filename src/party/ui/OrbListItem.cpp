/*
 * Fills one entry of the orb list from its item data and passes a click on as an orb id. The marks
 * come ready-made in the data, while the name and level limit are looked up in the master table
 * and the current level in the player's data.
 */
#include "party/ui/OrbListItem.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserInventory.h"
#include "party/tables/MasterOrbListDB.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/pictures/GoodsPictures.h"

FIELDS(OrbListItem, m_OrbIcon, m_OrbNameText, m_OrbLvText, m_IsEquipped, m_IsSelected);

std::string OrbListItem::LevelText(int orbLv, int limitLv) {
    const DatabaseManager& db = *GameSystem::Inst()->DbMng();
    // A limit of 0 or less means no levels, so orbLv is then ignored.
    if (limitLv < 1) {
        return db.GetTextCommon(eText_CommonDB::MasterOrbLevelInvalid);
    }
    // Both numbers are padded to two places, so 3 becomes " 3" and the columns line up.
    return db.GetTextCommon(eText_CommonDB::MasterOrbLevel, Format("{0,2}", orbLv), Format("{0,2}", limitLv));
}

void OrbListItem::OrbListItemData::OnClickItemCallBack() {
    ScrollItemData::OnClickItemCallBack();
    m_OnClick(m_OrbId);
}

void OrbListItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto data = m_Data.As<OrbListItemData>();
    if (!data) {
        return;
    }
    OptionalPart::Show(m_IsEquipped, data->m_IsEquipped);
    OptionalPart::Show(m_IsSelected, data->m_IsSelected);
    if (m_OrbIcon) {
        m_OrbIcon->Apply(data->m_OrbId);
    }
    const MasterOrbListDB_Param& row =
        MasterOrbListDB_Ext::GetParam(GameSystem::Inst()->DbMng()->GetMasterOrbListDB(), data->m_OrbId);
    OptionalPart::Write(m_OrbNameText, row.m_Name);
    // An orb the player has no data for is written with level 0.
    const auto orb = UserDataManager::Current().GetUserMasterOrbData(data->m_OrbId);
    OptionalPart::Write(m_OrbLvText, LevelText(orb ? orb->Lv() : 0, row.m_LimitLv));
}
