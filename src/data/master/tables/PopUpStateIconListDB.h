#pragma once

#include "data/master/StateIconTypes.h"
#include "data/master/Table.h"

struct PopUpStateIconListDB_Param {
    RECORD(PopUpStateIconListDB_Param);

    ePopUpStateIconType m_PopUpType{};
    eStateIconType m_StateIconType{};
    /// By grade.
    std::vector<std::string> m_Text;
};

class PopUpStateIconListDB : public IndexedTable<PopUpStateIconListDB_Param, &PopUpStateIconListDB_Param::m_PopUpType> {
    RECORD(PopUpStateIconListDB, Asset);
};

namespace PopUpStateIconListDB_Ext {

/// The first row stands in for a type that has none.
const PopUpStateIconListDB_Param& GetParam(const PopUpStateIconListDB& db, ePopUpStateIconType popupType);

} // namespace PopUpStateIconListDB_Ext
