#pragma once

#include "data/master/Table.h"

enum class eEventQuestUISettingCharaDispMode { Chara, Hidden, Writer };

enum class eEventQuestUISettingCharaIllustType { CharaIllustChara, CharaIllustBust };

enum class eEventQuestUISettingCharaAnchor { LeftTop, LeftMiddle, LeftBottom };

struct EventQuestUISettingDB_Param {
    RECORD(EventQuestUISettingDB_Param);

    /// What `m_ID` is: 0 an event type, 1 an event group, 2 a character.
    int m_KindOfID = 0;
    int m_ID = 0;
    eEventQuestUISettingCharaDispMode m_CharaDispMode{};
    /// -1 for the master character.
    int m_CharaID = 0;
    eEventQuestUISettingCharaIllustType m_CharaIllustType{};
    eEventQuestUISettingCharaAnchor m_CharaAnchor{};
    float m_CharaOffsetX = 0;
    float m_CharaOffsetY = 0;
    float m_CharaScl = 0;
    /// Empty for the common quest background.
    std::string m_BackGroundName;
    std::vector<std::string> m_VoiceCueNames;
    std::vector<int> m_HiddenVoiceCharaIDs;
    /// For each of those characters, cue names joined by commas.
    std::vector<std::string> m_HiddenVoiceCues;
};

/// How the screens of an event look.
class EventQuestUISettingDB : public Table<EventQuestUISettingDB_Param> {
    RECORD(EventQuestUISettingDB, Asset);
};

namespace EventQuestUISettingDB_Ext {

const EventQuestUISettingDB_Param* GetParamByEventType(const EventQuestUISettingDB& db, int eventType);
const EventQuestUISettingDB_Param* GetParamByGroupID(const EventQuestUISettingDB& db, int groupID);
const EventQuestUISettingDB_Param* GetParamByCharaID(const EventQuestUISettingDB& db, int charaID);

} // namespace EventQuestUISettingDB_Ext
