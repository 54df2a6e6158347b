#pragma once

#include "town/FoundLast.h"
#include "town/field/map/FieldSceneLinks.h"
#include "town/field/net/IFldNetComModule.h"

class FieldBuildMapReq;
class FldComPartyScript;
namespace CommonLogic {
struct DropItemInfo;
}

/// One facility on the field, with the characters that stay in it.
class FieldObjHandleBuild : public Tracked, public Shareable {
public:
    enum class eQueType { Event, Item, Money };

    struct StackEventQue {
        eQueType m_Type = eQueType::Event;
        bool m_Erase = false;
        int m_KeyID = 0;
        int m_Num = 0;
    };

    /// Takes its object and capacity from the player's building of that management id.
    void SetUpBuild(int64_t manageID, int point);
    void SetUpSystemBuild(int64_t manageID, int point, int objID);

    bool AddCharaManageID(int64_t charaMngID);
    void DelCharaManageID(int64_t charaMngID);
    /// Stored already, or there is room.
    bool CheckBuildInChara(int64_t charaMngID) const;
    int StoreNum() const { return m_StoreNum; }
    int64_t StoreAt(int index) const { return m_StoreCharaMngID.at(index); }

    /// Sends its characters home, each with a request for a new schedule. The script is null when it held none.
    Ref<FldComPartyScript> BackBuildToRemove(FieldBuildMapReq& requests, bool raiseEvent);
    void LinkFeedBackCall(FeedBackResultCallback callback) { m_Callback = std::move(callback); }
    /// Reports to the town view, when one listens.
    void Report(eCallBackType type, bool flag = false);
    bool HasFeedBack() const { return static_cast<bool>(m_Callback); }

    /// Whether it has made something to collect; `info` tells how much.
    bool CalcDropItemListNum(CommonLogic::DropItemInfo& info) const;
    /// Collects it with the server; nothing when there is nothing.
    void SendDropItemCom(IFldNetComModule::CallBack callback);

    void StackQue(eQueType type, int keyID, int num);
    void ClearQue();
    int GetStackQueNum() const { return m_StackQueNum; }
    StackEventQue& GetIndexToQue(int index) { return m_StackQue.at(index); }
    void Destroy() {}
    void UpdateHandle() {}

    int m_BuildPoint = 0;
    int m_TownObjectID = 0;
    int64_t m_UserMngID = -1;
    /// How many characters may stay.
    int m_BuildInEntryMax = 0;
    /// Its characters changed in the pass of moves under way.
    bool m_StateUp = false;

private:
    static constexpr int STORE_STEP = 2;

    std::vector<int64_t> m_StoreCharaMngID = std::vector<int64_t>(STORE_STEP, 0);
    int m_StoreNum = 0;
    /// Slots of m_StoreCharaMngID.
    int m_StoreMax = STORE_STEP;
    FeedBackResultCallback m_Callback;
    std::vector<StackEventQue> m_StackQue;
    /// Where the player's record of this building was found last.
    mutable FoundLast m_RecordHint;
    int16_t m_StackQueNum = 0;
};
