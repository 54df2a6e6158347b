#pragma once

#include "character/CharacterDefine.h"
#include "engine/core/IVector.h"
#include "platform/core/Callback.h"
#include "platform/core/Color.h"
#include "platform/scene/Component.h"
#include "room/RoomEnums.h"
#include "room/grid/RoomBlockData.h"

class IRoomFloorManager;
class IRoomObjectResource;
class RoomBuilderBase;
class RoomGameCamera;
class RoomGridState;
class RoomObjectCtrlChara;
class Renderer;
struct RoomObjectListDB_Param;
enum class WrapMode;

enum class eTouchStep { Begin, Drag, End, Cancel, RayCheck };

/// What a character needs to use an object.
struct RoomEventParameter {
    eRoomObjectEventType m_Type = eRoomObjectEventType::None;
    std::vector<int> m_Table;
};

/// The base of every object in a room: furniture, floors, walls, the background and the characters. It holds the
/// object's identity, footprint, direction, colour and sort data and the life of its resource; the kinds override
/// what they need and the builder, the sort pass and the characters handle every object through it.
class IRoomObjectControll : public Component {
    COMPONENT(IRoomObjectControll, Component);

public:
    /// A touch as the builder hands it to an object.
    class ObjTouchState {
    public:
        explicit ObjTouchState(Handle<RoomGameCamera> camera) : m_Camera(std::move(camera)) {}
        /// The finger has slid far enough to count as a camera drag.
        bool IsMoveSlide() const;

        /// x, y and floor of the cell under the touch.
        int m_Grid[3] = {};
        /// Screen pixels.
        Vector2 m_TouchStart;
        Vector2 m_NowTouch;
        Handle<RoomGameCamera> m_Camera;
    };

    /// One renderer of a model and its place in the drawing order.
    struct ModelRenderConfig {
        int16_t m_RenderSort = 0;
        int16_t m_RenderSortOffset = 0;
        float m_OffsetZ = 0;
        Handle<Renderer> m_RenderObject;
    };

    using UpdateDirFunc = Callback<>;
    /// Stamps (-1) or clears (1) the footprint in a floor's grid.
    using GridStateFunc = Callback<RoomGridState&, int>;
    /// Local z, drawing order, and whether the object is drawn by what it is linked to.
    using SortingOrderFunc = Callback<float, int, bool>;

    IRoomObjectControll();
    ~IRoomObjectControll() override;

    // Life.
    virtual void StartPreparing() { m_IsPreparing = true; }
    virtual void DonePreparing();
    virtual void ReleaseObj();
    virtual void SetUpObjectKey(const Handle<Node>& hbase) {}
    void Prepare();
    virtual void UpdateObj() {}
    virtual void Destroy();
    /// Polled after Destroy until it answers true; then the component is gone.
    virtual bool CheckWithProcDestory();

    // Use by characters.
    /// The object can take one more user now.
    virtual bool IsAction() const { return false; }
    virtual void LinkKeyLock(bool flock) {}
    virtual void SetAttachLink(bool flock) {}
    virtual Handle<Node> GetAttachTransform(Vector2 flinkpos);
    /// Whether a character next to the cell, looking in that search direction, may use the object through it.
    virtual bool IsInRange(int gridX, int gridY, int fdir) { return false; }
    virtual void SetLinkObject(const Handle<IRoomObjectControll>& plink, bool fattach) {}
    virtual void ActivateLinkObject(bool flg) { m_isActiveLinkObject = flg; }
    virtual bool IsActiveLinkObject() const { return m_isActiveLinkObject; }
    virtual void SetActionSendObj(const Handle<IRoomObjectControll>& plink) {}
    /// Places the linked partners just in front of this object's order and depth.
    virtual void LinkObjectParam(int forder, float fposz) {}
    virtual bool IsCharaCheck(RoomObjectCtrlChara& pbase) { return false; }
    virtual void AbortLinkEventObj() {}

    // Place and look.
    virtual void SetGridPosition(int fgridx, int fgridy, int floorID);
    virtual void SetGridPosition(int fgridx, int fgridy, IRoomFloorManager& floorManager);
    /// The footprint the object has at that cell.
    virtual IVector2 GetPosToSize(int fchkposx, int fchkposy);
    virtual void SetBaseColor(Color fcolor) {}
    void SetAlphaScale(float scale);
    virtual void SetSeleting(bool flg, bool isDisable) {}
    virtual void PlayMotion(int fmotionid, WrapMode fmode, float fspeed) {}
    virtual void ResetAnim() {}
    virtual void PauseAnime() {}
    virtual void ResetAnimeFrame() {}
    /// Empty when nothing plays.
    virtual std::string GetPlayingAnim() const { return {}; }
    /// True while the touch stays with the object.
    virtual bool TouchAction(eTouchStep fstep, const ObjTouchState& fgrid) { return true; }
    virtual void CreateHitAreaModel(bool fhitcolor) {}
    virtual void DestroyHitAreaModel() {}
    virtual std::vector<ModelRenderConfig>* GetSortKey() { return nullptr; }
    virtual void SetSortKey(const std::string& ptargetname, int fsortkey, int fsortkeyOffset) {}
    virtual void SetSortKey(const std::vector<ModelRenderConfig>& psort) {}

    void SetDir(CharacterDefine::eDir dir);
    CharacterDefine::eDir FlipDir();
    void UpdateDir() { m_UpDirFunc(); }
    CharacterDefine::eDir GetDir() const { return m_Dir; }
    void SetLayerPos(float fposz);
    void SetLayer(int layerNo);
    bool IsHasDepth() const;
    int GetDepth() const;

    eRoomObjectEventType GetEventType(RoomObjectCtrlChara& pbase);
    void GetEventParameter(RoomEventParameter& pparam, RoomObjectCtrlChara& pbase);
    static bool CheckEventBrunchCondition(RoomObjectCtrlChara& pbase, const RoomObjectListDB_Param& pObjParam);

    void LinkObjectHandle(const Handle<RoomBuilderBase>& builder) { m_Builder = builder; }
    const Handle<RoomBuilderBase>& GetBuilder() const { return m_Builder; }
    const Handle<Node>& CacheTransform() const { return m_OwnerTrs; }
    const Ref<RoomBlockData>& BlockData() const { return m_BlockData; }
    int FloorID() const { return m_FloorID; }
    int64_t ManageID() const { return m_ManageID; }
    void SetManageID(int64_t id) { m_ManageID = id; }
    int GetSortCompKey() const { return m_SortCompKey; }
    int baseSortingOrder() const { return m_BaseSortingOrder; }
    bool IsAvailable() const { return m_IsAvailable; }
    bool IsPreparing() const { return m_IsPreparing; }
    bool IsDestoryProc() const { return m_IsDestoryProc; }
    eRoomObjectCategory ObjCategory() const { return m_Category; }
    uint8_t ObjGroupKey() const { return m_ObjGroupKey; }
    int ObjID() const { return m_ObjID; }
    bool IsActive() const { return m_Active; }
    bool enableAction() const { return m_EnableAction; }
    void SetEnableAction(bool enable) { m_EnableAction = enable; }
    const std::vector<Handle<Node>>& SubObjectListForOffset() const { return m_SubObjectListForOffset; }

    UpdateDirFunc m_UpDirFunc;
    GridStateFunc UpGridState;
    SortingOrderFunc SetSortingOrder;

protected:
    void OnCreate() override;
    void Update() override;
    void BaseUpDirFunc() {}
    void GridStateBase(RoomGridState& grid, int state);
    void SortingOrderBase(float z, int order, bool isLinked);
    void PlaceOn(int fgridx, int fgridy, Vector2 buildOffset);

    Handle<Node> m_OwnerTrs;
    Ref<RoomBlockData> m_BlockData;
    Handle<RoomBuilderBase> m_Builder;
    /// 0 the main floor, 1 the sleep floor.
    int m_FloorID = 0;
    int64_t m_ManageID = -1;
    int m_SortCompKey = 0;
    int m_BaseSortingOrder = 0;
    Color m_BaseColor = Color::White();
    /// Multiplies the base colour's alpha.
    float m_AlphaScale = 1;
    std::unique_ptr<IRoomObjectResource> m_RoomObjResource;
    bool m_IsAvailable = false;
    bool m_IsPreparing = false;
    bool m_IsDestoryProc = false;
    /// The "MeshRoot_" nodes, gathered when preparing ends.
    std::vector<Handle<Node>> m_SubObjectListForOffset;
    eRoomObjectCategory m_Category{};
    uint8_t m_ObjGroupKey = 0;
    int m_ObjID = 0;
    CharacterDefine::eDir m_Dir = CharacterDefine::eDir::L;
    /// Footprint in cells facing L.
    int m_DefaultSizeX = 1;
    int m_DefaultSizeY = 1;
    /// Floor cells in front of the wall that a wall decoration takes too.
    int m_DefaultDepth = 0;
    bool m_Active = true;
    bool m_isActiveLinkObject = false;
    bool m_EnableAction = true;
};
