#pragma once

// The TownBuildCommands family: the package on each build point that swaps the handler standing there
// (TownBuildPakage), and the queued commands that change what stands on the points: TownBuildUpBufParam,
// TownBuildUpAreaParam, TownBuildUpFieldParam, TownBuildChangeAreaParam, TownBuildChangeBufParam,
// TownBuildMoveAreaParam, TownBuildMoveBufParam, TownPakageDestroy and TownEventActBackCharaBind.

#include "town/world/ITownObjectHandler.h"
#include "town/world/TownEventQue.h"

class TownBuildLinkPoint;

/// Swaps the handler that stands on a build point: the new one takes over once it is usable, and the old one waits
/// behind it until the change is complete or undone.
class TownBuildPakage : public Component {
    COMPONENT(TownBuildPakage, Component);

public:
    enum class eStep { Non, ChangeHandle, BackHandle, DestroyQue };
    struct HandleChangeReq {
        eStep m_NextMode = eStep::Non;
        Handle<ITownObjectHandler> m_Handle;
        void Clear() {}
    };
    static constexpr short MAX_TABLE = 4;

    /// A fifth pending request is dropped.
    void StackReq(eStep step, const Handle<ITownObjectHandler>& handler);
    void SetLinkHandle(const Handle<ITownObjectHandler>& handler);
    /// The handler ends and the one before it comes back.
    void BackBuildMode();
    void DestroyBuildMode();
    const Handle<ITownObjectHandler>& GetHandle() const { return m_CtrlHandle; }
    const Handle<ITownObjectHandler>& GetBackNode() const { return m_BackNode; }
    bool IsFreeArea() const { return !m_CtrlHandle; }
    bool IsSetUpHandle(int64_t manageID) const;
    /// Both handlers end at once.
    void Release();
    eStep Mode() const { return m_Mode; }
    int RequestNum() const { return m_ReqNum; }

    /// The build point id on the field; the row's access key inside an area.
    int m_Index = 0;
    /// The area of a point inside one; 0 on the field.
    int m_Group = 0;
    /// The point's base drawing order; its handlers take 10 more.
    int m_Layer = 0;

protected:
    void OnCreate() override;
    void Update() override;

private:
    Handle<ITownObjectHandler> m_CtrlHandle;
    Handle<ITownObjectHandler> m_BackNode;
    eStep m_Mode = eStep::Non;
    std::array<HandleChangeReq, MAX_TABLE> m_ReqTable;
    short m_ReqNum = 0;
};

/// Places a building on a point once the point exists, and waits until it stands.
class TownBuildUpBufParam : public ITownEventCommand {
public:
    enum class eStep { BuildQue, SetUpCheck };
    using BuildUpEvent = ITownObjectHandler::BuildUpEvent;

    TownBuildUpBufParam(int buildPoint, int64_t manageID, int objID, bool initUp, BuildUpEvent callback);
    bool CalcRequest(TownBuilder& builder) override;

    int m_BuildPointID;
    int m_ObjID;
    int64_t m_ManageID;
    /// The point is found by its id alone.
    bool m_AccessLinkID = false;
    bool m_FixModel = false;
    eStep m_Step = eStep::BuildQue;
    bool m_InitUp;
    BuildUpEvent m_EventCall;
};

/// Places an area on its point.
class TownBuildUpAreaParam : public ITownEventCommand {
public:
    enum class eStep { BuildQue, SetUpCheck };

    TownBuildUpAreaParam(int buildPoint, int64_t manageID, int objID);
    bool CalcRequest(TownBuilder& builder) override;

    int m_BuildPointID;
    int m_ObjID;
    int64_t m_ManageID;
    eStep m_Step = eStep::BuildQue;
};

/// Makes the field's handler at once and hands it to the builder once it is usable.
class TownBuildUpFieldParam : public ITownEventCommand {
public:
    enum class eStep { BuildQue, SetUpCheck };

    TownBuildUpFieldParam(int fieldNo, uint8_t timeID, TownBuilder& builder);
    bool CalcRequest(TownBuilder& builder) override;

    int m_FieldNo;
    uint8_t m_TimeID;
    Handle<ITownObjectHandler> m_TownField;
};

/// Tells the handler on a point that its object changed; runs once.
class TownBuildChangeAreaParam : public ITownEventCommand {
public:
    TownBuildChangeAreaParam(int buildPoint, int64_t manageID, int objID);
    bool CalcRequest(TownBuilder& builder) override;

    int m_BuildPointID;
    int m_ObjID;
    int64_t m_ManageID;
};

/// Builds a building anew on its point.
class TownBuildChangeBufParam : public ITownEventCommand {
public:
    enum class eStep { BuildQue, SetUpCheck };
    using BuildUpEvent = ITownObjectHandler::BuildUpEvent;

    TownBuildChangeBufParam(int buildPoint, int64_t manageID, int objID, BuildUpEvent callback);
    bool CalcRequest(TownBuilder& builder) override;

    int m_BuildPointID;
    int m_ObjID;
    int64_t m_ManageID;
    eStep m_Step = eStep::BuildQue;
    bool m_InitUp = false;
    BuildUpEvent m_EventCall;
};

/// Moves an area: the old point gets its free point back, and the area stands on the new one.
class TownBuildMoveAreaParam : public ITownEventCommand {
public:
    enum class eStep { BuildQue, SetUpCheck, Final };

    TownBuildMoveAreaParam(int backPoint, int buildPoint, int64_t manageID, int objID);
    bool CalcRequest(TownBuilder& builder) override;

    int m_BackBuildPoint;
    int m_BuildPointID;
    int m_ObjID;
    int64_t m_ManageID;
    eStep m_Step = eStep::BuildQue;
};

/// Moves a building; its characters' key is released once it stands at the new point.
class TownBuildMoveBufParam : public ITownEventCommand {
public:
    enum class eStep { BuildQue, SetUpCheck, Final };
    using BuildUpEvent = ITownObjectHandler::BuildUpEvent;

    TownBuildMoveBufParam(int backPoint, int buildPoint, int64_t manageID, int objID, int syncKey,
                          BuildUpEvent callback);
    bool CalcRequest(TownBuilder& builder) override;

    int m_BackBuildPoint;
    int m_BuildPointID;
    int m_ObjID;
    int64_t m_ManageID;
    /// -1 when the building had no characters.
    int m_SyncKey;
    eStep m_Step = eStep::BuildQue;
    BuildUpEvent m_EventCall;
};

/// Destroys a deleted point's package once it has ended its handlers.
class TownPakageDestroy : public ITownEventCommand {
public:
    explicit TownPakageDestroy(Ref<TownBuildLinkPoint> node);
    bool CalcRequest(TownBuilder& builder) override;

    Ref<TownBuildLinkPoint> m_Node;
};

/// Binds a moved building's characters again once its key is released.
class TownEventActBackCharaBind : public ITownEventCommand {
public:
    TownEventActBackCharaBind(int64_t manageID, int syncKey);
    void AddChara(const Handle<ITownObjectHandler>& chara) { m_LinkChara.push_back(chara); }
    bool CalcRequest(TownBuilder& builder) override;

    int64_t m_LinkManageID;
    std::vector<Handle<ITownObjectHandler>> m_LinkChara;
    int m_SyncUID;
};
