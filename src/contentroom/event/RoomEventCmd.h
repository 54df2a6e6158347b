#pragma once

// The RoomEventCmd family: the content room's event commands, each a change to the room that its builder queues and
// steps once a frame until it is done.
//   RoomEventCmd_Base        a barrier flag and a pause flag on the room event command; the drain of a queue
//   RoomEventCmd_Barrier     a point that calls back once everything queued before it has finished
//   RoomEventCmd_BuildObj    builds a piece, waits for it, fades it in
//   RoomEventCmd_CameraMove  glides the room camera to a point and zoom
//   RoomEventCmd_ChangeObj   swaps pieces for others with a fade, a squash and a smoke
//   RoomEventCmd_DelChara    takes a character out of the room
//   RoomEventCmd_DelObj      takes a piece away
//   RoomEventCmd_MoveObj     moves a piece to a cell and tells whether it may stand there
//   RoomEventCmd_Preload     fetches a piece's bundles ahead of use
//   RoomEventCmd_SetChara    brings a character into the room and waits for its model
//   RoomEventCmd_SetBG       swaps the background
//   RoomEventCmd_SetFloor    swaps every floor's picture
//   RoomEventCmd_SetWall     swaps every floor's wall

#include "character/CharacterDefine.h"
#include "contentroom/RoomObjChangeEffect.h"
#include "platform/core/Callback.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "room/event/IRoomEventCommand.h"

#include <span>

class EffectComponentBase;
class IRoomFloorManager;
class IRoomObjectControll;
class Node;
class RoomCacheObjectData;
class RoomEventQue;
class RoomGameCamera;
class RoomGridState;
class RoomObjectMdlSprite;
class UnitRoomChara;
class UnitRoomCharaManager;
namespace CorvelResource {
class Handler;
}

/// A builder's handle on a thing it manages, given before the thing exists. -1 is none.
struct BuilderManagedId {
    int64_t id = -1;

    constexpr BuilderManagedId() = default;
    constexpr BuilderManagedId(int64_t value) : id(value) {}
    constexpr operator int64_t() const { return id; }
};

class RoomEventCmd_Base : public IRoomEventCommand {
public:
    explicit RoomEventCmd_Base(bool isBarrier, Handle<RoomBuilderBase> builder = {})
        : m_isBarrier(isBarrier), m_builder(std::move(builder)) {}

    /// Nothing after a running barrier starts, and a barrier starts only when everything before it has finished.
    bool isBarrier() const { return m_isBarrier; }
    /// The builder that owns it, for the kinds that hand it to the objects they make.
    const Handle<RoomBuilderBase>& builder() const { return m_builder; }
    bool pause() const { return pauseFlg; }
    void SetPause(bool pause) { pauseFlg = pause; }

    void CalcRequest(RoomBuilderBase&) override { Step(); }
    /// One step, unless paused. True on the frame it finishes.
    bool Step() { return !pauseFlg && CalcRequest(); }

    /// Steps every command of the queue from the front, the ones pushed meanwhile included, running those that are
    /// not barriers side by side and stopping at a barrier that has to wait; then drops the finished ones.
    static void UpdateEventQue(RoomEventQue& eventQue);

protected:
    /// Clears m_Enable and answers true on the frame it finishes.
    virtual bool CalcRequest() = 0;
    bool Finish() {
        m_Enable = false;
        return true;
    }

private:
    bool m_isBarrier = false;
    Handle<RoomBuilderBase> m_builder;
    bool pauseFlg = false;
};

class RoomEventCmd_Barrier : public RoomEventCmd_Base {
public:
    RoomEventCmd_Barrier(int id, Callback<int> callback)
        : RoomEventCmd_Base(true), id(id), callback(std::move(callback)) {}

    int id = 0;
    Callback<int> callback;

protected:
    bool CalcRequest() override;
};

class RoomEventCmd_BuildObj : public RoomEventCmd_Base {
public:
    using Callback = ::Callback<BuilderManagedId, Handle<IRoomObjectControll>>;

    RoomEventCmd_BuildObj(Handle<RoomBuilderBase> builder, bool isBarrier, BuilderManagedId builderManagedId,
                          RoomCacheObjectData* roomCacheObjectData, IRoomFloorManager* floorManager,
                          RoomGridState* roomGridState, int resId, CharacterDefine::eDir dir, int gridX, int gridY,
                          int floorId, bool alphaIn, bool isNight, Callback callback);

    RoomCacheObjectData* roomCacheObjectData = nullptr;
    IRoomFloorManager* floorManager = nullptr;
    /// None: the piece takes no cells.
    RoomGridState* roomGridState = nullptr;
    /// Category x 100000 + id.
    int resId = 0;
    CharacterDefine::eDir dir = CharacterDefine::eDir::L;
    int gridX = 0;
    int gridY = 0;
    int floorId = 0;
    bool alphaIn = false;
    bool isNight = false;
    float alphaScale = 0;
    BuilderManagedId builderManagedId;
    Callback callback;
    Handle<IRoomObjectControll> objHandle;
    int step = 0;

protected:
    bool CalcRequest() override;
};

class RoomEventCmd_CameraMove : public RoomEventCmd_Base {
public:
    using Callback = ::Callback<>;

    /// The target and zoom are clamped to what the camera may show.
    RoomEventCmd_CameraMove(bool isBarrier, Handle<RoomGameCamera> camera, float tgtPosX, float tgtPosY,
                            float tgtZoomSize, float time, Callback callback);

    Handle<RoomGameCamera> camera;
    Vector3 tgtPos;
    Vector3 oldPos;
    float tgtZoomSize = 0;
    float oldZoomSize = 0;
    /// Seconds; at 0 or less the camera is left where it is.
    float time = 0;
    Callback callback;
    float workTime = 0;

protected:
    bool CalcRequest() override;
};

class RoomEventCmd_ChangeObj : public RoomEventCmd_Base {
public:
    static constexpr float fadeSpeed = 0.08f;
    static constexpr float scaleSizeRate = 0.9f;
    static constexpr float scaleCurveBoundRate = 0.1f;

    struct DstObj {
        int resId = 0;
        CharacterDefine::eDir dir = CharacterDefine::eDir::L;
        int gridX = 0;
        int gridY = 0;
        int floorId = 0;
        BuilderManagedId builderManagedId;
    };
    /// An empty one is skipped.
    struct SrcObj {
        Handle<IRoomObjectControll> roomObj;
        BuilderManagedId builderManagedId;
    };
    struct ChangeEffect {
        std::vector<RoomObjChangeEffect> effects;
        /// Seconds the sources stay while the smoke rises.
        float srcDataDeleteTiming = 0.1f;
    };
    struct Effect {
        Handle<EffectComponentBase> effect;
        Vector3 defaultScale;
        Handle<Node> transform;
    };
    using Callback =
        ::Callback<std::span<const DstObj>, std::span<const Handle<IRoomObjectControll>>, std::span<const SrcObj>>;

    RoomEventCmd_ChangeObj(Handle<RoomBuilderBase> builder, bool isBarrier, RoomCacheObjectData* roomCacheObjectData,
                           std::vector<IRoomFloorManager*> floorManager, std::vector<RoomGridState*> roomGridState,
                           std::vector<DstObj> dstObjs, std::vector<SrcObj> srcObjs, bool alphaIn, bool isNight,
                           std::optional<ChangeEffect> changeEffect, Callback callback);

    /// The entry for a footprint of either orientation; none without a change effect or a matching entry.
    const RoomObjChangeEffect* SearchEffect(int sizeX, int sizeY) const;
    /// Rises to 1 at half way, dips to 0.9 at three quarters and settles at 1.
    static float GetScaleCurve(float rate);
    /// Takes the sources away, the first time only.
    void DeleteSrcData();

    RoomCacheObjectData* roomCacheObjectData = nullptr;
    std::vector<IRoomFloorManager*> floorManager;
    std::vector<RoomGridState*> roomGridState;
    std::vector<DstObj> dstObjs;
    std::vector<SrcObj> srcObjs;
    std::vector<Handle<IRoomObjectControll>> objHandles;
    bool alphaIn = false;
    bool isNight = false;
    std::optional<ChangeEffect> changeEffect;
    /// One per destination, made only with a change effect.
    std::vector<std::optional<Effect>> useEffects;
    float timeOffset = 0;
    float fadeRate = 0;
    bool deleted = false;
    Callback callback;
    int step = 0;

protected:
    bool CalcRequest() override;

private:
    void StepCreate();
    bool StepShowEffects();
    bool StepFade();
    bool StepEnd();
    void ScaleEffects();
};

class RoomEventCmd_DelChara : public RoomEventCmd_Base {
public:
    using Callback = ::Callback<BuilderManagedId>;

    RoomEventCmd_DelChara(BuilderManagedId builderManagedId, Handle<UnitRoomCharaManager> charaManager, int charaId,
                          Callback callback, bool isBarrier);

    BuilderManagedId builderManagedId;
    Handle<UnitRoomCharaManager> charaManager;
    int charaId = 0;
    Callback callback;

protected:
    bool CalcRequest() override;
};

class RoomEventCmd_SetChara : public RoomEventCmd_Base {
public:
    /// No character when it left the room before its model was ready.
    using Callback = ::Callback<BuilderManagedId, Ref<UnitRoomChara>>;

    RoomEventCmd_SetChara(BuilderManagedId builderManagedId, Handle<UnitRoomCharaManager> charaManager, int charaId,
                          int roomId, int slotId, int x, int y, bool isWakeup, Callback callback, bool isBarrier);

    BuilderManagedId builderManagedId;
    Handle<UnitRoomCharaManager> charaManager;
    int charaId = 0;
    int roomId = 0;
    int slotId = 0;
    int x = -1;
    int y = -1;
    bool isWakeup = true;
    Callback callback;
    int step = 0;
    Ref<UnitRoomChara> roomChara;

protected:
    bool CalcRequest() override;

private:
    void End(Ref<UnitRoomChara> chara);
};

class RoomEventCmd_DelObj : public RoomEventCmd_Base {
public:
    using Callback = ::Callback<BuilderManagedId>;

    RoomEventCmd_DelObj(bool isBarrier, BuilderManagedId builderManagedId, RoomCacheObjectData* roomCacheObjectData,
                        IRoomFloorManager* floorManager, RoomGridState* roomGridState,
                        Handle<IRoomObjectControll> objHandle, Callback callback);

    BuilderManagedId builderManagedId;
    RoomCacheObjectData* roomCacheObjectData = nullptr;
    IRoomFloorManager* floorManager = nullptr;
    RoomGridState* roomGridState = nullptr;
    Handle<IRoomObjectControll> objHandle;
    Callback callback;

protected:
    bool CalcRequest() override;
};

class RoomEventCmd_MoveObj : public RoomEventCmd_Base {
public:
    using Callback = ::Callback<BuilderManagedId, bool>;

    RoomEventCmd_MoveObj(bool isBarrier, BuilderManagedId builderManagedId, Handle<IRoomObjectControll> objHandle,
                         std::vector<IRoomFloorManager*> floorManager, std::vector<RoomGridState*> gridStatus,
                         CharacterDefine::eDir dir, int gridX, int gridY, Callback callback);

    BuilderManagedId builderManagedId;
    Handle<IRoomObjectControll> objHandle;
    std::vector<IRoomFloorManager*> floorManager;
    std::vector<RoomGridState*> gridStatus;
    CharacterDefine::eDir dir = CharacterDefine::eDir::L;
    int gridX = 0;
    int gridY = 0;
    Callback callback;

protected:
    bool CalcRequest() override;
};

class RoomEventCmd_Preload : public RoomEventCmd_Base {
public:
    RoomEventCmd_Preload(bool isBarrier, int resId, CharacterDefine::eDir dir, bool isNight, Callback<bool> callback);

    int resId = 0;
    CharacterDefine::eDir dir = CharacterDefine::eDir::L;
    bool isNight = false;
    /// True when every load succeeded.
    Callback<bool> callback;
    int step = 0;
    std::vector<Ref<CorvelResource::Handler>> loadingHandler;

protected:
    bool CalcRequest() override;
};

class RoomEventCmd_SetBG : public RoomEventCmd_Base {
public:
    using Callback = ::Callback<Handle<IRoomObjectControll>>;
    static constexpr float crossFadeTime = 0.3f;

    RoomEventCmd_SetBG(Handle<RoomBuilderBase> builder, bool isBarrier, int resId, bool isNight, bool crossFade,
                       Callback callback);

    int resId = 0;
    bool isNight = false;
    bool crossFade = false;
    Callback callback;
    int step = 0;
    float time = 0;
    Handle<RoomObjectMdlSprite> newRoomObj;

protected:
    bool CalcRequest() override;
};

/// A new picture for every floor, cross-faded over the old ones; the wall's command is the same on the wall.
class RoomEventCmd_SetFloor : public RoomEventCmd_Base {
public:
    using Callback = ::Callback<>;
    static constexpr float crossFadeTime = 0.2f;

    RoomEventCmd_SetFloor(Handle<RoomBuilderBase> builder, bool isBarrier, std::vector<IRoomFloorManager*> floorManager,
                          int resId, bool isNight, bool crossFade, Callback callback)
        : RoomEventCmd_SetFloor(false, std::move(builder), isBarrier, std::move(floorManager), resId, isNight,
                                crossFade, std::move(callback)) {}

    std::vector<IRoomFloorManager*> floorManager;
    int resId = 0;
    bool isNight = false;
    bool crossFade = false;
    Callback callback;
    int step = 0;
    float time = 0;
    std::vector<Handle<RoomObjectMdlSprite>> newRoomObj;

protected:
    RoomEventCmd_SetFloor(bool wall, Handle<RoomBuilderBase> builder, bool isBarrier,
                          std::vector<IRoomFloorManager*> floorManager, int resId, bool isNight, bool crossFade,
                          Callback callback);
    bool CalcRequest() override;

private:
    bool m_Wall = false;
};

class RoomEventCmd_SetWall : public RoomEventCmd_SetFloor {
public:
    RoomEventCmd_SetWall(Handle<RoomBuilderBase> builder, bool isBarrier, std::vector<IRoomFloorManager*> floorManager,
                         int resId, bool isNight, bool crossFade, Callback callback)
        : RoomEventCmd_SetFloor(true, std::move(builder), isBarrier, std::move(floorManager), resId, isNight, crossFade,
                                std::move(callback)) {}
};
