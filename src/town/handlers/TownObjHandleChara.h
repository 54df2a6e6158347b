#pragma once

// The TownObjHandleChara family: TownObjHandleChara, a character of the town at the building where its day puts
// it, TownObjHandleMenuChara, a character shown at a menu building, and TownPartsMoveChara, the hop of a character
// from one building to another.

#include "town/actions/TownPartsActionPakage.h"
#include "town/field/map/FieldSceneLinks.h"
#include "town/world/ITownObjectHandler.h"

class FieldObjHandleChara;
class IFldNetComModule;
class TownCharaModel;

class TownObjHandleChara : public ITownObjectHandler {
    COMPONENT(TownObjHandleChara, ITownObjectHandler);

public:
    enum class eState { Init, Main, Sleep, EndStart, End };

    void SetUpChara(int64_t manageID);
    /// Stands at its building, or goes home when that building is not there.
    void BindBuildPoint(bool rebind);
    const Handle<TownCharaModel>& GetModel() const { return m_CharaIcons; }
    bool PrepareMain() override;
    void Destroy() override;
    void SetEnableRender(bool enable) override;
    void DestroyRequest() override;
    bool RecvEvent(const Ref<ITownHandleAction>& action) override;
    bool CalcTouchEvent(eTouchState state, TownBuilder& builder) override;
    void MovePosition(Vector3 target, int64_t accessID, int layer);
    void BindFade(const Handle<Node>& parent, int layer);
    void SetCharaHaveItem(int level);
    void ClrCharaHaveItem(int level);
    void FeedBackCharaCallBack(eCallBackType type, FieldObjHandleChara& fieldChara);
    void CallbackTouchItemEvt(const Ref<IFldNetComModule>& module);

    int64_t LinkAccessMngID() const { return m_LinkAccessMngID; }
    int64_t BindManageID() const { return m_BindManageID; }
    eState State() const { return m_State; }

protected:
    void Update() override;

private:
    /// Enters the hop from one building to another in place of any hop still running.
    void EnterMove(int64_t leftMngID, int64_t nextMngID);

    int m_CharaID = 0;
    Handle<TownCharaModel> m_CharaIcons;
    Handle<Node> m_RenderObject;
    int64_t m_LinkAccessMngID = -1;
    int m_BuildUpStep = 0;
    int m_PopUpMessageID = 0;
    int64_t m_BindManageID = -1;
    bool m_ScheduleItemNew = false;
    bool m_RebindWait = false;
    eState m_State = eState::Init;
};

class TownObjHandleMenuChara : public ITownObjectHandler {
    COMPONENT(TownObjHandleMenuChara, ITownObjectHandler);

public:
    enum class eMenuType { Non, Traning };
    enum class eState { Init, Main, Sleep, EndStart, End };

    void SetUpChara(int64_t manageID, float size, eMenuType type);
    const Handle<TownCharaModel>& GetModel() const { return m_CharaIcons; }
    void MovePosition(Vector3 target, int layer);
    void BindFade(const Handle<Node>& parent, int layer);
    bool PrepareMain() override;
    void Destroy() override;
    void DestroyRequest() override;
    bool RecvEvent(const Ref<ITownHandleAction>& action) override;
    bool CalcTouchEvent(eTouchState state, TownBuilder& builder) override;

protected:
    void Update() override;

private:
    Handle<TownCharaModel> m_CharaIcons;
    Handle<Node> m_RenderObject;
    eMenuType m_MenuType = eMenuType::Non;
    eState m_State = eState::Init;
};

/// A character leaves the icons of one building and joins those of another.
class TownPartsMoveChara : public ITownPartsAction {
public:
    enum class eState { Init, FadeOut, ChangePoint, FadeIn };

    TownPartsMoveChara(Handle<TownObjHandleChara> handle, Handle<TownBuilder> builder, int64_t leftMngID,
                       int64_t nextMngID);
    bool PartsUpdate() override;
    /// Still among the icons of the building it leaves.
    bool IsYetToLeave() const { return m_State == eState::Init || m_State == eState::FadeOut; }
    int64_t PointLeft() const { return m_LinkBuildPointMngID; }

private:
    Handle<TownObjHandleChara> m_Handle;
    Handle<TownBuilder> m_Builder;
    eState m_State = eState::Init;
    int64_t m_LinkBuildPointMngID;
    int64_t m_NextBuildPointMngID;
};
