#pragma once

#include "town/world/TownEventQue.h"

class ITownObjectHandler;
class TownBuilder;

/// The character icons of one building: where they stand around it, and how they leave and come back when the
/// building moves. Queued, it places the icons once and leaves the queue.
class BindTownCharaMap : public ITownEventCommand {
public:
    BindTownCharaMap(int64_t manageID, Handle<TownBuilder> builder);

    void SetLinkBindKey(const Handle<Node>& transform, int layer, float offset);
    void ChangeManageID(int64_t manageID);
    void BindSceneObject(const Handle<ITownObjectHandler>& handler);
    void ReBindSceneObject(const Handle<ITownObjectHandler>& handler);
    /// -1 with nothing bound; otherwise the key that holds back the characters' return.
    int BackLinkCut(TownBuilder& builder, int64_t manageID, int layer, int syncKey);
    void SetViewActive(bool flag);
    bool CalcRequest(TownBuilder& builder) override;
    void CalcCharaPopIconPos(int64_t manageID, int layer, float offset);

    int64_t ManageID() const { return m_ManageID; }
    int BindNum() const { return m_BindObjNum; }
    bool IsViewActive() const { return m_ViewAct; }

private:
    void Queue();

    std::vector<Handle<ITownObjectHandler>> m_BindObject;
    int m_BindObjNum = 0;
    int m_BindObjMax = 0;
    bool m_ViewAct = true;
    Handle<TownBuilder> m_Builder;
    Vector3 m_BasePos;
    int m_LayerID = 0;
    float m_OffsetPos = 0;
    int64_t m_ManageID;
};
