#pragma once

#include "town/FoundLast.h"
#include "town/TownEnums.h"
#include "town/field/map/FieldSceneLinks.h"
#include "town/handlers/TownObjModelHandle.h"
#include "town/logic/DropItem.h"

class BindTownCharaMap;
class FieldObjHandleBuild;
class IFldNetComModule;
class TownBuildLvInfo;
class TownPartsPopObject;

/// What the town's buildings share: the press of a touch, the blink of a selection and the level label.
namespace TownBuildingParts {

/// A touch presses the model in; End and Cancel let it out.
void TouchScale(ITownObjectHandler& handler, const Handle<Node>& model, float baseSize,
                ITownObjectHandler::eTouchState state);
/// A selected building pulses; an unselected one stops.
void SelectBlink(ITownObjectHandler& handler, const Handle<Node>& model, bool select);
void EndBlink(ITownObjectHandler& handler);
/// The label under the handler, hidden, from the builder's pool; the existing one is refreshed.
void SetUpLvInfo(ITownObjectHandler& handler, Handle<TownBuildLvInfo>& label);
/// The handler's window is asked for.
void PostOpen(TownBuilder& builder, int category, ITownObjectHandler& handler);
void PlayDecision();

} // namespace TownBuildingParts

/// A placed building of the Room and Buf kinds: the player's inn and the facilities. It shows its model with its
/// level label, its construction while it is built, and a bubble while it has made something to collect.
class TownObjHandleBuild : public TownObjModelHandle {
    COMPONENT(TownObjHandleBuild, TownObjModelHandle);

public:
    enum class eState { Init, Main, Sleep, EndStart, End };

    void SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                     bool initBuild) override;
    bool PrepareMain() override;
    void DestroyRequest() override;
    void Destroy() override;
    bool RecvEvent(const Ref<ITownHandleAction>& action) override;
    bool CalcTouchEvent(eTouchState state, TownBuilder& builder) override;

    /// The same point, another object or level.
    void ReSetUpHandle(int objID, int64_t manageID);
    void SetCompleteGauge();
    void CallbackItemUpResult(const Ref<IFldNetComModule>& module);
    void CallbackBufBuild(eCallBackType type, FieldObjHandleBuild& building, bool up);
    void CheckModelChange();
    bool CallChangeModel(int key);
    bool IsCompleteBuildEvt();
    /// The model of the object at the level of the player's building.
    static int ResourceKeyOf(int objID, int64_t manageID);

    eState State() const { return m_State; }
    bool IsGaugeUp() const { return m_GaugeUp; }
    bool IsItemUp() const { return m_ItemUp; }
    const Handle<TownBuildLvInfo>& LvInfo() const { return m_LvInfo; }
    const Handle<TownPartsPopObject>& ItemPop() const { return m_ItemPopModel; }

protected:
    void Update() override;

private:
    void ReadMaster(int objID, int64_t manageID);
    void StartGauge(bool rebuild);
    void UpdateItemPop();
    void EndItemPop();
    void RegisterFeedback();

    bool m_GaugeUp = false;
    bool m_InitGaugeUp = false;
    bool m_ModelMarkUp = false;
    float m_MakerPos = 0;
    float m_BaseSize = 1;
    Vector3 m_Offset;
    eTownObjectCategory m_Category = eTownObjectCategory::Room;
    bool m_ItemUp = false;
    Handle<TownPartsPopObject> m_ItemPopModel;
    Ref<BindTownCharaMap> m_BindCtrl;
    CommonLogic::DropItemInfo m_ItemUpInfo;
    bool m_ReBindPos = false;
    uint8_t m_ItemType = 0;
    Handle<TownBuildLvInfo> m_LvInfo;
    eState m_State = eState::Init;
    /// Where the field's building for m_ManageID was found last: it is asked for every frame.
    FoundLast m_FieldHint;
};
