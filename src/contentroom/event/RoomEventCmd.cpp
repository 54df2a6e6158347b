/*
 * Carries out changes to a room as queued commands: building, swapping, moving and removing
 * furniture, characters, background, walls, floors and the camera view. UpdateEventQue steps the
 * commands in queue order and lets barriers hold back what follows. A command that must load or
 * fade keeps its progress in members and returns false from CalcRequest until it is done. It calls
 * Finish before its callback. Furniture comes from a shared cache and goes back to it, and the
 * floor's sorting and the grid's cells are updated along with it.
 */
#include "contentroom/event/RoomEventCmd.h"

#include "assets/bundles/CorvelResourceManager.h"
#include "assets/sound/SoundManager.h"
#include "contentroom/chara/UnitRoomCharaManager.h"
#include "data/master/DatabaseManager.h"
#include "engine/effects/EffectComponentBase.h"
#include "platform/core/Time.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Node.h"
#include "room/RoomUtility.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/builder/RoomCacheObjectData.h"
#include "room/camera/RoomGameCamera.h"
#include "room/event/RoomEventQue.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/object/IRoomObjectControll.h"
#include "room/object/RoomObjectControllCreate.h"
#include "room/object/RoomObjectMdlSprite.h"
#include "room/object/furniture/RoomObjectCtrlWallDecoration.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"

#include <numbers>

using CharacterDefine::eDir;

namespace {

constexpr int BG_LAYER = -10010;
// Lies above BG_ORDER, so a new background covers the old one while it fades in.
constexpr int BG_FRONT_ORDER = -9990;
constexpr int BG_ORDER = -10000;
/// Where the smoke stands in front of the piece it covers.
constexpr Vector3 EFFECT_PLACE{0, 0, -2.97f};
/// Where a new floor or wall waits, out of sight, until it has loaded.
constexpr Vector3 PARKED{1000, 1000, 1000};

/// A piece of furniture on a free object of the cache, placed, sorted and preparing; none when the cache has none.
Handle<IRoomObjectControll> CreateFurniture(RoomCacheObjectData& cache, RoomBuilderBase* builder, int resId, eDir dir,
                                            int gridX, int gridY, int floorId, bool isNight, IRoomFloorManager* floor) {
    const Handle<Node> node = cache.GetNextObjectInCache();
    if (!node || !builder) {
        return {};
    }
    node->SetActive(true);
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(resId);
    // Such a piece is forced to L whatever was asked, so later code reads the direction from the
    // object and not from the request.
    if (row.m_nonReverce > 0) {
        dir = eDir::L;
    }
    const auto obj = RoomObjectControllCreate::SetupHandle(node, *builder, row.m_Category, row.m_ID, dir, gridX, gridY,
                                                           floorId, -1, isNight ? 1 : 0);
    obj->SetGridPosition(gridX, gridY, floorId);
    // Without a floor manager the piece is still made, but it is not sorted among the floor's
    // other objects.
    if (floor) {
        floor->AttachSortObject(obj, obj->GetSortCompKey(), false);
    }
    return obj;
}

/// Frees the piece's cells, takes it off its floor, and gives its object back to the cache.
void RemoveFurniture(const Handle<IRoomObjectControll>& obj, RoomCacheObjectData* cache, IRoomFloorManager* floor,
                     RoomGridState* grid) {
    if (!obj) {
        return;
    }
    // Cells and sorting are released first, while the piece still exists to say which ones are its
    // own.
    if (grid) {
        obj->UpGridState(*grid, RoomDefine::GRID_STATUS_EMPTY);
    }
    if (floor) {
        floor->DetachObject(obj.Get());
    }
    // The node is read before Destroy and handed back after it, ready for a later CreateFurniture.
    const Handle<Node> node = obj->GetNode();
    obj->Destroy();
    if (cache) {
        cache->BackObject(node);
    }
}

// Gives null for an index outside the list as well as for an empty slot, so callers need a single
// test.
template <class T>
T* At(const std::vector<T*>& list, int index) {
    return index >= 0 && index < int(list.size()) ? list[index] : nullptr;
}

/// The piece's footprint as it stands: the row's for L, turned for the other side.
IVector2 PlacedSize(const RoomObjectListDB_Param& row, eDir dir) {
    return dir == eDir::L ? IVector2{row.m_SizeX, row.m_SizeY} : IVector2{row.m_SizeY, row.m_SizeX};
}

// Starts from the given value and never lowers it, so calls can be chained over several pieces.
// Sort keys without a render object are passed over.
int HighestSortingOrder(IRoomObjectControll& obj, int highest) {
    if (const auto* keys = obj.GetSortKey()) {
        for (const auto& key : *keys) {
            if (key.m_RenderObject) {
                highest = std::max(highest, key.m_RenderObject->SortingOrder());
            }
        }
    }
    return highest;
}

} // namespace

// Commands between two barriers run side by side. With A, B, a barrier and C queued, A and B are
// stepped while either is unfinished, and the barrier and C wait. In the frame in which both have
// ended, the barrier is stepped, and C follows at once if the barrier ends too.
void RoomEventCmd_Base::UpdateEventQue(RoomEventQue& eventQue) {
    int running = 0;
    // The count is read afresh: a command pushed during the drain is reached in the same frame.
    for (int i = 0; i < eventQue.GetComCommandNum(); ++i) {
        // Held: a command may push others, which moves the table.
        const Ref<IRoomEventCommand> held = eventQue.GetComCommand(i);
        auto* cmd = dynamic_cast<RoomEventCmd_Base*>(held.Get());
        if (!cmd || !cmd->m_Enable) {
            continue;
        }
        // Commands that ended earlier in this same pass are not in the count, so a barrier need
        // not wait another frame for them.
        if (cmd->isBarrier() && running > 0) {
            break;
        }
        cmd->Step();
        // Still enabled after its step means unfinished: a barrier then blocks the rest, while
        // another command adds to what the next barrier waits for.
        if (cmd->m_Enable) {
            if (cmd->isBarrier()) {
                break;
            }
            ++running;
        }
    }
    // Flushed after the loop, when no index into the queue is in use any more.
    eventQue.Flush();
}

// Has no wait of its own: UpdateEventQue keeps a barrier back until the commands before it have
// ended, so the callback marks that point in the queue.
bool RoomEventCmd_Barrier::CalcRequest() {
    Finish();
    if (callback) {
        callback(id);
    }
    return true;
}

// The cache, floor manager and grid are kept as plain pointers and must outlive the command.
// Without a cache no piece is made; without the other two, sorting or cell marking is left out.
RoomEventCmd_BuildObj::RoomEventCmd_BuildObj(Handle<RoomBuilderBase> builder, bool isBarrier,
                                             BuilderManagedId builderManagedId,
                                             RoomCacheObjectData* roomCacheObjectData, IRoomFloorManager* floorManager,
                                             RoomGridState* roomGridState, int resId, eDir dir, int gridX, int gridY,
                                             int floorId, bool alphaIn, bool isNight, Callback callback)
    : RoomEventCmd_Base(isBarrier, std::move(builder)), roomCacheObjectData(roomCacheObjectData),
      floorManager(floorManager), roomGridState(roomGridState), resId(resId), dir(dir), gridX(gridX), gridY(gridY),
      floorId(floorId), alphaIn(alphaIn), isNight(isNight), builderManagedId(builderManagedId),
      callback(std::move(callback)) {}

// The first call makes the piece and starts its loading; later calls wait for the load and then
// run the fade, if one was asked for.
bool RoomEventCmd_BuildObj::CalcRequest() {
    if (step == 0) {
        // The cache is asked once, when the piece is made: a free object taken on every step would be left unused.
        objHandle = roomCacheObjectData ? CreateFurniture(*roomCacheObjectData, builder().Get(), resId, dir, gridX,
                                                          gridY, floorId, isNight, floorManager)
                                        : Handle<IRoomObjectControll>();
        // Failure is reported with id -1 and an empty handle, not with the id the command was
        // given.
        if (!objHandle) {
            Finish();
            if (callback) {
                callback(-1, {});
            }
            return true;
        }
        // The cells are taken before the piece has loaded, so the grid shows the place as occupied
        // during the wait.
        if (roomGridState) {
            objHandle->UpGridState(*roomGridState, RoomDefine::GRID_STATUS_ANY);
        }
        // Set before Prepare, so the piece does not appear at full strength before its fade
        // begins.
        if (alphaIn) {
            objHandle->SetAlphaScale(0);
        }
        objHandle->Prepare();
        step = 1;
        return false;
    }
    if (!objHandle) {
        // The piece went while it was loading.
        Finish();
        if (callback) {
            callback(-1, {});
        }
        return true;
    }
    if (objHandle->IsPreparing()) {
        return false;
    }
    if (alphaIn) {
        // Per frame, not per second: twenty frames at the normal speed.
        alphaScale = std::min(1.0f, alphaScale + 0.05f * Time::Scale());
        objHandle->SetAlphaScale(alphaScale);
        if (alphaScale < 1) {
            return false;
        }
    }
    Finish();
    if (callback) {
        callback(builderManagedId, objHandle);
    }
    return true;
}

// The start position and zoom are read when the command is made, not when its turn comes. The
// camera's depth is kept, as the target takes its z from the old position.
RoomEventCmd_CameraMove::RoomEventCmd_CameraMove(bool isBarrier, Handle<RoomGameCamera> camera, float tgtPosX,
                                                 float tgtPosY, float tgtZoomSize, float time, Callback callback)
    : RoomEventCmd_Base(isBarrier), camera(std::move(camera)), tgtZoomSize(tgtZoomSize), time(time),
      callback(std::move(callback)) {
    // The parameter of the same name has been moved from by now, so the member must be named
    // through this.
    if (this->camera) {
        oldPos = this->camera->GetNode()->LocalPosition();
        oldZoomSize = this->camera->GetZoom();
        tgtPos = Vector3(tgtPosX, tgtPosY, oldPos.z);
        this->camera->SimulatePosition(tgtPos, this->tgtZoomSize);
    }
}

bool RoomEventCmd_CameraMove::CalcRequest() {
    // Also guards the division by time. With no time or no camera, nothing is moved here and the
    // command ends in this call.
    if (time > 0 && camera) {
        workTime = std::min(time, workTime + Time::Delta());
        // The zoom follows a and the position follows b, which runs ahead of it. At half the time
        // a is about 0.71 and b about 0.90; at the end both are 1, so the two arrive together.
        const float a = std::sin(workTime / time * PI / 2);
        const float b = std::sin(a * PI / 2);
        camera->GetNode()->SetLocalPosition(Lerp(oldPos, tgtPos, b));
        camera->SetZoom(oldZoomSize + (tgtZoomSize - oldZoomSize) * a);
        if (workTime < time) {
            return false;
        }
    }
    Finish();
    if (callback) {
        callback();
    }
    return true;
}

RoomEventCmd_ChangeObj::RoomEventCmd_ChangeObj(Handle<RoomBuilderBase> builder, bool isBarrier,
                                               RoomCacheObjectData* roomCacheObjectData,
                                               std::vector<IRoomFloorManager*> floorManager,
                                               std::vector<RoomGridState*> roomGridState, std::vector<DstObj> dstObjs,
                                               std::vector<SrcObj> srcObjs, bool alphaIn, bool isNight,
                                               std::optional<ChangeEffect> changeEffect, Callback callback)
    : RoomEventCmd_Base(isBarrier, std::move(builder)), roomCacheObjectData(roomCacheObjectData),
      floorManager(std::move(floorManager)), roomGridState(std::move(roomGridState)), dstObjs(std::move(dstObjs)),
      srcObjs(std::move(srcObjs)), alphaIn(alphaIn), isNight(isNight), changeEffect(std::move(changeEffect)),
      callback(std::move(callback)) {
    // Handles and effects share their index with dstObjs. Without a change effect useEffects stays
    // empty, and the loops over it do nothing.
    objHandles.resize(this->dstObjs.size());
    if (this->changeEffect) {
        useEffects.resize(this->dstObjs.size());
    }
}

// The sides are compared by size, so 2 by 3 and 3 by 2 find the same entry. There is no nearest
// match: a size that is not listed gives null, and the piece comes in without smoke.
const RoomObjChangeEffect* RoomEventCmd_ChangeObj::SearchEffect(int sizeX, int sizeY) const {
    if (!changeEffect) {
        return nullptr;
    }
    const int small = std::min(sizeX, sizeY);
    const int large = std::max(sizeX, sizeY);
    for (const RoomObjChangeEffect& entry : changeEffect->effects) {
        if (entry.sizeMinXorY() == small && entry.sizeMaxXorY() == large) {
            return &entry;
        }
    }
    return nullptr;
}

// Height over the course of the fade: 0 at the start, about 0.71 at a quarter, full at one half,
// down by scaleCurveBoundRate at three quarters, and full again at the end.
float RoomEventCmd_ChangeObj::GetScaleCurve(float rate) {
    if (rate < 0.5f) {
        return std::sin(rate * PI);
    }
    if (rate < 1) {
        return 1 - scaleCurveBoundRate * std::sin((rate - 0.5f) * 2 * PI);
    }
    return 1;
}

// StepFade calls this on each frame once its delay is over; the flag keeps the old pieces from
// being given back to the cache twice.
void RoomEventCmd_ChangeObj::DeleteSrcData() {
    if (deleted) {
        return;
    }
    for (const SrcObj& src : srcObjs) {
        if (!src.roomObj) {
            continue;
        }
        // The floor comes from the piece itself, so sources on different floors are each taken off
        // their own.
        const int floor = src.roomObj->FloorID();
        RemoveFurniture(src.roomObj, roomCacheObjectData, At(floorManager, floor), At(roomGridState, floor));
    }
    deleted = true;
}

// Only StepEnd can end the command; the steps before it return false even when they move on, so
// the next one starts with the next call.
bool RoomEventCmd_ChangeObj::CalcRequest() {
    switch (step) {
    case 0: StepCreate(); return false;
    case 1: return StepShowEffects();
    case 2: return StepFade();
    default: return StepEnd();
    }
}

// Makes the new pieces unseen and leaves the old ones standing. A piece that could not be made
// leaves an empty handle, which the later steps pass over.
void RoomEventCmd_ChangeObj::StepCreate() {
    for (size_t i = 0; i < dstObjs.size(); ++i) {
        const DstObj& dst = dstObjs[i];
        if (!roomCacheObjectData) {
            break;
        }
        // Its cells are taken only once it has come in.
        const auto obj = CreateFurniture(*roomCacheObjectData, builder().Get(), dst.resId, dst.dir, dst.gridX,
                                         dst.gridY, dst.floorId, isNight, At(floorManager, dst.floorId));
        objHandles[i] = obj;
        if (!obj) {
            continue;
        }
        obj->SetAlphaScale(0);
        obj->Prepare();
        if (!alphaIn || !changeEffect) {
            continue;
        }
        const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(dst.resId);
        const RoomObjChangeEffect* entry = SearchEffect(row.m_SizeX, row.m_SizeY);
        if (entry && entry->effectTemplate()) {
            // A copy is used so that the template survives and several pieces can smoke at once.
            // StepEnd destroys the copy.
            const Handle<Node> copy = entry->effectTemplate()->GetNode()->Clone();
            useEffects[i] = Effect{copy->GetComponent<EffectComponentBase>(), Vector3::One(), copy};
        }
    }
    step = 1;
}

// Waits for all the new pieces, so that they come in together and the old ones are not removed
// while something is still loading.
bool RoomEventCmd_ChangeObj::StepShowEffects() {
    for (const auto& obj : objHandles) {
        if (obj && obj->IsPreparing()) {
            return false;
        }
    }
    if (alphaIn) {
        for (size_t i = 0; i < useEffects.size(); ++i) {
            auto& effect = useEffects[i];
            const auto& obj = objHandles[i];
            if (!effect || !effect->transform || !obj) {
                continue;
            }
            const RoomObjectListDB_Param& row = RoomObjectListUtil::GetAccessKeyToObjectParam(dstObjs[i].resId);
            const RoomObjChangeEffect* entry = SearchEffect(row.m_SizeX, row.m_SizeY);
            if (!entry) {
                continue;
            }
            // The direction is asked of the object, since CreateFurniture may have turned the
            // piece to L.
            const IVector2 placed = PlacedSize(row, obj->GetDir());
            // As a child the smoke stays with the piece, but it also takes on the piece's scale,
            // which ScaleEffects has to cancel.
            effect->transform->SetParent(obj->CacheTransform(), Keep::Local);
            effect->transform->SetLocalPosition(EFFECT_PLACE);
            // Turned when the footprint is longer along x. A 2 by 3 row stays unturned as L, but
            // is turned as R, where it covers 3 by 2; a square one is never turned.
            effect->transform->SetLocalEulerAngles(placed.x > placed.y ? Vector3(0, 180, 0) : Vector3());
            // Kept as the size the smoke should have in the world, whatever scale the piece goes
            // through.
            effect->defaultScale = Vector3(entry->scaleMinXorY(), entry->scaleMaxXorY(), 1);
            effect->transform->SetLocalScale(effect->defaultScale);
            if (effect->effect) {
                effect->effect->Shot();
            }
        }
    }
    step = 2;
    return false;
}

bool RoomEventCmd_ChangeObj::StepFade() {
    // Without a fade the whole exchange happens in one call: the new pieces are shown and the old
    // ones removed.
    if (!alphaIn) {
        for (const auto& obj : objHandles) {
            if (obj) {
                obj->SetAlphaScale(1);
            }
        }
        DeleteSrcData();
        step = 3;
        return false;
    }
    // The old pieces stay until srcDataDeleteTiming has passed, covered by the smoke, and the fade
    // does not advance meanwhile. Without a change effect there is no delay.
    if (changeEffect && timeOffset < changeEffect->srcDataDeleteTiming) {
        timeOffset += Time::Delta();
    } else {
        // The cap makes the rate land exactly on 1, which the test below needs to end the step.
        fadeRate = std::min(1.0f, fadeRate + fadeSpeed * Time::Scale());
        DeleteSrcData();
    }
    for (const auto& obj : objHandles) {
        if (!obj) {
            continue;
        }
        // Squaring holds the opacity back behind the height: at a rate of 0.5 the height curve is
        // already full while the alpha is 0.25.
        obj->SetAlphaScale(fadeRate * fadeRate);
        if (const auto& trs = obj->CacheTransform()) {
            // Only scaleSizeRate of the height takes part in the curve. If it were 0.3, the piece
            // would start at 0.7 of its height; at the end of the fade it stands at exactly 1.
            trs->SetLocalScale(Vector3(1, scaleSizeRate * GetScaleCurve(fadeRate) + (1 - scaleSizeRate), 1));
        }
    }
    ScaleEffects();
    if (fadeRate < 1) {
        return false;
    }
    step = 3;
    return false;
}

void RoomEventCmd_ChangeObj::ScaleEffects() {
    for (size_t i = 0; i < useEffects.size(); ++i) {
        const auto& effect = useEffects[i];
        const auto& obj = objHandles[i];
        if (!effect || !effect->transform || !obj) {
            continue;
        }
        // The smoke keeps its own size while the piece under it is squashed.
        const Vector3 local = effect->transform->LocalScale();
        const Vector3 world = effect->transform->WorldScale();
        // Local over world scale is the inverse of what the parents add, so multiplying by the
        // default size cancels them. With a parent at 0.5 and a default of 2, local 2 and world 1
        // give 4, which shows as 2. A world scale of 0 would divide by zero and gives the default
        // instead.
        const auto keep = [](float l, float w, float d) { return w != 0 ? l / w * d : d; };
        effect->transform->SetLocalScale(Vector3(keep(local.x, world.x, effect->defaultScale.x),
                                                 keep(local.y, world.y, effect->defaultScale.y),
                                                 keep(local.z, world.z, effect->defaultScale.z)));
        int highest = HighestSortingOrder(*obj, -9999);
        // Until they are deleted the old pieces count too, so the smoke is sorted in front of both
        // the old and the new.
        if (!deleted) {
            for (const SrcObj& src : srcObjs) {
                if (src.roomObj) {
                    highest = HighestSortingOrder(*src.roomObj, highest);
                }
            }
        }
        // Inactive renderers are included, so one that is switched on later already has the right
        // order.
        for (const auto& renderer : effect->transform->GetComponentsInChildren<Renderer>(Inactive::Include)) {
            renderer->SetSortingOrder(highest + 1);
        }
    }
}

// The fade may be over before the smoke is; the command stays open until the last effect has died,
// and then destroys the copies.
bool RoomEventCmd_ChangeObj::StepEnd() {
    for (const auto& effect : useEffects) {
        if (effect && effect->effect && effect->effect->isAlive()) {
            return false;
        }
    }
    for (auto& effect : useEffects) {
        if (effect && effect->transform) {
            effect->transform->Destroy();
        }
        effect.reset();
    }
    // By now DeleteSrcData has emptied the old pieces' cells. Marked any earlier, a new piece on
    // the same spot would have lost its cells when the old one was removed.
    for (size_t i = 0; i < dstObjs.size(); ++i) {
        if (auto* grid = At(roomGridState, dstObjs[i].floorId); grid && objHandles[i]) {
            objHandles[i]->UpGridState(*grid, RoomDefine::GRID_STATUS_ANY);
        }
    }
    Finish();
    // The sources are passed on for their data; the pieces behind them have already been
    // destroyed.
    if (callback) {
        callback(dstObjs, objHandles, srcObjs);
    }
    return true;
}

RoomEventCmd_DelObj::RoomEventCmd_DelObj(bool isBarrier, BuilderManagedId builderManagedId,
                                         RoomCacheObjectData* roomCacheObjectData, IRoomFloorManager* floorManager,
                                         RoomGridState* roomGridState, Handle<IRoomObjectControll> objHandle,
                                         Callback callback)
    : RoomEventCmd_Base(isBarrier), builderManagedId(builderManagedId), roomCacheObjectData(roomCacheObjectData),
      floorManager(floorManager), roomGridState(roomGridState), objHandle(std::move(objHandle)),
      callback(std::move(callback)) {}

// Ends in a single call. A piece that has already gone is no error: RemoveFurniture does nothing,
// and the id is still reported.
bool RoomEventCmd_DelObj::CalcRequest() {
    RemoveFurniture(objHandle, roomCacheObjectData, floorManager, roomGridState);
    Finish();
    if (callback) {
        callback(builderManagedId);
    }
    return true;
}

RoomEventCmd_DelChara::RoomEventCmd_DelChara(BuilderManagedId builderManagedId,
                                             Handle<UnitRoomCharaManager> charaManager, int charaId, Callback callback,
                                             bool isBarrier)
    : RoomEventCmd_Base(isBarrier), builderManagedId(builderManagedId), charaManager(std::move(charaManager)),
      charaId(charaId), callback(std::move(callback)) {}

// The callback gets the id even when there is no manager left to delete from.
bool RoomEventCmd_DelChara::CalcRequest() {
    if (charaManager) {
        charaManager->DeleteCharacter(charaId, false);
    }
    Finish();
    if (callback) {
        callback(builderManagedId);
    }
    return true;
}

RoomEventCmd_SetChara::RoomEventCmd_SetChara(BuilderManagedId builderManagedId,
                                             Handle<UnitRoomCharaManager> charaManager, int charaId, int roomId,
                                             int slotId, int x, int y, bool isWakeup, Callback callback, bool isBarrier)
    : RoomEventCmd_Base(isBarrier), builderManagedId(builderManagedId), charaManager(std::move(charaManager)),
      charaId(charaId), roomId(roomId), slotId(slotId), x(x), y(y), isWakeup(isWakeup), callback(std::move(callback)) {}

// The first step obtains the character, the later ones wait for its model. Every way out goes
// through End, so the callback is told of a failure as well.
bool RoomEventCmd_SetChara::CalcRequest() {
    if (!charaManager) {
        End({});
        return true;
    }
    if (step == 0) {
        // An empty result means not yet: the step stays at 0 and the manager is asked again on the
        // next call.
        roomChara = charaManager->CheckEntryCharaManager(charaId, roomId, x, y);
        if (!roomChara) {
            return false;
        }
        // Slot and state are set as soon as the character exists, before its model is ready.
        roomChara->SetSlotId(slotId);
        roomChara->SetCharaState(isWakeup ? UnitRoomChara::eCharaState::Active : UnitRoomChara::eCharaState::Sleep);
        step = 1;
        return false;
    }
    // A character whose model could not be made, or that was replaced or sent away meanwhile, never becomes ready:
    // the wait ends with no character.
    if (roomChara->IsDropped() || roomChara->IsDestroyProc()) {
        End({});
        return true;
    }
    if (!roomChara->handle() || roomChara->IsPreparing() || roomChara->State() == UnitRoomChara::eState::SetUpWait) {
        return false;
    }
    End(roomChara);
    return true;
}

// An empty character tells the callback that the entry failed; the id is passed either way.
void RoomEventCmd_SetChara::End(Ref<UnitRoomChara> chara) {
    Finish();
    if (callback) {
        callback(builderManagedId, std::move(chara));
    }
}

// The floor managers and grids are indexed by the piece's floor and held as plain pointers, so
// they must outlive the command.
RoomEventCmd_MoveObj::RoomEventCmd_MoveObj(bool isBarrier, BuilderManagedId builderManagedId,
                                           Handle<IRoomObjectControll> objHandle,
                                           std::vector<IRoomFloorManager*> floorManager,
                                           std::vector<RoomGridState*> gridStatus, eDir dir, int gridX, int gridY,
                                           Callback callback)
    : RoomEventCmd_Base(isBarrier), builderManagedId(builderManagedId), objHandle(std::move(objHandle)),
      floorManager(std::move(floorManager)), gridStatus(std::move(gridStatus)), dir(dir), gridX(gridX), gridY(gridY),
      callback(std::move(callback)) {}

// The whole move takes one call: free the old cells, limit the target to the allowed area, place
// the piece, test the new cells, then take them.
bool RoomEventCmd_MoveObj::CalcRequest() {
    IRoomObjectControll* obj = objHandle.Get();
    IRoomFloorManager* floor = obj ? At(floorManager, obj->FloorID()) : nullptr;
    if (!obj || !floor) {
        // Nothing to move: the place is reported as unusable.
        Finish();
        if (callback) {
            callback(builderManagedId, false);
        }
        return true;
    }
    RoomGridState* grid = At(gridStatus, obj->FloorID());
    // Emptied before the test further down, which would otherwise find the piece's own old cells
    // and report the place as taken.
    if (grid) {
        obj->UpGridState(*grid, RoomDefine::GRID_STATUS_EMPTY);
    }
    auto* wallDecoration = dynamic_cast<RoomObjectCtrlWallDecoration*>(obj);
    IVector4 area;
    IVector2 extent;
    floor->GetMoveArea(area, extent, wallDecoration != nullptr);
    const IVector2 size = obj->GetPosToSize(gridX, gridY);
    // Tests the upper limit first and stays defined when high is below low, which happens if the
    // piece is larger than the area; std::clamp would not be.
    const auto clamp = [](int value, int low, int high) { return value > high ? high : value < low ? low : value; };
    int x = gridX;
    int y = gridY;
    if (wallDecoration) {
        // A wall decoration takes its side from the wall it is over, so the requested dir is not
        // used for it.
        const eDir side = wallDecoration->CalcObjDir(gridX, gridY);
        obj->SetDir(side);
        // The two walls are the strips beyond the floor area: for R, x runs from area.z to the
        // full extent; for L, y runs from area.w.
        if (side == eDir::R) {
            y = clamp(y, area.y, area.w - size.y);
            x = clamp(x, area.z, extent.x - size.x);
        } else {
            x = clamp(x, area.x, area.z - size.x);
            y = clamp(y, area.w, extent.y - size.y);
        }
    } else {
        obj->SetDir(dir);
        // The upper limit leaves room for the whole piece: with an extent of 10 and a size of 3, a
        // requested x of 9 becomes 7.
        x = clamp(x, area.x, extent.x - size.x);
        y = clamp(y, area.y, extent.y - size.y);
    }
    // The place before the move, read ahead of SetGridPosition. Without block data the new place
    // is used, so the comparison below finds no change.
    const IVector2 at = obj->BlockData()
                            ? IVector2(int(obj->BlockData()->PosSpaceX()), int(obj->BlockData()->PosSpaceY()))
                            : IVector2(x, y);
    // The sound marks a change of cell; dragging within one cell, or against the edge, stays
    // silent.
    if (at.x != x || at.y != y) {
        if (const auto system = GameSystem::Inst()) {
            system->SoundMng()->PlaySE(eSoundSeListDB::ROOM_ACT_WALK);
        }
    }
    obj->SetGridPosition(x, y, obj->FloorID());
    const Vector2 tile = RoomUtility::GridToTilePos(float(x), float(y));
    const Vector2 offset = floor->GetOffsetPos();
    obj->GetNode()->SetLocalPosition(Vector3(offset.x + tile.x, offset.y + tile.y - 0.25f, 0));
    int testX = x, testY = y;
    IVector2 testSize = obj->GetPosToSize(x, y);
    // The depth widens the tested area towards lower cells, but not the piece itself. For a piece
    // not facing L, at x 5 with size 2 and depth 1, the test starts at 4 and covers 3.
    if (obj->IsHasDepth()) {
        const int depth = obj->GetDepth();
        if (obj->GetDir() != eDir::L) {
            testX -= depth;
            testSize.x += depth;
        } else {
            testY -= depth;
            testSize.y += depth;
        }
    }
    // Without a grid there is nothing to collide with, and the place counts as free.
    const bool free =
        !grid || !grid->IsAnyGridStatus(testX, testY, testSize.x, testSize.y, obj->ObjCategory(), obj->ObjGroupKey());
    // A taken place does not undo the move: the piece stays there, and the result is only shown on
    // it and told to the callback.
    obj->SetSeleting(true, !free);
    if (grid) {
        obj->UpGridState(*grid, RoomDefine::GRID_STATUS_ANY);
    }
    Finish();
    if (callback) {
        callback(builderManagedId, free);
    }
    return true;
}

RoomEventCmd_Preload::RoomEventCmd_Preload(bool isBarrier, int resId, eDir dir, bool isNight, Callback<bool> callback)
    : RoomEventCmd_Base(isBarrier), resId(resId), dir(dir), isNight(isNight), callback(std::move(callback)) {}

// Fetches the files a piece needs without building it. The first call starts the downloads, and
// later calls poll them.
bool RoomEventCmd_Preload::CalcRequest() {
    // Returns true in either case, so a step can end the command and leave in one statement; the
    // outcome itself goes to the callback.
    const auto end = [this](bool ok) {
        Finish();
        if (callback) {
            callback(ok);
        }
        return true;
    };
    if (step == 0) {
        const RoomObjectListDB_Param* row = DatabaseManager::Current().GetRoomObjectListDB().Find(resId);
        if (!row) {
            return end(false);
        }
        const CorvelResourceManager::Options downloadOnly{CorvelResource::Option::DownloadOnly};
        const int night = isNight ? 1 : 0;
        using C = eRoomObjectCategory;
        std::vector<std::string> paths;
        // Floors and walls need two pictures, numbered 0 and 1, and a background needs one; other
        // categories load a model instead.
        if (row->m_Category == C::Floor || row->m_Category == C::Wall) {
            paths = {RoomUtility::GetSpriteResourcePath(row->m_Category, row->m_ID, 0, night),
                     RoomUtility::GetSpriteResourcePath(row->m_Category, row->m_ID, 1, night)};
        } else if (row->m_Category == C::Background) {
            paths = {RoomUtility::GetSpriteResourcePath(row->m_Category, row->m_ID, 0, night)};
        } else {
            paths = {RoomUtility::GetModelResourcePath(row->m_Category, row->m_ID, night)};
        }
        // The pieces are bundles: without the bundle's extension the name would be taken for a built-in picture,
        // whose failed load would hold every later load of the game.
        for (const std::string& path : paths) {
            loadingHandler.push_back(
                CorvelResourceManager::LoadHandler(path + CorvelResourceManager::AB_EXTENSION, downloadOnly));
        }
        step = 1;
        return false;
    }
    // Worked out afresh on each call, so the final pass judges all downloads together. A missing
    // handler or an error spoils the result but does not cut short the wait for the rest.
    bool ok = true;
    for (const auto& handler : loadingHandler) {
        if (!handler) {
            ok = false;
            continue;
        }
        if (!handler->IsDone() && !handler->IsError()) {
            return false;
        }
        ok = ok && !handler->IsError();
    }
    return end(ok);
}

RoomEventCmd_SetBG::RoomEventCmd_SetBG(Handle<RoomBuilderBase> builder, bool isBarrier, int resId, bool isNight,
                                       bool crossFade, Callback callback)
    : RoomEventCmd_Base(isBarrier, std::move(builder)), resId(resId), isNight(isNight), crossFade(crossFade),
      callback(std::move(callback)) {}

// Creates the background, waits for it to load, then lets it fade in before reporting it. The old
// background is not touched here; the callback receives the new one.
bool RoomEventCmd_SetBG::CalcRequest() {
    switch (step) {
    case 0: {
        const Handle<Node> root = RoomObjectControllCreate::CreateBGObject();
        newRoomObj = RoomObjectControllCreate::SetupMdlSimple(root, 0, isNight ? 1 : 0, BG_LAYER, Layers::IndexOf("BG"),
                                                              resId, -1, false)
                         .As<RoomObjectMdlSprite>();
        step = 1;
        return false;
    }
    case 1:
        if (newRoomObj && newRoomObj->IsPreparing()) {
            return false;
        }
        if (newRoomObj) {
            // Sorting sets the depth as well: the background keeps the one it was made at, where every room's
            // background stands.
            newRoomObj->SetSortingOrder(RoomObjectControllCreate::BG_PLACE.z, BG_FRONT_ORDER, false);
            // A duration of 0 is passed when no cross-fade is wanted, and the next step then ends
            // without waiting.
            newRoomObj->SetFadeIn(crossFade ? crossFadeTime : 0);
        }
        step = 2;
        return false;
    default:
        time += Time::Delta();
        if (crossFade && time < crossFadeTime) {
            return false;
        }
        // Emptied so that the command no longer holds the piece. If none could be made, the
        // callback still runs, with an empty handle.
        const Handle<RoomObjectMdlSprite> made = std::exchange(newRoomObj, {});
        if (made) {
            // Lowered to the resting order, which leaves BG_FRONT_ORDER free for the next
            // background.
            made->SetSortingOrder(RoomObjectControllCreate::BG_PLACE.z, BG_ORDER, false);
        }
        Finish();
        if (callback) {
            callback(made);
        }
        return true;
    }
}

// One command serves both walls and floors; the wall flag picks the layers, the node and the
// change call.
RoomEventCmd_SetFloor::RoomEventCmd_SetFloor(bool wall, Handle<RoomBuilderBase> builder, bool isBarrier,
                                             std::vector<IRoomFloorManager*> floorManager, int resId, bool isNight,
                                             bool crossFade, Callback callback)
    : RoomEventCmd_Base(isBarrier, std::move(builder)), floorManager(std::move(floorManager)), resId(resId),
      isNight(isNight), crossFade(crossFade), callback(std::move(callback)), m_Wall(wall) {}

bool RoomEventCmd_SetFloor::CalcRequest() {
    const auto layer = [this](int g) { return m_Wall ? RoomUtility::GetWallLayer(g) : RoomUtility::GetFloorLayer(g); };
    const auto current = [this](IRoomFloorManager& floor) { return m_Wall ? floor.GetWall() : floor.GetFloor(); };
    switch (step) {
    case 0:
        // One slot per floor manager, so the index is also the floor number. A missing manager
        // leaves its slot empty, and the later steps skip it.
        newRoomObj.assign(floorManager.size(), {});
        for (int g = 0; g < int(floorManager.size()); ++g) {
            IRoomFloorManager* floor = floorManager[g];
            if (!floor) {
                continue;
            }
            const Handle<Node> node = m_Wall ? floor->CreateWallNode() : floor->CreateFloorNode();
            newRoomObj[g] =
                RoomObjectControllCreate::SetupMdlSimple(node, g, isNight ? 1 : 0, layer(g) - 10, 0, resId, -1, false)
                    .As<RoomObjectMdlSprite>();
            node->SetLocalPosition(PARKED);
        }
        step = 1;
        return false;
    case 1:
        // Waits for the pieces of all floors, so that they start to fade together.
        for (const auto& made : newRoomObj) {
            if (made && made->IsPreparing()) {
                return false;
            }
        }
        for (int g = 0; g < int(floorManager.size()); ++g) {
            IRoomFloorManager* floor = floorManager[g];
            const auto& made = newRoomObj[g];
            const Handle<IRoomObjectControll> old = floor ? current(*floor) : Handle<IRoomObjectControll>();
            if (!made || !old) {
                continue;
            }
            made->GetNode()->SetLocalPosition(old->GetNode()->LocalPosition());
            // Ten above the resting layer puts the new piece over the old during the fade. If the
            // layer were 50, the piece would load at 40, fade in at 60 and come to rest at 50.
            made->SetSortingOrder(0, layer(g) + 10, false);
            // Takes on the floor's current colour before the fade, so the new piece does not stand
            // out from the rest of that floor.
            made->SetBaseColor(floor->GetBaseColor());
            made->SetFadeIn(crossFade ? crossFadeTime : 0);
        }
        step = 2;
        return false;
    default:
        time += Time::Delta();
        if (crossFade && time < crossFadeTime) {
            return false;
        }
        for (int g = 0; g < int(floorManager.size()); ++g) {
            IRoomFloorManager* floor = floorManager[g];
            const auto& made = newRoomObj[g];
            if (!floor || !made) {
                continue;
            }
            // Back to the resting layer before the floor manager takes the piece over, so the next
            // exchange can again fade in above it.
            made->SetSortingOrder(0, layer(g), false);
            m_Wall ? floor->ChangeWall(made) : floor->ChangeFloor(made);
        }
        newRoomObj.clear();
        Finish();
        if (callback) {
            callback();
        }
        return true;
    }
}
