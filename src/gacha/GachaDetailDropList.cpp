/*
 * Builds the rows of a lottery's line-up and wraps each in a controller of its own type, so that
 * one list can hold them all and still reach the concrete row. `Setup` casts each row by its kind
 * tag, so the tag must match the class that carries it.
 */
#include "gacha/GachaDetailDropList.h"

#include "battle/tables/SkillExpDB.h"
#include "data/master/DatabaseManager.h"

GachaCharacterData::GachaCharacterData(int charaId)
    : GachaDetailDropListItemData(eGachaDetailDropListItemDataType::Character), m_CharaId(charaId) {
    const DatabaseManager& db = DatabaseManager::Current();
    // The table row comes first, because the skill id and the experience table for `usld` are read
    // from it.
    cldbp = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaId);
    usld = SkillLearnData(cldbp.m_CharaSkillID, 1,
                          SkillExpDB_Ext::GetMaxLv(db.GetSkillExpDB(), cldbp.m_CharaSkillExpTableID), -1,
                          cldbp.m_CharaSkillExpTableID, true);
}

GachaDetailDropListItemDataControllers&
GachaDetailDropListItemDataControllers::Setup(const std::vector<Ref<GachaDetailDropListItemData>>& rows) {
    using eKind = eGachaDetailDropListItemDataType;
    m_GachaDetailDropListItemDataController.clear();
    for (const Ref<GachaDetailDropListItemData>& given : rows) {
        const Ref<GachaDetailDropListItemData> row = given ? given : MakeRef<GachaEmptyData>();
        Ref<GachaDetailDropListItemDataController> controller;
        switch (row->GetGachaDetailDropListItemDataType()) {
        case eKind::Character:
            controller =
                MakeRef<GachaDetailDropListItemDataControllerExGen<GachaCharacterData>>(row.As<GachaCharacterData>());
            break;
        case eKind::Empty:
            controller = MakeRef<GachaDetailDropListItemDataControllerExGen<GachaEmptyData>>(row.As<GachaEmptyData>());
            break;
        case eKind::Title:
            controller = MakeRef<GachaDetailDropListItemDataControllerExGen<GachaTitleData>>(row.As<GachaTitleData>());
            break;
        case eKind::Message:
            controller =
                MakeRef<GachaDetailDropListItemDataControllerExGen<GachaMessageData>>(row.As<GachaMessageData>());
            break;
        case eKind::Error: break;
        }
        // Pushed even when null, as for an `Error` row, so that controller indexes equal row
        // indexes: in Title, Error, Character the character stays at index 2.
        m_GachaDetailDropListItemDataController.push_back(controller);
    }
    return *this;
}
