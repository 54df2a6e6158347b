/*
 * Finds how the screens of an event look by two values together, the kind of ID and the ID itself,
 * because one table mixes rows for event types, event groups and characters. The public getters
 * differ only in the kind that they pass to one shared search. They hand back its pointer
 * unchanged, so the caller must be ready for null.
 */
#include "quest/tables/EventQuestUISettingDB.h"

ENUM(eEventQuestUISettingCharaDispMode, Chara, Hidden, Writer);
ENUM(eEventQuestUISettingCharaIllustType, CharaIllustChara, CharaIllustBust);
ENUM(eEventQuestUISettingCharaAnchor, LeftTop, LeftMiddle, LeftBottom);
FIELDS(EventQuestUISettingDB_Param, m_KindOfID, m_ID, m_CharaDispMode, m_CharaID, m_CharaIllustType, m_CharaAnchor,
       m_CharaOffsetX, m_CharaOffsetY, m_CharaScl, m_BackGroundName, m_VoiceCueNames, m_HiddenVoiceCharaIDs,
       m_HiddenVoiceCues);
FIELDS(EventQuestUISettingDB, m_Params);

namespace EventQuestUISettingDB_Ext {
namespace {

// The order has to match the numbers stored in m_KindOfID: EVENT_TYPE is 0, EVENT_GROUP 1 and
// CHARACTER 2.
enum KindOfID { EVENT_TYPE, EVENT_GROUP, CHARACTER };

// The ID alone is not enough: 5 may be both an event type and a character, in two different rows.
const EventQuestUISettingDB_Param* FindSetting(const EventQuestUISettingDB& db, KindOfID kind, int id) {
    return db.FindIf([&](const EventQuestUISettingDB_Param& row) { return row.m_KindOfID == kind && row.m_ID == id; });
}

} // namespace

const EventQuestUISettingDB_Param* GetParamByEventType(const EventQuestUISettingDB& db, int eventType) {
    return FindSetting(db, EVENT_TYPE, eventType);
}

const EventQuestUISettingDB_Param* GetParamByGroupID(const EventQuestUISettingDB& db, int groupID) {
    return FindSetting(db, EVENT_GROUP, groupID);
}

const EventQuestUISettingDB_Param* GetParamByCharaID(const EventQuestUISettingDB& db, int charaID) {
    return FindSetting(db, CHARACTER, charaID);
}

} // namespace EventQuestUISettingDB_Ext
