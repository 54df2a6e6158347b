#pragma once

#include "platform/core/Handle.h"

class IRoomObjectControll;
class RoomBuilderBase;
class RoomObjectCtrlChara;

/// Finds a piece of furniture beside a room character that it may use now.
class RoomCharaObjSearch {
public:
    explicit RoomCharaObjSearch(int fblock) : m_SearchTable(size_t(std::max(fblock, 0))), m_SearchMax(fblock) {}

    void ClearSearchInfo();
    /// One of the usable pieces next to the character's cell, drawn at random; none when there is none.
    IRoomObjectControll* CalcObjectEventFromCurrentPos(RoomBuilderBase& pbuilder, RoomObjectCtrlChara& pbase,
                                                       int floorid);
    int SearchNum() const { return m_SearchNum; }

private:
    struct SearchObjectHandle {
        Handle<IRoomObjectControll> m_Handle;
    };
    std::vector<SearchObjectHandle> m_SearchTable;
    int m_SearchIndex = 0;
    int m_SearchNum = 0;
    int m_SearchMax = 0;
};
