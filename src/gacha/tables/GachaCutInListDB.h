#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"

struct GachaCutInListDB_Param {
    RECORD(GachaCutInListDB_Param);

    eTitleType m_TitleType{};
    /// Card ids joined by semicolons.
    std::string m_CharaID;
    std::string m_CutInText;
    std::string m_CutInVoiceCueName;
};

/// The lines spoken before a card of the top rarity appears.
class GachaCutInListDB : public Table<GachaCutInListDB_Param> {
    RECORD(GachaCutInListDB, Asset);
};
