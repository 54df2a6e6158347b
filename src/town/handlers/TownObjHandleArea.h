#pragma once

// The TownObjHandleArea family: TownObjHandleFree (an empty area point), TownObjHandleArea (a placed area, which
// offers its facility and content points), TownObjHandleBufFree (an empty facility or content point) and
// TownMakerPoint (the blinking marker of a selection).

#include "town/field/map/FieldSceneLinks.h"
#include "town/world/ITownObjectHandler.h"
#include "town/world/TownBuildTree.h"

class FieldObjHandleBuild;
class TownBuildPakage;

/// An empty area point of the field, where an area may be placed.
class TownObjHandleFree : public ITownObjectHandler {
    COMPONENT(TownObjHandleFree, ITownObjectHandler);

public:
    enum class eState { Init, Main, Sleep, WakeUp, EndStart, End };
    using CallbackBuildUp = Callback<Handle<TownBuildPakage>>;

    void SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                     bool initBuild) override;
    bool RecvEvent(const Ref<ITownHandleAction>& action) override;
    bool CalcTouchEvent(eTouchState state, TownBuilder& builder) override;
    /// Called once, when the point is set up.
    void SetBuildUpCallBack(CallbackBuildUp callback, Handle<TownBuildPakage> package);
    void ModelSetUp();
    void ChangeColliderActive(bool active);
    eState State() const { return m_State; }
    /// The sign that a touch finds.
    const Handle<Node>& HitModel() const { return m_HitModel; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    eState m_State = eState::Init;
    CallbackBuildUp m_CallbackUp;
    Handle<TownBuildPakage> m_CallBackLine;
    Handle<Node> m_HitNode;
    Handle<Node> m_HitModel;
};

/// An empty facility or content point inside an area.
class TownObjHandleBufFree : public ITownObjectHandler {
    COMPONENT(TownObjHandleBufFree, ITownObjectHandler);

public:
    enum class eState { Init, Main, Sleep, WakeUp, EndStart, End };

    void SetupLink(int buildPoint, const Handle<Node>& hitNode);
    void DestroyRequest() override;
    bool RecvEvent(const Ref<ITownHandleAction>& action) override;
    bool CalcTouchEvent(eTouchState state, TownBuilder& builder) override;
    eState State() const { return m_State; }
    const Handle<Node>& HitNode() const { return m_HitNode; }

protected:
    void Update() override;

private:
    Handle<Node> m_HitNode;
    eState m_State = eState::Init;
};

/// A placed area: its facility points and its content point, found in the field's nodes beneath it.
class TownObjHandleArea : public ITownObjectHandler {
    COMPONENT(TownObjHandleArea, ITownObjectHandler);

public:
    enum class eState { Init, Main, Sleep, EndStart, End };

    struct CAreaBuildUpKey {
        Handle<Node> m_Object;
        Handle<TownBuildPakage> m_Pakage;
        int m_AccessKey = 0;
    };
    struct CAreaPointSetUp {
        std::vector<CAreaBuildUpKey> m_BufNode;
        int m_BufNum = 0;
        std::vector<CAreaBuildUpKey> m_ContentNode;
        int m_ContentNum = 0;
        std::vector<CAreaBuildUpKey> m_LocNode;
        int m_LocNum = 0;
    };
    struct TSubTreeState {
        int m_BuildPoint = 0;
    };

    void isUnderConstruction(bool value) override;
    bool isUnderConstruction() const override { return m_isUnderConstruction; }
    void SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                     bool initBuild) override;
    bool PrepareMain() override;
    void DestroyRequest() override;
    void Destroy() override;
    bool RecvEvent(const Ref<ITownHandleAction>& action) override;
    bool CalcTouchEvent(eTouchState state, TownBuilder& builder) override;
    static void MakeBuildPoint(const Handle<Node>& node, CAreaPointSetUp& list, int areaIndex, int layer, int depth);
    void BuildUpAreaHandle();
    void CreateBuildTree(const Handle<TownBuildPakage>& package, const Handle<Node>& root, int buildPoint,
                         int64_t manageID, bool isContent);
    bool CallAreaCreate(int key);
    void CallbackAreaBuild(eCallBackType type, FieldObjHandleBuild& building, bool up);
    void ChangeColliderActive(bool active);
    bool IsCompleteAreaEvt() const { return false; }
    eState State() const { return m_State; }
    int ContentAccessKey() const { return m_ContentAccessKey; }
    int SubTreeNum() const { return m_SubTreeNum; }

protected:
    void Update() override;

private:
    void RegisterFeedback(int64_t manageID);
    void UnregisterFeedback();

    bool m_isUnderConstruction = false;
    CAreaPointSetUp m_BuildUpList;
    int m_BuildStep = 0;
    int m_ContentAccessKey = 0;
    Handle<Node> m_MarkerNode;
    int m_SubTreeNum = 0;
    std::vector<TSubTreeState> m_SubTreeTable;
    eState m_State = eState::Init;
};

/// The marker that a selection shows over a point.
class TownMakerPoint : public TownBlinkingMark {
    COMPONENT(TownMakerPoint, TownBlinkingMark);
};
