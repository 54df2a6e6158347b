#pragma once

#include "town/field/map/FieldSceneLinks.h"
#include "town/handlers/TownObjModelHandle.h"

class BindTownCharaMap;
class FieldObjHandleBuild;
class IFldNetComModule;
class TownBuildLvInfo;

/// A content building on an area's content point: one model for every level, and the content's window on a tap.
class TownObjHandleContent : public TownObjModelHandle {
    COMPONENT(TownObjHandleContent, TownObjModelHandle);

public:
    enum class eState { Init, Main, Sleep, EndStart, End };

    void SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                     bool initBuild) override;
    bool PrepareMain() override;
    void DestroyRequest() override;
    void Destroy() override;
    bool RecvEvent(const Ref<ITownHandleAction>& action) override;
    bool CalcTouchEvent(eTouchState state, TownBuilder& builder) override;
    void ReSetUpHandle(int objID, int64_t manageID);
    void CallbackContentsBuild(eCallBackType type, FieldObjHandleBuild& building, bool up);
    /// Content buildings make nothing to collect.
    void CallbackItemUpResult(const Ref<IFldNetComModule>& module) { (void)module; }

    eState State() const { return m_State; }
    int SyncKey() const { return m_SyncKey; }
    const Handle<TownBuildLvInfo>& LvInfo() const { return m_LvInfo; }

protected:
    void Update() override;

private:
    void ReadMaster(int objID);
    void RegisterFeedback();

    float m_MakerPos = 0;
    float m_BaseSize = 1;
    Vector3 m_Offset;
    /// Never set.
    bool m_ItemUp = false;
    Ref<BindTownCharaMap> m_BindCtrl;
    bool m_ReBindPos = false;
    /// Handed to the builder when the model is ready; -1 takes the object's fixed key.
    int m_SyncKey = -1;
    eState m_State = eState::Init;
    Handle<TownBuildLvInfo> m_LvInfo;
};
