/*
 * Lists the fields of the room object table and offers lookups by access key and by category,
 * along with the test for pieces that cannot be sold.
 */
#include "room/tables/RoomObjectListDB.h"

FIELDS(RoomObjectListDB_Param, m_ID, m_Category, m_TitleType, m_Name, m_SizeX, m_SizeY, m_Depth, m_DBAccessID,
       m_OptionID, m_Flag, m_initHideObjName, m_changeNight, m_nonReverce, m_SearchDown, m_SearchRight, m_SearchUp,
       m_SearchLeft, m_ObjEventType, m_ObjEventArgs, m_BrunchCondCate, m_BrunchCondParam, m_BrunchEventType,
       m_BrunchEventID, m_BrunchEventVoiceID, m_BuyAmount, m_SellAmount, m_MaxNum, m_Description, m_BargainFlag,
       m_BargainBuyAmount, m_PickUp, m_Tutorial, m_Sort, m_ConditionCategory, m_ConditionParams, m_FilterName);
FIELDS(RoomObjectListDB, m_Params);

namespace RoomObjectListDB_Ext {

const RoomObjectListDB_Param& GetParam(const RoomObjectListDB& db, int accessID) {
    return db.Get(accessID);
}

// Zero still counts as sellable, for nothing; only an amount below zero bans the sale.
bool CheckBanOnSell(const RoomObjectListDB_Param& param) {
    return param.m_SellAmount < 0;
}

// The rows are returned by value, so the caller's list is its own and changing it leaves the table
// alone.
std::vector<RoomObjectListDB_Param> GetAllRoomObjDataFromCategory(const RoomObjectListDB& db,
                                                                  eRoomObjectCategory category) {
    return db.SelectBy(&RoomObjectListDB_Param::m_Category, category);
}

} // namespace RoomObjectListDB_Ext
