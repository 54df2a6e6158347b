#pragma once

// The ITownObjectHandler family: ITownObjectHandler, the base of every object of the town view; TownObjectConnect,
// which leads a collider to its handler; and the events that handlers hear, ITownHandleAction with its kinds
// TownHandleAction, TownHandleActionBuildLvInfo, TownHandleActionChangeObj, TownHandleActionModelObj,
// TownHandleActionEffectPlay, TownHandleActionLinkCut, TownHandleActionMenuMode, TownHandleActionMovePos and
// TownHandleActionTouchSelect.

#include "town/TownUtility.h"
#include "town/actions/TownPartsActions.h"

class ITownObjectHandler;
class TownBuilder;

/// What happens to a town object; each handler reacts to the kinds it knows and ignores the others.
enum class eTownEventAct {
    CompleteOpen,
    OpenSelectUI,
    CloseSelectUI,
    ReFlesh,
    ChangeObject,
    ChangeModel,
    StepIn,
    StepOut,
    StateChange,
    SelectOff,
    SelectTouch,
    ReBuildMaker,
    BuildLvInfo,
    MovePos,
    LinkCutPos,
    Rebind,
    MenuMode,
    PlayEffect
};

/// An event for a town object.
class ITownHandleAction {
public:
    virtual ~ITownHandleAction() = default;
    /// A bare event of that kind.
    static Ref<ITownHandleAction> CreateAction(eTownEventAct type);
    /// An event about a handler, carrying its build point.
    static Ref<ITownHandleAction> CreateHandleAction(const Handle<ITownObjectHandler>& handler, eTownEventAct type);

    eTownEventAct m_Type = eTownEventAct::CompleteOpen;
    int m_AccessID = 0;
};

class TownHandleAction : public ITownHandleAction {
public:
    Handle<ITownObjectHandler> m_Target;
};

class TownHandleActionBuildLvInfo : public ITownHandleAction {
public:
    explicit TownHandleActionBuildLvInfo(bool viewFlg) : m_viewFlg(viewFlg) { m_Type = eTownEventAct::BuildLvInfo; }
    bool m_viewFlg;
};

class TownHandleActionChangeObj : public ITownHandleAction {
public:
    TownHandleActionChangeObj(int objectID, int64_t manageID) : m_ObjectID(objectID), m_ManageID(manageID) {
        m_Type = eTownEventAct::ChangeObject;
    }
    int m_ObjectID;
    int64_t m_ManageID;
};

class TownHandleActionModelObj : public ITownHandleAction {
public:
    TownHandleActionModelObj(int objectID, int64_t manageID) : m_ObjectID(objectID), m_ManageID(manageID) {
        m_Type = eTownEventAct::ChangeModel;
    }
    int m_ObjectID;
    int64_t m_ManageID;
};

class TownHandleActionEffectPlay : public ITownHandleAction {
public:
    TownHandleActionEffectPlay(int effectNo, Vector3 offsetPos, Vector3 size)
        : m_EffectNo(effectNo), m_OffsetPos(offsetPos), m_Size(size) {
        m_Type = eTownEventAct::PlayEffect;
    }
    int m_EffectNo;
    Vector3 m_OffsetPos;
    Vector3 m_Size;
};

class TownHandleActionLinkCut : public ITownHandleAction {
public:
    /// The parent is not kept: a character that leaves finds its own place.
    TownHandleActionLinkCut(const Handle<Node>& parent, int64_t manageID, int layerID)
        : m_ManageID(manageID), m_LayerID(layerID) {
        (void)parent;
        m_Type = eTownEventAct::LinkCutPos;
    }
    int64_t m_ManageID;
    int m_LayerID;
};

class TownHandleActionMenuMode : public ITownHandleAction {
public:
    explicit TownHandleActionMenuMode(bool mode) : m_Mode(mode) { m_Type = eTownEventAct::MenuMode; }
    bool m_Mode;
};

class TownHandleActionMovePos : public ITownHandleAction {
public:
    TownHandleActionMovePos(int64_t manageID, int layerID) : m_ManageID(manageID), m_LayerID(layerID) {
        m_Type = eTownEventAct::MovePos;
    }
    /// Set by the sender.
    Vector3 m_MovePos;
    int64_t m_ManageID;
    int m_LayerID;
};

class TownHandleActionTouchSelect : public ITownHandleAction {
public:
    explicit TownHandleActionTouchSelect(bool select) : m_Select(select) { m_Type = eTownEventAct::SelectTouch; }
    bool m_Select;
};

/// The handler of one object of the town: the field, an area or a point in it, a building or a character. The builder
/// gives it its identity, starts its loading, forwards touches and events, and ends it.
class ITownObjectHandler : public Component {
    COMPONENT(ITownObjectHandler, Component);

public:
    using eResCategory = TownUtility::eResCategory;
    enum class eTouchState { Begin, Move, End, Cancel };
    /// Called once with the handler when its model is ready.
    using BuildUpEvent = Callback<Handle<ITownObjectHandler>>;

    ITownObjectHandler();
    ~ITownObjectHandler() override;

    /// The handler of the category's class on the object; none for a category past the characters.
    static Handle<ITownObjectHandler> CreateHandler(const Handle<Node>& object, eResCategory category,
                                                    const Handle<TownBuilder>& builder);
    /// A handler of the very class of `handler` on another object, with its values.
    static Handle<ITownObjectHandler> CopyHandle(const Handle<Node>& object, const Handle<ITownObjectHandler>& handler);

    virtual void isUnderConstruction(bool value) { (void)value; }
    virtual bool isUnderConstruction() const { return false; }
    virtual void SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                             bool initBuild);
    /// Ends at once: the component goes.
    virtual void Destroy();
    /// Starts the loading, unless the handler is usable already.
    virtual void Prepare();
    /// One frame of the loading; true once it has finished.
    virtual bool PrepareMain();
    virtual void SetEnableRender(bool enable) { m_IsEnableRender = enable; }
    /// Asks for an orderly end.
    virtual void DestroyRequest() {}
    /// False in every handler: an event is never consumed.
    virtual bool RecvEvent(const Ref<ITownHandleAction>& action);
    virtual bool CalcTouchEvent(eTouchState state, TownBuilder& builder);

    void SetCallback(BuildUpEvent callback) { m_Callback = std::move(callback); }

    const Handle<Node>& CacheTransform() const { return m_Transform; }
    bool IsEnableRender() const { return m_IsEnableRender; }
    eResCategory HandleCategory() const { return m_HandleCategory; }
    int64_t GetManageID() const { return m_ManageID; }
    int GetObjID() const { return m_ObjID; }
    int GetBuildAccessID() const { return m_BuildAccessID; }
    int GetBuildPoint() const { return m_BuildAccessID; }
    uint8_t GetTimeKey() const { return m_TimeKey; }
    int GetResourceKey() const { return m_ResourceID; }
    bool IsAvailable() const { return m_IsAvailable; }
    bool IsPreparing() const { return m_IsPreparing; }
    bool IsInitUp() const { return m_InitUp; }
    int LayerID() const { return m_LayerID; }
    const Handle<TownBuilder>& Builder() const { return m_Builder; }
    TownPartsActionPakage& Actions() { return *m_Action; }

    /// A touch on any collider under the target leads to this handler.
    void MakeColliderLink(const Handle<Node>& target);
    /// A touch on the target's own collider leads to this handler.
    void LinkHitToNode(const Handle<Node>& target);
    /// A picture node becomes touchable: on the town's object layer, with a collider of its mesh.
    static void LinkHitMesh(const Handle<Node>& object);
    static void SetColliderActive(const Handle<Node>& target, bool active);
    void SetLayer(int layer);

protected:
    void OnDestroy() override;

    Handle<Node> m_Transform;
    Handle<TownBuilder> m_Builder;
    bool m_IsAvailable = false;
    bool m_IsPreparing = false;
    bool m_IsEnableRender = true;
    /// The object stood when the scene began.
    bool m_InitUp = true;
    eResCategory m_HandleCategory = eResCategory::Field;
    /// Picks the model.
    int m_ResourceID = 0;
    int m_BuildAccessID = 0;
    /// -1 for free points.
    int m_ObjID = -1;
    /// The base drawing order of the object's models.
    int m_LayerID = 0;
    /// 0 by day, 1 by night.
    uint8_t m_TimeKey = 0;
    std::unique_ptr<TownPartsActionPakage> m_Action;
    BuildUpEvent m_Callback;
    int64_t m_ManageID = -1;
};

/// Leads a touch on its node's collider to the handler that owns it. Never enabled.
class TownObjectConnect : public Component {
    COMPONENT(TownObjectConnect, Component);

public:
    Handle<ITownObjectHandler> m_Link;
};
