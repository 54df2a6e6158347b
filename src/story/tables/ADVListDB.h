#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"
#include "story/StoryEnums.h"

struct ADVListDB_Param {
    RECORD(ADVListDB_Param);

    int m_AdvID = 0;
    eADVCategory m_Category{};
    /// Empty for a story told as a comic.
    std::string m_ScriptName;
    std::string m_ScriptTextName;
    /// Empty without full voice.
    std::string m_CueSheet;
    uint32_t m_MediaVersion = 0;
    std::string m_MovieFileName;
    std::string m_ComicGroupName;
    std::string m_ComicName;
    std::string m_Title;
    int m_LibraryID = 0;
    /// Whose story it is; `None` marks an empty slot.
    std::vector<eCharaNamedType> m_NamedType;
    int m_CharaID = 0;
    /// Whose friendship unlocks it.
    std::vector<eCharaNamedType> m_LimitNamedType;
    int m_LimitFriendShipLv = 0;
    int m_PresentGemNum = 0;
    int m_PresentMessageID = 0;
};

/// The stories.
class ADVListDB : public IndexedTable<ADVListDB_Param, &ADVListDB_Param::m_AdvID> {
    RECORD(ADVListDB, Asset);
};

namespace ADVListDB_Ext {

const ADVListDB_Param& GetParam(const ADVListDB& db, int advID);

} // namespace ADVListDB_Ext
