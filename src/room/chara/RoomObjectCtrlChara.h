#pragma once

#include "platform/core/Curve.h"
#include "room/anim/RoomAnimAccessMap.h"
#include "room/chara/RoomActionCommand.h"
#include "room/chara/RoomCharaActMode.h"
#include "room/chara/RoomCharaActs.h"
#include "room/chara/RoomCharaEventReq.h"
#include "room/chara/RoomShadowControll.h"
#include "room/object/IRoomObjectControll.h"

class AStar;
class CharacterAnim;
class CharacterHandler;
class IRoomCharaManager;
class Material;
class RoomAdditionalAnimCtrl;
class RoomCharaHud;
class RoomCharaObjSearch;
class RoomGridState;

/// A resident of a room: one character model that stands on one cell of a floor, walks on paths, uses furniture
/// and answers touches. Each frame it runs its current act; when that ends it takes the waiting interrupt, or idles
/// while the schedule window is open, or picks its next act by the chances of the table in effect.
class RoomObjectCtrlChara : public IRoomObjectControll {
    COMPONENT(RoomObjectCtrlChara, IRoomObjectControll);

public:
    using eMode = RoomCharaActMode::eMode;

    RoomObjectCtrlChara();
    ~RoomObjectCtrlChara() override;

    // Set-up, in the order the owner calls them.
    void LinkManager(const Handle<RoomBuilderBase>& builder, const Handle<IRoomCharaManager>& manager);
    void Setup(const Handle<CharacterHandler>& handle);
    void AttachHud(const Handle<RoomCharaHud>& hud);
    /// Path finder and grid of the main floor, and the cell.
    void Initialize(int cellX, int cellY);
    void SetCurrentPos(Vector3 position, int cellX, int cellY);
    /// After the room was rebuilt: the finder walks the new grid.
    void SetNewGridStatus(RoomGridState& grid);
    void ChangeFloor(int floorId);
    void SetUpObjectKey(const Handle<Node>& modelRoot) override;
    void DonePreparing() override;

    void UpdateObj() override;

    // Requests.
    void RequestIdleMode(float offset = 0);
    void RequestMoveMode(Vector2 target);
    bool RequestObjectEvent(IRoomObjectControll* furniture);
    bool RequestSleep(int actionNo);
    /// Replaces any order that waits; it is taken when the current act ends.
    void RequestIrqCommand(RoomActionCommand command) { m_IrqReq.RequestIrqCommand(std::move(command)); }
    bool IsIrqRequest() const { return m_IrqReq.IsIrqRequest(); }
    void CancelEventCommand() { m_IrqReq.CancelEventCommand(); }
    /// Ends the current act if it agrees.
    void AbortObjEventMode();
    /// Moves the character off a cell that furniture now takes; true when it moved.
    bool CheckExistAnyOnCurrent(int floorId);
    void RequestTweetForceOff();
    /// Ends a drag of the character at once, as an interrupt does; the cell stays.
    void ForceCancelCharaMoveMode();

    // Touches and the pick-up.
    bool TouchAction(eTouchStep step, const ObjTouchState& state) override;
    bool TouchActionCommon(eTouchStep step, const ObjTouchState& state);
    bool TouchActionCharaMove(eTouchStep step, const ObjTouchState& state);
    /// The tunable that lets the player carry residents is on.
    static bool EnableCharaMove();
    static float GetLongTapTime();
    void RequestLiftUp();
    void RequestPullDown();
    void FollowToTarget();
    void CreateHitAreaModel(bool hitColour) override;
    void DestroyHitAreaModel() override;
    void UpdateHitAreaModelColor(bool hitColour);
    const IVector3& TargetPos() const { return m_TargetPos; }
    const Handle<Node>& HitMark() const { return m_HitMarkObj; }
    bool ChangeMode(eMode mode, IRoomCharaAct* act);
    eMode GetActMode() const { return m_Mode; }
    void SetWakeUpAction(bool on) { m_WakeUpActions = on; }
    bool IsWakeUpAction() const { return m_WakeUpActions; }
    bool isPickable() const { return m_isPickable; }
    void SetIsPickable(bool on) { m_isPickable = on; }
    bool isEventSealed() const { return m_isEventSealed; }
    void SetIsEventSealed(bool on) { m_isEventSealed = on; }
    bool reflectMoveFlg() const { return m_ReflectMoveFlg; }
    void SetReflectMoveFlg(bool on) { m_ReflectMoveFlg = on; }

    // Cells and positions.
    using IRoomObjectControll::SetGridPosition;
    void SetGridPosition(int cellX, int cellY, int floorId) override;
    void SetGridPositionAvoidObj(int cellX, int cellY, int floorId);
    /// The node on the tile of a fractional cell.
    void SetPosition(Vector2 cell);
    /// Fractional while walking.
    Vector2 GetGridPos() const;
    int GetEntryPoint() const;
    /// The slot within the room the character lives in; it chooses the character's bed.
    int GetEntryPointInRoom() const;
    float GetRoomsCharaScale() const;

    // Queries.
    const Handle<CharacterHandler>& GetHandle() const { return m_BaseHandle; }
    const RoomAnimAccessMap& GetAnimeMap() const { return m_AnimeMap; }
    const Handle<RoomCharaHud>& GetUIHud() const { return m_RoomCharaHud; }
    AStar* GetAStar() const { return m_AStar.get(); }
    RoomGridState* GetGridState() const { return m_GridState; }
    bool IsSetUpModel() const { return bool(m_ModelNode); }
    /// The furniture search never picks a character.
    bool IsAction() const override { return false; }
    const RoomCharaActMode& NextMode() const { return m_NextMode; }
    IRoomCharaAct* CurrentAct() const { return m_CallUpdate; }
    RoomCharaActMove& MoveAct() { return *m_MoveAct; }
    RoomCharaActIdle& IdleAct() { return *m_IdleAct; }
    RoomCharaActPic& PicAct() { return *m_PicAct; }
    const Handle<IRoomCharaManager>& CharaManager() const { return m_CharaManager; }
    int CharaID() const { return m_CharaID; }
    int ViewCharaID() const { return m_ViewCharaID; }
    int m_SlotId = 0;

    // Removal.
    void CharaDelete();
    void ReleaseEntry();
    void ReleaseObj() override;
    void Destroy() override;
    bool IsCompleteDestroy() const;

    void InitChara() {}
    void PushAction() {}
    void PopAction() {}
    void SetObjectLinkCut() {}

    // The body: motions, facing, shadow, links and drawing order.
    using IRoomObjectControll::PlayMotion;
    void PlayMotion(const std::string& clipName, WrapMode wrap);
    void PlayMotion(RoomDefine::eAnim motion, WrapMode wrap);
    void PlayMotion(RoomDefine::eAnim motion, WrapMode wrap, int step);
    /// Faces facing R are 41 further on.
    void SetFace(int faceno);
    void SetBlink(bool on);
    void Pause();
    void FrameReset();
    /// Only the motion started last counts.
    bool IsPlayingAnim(const std::string& actionKey) const;
    bool IsPlayingMotion(RoomDefine::eAnim motion) const;
    bool IsPlayingMotion(RoomDefine::eAnim motion, int step) const;
    std::string GetPlayingAnim() const override;
    float GetMaxSec(const std::string& clipName) const;
    float GetPlayingSec(const std::string& clipName) const;
    float GetPlayingSec() const;
    int GetPlayingFrame(const std::string& clipName) const;
    /// Starts loading an action's own clips; false for a common motion's key or without a loader.
    bool LoadActionAnim(const std::string& key);
    bool IsLoadingActionAnim() const;
    bool IsLoadingActionAnim(const std::string& key) const;
    bool IsLoadedActionAnim(const std::string& key) const;
    RoomDefine::eAnim GetCommonAnimeID(const std::string& clipName) const;
    void UpCharaSetDir();
    void SetLinkObject(const Handle<IRoomObjectControll>& furniture, bool attach) override;
    void ActivateLinkObject(bool on) override;
    bool IsActiveLinkObject() const override { return m_isActiveLinkObject; }
    void LinkObjectParam(int order, float depth) override;
    void SortingOrderChara(float layerPos, int sortingOrder, bool isLinked);
    std::vector<ModelRenderConfig>* GetSortKey() override;
    void SetSortKey(const std::string& targetName, int sortKey, int sortKeyOffset) override;
    void SetSortKey(const std::vector<ModelRenderConfig>& configs) override;
    void SetOffsetZ(float z) { m_DefaultConfig.m_OffsetZ = z; }
    void SetBaseColor(Color colour) override;
    const Handle<Node>& ShadowNode() const { return m_ShadowHandle; }
    bool IsShadowUp() const { return m_ShadowUp; }
    float m_ShadowScale = 1;

    /// The player is dragging the character.
    bool m_flgCharaMove = false;
    /// A touch reports the room mission action.
    bool m_flgMissionUnlockable = true;

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    bool TouchHeld();
    void TouchReleased();
    void StartPickUp();
    void PutDown();
    void ResetModelOffsets();
    void SetCameraForDrag(bool dragging);
    void ShowRoomInterface(bool show);
    void CheckNextUpdate();
    void TakeInterrupt(const RoomActionCommand& command);
    void ChooseFromTable(float draw);
    bool IsScheduleWindowOpen() const;
    void ShadowModelUp();
    void SetCharaCollider(const Handle<Node>& object, float radius, float height, float offset, int segments,
                          bool reversed);
    void WidenBodyBounds();
    RoomGridState* FloorGrid(int floorId) const;
    void MakeFinder(int floorId);

    float m_adjustCharaMoveSpd = 0.6f;
    float m_adjustCharaFloatHeight = 0.4f;
    float m_adjustCharaFloatingDiff = 0.07f;
    Curve m_PanelAlphaCurve;
    Handle<IRoomCharaManager> m_CharaManager;
    Handle<IRoomObjectControll> m_LinkObj;
    Handle<Node> m_ModelNode;
    Handle<CharacterHandler> m_BaseHandle;
    Ref<CharacterAnim> m_BaseAnime;
    int m_CharaID = 0;
    int m_ViewCharaID = 0;
    RoomAnimAccessMap m_AnimeMap;
    Handle<RoomCharaHud> m_RoomCharaHud;
    Handle<Node> m_ShadowHandle;
    Vector3 m_ShadowPos;
    std::unique_ptr<RoomShadowControll> m_Shadow;
    float m_ShadowLength = 0.25f;
    ModelRenderConfig m_DefaultConfig;
    std::vector<ModelRenderConfig> m_SortKeys;
    /// Not owned: the floor's grid, which the builder keeps for as long as the room stands.
    RoomGridState* m_GridState = nullptr;
    std::unique_ptr<AStar> m_AStar;
    Handle<Renderer> m_ShaderRender;
    bool m_ShadowUp = false;
    bool m_WakeUpActions = false;
    RoomCharaEventReq m_IrqReq;
    Handle<RoomAdditionalAnimCtrl> m_AdditionalAnimCtrl;
    std::string m_LastActionKey;
    bool m_LastPlayingIsCommonAnim = true;
    WrapMode m_LastWrapMode{};
    bool m_isPickable = false;
    bool m_isEventSealed = false;
    bool m_ReflectMoveFlg = false;
    int m_GridX = 0;
    int m_GridY = 0;
    int m_GridX2 = 0;
    int m_GridY2 = 0;
    bool m_TouchStepUp = false;
    bool m_TouchToProfile = false;
    float m_TouchTime = 0;
    IVector3 m_TargetPos;
    float m_FloatingOffset = 0;
    float m_FloatingTime = 0;
    float m_heightRate = 0;
    Handle<Node> m_HitMarkObj;
    Ref<Material> m_HitMarkMtl;
    std::unique_ptr<RoomCharaObjSearch> m_ObjSearch;
    eMode m_Mode = eMode::None;
    IRoomCharaAct* m_CallUpdate = nullptr;
    RoomCharaActMode m_NextMode;
    std::unique_ptr<RoomCharaActIdle> m_IdleAct;
    std::unique_ptr<RoomCharaActMove> m_MoveAct;
    std::unique_ptr<RoomCharaActObject> m_ObjAct;
    std::unique_ptr<RoomCharaActRejoice> m_RejoiceAct;
    std::unique_ptr<RoomCharaActEnjoy> m_EnjoyAct;
    std::unique_ptr<RoomCharaActTweet> m_TweetAct;
    std::unique_ptr<RoomCharaActRoomOut> m_RoomOutAct;
    std::unique_ptr<RoomCharaActSleep> m_SleepAct;
    std::unique_ptr<RoomCharaActPic> m_PicAct;
};
