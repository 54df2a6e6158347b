#pragma once

#include "contentroom/event/RoomEventCmd.h"
#include "room/RoomEnums.h"
#include "room/RoomFloorCateory.h"
#include "room/builder/RoomBuilderBase.h"
#include "room/builder/RoomCacheObjectData.h"
#include "room/event/RoomEventQue.h"

class IUnitRoomController;
class RoomEnvEffectManager;
class UnitRoomChara;
class UnitRoomCharaManager;

/// The content room's builder. It reads no saved room and talks to no server: its controller says what to show, and
/// each request becomes a room event command. Every piece it manages has a handle from the moment it is asked for.
class UnitRoomBuilder : public RoomBuilderBase {
    COMPONENT(UnitRoomBuilder, RoomBuilderBase);

public:
    enum class eState { Invalid = -1, Prepare, PrepareWait, Main };
    enum class eCallbackType { Add, Delete, Move };
    /// The value is always 0.
    using CallbackEventEndTime = Callback<BuilderManagedId, eCallbackType, int>;

    static constexpr int MAIN_QUE_SIZE = 200;
    static constexpr int SETUP_QUE_SIZE = 10;

    class ManagedObject {
    public:
        BuilderManagedId builderManagedId() const { return m_BuilderManagedId; }
        /// None until its build has ended.
        const Handle<IRoomObjectControll>& roomObject() const { return m_RoomObject; }
        int resourceId() const { return m_ResId; }
        UnitRoomBuilder* OwnerBuilder() const { return m_Builder; }

        BuilderManagedId m_BuilderManagedId;
        Handle<IRoomObjectControll> m_RoomObject;
        int m_ResId = 0;
        /// The variant it was last built in.
        bool m_isNight = false;
        /// False from the moment its removal or replacement is asked for.
        bool m_isAvailable = true;
        CallbackEventEndTime m_Callback;
        UnitRoomBuilder* m_Builder = nullptr;
    };

    class ManagedChara {
    public:
        BuilderManagedId builderManagedId() const { return m_BuilderManagedId; }
        /// None until the character is in.
        const Ref<UnitRoomChara>& roomChara() const { return m_RoomChara; }
        int slotId() const { return m_Slot; }
        int charaId() const { return m_CharaId; }
        UnitRoomBuilder* OwnerBuilder() const { return m_Builder; }
        /// The character, once in, moves with its record.
        void ChangeSlot(int slotId);

        BuilderManagedId m_BuilderManagedId;
        Ref<UnitRoomChara> m_RoomChara;
        int m_Slot = 0;
        int m_CharaId = 0;
        /// False from the moment its removal is asked for.
        bool m_isAvailable = true;
        CallbackEventEndTime m_Callback;
        UnitRoomBuilder* m_Builder = nullptr;
    };

    /// One destination of a replacement.
    struct ChangeData {
        int resId = 0;
        CharacterDefine::eDir dir = CharacterDefine::eDir::L;
        int gridX = 0;
        int gridY = 0;
        int floorId = 0;
    };

    // State
    bool isNight() const { return m_isNight; }
    /// Before set-up the room is built in that variant at once, with no switch.
    void SetIsNight(bool night);
    bool IsPreparing() const override { return m_State == eState::Prepare || m_State == eState::PrepareWait; }
    bool isPreparing() const { return IsPreparing(); }
    bool isAvailable() const { return m_State == eState::Main; }
    bool isStable() const { return isAvailable() && m_EventQue && m_EventQue->GetComCommandNum() == 0; }
    eState State() const { return m_State; }

    /// Only once, from Invalid.
    bool Setup(IUnitRoomController* roomController, int charaSlotLimit);
    void Destroy() override;
    /// False while characters are still going.
    bool CheckWithProcDestory();

    // Requests
    bool SetBG(int objId, bool crossFade, bool isBarrier);
    bool SetWall(int objId, bool crossFade, bool isBarrier);
    bool SetFloor(int objId, bool crossFade, bool isBarrier);
    bool RefleshRoomObject(BuilderManagedId builderManagedId, bool isBarrier);
    bool RefleshRoomObject(BuilderManagedId builderManagedId, int resId, bool isBarrier);
    void ReStartEventCommand();
    /// The callback gets the id once everything queued before has finished.
    void SetNotifyCallback(int id, Callback<int> callback);
    bool PreLoadRoomObject(int resId, CharacterDefine::eDir dir, Callback<bool> callback, bool isBarrier);
    BuilderManagedId AddRoomObject(int resId, CharacterDefine::eDir dir, int floorId, int gridX, int gridY,
                                   bool alphaIn, CallbackEventEndTime callback, bool isBarrier);
    bool DeleteManagedObject(ManagedObject* managedObj, bool isBarrier);
    bool DeleteRoomObjectFromMngId(BuilderManagedId builderMngId, bool isBarrier);
    /// Every available piece with that key.
    bool DeleteRoomObjectFromResId(int resId, bool isBarrier);
    /// The idx-th.
    bool DeleteRoomObjectFromResId(int resId, int idx, bool isBarrier);
    /// One new handle per destination, in order.
    std::vector<BuilderManagedId> ChangeRoomObject(std::span<const ChangeData> dstDatas,
                                                   std::span<const BuilderManagedId> srcDatas, bool alphaIn,
                                                   std::optional<RoomEventCmd_ChangeObj::ChangeEffect> changeEffect,
                                                   CallbackEventEndTime callback, bool isBarrier);
    /// A character for a slot, on a random free cell. Whoever held the slot, and the character's old entry, leave
    /// first.
    BuilderManagedId SetChara(int slotId, int charaId, bool isWakeup, CallbackEventEndTime callback, bool isBarrier) {
        return SetChara(slotId, charaId, -1, -1, isWakeup, std::move(callback), isBarrier);
    }
    BuilderManagedId SetChara(int slotId, int charaId, int gridX, int gridY, bool isWakeup,
                              CallbackEventEndTime callback, bool isBarrier);
    bool RemoveCharaFromSlotId(int slotId, bool isBarrier);
    bool RemoveCharaFromCharaId(int charaId, bool isBarrier);
    bool RoomCameraMove(float tgtPosX, float tgtPosY, float tgtZoomSize, float time, bool isBarrier);
    /// Whether the piece could stand at the cell now.
    bool IsPutable(eRoomObjectCategory category, int objId, CharacterDefine::eDir dir, int floorId, int gridX,
                   int gridY, bool& isNotExistInDB) const;

    // Lookups: available records only, then every record.
    ManagedObject* GetManagedObj(int idx);
    ManagedObject* GetManagedObjFromMngId(BuilderManagedId id);
    ManagedObject* GetManagedObjFromResId(int resId, int idx);
    int GetManagedObjNum() const;
    int GetManagedObjNumFromResId(int resId) const;
    ManagedObject* GetManagedObjInternal(int idx);
    ManagedObject* GetManagedObjFromMngIdInternal(BuilderManagedId id);
    ManagedObject* GetManagedObjFromResIdInternal(int resId, int idx);
    ManagedChara* GetManagedChara(int idx);
    ManagedChara* GetManagedCharaFromMngId(BuilderManagedId id);
    ManagedChara* GetManagedCharaFromCharaId(int charaId);
    ManagedChara* GetManagedCharaFromSlotId(int slotId);
    int GetManagedCharaNum() const;
    ManagedChara* GetManagedCharaInternal(int idx);
    ManagedChara* GetManagedCharaFromMngIdInternal(BuilderManagedId id);
    ManagedChara* GetManagedCharaFromCharaIdInternal(int charaId);
    ManagedChara* GetManagedCharaFromSlotIdInternal(int slotId);

    // The room builder's hooks.
    Handle<IRoomCharaManager> GetCharaManager() const override;
    const Handle<UnitRoomCharaManager>& CharaManager() const { return m_CharaManager; }
    /// The content room takes no outside room commands.
    void RequestEvent(Ref<IRoomEventCommand>) override {}
    void DestroyObjectQue(const Handle<IRoomObjectControll>&) override {}
    void RequestCharaMoveMode(bool modeOn) override;
    void SendActionToOwner(Ref<IMainComCommand> cmd) override { SendActionToController(std::move(cmd)); }
    int GetFloorNO() const override { return 0; }
    void SortRoom() override;
    /// Only the unit room's own commands reach the controller.
    void SendActionToController(Ref<IMainComCommand> cmd);

    RoomEventQue* EventQue() const { return m_EventQue.get(); }

    std::vector<RoomFloorCateory> m_FloorCategory;
    Handle<RoomEnvEffectManager> m_EnvEffectManager;

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void Update() override;

private:
    void FirstRun();
    void Update_Prepare();
    void Update_PrepareWait();
    void UpdateDayAndNightShift();
    void Push(Ref<RoomEventCmd_Base> cmd, bool setupQueue = false);
    bool SetPicture(eRoomObjectCategory category, int objId, bool crossFade, bool isBarrier);
    std::vector<IRoomFloorManager*> Floors() const;
    std::vector<RoomGridState*> Grids() const;
    void TakeObject(ManagedObject& record, const Handle<IRoomObjectControll>& obj);
    void RemoveRecord(BuilderManagedId id);

    void AddRoomObj_EventCallback(BuilderManagedId id, Handle<IRoomObjectControll> objHandle);
    void DelRoomObj_EventCallback(BuilderManagedId id);
    void ChangeRoomObj_EventCallback(std::span<const RoomEventCmd_ChangeObj::DstObj> dstObjs,
                                     std::span<const Handle<IRoomObjectControll>> dstRoomObjs,
                                     std::span<const RoomEventCmd_ChangeObj::SrcObj> srcObjs);
    void SetBG_EventCallback(Handle<IRoomObjectControll> objHandle);
    void SetFloorOrWall_EventCallback() {}
    void MoveCamera_EventCallback() {}
    void SetChara_EventCallback(BuilderManagedId id, Ref<UnitRoomChara> roomChara);
    void DelChara_EventCallback(BuilderManagedId id);
    template <class Pred>
    ManagedChara* FindChara(bool availableOnly, Pred pred);
    void RemoveCharaRecord(BuilderManagedId id);
    bool RemoveChara(ManagedChara* record, bool isBarrier);

    RoomCacheObjectData m_RoomObjectCache;
    IUnitRoomController* m_RoomController = nullptr;
    std::unique_ptr<RoomEventQue> m_EventQue;
    std::unique_ptr<RoomEventQue> m_SetupEventQue;
    std::vector<std::unique_ptr<ManagedObject>> m_ManagedObjectList;
    std::vector<std::unique_ptr<ManagedChara>> m_ManagedCharaList;
    Handle<UnitRoomCharaManager> m_CharaManager;
    bool m_isNight = false;
    bool m_isNightHistory = false;
    int64_t m_BuilderManagedIdWork = 0;
    int m_CharaSlotLimit = 5;
    eState m_State = eState::Invalid;
    bool m_Ran = false;
};
