/*
 * Describes what can be owned or placed in a room, from size and prices to events and filter
 * names. The table is indexed by m_DBAccessID, which joins category and id, because m_ID alone
 * repeats between categories.
 */
#pragma once

#include "character/CharacterEnums.h"
#include "data/master/Table.h"
#include "room/RoomEnums.h"

struct RoomObjectListDB_Param {
    RECORD(RoomObjectListDB_Param);

    /// Within its category.
    int m_ID = 0;
    eRoomObjectCategory m_Category{};
    eTitleType m_TitleType{};
    std::string m_Name;
    int m_SizeX = 0;
    int m_SizeY = 0;
    /// The cells in front of a wall decoration that it takes too.
    int m_Depth = 0;
    /// See RoomObjectListUtil::CategoryIDToAccessKey.
    int m_DBAccessID = 0;
    uint32_t m_OptionID = 0;
    uint16_t m_Flag = 0;
    std::string m_initHideObjName;
    int m_changeNight = 0;
    // 0 lets the piece be turned; any other value makes the select bar hide its turn button.
    int m_nonReverce = 0;
    uint16_t m_SearchDown = 0;
    uint16_t m_SearchRight = 0;
    uint16_t m_SearchUp = 0;
    uint16_t m_SearchLeft = 0;
    eRoomObjectEventType m_ObjEventType{};
    std::vector<int> m_ObjEventArgs;
    eRoomActionCondCate m_BrunchCondCate{};
    std::string m_BrunchCondParam;
    eRoomObjectEventType m_BrunchEventType{};
    int m_BrunchEventID = 0;
    int m_BrunchEventVoiceID = 0;
    // Above 0, the player's gold limits how many can be chosen for buying; the price charged for
    // each is passed in by the caller.
    int m_BuyAmount = 0;
    /// Negative: cannot be sold.
    int m_SellAmount = 0;
    // The most a player may own; buying offers only the difference between this and the owned
    // count.
    int16_t m_MaxNum = 0;
    std::string m_Description;
    int8_t m_BargainFlag = 0;
    int m_BargainBuyAmount = 0;
    int8_t m_PickUp = 0;
    int8_t m_Tutorial = 0;
    int m_Sort = 0;
    int m_ConditionCategory = 0;
    std::vector<int> m_ConditionParams;
    /// By eRoomObjFilterType.
    std::vector<std::string> m_FilterName;
};

/// Furniture, floors, walls and backgrounds.
class RoomObjectListDB : public IndexedTable<RoomObjectListDB_Param, &RoomObjectListDB_Param::m_DBAccessID> {
    RECORD(RoomObjectListDB, Asset);
};

namespace RoomObjectListDB_Ext {

const RoomObjectListDB_Param& GetParam(const RoomObjectListDB& db, int accessID);
bool CheckBanOnSell(const RoomObjectListDB_Param& param);
std::vector<RoomObjectListDB_Param> GetAllRoomObjDataFromCategory(const RoomObjectListDB& db,
                                                                  eRoomObjectCategory category);

} // namespace RoomObjectListDB_Ext
