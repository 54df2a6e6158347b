/*
 * Runs the town field as a single component: it holds the build map, the table of characters and
 * the queue of waiting build commands. CheckWakeUpObject creates it disabled, and IsSetUp, asked
 * until the databases are ready, builds the map, fills the character table and enables it. From
 * then on each update asks the server for the schedules that characters lack or have used up. The
 * static functions pass edits of the town to the build map, then look for characters whose day
 * lost its building and send their schedule requests together.
 */
#include "town/field/map/FieldMapManager.h"

#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "system/GameSystem.h"
#include "town/ScheduleTimeUtil.h"
#include "town/TownUtility.h"
#include "town/UserTownUtil.h"
#include "town/field/ScheduleDataBase.h"
#include "town/field/ScheduleNameUtil.h"
#include "town/field/TownItemDropDatabase.h"
#include "town/field/net/FldComBuildScript.h"
#include "town/field/net/FldComPartyScript.h"
#include "town/field/net/IFldNetComManager.h"
#include "town/field/schedule/SystemScheduleLinkManager.h"
#include "town/tables/TownObjectLevelUpDB.h"
#include "town/tables/TownObjectListDB.h"
#include "ui/framework/overlays/GlobalUI.h"

FIELDS(FieldMapManager);

using eCmd = FldComPartyScript::eCmd;

namespace {

PerRun<Handle<FieldMapManager>> s_Inst;

/// The wait after a member change before the next.
constexpr int MEMBER_CHANGE_WAIT_SEC = 3600;
/// The option of a level that gives the player a new room.
constexpr int BUILD_OPTION_NEW_ROOM = 2;
/// The unlock key of the new room's default furniture.
constexpr int NEW_ROOM_UNLOCK_KEY = 1;

UserFieldCharaData& Field() {
    return *UserDataManager::Current().UserFieldChara();
}

} // namespace

// Null before the component is created and after it is released. Several static functions below
// use the result unchecked, so they may be called only while the field exists.
FieldMapManager* FieldMapManager::Inst() {
    return *s_Inst ? &**s_Inst : nullptr;
}

// ---- Life

void FieldMapManager::CheckWakeUpObject(const Handle<Node>& node, std::optional<TownBuilderLink> townBuilder) {
    // One field at a time: a second call while one lives changes nothing, and its town builder
    // link is dropped.
    if (Inst()) {
        return;
    }
    // The databases are started here and may finish later; IsSetUp asks whether they have.
    ScheduleNameUtil::DatabaseSetUp();
    ScheduleDataBase::DatabaseSetUp();
    TownItemDropDatabase::DatabaseSetUp();
    SystemScheduleLinkManager::GetManager();
    TownDefine::CalcRoomManageID();
    const Handle<FieldMapManager> made = node->AddComponent<FieldMapManager>();
    *s_Inst = made;
    ScheduleTimeUtil::SetMarkingTime();
    // Kept from updating until IsSetUp has built the map and the character table.
    made->SetEnabled(false);
    made->m_TownBuilder = std::move(townBuilder);
}

// More than a question: the first time everything is ready it also builds the field's data and
// enables the component. Later calls skip the building and just give true.
bool FieldMapManager::IsSetUp() {
    if (!Inst() || !ScheduleNameUtil::IsSetUp() || !ScheduleDataBase::IsSetUp() || !TownItemDropDatabase::IsSetUp()) {
        return false;
    }
    Inst()->SetResToBuildData();
    Inst()->SetEnabled(true);
    return true;
}

// The instance is cleared at once, so Inst() gives null straight away and does not depend on when
// OnDestroy runs.
void FieldMapManager::StoreRelease() {
    if (FieldMapManager* field = Inst()) {
        field->DestroyComponent();
        *s_Inst = {};
    }
}

// Covers a component destroyed by other means than StoreRelease. The comparison keeps an old
// component from clearing the handle of a newer one.
void FieldMapManager::OnDestroy() {
    if (Inst() == this) {
        *s_Inst = {};
    }
}

void FieldMapManager::SetResToBuildData() {
    // The order below matters: the buildings must exist before characters are put into them, and
    // the characters must be in their buildings before those beyond a room's capacity are taken
    // out again.
    if (m_InitSetUp) {
        return;
    }
    m_BuildMap = std::make_unique<FieldBuildMap>(m_ComQue);
    m_BuildMap->SetUpTownData();
    m_CharaTable.assign(CHARA_TABLE_STEP, nullptr);
    // The empty callback means that nobody is told of the characters added in this first fill.
    ChkRoomInCharaManage({});
    InitRoomInCharaToBuild();
    KeepRoomCapacity();
    m_UpdateTime = GameSystem::Inst()->ServerTime().Ticks() / DayClock::BASE_TIME_SEC;
    SystemScheduleLinkManager::GetManager().ChkUpPlayTime(m_UpdateTime);
    // Set last, after the map and the table are complete.
    m_InitSetUp = true;
}

// ---- The characters

Ref<FieldObjHandleChara> FieldMapManager::GetCharaAt(int slot) const {
    // Null both for a slot outside the table and for an empty one inside it.
    return HasIndex(m_CharaTable, slot) ? m_CharaTable[slot] : nullptr;
}

// The table has empty slots, so each is tested before its id is read.
Ref<FieldObjHandleChara> FieldMapManager::GetFieldCharaState(int64_t manageID) const {
    return FindFirst(m_CharaTable, [manageID](const auto& chara) { return chara && chara->m_ManageID == manageID; });
}

Ref<FieldObjHandleChara> FieldMapManager::GetCharaState(int64_t manageID) {
    return Inst() ? Inst()->GetFieldCharaState(manageID) : nullptr;
}

// Puts the character into the first empty slot and enlarges the table by a fixed step when there
// is none. Characters already in the table keep their slots.
void FieldMapManager::AddFldCharacter(const UserFieldCharaData::RoomInCharaData& entry) {
    auto slot = std::ranges::find(m_CharaTable, nullptr);
    if (slot == m_CharaTable.end()) {
        m_CharaTable.resize(m_CharaTable.size() + CHARA_TABLE_STEP);
        // Searched again because the resize may move the table and leave the old iterator invalid.
        // The first of the new slots is found.
        slot = std::ranges::find(m_CharaTable, nullptr);
    }
    const auto chara = MakeRef<FieldObjHandleChara>(entry.ManageID(), entry.RoomID());
    chara->SetUpChara(0, entry.ManageID(), ScheduleTimeUtil::GetSystemTimeSec());
    // Marks the newcomer as present; otherwise the last loop of ChkRoomInCharaManage would drop it
    // again in the same run.
    chara->m_SearchActive = true;
    *slot = chara;
}

// Brings the table in line with the player's room entries by mark and sweep. First every character
// is unmarked, then those with an entry are marked or added, and those still unmarked at the end
// are dropped. The callback hears of additions, room changes and removals.
void FieldMapManager::ChkRoomInCharaManage(const CharaBuildState& callback) {
    for (const auto& chara : m_CharaTable) {
        if (chara) {
            chara->m_SearchActive = false;
        }
    }
    for (int i = 0; i < Field().GetRoomInCharaNum(); ++i) {
        const auto entry = Field().GetRoomInCharaAt(i);
        if (const auto chara = GetFieldCharaState(entry->ManageID())) {
            chara->m_SearchActive = true;
            // A character that is already known keeps its object, and with it its schedule; just
            // the room is replaced.
            if (chara->m_RoomID != entry->RoomID()) {
                chara->m_RoomID = entry->RoomID();
                callback(eCharaBuildUp::ChangeRoom, entry->ManageID(), entry->RoomID());
            }
            continue;
        }
        AddFldCharacter(*entry);
        callback(eCharaBuildUp::Add, entry->ManageID(), entry->RoomID());
    }
    for (auto& chara : m_CharaTable) {
        if (chara && !chara->m_SearchActive) {
            // The id is copied first, as the callback needs it after the character is released.
            // The slot is emptied rather than erased, so the others keep their slots; the room
            // reported is -1.
            const int64_t gone = chara->m_ManageID;
            chara = nullptr;
            callback(eCharaBuildUp::Del, gone, -1);
        }
    }
}

// Without a field nothing is compared and the callback is not called.
void FieldMapManager::RefreshManageChara(CharaBuildState callback) {
    if (Inst()) {
        Inst()->ChkRoomInCharaManage(callback);
    }
}

void FieldMapManager::InitRoomInCharaToBuild() {
    // The characters are first put into the buildings stored in their entries. Only then are the
    // schedules played, so that each move starts from a town with everyone in place.
    for (int i = 0; i < Field().GetRoomInCharaNum(); ++i) {
        const auto entry = Field().GetRoomInCharaAt(i);
        SetInitBuildPoint(entry->ManageID(), entry->TownBuildManageID());
    }
    for (const auto& chara : m_CharaTable) {
        if (!chara || !chara->GetScheduleList() || !Field().GetRoomInChara(chara->m_ManageID)) {
            continue;
        }
        UserScheduleData::ListPack& day = *chara->GetScheduleList();
        // Turns the time of the last state change into the second of its day, which finds the
        // stretch that was running then. A negative index means that no stretch covers it, and the
        // character stays where its entry put it.
        const int dayTime = ScheduleTimeUtil::GetDayTimeSec(day.m_ChangeStateTime / DayClock::BASE_TIME_SEC);
        const int index = day.IndexAt(dayTime);
        if (index < 0) {
            continue;
        }
        FieldBuildMapReq requests;
        // The stretch is made the current one before it is played, and its moves are settled
        // before the next character's turn, so later characters meet the places already taken.
        chara->ForceChangePlayIdx(index);
        chara->PlaySceheduleTag2(requests, day.m_Table[index]);
        if (requests.IsRequest()) {
            m_BuildMap->PlayRequest2(requests, 0);
        }
        chara->UpScheduleParamerter();
    }
}

// Lets the first ROOM_LIVE_MAX characters of a room stay, in the order of the table, and removes
// the rest. A character whose room number is out of range is removed too. One without a room entry
// is left alone.
void FieldMapManager::KeepRoomCapacity() {
    std::array<int, UserFieldCharaData::ROOM_NUM_MAX> living{};
    Ref<FldComPartyScript> script;
    for (auto& chara : m_CharaTable) {
        if (!chara) {
            continue;
        }
        const auto entry = Field().GetRoomInChara(chara->m_ManageID);
        if (!entry) {
            continue;
        }
        const int room = entry->RoomID();
        // Both ends of the range are valid rooms. The count is kept at the room number less 1, so
        // the highest room uses the last element of the array.
        const bool isRoom = room >= UserFieldCharaData::ROOM_CATEGORY_MAIN && room <= UserFieldCharaData::ROOM_NUM_MAX;
        // The range test comes first, so a bad number does not reach the array. The count is
        // compared before it grows: with a limit of 3, characters that find 0, 1 or 2 stay, and
        // one that finds 3 goes.
        if (isRoom && living[room - 1]++ < UserFieldCharaData::ROOM_LIVE_MAX) {
            continue;
        }
        // Made for the first removal, so that nothing is sent when every room is within its limit.
        if (!script) {
            script = MakeRef<FldComPartyScript>();
        }
        // The server knows the member by its own id, which comes from the room entry, while the
        // local tables use the management id.
        script->StackSendCmd(eCmd::RemoveMember, entry->ServerManageID(), {});
        // Out of its building too: it would hold a place there that nobody fills.
        for (const auto& building : m_BuildMap->Buildings()) {
            building->DelCharaManageID(chara->m_ManageID);
        }
        Field().RemoveRoomInChara(chara->m_ManageID);
        chara = nullptr;
    }
    if (script) {
        script->PlaySend();
    }
}

// A character whose stored building is no longer in the map is placed nowhere.
void FieldMapManager::SetInitBuildPoint(int64_t charaMngID, int64_t buildMngID) {
    if (const auto building = m_BuildMap->GetFieldBuildState(buildMngID)) {
        building->AddCharaManageID(charaMngID);
    }
}

// ---- Each frame

void FieldMapManager::Update() {
    ScheduleTimeUtil::SetMarkingTime();
    UpdateSchedule();
}

// Looks through the scripts that the network runner holds. A party script that still has a
// schedule request or a member change in it holds back new requests, since its answer may alter
// who needs a schedule. Without a runner the answer is no.
bool FieldMapManager::IsPossibleGetSchedule() {
    IFldNetComManager* runner = IFldNetComManager::Instance();
    if (!runner) {
        return false;
    }
    for (int i = 0; i < runner->GetNetComModule(); ++i) {
        const auto* party = dynamic_cast<const FldComPartyScript*>(runner->AtNetComModule(i).Get());
        if (!party) {
            continue;
        }
        for (const eCmd kind :
             {eCmd::ChangeSchedule, eCmd::GetSchedule, eCmd::AddMemberNew, eCmd::RemoveMember, eCmd::ChangeState}) {
            if (party->IsExistComCode(kind)) {
                return false;
            }
        }
    }
    return true;
}

// Gathers the requests of all characters in need into one script, so an update sends at most one.
void FieldMapManager::UpdateSchedule() {
    if (m_CharaTable.empty() || !IsPossibleGetSchedule()) {
        return;
    }
    const int64_t now = ScheduleTimeUtil::GetSystemTimeSec();
    Ref<FldComPartyScript> script;
    for (const auto& chara : m_CharaTable) {
        if (!chara) {
            continue;
        }
        // A character is passed over when it has a schedule and CheckSchedule finds nothing due.
        // One without a schedule is asked for without that check.
        if (chara->GetScheduleList() && chara->CheckSchedule(now) == CommonLogic::LogicSchedule::eType::None) {
            continue;
        }
        if (!script) {
            script = MakeRef<FldComPartyScript>();
        }
        script->StackSendCmd(eCmd::GetSchedule, chara->m_ManageID, {});
        chara->MarkScheduleAsked(now);
    }
    if (script) {
        script->PlaySend();
    }
}

// ---- Member changes

FieldMapManager::MemberComCheck::MemberComCheck() : m_ComScript(MakeRef<FldComPartyScript>()) {}

// Collects member changes into one script, to be sent together by SendComCheck. A removal names
// the member by the server's id, the other changes by the management id.
void FieldMapManager::MemberComCheck::CallbackEvent(UserFieldCharaData::eUpState state,
                                                    const Ref<UserFieldCharaData::RoomInCharaData>& entry) {
    using eUpState = UserFieldCharaData::eUpState;
    switch (state) {
    case eUpState::StateChg: m_ComScript->StackSendCmd(eCmd::ChangeState, entry->ManageID(), {}); break;
    case eUpState::Out: m_ComScript->StackSendCmd(eCmd::RemoveMember, entry->ServerManageID(), {}); break;
    case eUpState::In:
        // The default schedule is prepared on the player's record before the command that adds the
        // member is stacked.
        if (const auto record = Field().GetRoomInChara(entry->ManageID())) {
            record->CheckDefaultScheduleUp(ScheduleTimeUtil::GetSystemTimeSec());
        }
        m_ComScript->StackSendCmd(eCmd::AddMemberNew, entry->ManageID(), {});
        break;
    }
    m_Send = true;
}

// Ends the round: the script is sent if at least one change came in, and is then let go.
// CallbackEvent needs that script, so it must not be called on this object afterwards.
void FieldMapManager::MemberComCheck::SendComCheck() {
    if (m_Send && m_ComScript) {
        m_ComScript->PlaySend();
    }
    m_ComScript = nullptr;
}

// ---- Buildings

void FieldMapManager::EntryBuildCallback(BuildUpCallback buildUp, BuildUpCallback change) {
    // Needs a field that IsSetUp has already completed, since the map does not exist before that.
    Inst()->m_BuildMap->EntryCallbackBuildUp(std::move(buildUp), std::move(change));
}

// An unknown building is passed over, so the callback has to be linked after the building's handle
// was made.
void FieldMapManager::EntryBuildState(int64_t manageID, FeedBackResultCallback callback) {
    if (const auto building = GetBuildState(manageID)) {
        building->LinkFeedBackCall(std::move(callback));
    }
}

// Also null between the creation of the field and its set-up, while there is no map yet.
Ref<FieldObjHandleBuild> FieldMapManager::GetBuildState(int64_t manageID) {
    return Inst() && Inst()->m_BuildMap ? Inst()->m_BuildMap->GetFieldBuildState(manageID) : nullptr;
}

Ref<FieldObjHandleBuild> FieldMapManager::GetBuildState(int64_t manageID, FoundLast& hint) {
    return Inst() && Inst()->m_BuildMap ? Inst()->m_BuildMap->GetFieldBuildState(manageID, hint) : nullptr;
}

// Asks the player's records, not the handles. During a removal the point counts as free at once,
// though the handle stays until the server has answered.
bool FieldMapManager::IsPointToBuilding(int point) {
    return UserTownUtil::GetTownPointToBuildData(point) != nullptr;
}

void FieldMapManager::AddTownBuildObject(int point, int objID, int64_t manageID) {
    if (point <= 0 || !UserTownUtil::CheckPointToBuilding(point, objID)) {
        return;
    }
    FieldBuildMap& map = *Inst()->m_BuildMap;
    // An id of -1 asks for a new facility. For an owned id the object comes from the owned
    // facility and the argument is ignored. An id that the player does not own is treated as new
    // but passed on.
    if (manageID == -1) {
        map.AddTownBuildInMakeID(point, objID, -1, true);
    } else if (const auto owned = UserTownUtil::GetTownObjData(manageID)) {
        map.AddTownBuildInMakeID(point, owned->ObjID(), owned->m_ManageID, false);
    } else {
        map.AddTownBuildInMakeID(point, objID, manageID, true);
    }
}

// The field is emptied before sending, so the same requests cannot go out twice.
void FieldMapManager::SendReserve() {
    if (const auto reserved = std::exchange(m_ReserveComScript, nullptr)) {
        reserved->PlaySend();
    }
}

void FieldMapManager::ChangeTownBuildObject(int point, int objID, int64_t manageID) {
    FieldMapManager* self = Inst();
    // The schedules are checked in the completion, not at once, because the new facility is in
    // place only when the server has answered.
    self->m_BuildMap->ChangeTownBuildObject(point, objID, manageID, Bind(self, [self](bool) {
                                                self->CheckBuildToCharaSchedule();
                                                self->SendReserve();
                                            }));
}

void FieldMapManager::ChangeTownBuildLevelWait(int point, int64_t manageID, bool open,
                                               IFldNetComModule::CallBack callback) {
    // The schedule check comes after the edit, as it has to see the building in its new state.
    Inst()->m_BuildMap->ChangeBuildLevelUp(point, manageID, open, std::move(callback));
    Inst()->CheckBuildToCharaSchedule();
    // The characters whose day lost its building ask for a new one at once, as after a change or a removal.
    Inst()->SendReserve();
}

void FieldMapManager::RemoveTownBuildObject(int64_t manageID, int point, Callback<bool> completion) {
    FieldMapManager* self = Inst();
    // The characters are checked right away, but their requests are held in m_ReserveComScript
    // until the removal is complete. The caller's completion runs before they are sent.
    self->m_BuildMap->RemoveTownBuildObject(manageID, point, Bind(self, [self, completion](bool isSuccess) {
                                                completion(isSuccess);
                                                self->SendReserve();
                                            }));
    self->CheckBuildToCharaSchedule();
}

void FieldMapManager::AreaSwapBuild(int point1, int point2, IFldNetComModule::CallBack callback) {
    // The two points stand for their areas; which point within the area is given makes no
    // difference.
    Inst()->m_BuildMap->AreaSwapBuildTable(TownUtility::GetBuildAreaID(point1), TownUtility::GetBuildAreaID(point2),
                                           std::move(callback));
    Inst()->CheckBuildToCharaSchedule();
    // The characters whose day lost its building ask for a new one at once, as after a change or a removal.
    Inst()->SendReserve();
}

void FieldMapManager::AreaMoveBuild(int point1, int point2) {
    Inst()->m_BuildMap->AreaMoveBuild(TownUtility::GetBuildAreaID(point1), TownUtility::GetBuildAreaID(point2));
    Inst()->CheckBuildToCharaSchedule();
    // The characters whose day lost its building ask for a new one at once, as after a change or a removal.
    Inst()->SendReserve();
}

void FieldMapManager::BuildSwapPoint(int point1, int point2, IFldNetComModule::CallBack callback) {
    Inst()->m_BuildMap->BuildSwapPointTable(point1, point2, std::move(callback));
    Inst()->CheckBuildToCharaSchedule();
    // The characters whose day lost its building ask for a new one at once, as after a change or a removal.
    Inst()->SendReserve();
}

void FieldMapManager::BuildMovePoint(int nowPoint, int nextPoint, IFldNetComModule::CallBack callback) {
    Inst()->m_BuildMap->BuildMovePoint(nowPoint, nextPoint, std::move(callback));
    Inst()->CheckBuildToCharaSchedule();
    // The characters whose day lost its building ask for a new one at once, as after a change or a removal.
    Inst()->SendReserve();
}

void FieldMapManager::CheckBuildToCharaSchedule() {
    // Requests left over from an earlier edit are dropped and the list is built anew from all
    // characters. It stays null when no day is affected, and SendReserve then does nothing.
    m_ReserveComScript = nullptr;
    for (const auto& chara : m_CharaTable) {
        if (chara && chara->IsBuildToScheduleChange()) {
            if (!m_ReserveComScript) {
                m_ReserveComScript = MakeRef<FldComPartyScript>();
            }
            m_ReserveComScript->StackSendCmd(eCmd::GetSchedule, chara->m_ManageID, {});
        }
    }
}

void FieldMapManager::ActiveBuildObject(int64_t manageID, bool isGem, Callback<bool> completion) {
    FieldMapManager* self = Inst();
    const auto building = UserTownUtil::GetTownBuildData(manageID);
    // A facility the player holds no record of has nothing to finish: nothing is stamped, sent or queued, and the
    // completion is not called, as it would report a finished build. The quick finish asks the remaining time
    // first, which is 0 without a record, and shows its refusal instead.
    if (!building) {
        return;
    }
    // Tells a level-up of a standing facility from the end of its first construction.
    const bool isNextLevel = building->IsNextLevelUpObj();
    // Read before the building is stamped as finished: afterwards no time would seem to have passed.
    const int64_t remaining = UserTownUtil::GetRemainingTime(manageID, building->m_Lv + (isNextLevel ? 1 : 0) - 1);
    const int64_t now = ScheduleTimeUtil::GetSystemTimeMs();
    building->m_IsOpen = true;
    building->SetActionTime(now);
    // A first construction opens at the level it already has; just a level-up adds one.
    if (isNextLevel) {
        building->AddLevel(1);
    }
    const auto script = MakeRef<FldComBuildScript>();
    // The script carries the same time as the record stamped above.
    script->m_TimeUp = now;
    using eBuild = FldComBuildScript::eCmd;
    script->StackSendCmd(isGem ? eBuild::GemLevelUpBuild : eBuild::LevelUpBuild, manageID, isGem ? 1 : 0, 0, {});
    // The time that was left goes with the gem command alone, as a normal finish has nothing to
    // skip.
    if (isGem) {
        SetGemRemainingTime(*script->CreateBuildCommand(eBuild::GemLevelUpBuild), remaining);
    }
    // Stacked last, so its callback closes the whole edit.
    script->StackSendCmd(eBuild::ChangeBuild, manageID, 0, 0, Bind(self, &FieldMapManager::CallbackLevelUpCom));
    script->PlaySend();
    // The entry holds the id for CallbackLevelUpCom, which is not told by the module which
    // facility was finished.
    self->m_ComQue.AddComQue(MakeRef<FieldBuildCmdLevelUp>(manageID), std::move(completion));
}

void FieldMapManager::CallbackLevelUpCom(const Ref<IFldNetComModule>&) {
    // Waiting level-ups are matched by kind, so the one queued first is taken first. The queue is
    // shared with the build map, but its adds and removals are of other kinds and are not touched.
    const auto entry = m_ComQue.GetQue(FieldBuilCmdBase::eCmd::LevelUp).As<FieldBuildCmdLevelUp>();
    if (!entry) {
        return;
    }
    // The building reports its completion before the caller's completion runs. A building that has
    // left the map meanwhile is skipped, and the caller is still told.
    if (const auto building = m_BuildMap->GetFieldBuildState(entry->m_ManageID)) {
        building->Report(eCallBackType::CompBuild);
    }
    entry->CheckCallback(true);
    m_ComQue.RemoveQue(FieldBuilCmdBase::eCmd::LevelUp);
}

void FieldMapManager::BuildUpOptionCode(int objID, int level) {
    const DatabaseManager& db = DatabaseManager::Current();
    // The object leads to its level-up list, and the list with the level to the option. Only the
    // option for a new room has an effect here.
    const int listID = TownObjectListDB_Ext::GetParam(db.TownObjListDB(), objID).m_LevelUpListID;
    if (TownObjectLevelUpDB_Ext::GetParam(db.TownObjLvUpDB(), listID, level).m_BuildOptionFunc ==
        BUILD_OPTION_NEW_ROOM) {
        FieldSceneLinks::PlayRoomUnlockDefault(NEW_ROOM_UNLOCK_KEY);
    }
}

void FieldMapManager::SetEnableInputTownUI(bool isEnabled) {
    FieldMapManager* self = Inst();
    // Without a town builder link the global UI is left alone as well, so the two are switched
    // together.
    if (!self || !self->m_TownBuilder) {
        return;
    }
    self->m_TownBuilder->SetEnableInputTownUI(isEnabled);
    if (const auto game = GameSystem::Inst(); game && game->GetGlobalUI()) {
        game->GetGlobalUI()->SetEnableInput(isEnabled);
    }
}

std::optional<ScheduleUIDataPack> FieldMapManager::GetCharaManageIDToScheduleUIData(int64_t manageID) {
    const auto chara = GetCharaState(manageID);
    // Empty when there is no field or the character is not in it.
    return chara ? std::optional(chara->CreateScheduleUIData()) : std::nullopt;
}

// Counts down from the last added member by server time. After 600 seconds 3000 are left, and from
// 3600 on the result is 0.
int FieldMapManager::GetFieldCharaChangeRemainTimeSec() {
    const auto game = GameSystem::Inst();
    const int64_t elapsed = (game->ServerTime() - game->LastAddMemberServerTime()).Ticks() / DayClock::BASE_TIME_SEC;
    // A last addition that lies ahead of the server time counts as just made, so the wait cannot
    // grow beyond its full length.
    if (elapsed < 0) {
        return MEMBER_CHANGE_WAIT_SEC;
    }
    // Long gaps are turned into 0 before the cast, so the narrowed value is at most 3600.
    return elapsed > MEMBER_CHANGE_WAIT_SEC ? 0 : MEMBER_CHANGE_WAIT_SEC - static_cast<int>(elapsed);
}
