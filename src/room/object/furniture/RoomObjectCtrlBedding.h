#pragma once

#include "room/object/RoomObjectModel.h"

/// A bed: one sleeper at its point, locked from the moment a sleep begins; a tap wakes the sleepers.
class RoomObjectCtrlBedding : public RoomObjectModel {
    COMPONENT(RoomObjectCtrlBedding, RoomObjectModel);

public:
    struct TLocaterInfo {
        Handle<Node> m_Trs;
        Handle<IRoomObjectControll> m_Link;
        /// The node's place in room cells.
        Vector2 m_GridPos;
    };

    void SetUpObjectKey(const Handle<Node>& model) override;
    /// The locator nearest to the cell, or -1.
    int CalcAttachIndex(float fgridx, float fgridy) const;
    bool IsInRange(int gridX, int gridY, int fdir) override;
    Handle<Node> GetAttachTransform(Vector2 flinkpos) override;
    void LinkKeyLock(bool flock) override { m_LockCnt += flock ? 1 : -1; }
    bool IsAction() const override { return m_ActionWait < m_EntryLocaterMax && m_LockCnt < m_EntryLocaterMax; }
    void ActivateLinkObject(bool flg) override;
    void SetLinkObject(const Handle<IRoomObjectControll>& plink, bool fattach) override;
    void LinkObjectParam(int forder, float fposz) override;
    bool TouchAction(eTouchStep fstep, const ObjTouchState& fgrid) override;
    void Destroy() override;
    void AbortLinkEventObj() override;

private:
    /// Sleepers linked.
    int m_ActionWait = 0;
    int m_EntryLocater = 0;
    int m_EntryLocaterMax = 0;
    /// Locks taken by running sleep actions.
    int m_LockCnt = 0;
    std::vector<TLocaterInfo> m_Locator;
};
