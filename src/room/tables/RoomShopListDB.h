/*
 * Holds shop rows naming a piece by category and id, with prices and descriptions; the table
 * declares no index of its own.
 */
#pragma once

#include "data/master/Table.h"
#include "room/RoomEnums.h"

struct RoomShopListDB_Param {
    RECORD(RoomShopListDB_Param);

    eRoomObjectCategory m_Category{};
    int m_ID = 0;
    int m_BuyPrice = 0;
    int m_SellPrice = 0;
    std::string m_BaseDescription;
    std::string m_BufDescription;
    uint16_t m_ListUpID = 0;
};

class RoomShopListDB : public Table<RoomShopListDB_Param> {
    RECORD(RoomShopListDB, Asset);
};
