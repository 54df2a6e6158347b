/*
 * Keeps a content room in step with the server's clock, fills its character slots and passes
 * touches on to its characters. An update compares the hour with the last time zone seen and with
 * the characters' schedules, and pushes the differences to the builder, the music and the
 * characters. A slot request first becomes a table of wanted character ids, which is then matched
 * against the characters already present, so that only differences lead to moves, removals and
 * entries. Entry cells come from searches over the main floor's grid. Touches are ignored until
 * preparation is done, because their state object is built from the room camera.
 */
#include "contentroom/controller/ContentRoomController.h"

#include "assets/sound/SoundManager.h"
#include "character/CharacterParam.h"
#include "contentroom/builder/UnitRoomBuilder.h"
#include "contentroom/chara/UnitRoomCharaManager.h"
#include "data/player/UserCharaUtil.h"
#include "data/player/UserCharacterData.h"
#include "platform/collision/Collision.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/render/Camera.h"
#include "room/RoomUtility.h"
#include "room/camera/RoomGameCamera.h"
#include "room/chara/RoomObjectCtrlChara.h"
#include "room/grid/RoomGridState.h"
#include "room/grid/RoomHitConnect.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "town/TownUtility.h"
#include "ui/framework/UIUtility.h"

FIELDS(ContentRoomController);

namespace {

/// The placeholder box stands in the store's category.
constexpr int DUMMY_OBJECT_ID = 1028;
constexpr int DUMMY_WALL_ID = 1030;
constexpr int DUMMY_FLOOR_ID = 1021;
// The longest walk, in grid steps, that SearchEmptyGrid tries before it falls back to the start
// cell.
constexpr int SEARCH_DISTANCE_MAX = 9;
/// Not named by a call: the slot keeps its occupant.
constexpr int SLOT_UNNAMED = -2;
// Named by the call but to be left without a character. Unlike SLOT_UNNAMED, it is not overwritten
// with the present occupant, who is then removed unless another slot wants the same id.
constexpr int SLOT_EMPTY = -1;
/// Where the characters' free cells are looked for from.
constexpr IVector2 CHARA_START_CELL{1, 8};

} // namespace

// Fills the table of change effects with empty effect handles. Each pair is listed once with the
// smaller number first, so 2 and 1 has no row of its own.
ContentRoomController::ContentRoomController() {
    for (auto [small, large, scaleX, scaleY] :
         std::initializer_list<std::tuple<int, int, float, float>>{{1, 1, 0.5f, 0.5f},
                                                                   {1, 2, 1, 1},
                                                                   {2, 2, 1, 1},
                                                                   {1, 3, 1, 1},
                                                                   {2, 3, 1, 1},
                                                                   {3, 3, 0.75f, 0.75f},
                                                                   {1, 4, 1, 1},
                                                                   {2, 4, 1, 1},
                                                                   {3, 4, 1, 1},
                                                                   {4, 4, 1, 1}}) {
        m_ChangeEffects.emplace_back(small, large, Handle<EffectComponentBase>(), scaleX, scaleY);
    }
}

void ContentRoomController::OnStart() {
    m_DummyObjResId = RoomObjectListUtil::CategoryIDToAccessKey(eRoomObjectCategory::Storage, DUMMY_OBJECT_ID);
    m_DummyWallObjId = DUMMY_WALL_ID;
    m_DummyFloorObjId = DUMMY_FLOOR_ID;
    // Taken before the first update, so that OnUpdate reports a change of zone only when the clock
    // really passes a boundary.
    m_TimeZoneHistory = GetNowTimeZone();
    if (builder()) {
        builder()->SetIsNight(m_TimeZoneHistory == eTimeZone::Evening);
    }
}

void ContentRoomController::OnStartPreparation() {
    CheckBGM();
}

// Time zone and sleep are judged separately: with the default times, 19:00 is already night for
// the builder, while the characters stay awake until 22:00.
void ContentRoomController::OnUpdate() {
    if (!builder()) {
        return;
    }
    builder()->SetIsNight(GetNowTimeZone() == eTimeZone::Evening);
    const eTimeZone zone = GetNowTimeZone();
    if (zone != m_TimeZoneHistory) {
        CheckBGM();
        builder()->SetIsNight(zone == eTimeZone::Evening);
        m_TimeZoneHistory = zone;
    }
    const bool awake = IsNowWakeupTime();
    for (int i = 0; i < builder()->GetManagedCharaNum(); ++i) {
        const auto* record = builder()->GetManagedChara(i);
        const auto& chara = record ? record->roomChara() : Ref<UnitRoomChara>();
        // A character still preparing is passed over without losing the change: the comparison
        // below runs again on every update, so it is caught up once the character is ready.
        if (!chara || chara->IsPreparing()) {
            continue;
        }
        // The state is set only when it differs from the clock, because SetCharaState stacks
        // actions and would otherwise do so on every frame.
        if (chara->IsScheduleOfSleep() && awake) {
            chara->SetCharaState(UnitRoomChara::eCharaState::Active);
        } else if (!chara->IsScheduleOfSleep() && !awake) {
            chara->SetCharaState(UnitRoomChara::eCharaState::Sleep);
        }
    }
    Update_ObjectTouch();
}

void ContentRoomController::OnDonePreparation() {
    m_ObjTouch = std::make_unique<IRoomObjectControll::ObjTouchState>(builder()->GetRoomCamera());
}

namespace {

/// The room object whose hit area lies under the point.
std::optional<RayHit> HitChara(const Handle<Camera>& camera, Vector2 point, LayerMask mask) {
    if (!camera) {
        return std::nullopt;
    }
    // Hits without a RoomHitConnect are skipped rather than ending the search, so callers may rely
    // on the returned node having that component.
    for (const auto& hit : Collision::RaycastAll(camera->ScreenPointToRay(point), mask)) {
        if (hit.node->GetComponent<RoomHitConnect>()) {
            return hit;
        }
    }
    return std::nullopt;
}

} // namespace

// The object is told that it is no longer selected before the handle is cleared. With nothing
// selected this does nothing, so callers need not check first.
void ContentRoomController::DropSelection() {
    if (m_SelectingObj) {
        m_SelectingObj->SetSeleting(false, false);
    }
    m_SelectingObj = {};
}

// Turns touch slot 0 into steps for the selected object: Begin on a new hit, then Drag or RayCheck
// while the finger is down, and End for the remaining phases. The selection lives in
// m_SelectingObj between frames.
void ContentRoomController::Update_ObjectTouch() {
    const auto& input = InputTouch::Inst();
    if (!input || !input->IsAvailable(0) || !m_ObjTouch) {
        return;
    }
    const TOUCH_INFO touch = input->GetInfo(0);
    // The start position is tested, not the current one: a touch that began on the UI is ignored
    // for as long as it lasts, while a drag begun in the room may pass over the UI.
    if (UIUtility::CheckPointOverUI(touch.m_StartPos)) {
        return;
    }
    const Handle<Camera>& camera = builder()->GetCamera();
    if (touch.m_TouchPhase == TouchPhase::Began) {
        m_ObjTouch->m_TouchStart = m_ObjTouch->m_NowTouch = touch.m_StartPos;
        Handle<IRoomObjectControll> candidate;
        if (const auto hit = HitChara(camera, touch.m_StartPos, LayerMask::Of("Character"))) {
            const IVector3 cell = RoomBuilderBase::GetHitGridInfo(hit->collider);
            m_ObjTouch->m_Grid[0] = cell.x;
            m_ObjTouch->m_Grid[1] = cell.y;
            m_ObjTouch->m_Grid[2] = cell.z;
            const auto link = hit->node->GetComponent<RoomHitConnect>()->m_Link;
            if (link) {
                // The edit state is read right after this call and decides whether the linked
                // object counts as a character; anything else leaves the candidate empty.
                RoomUtility::IsPlacementObject(m_EditObjState, link->ObjCategory(), link->FloorID());
                if (m_EditObjState.m_State == eEditObject::Chara) {
                    m_MainRayLayerMask = LayerMask::Of("Character");
                    candidate = link;
                }
            }
        }
        // A touch that begins on no character clears the selection.
        if (!candidate) {
            DropSelection();
            return;
        }
        // Touching the object already selected keeps the selection and sends no second Begin.
        if (m_SelectingObj.Get() == candidate.Get()) {
            return;
        }
        if (m_SelectingObj) {
            m_SelectingObj->SetSeleting(false, false);
        }
        m_SelectingObj = candidate;
        m_SelectingObj->TouchAction(eTouchStep::Begin, *m_ObjTouch);
        return;
    }
    if (!m_SelectingObj) {
        return;
    }
    if (touch.m_TouchPhase == TouchPhase::Moved || touch.m_TouchPhase == TouchPhase::Stationary) {
        m_ObjTouch->m_NowTouch = touch.m_RawPos;
        // The ray only has to meet some character's hit area, not that of the selected one. The
        // result picks the step: Drag on a hit, RayCheck on a miss.
        if (HitChara(camera, touch.m_RawPos, m_MainRayLayerMask)) {
            // A refused Drag is followed by Cancel, which must reach the object before the
            // selection is dropped. For RayCheck the meaning is reversed: true drops the
            // selection.
            if (!m_SelectingObj->TouchAction(eTouchStep::Drag, *m_ObjTouch)) {
                m_SelectingObj->TouchAction(eTouchStep::Cancel, *m_ObjTouch);
                DropSelection();
            }
        } else if (m_SelectingObj->TouchAction(eTouchStep::RayCheck, *m_ObjTouch)) {
            DropSelection();
        }
        return;
    }
    m_SelectingObj->TouchAction(eTouchStep::End, *m_ObjTouch);
}

void ContentRoomController::OnEventSend(const Ref<IMainComCommand>& cmd) {
    if (!cmd) {
        return;
    }
    if (cmd->GetHashCode() == UnitRoomComHideUI::CLASS_ID && m_Callback_HideUI) {
        m_Callback_HideUI();
    } else if (cmd->GetHashCode() == UnitRoomComShowUI::CLASS_ID && m_Callback_ShowUI) {
        m_Callback_ShowUI();
    }
}

// Minutes since midnight, so that times compare as plain numbers: 13:30 gives 13 * 60 + 30 = 810.
// Without the game system a default DateTime is used.
int ContentRoomController::NowTotalMinute() const {
    const auto system = GameSystem::Inst();
    const DateTime now = system ? system->ServerTime() : DateTime();
    return ScheduleTime::GetTotalMinute(now.Hour(), now.Minute());
}

// The boundaries must rise from morning to evening. With the defaults they are 360, 780 and 1080:
// 900 is AfterNoon, 1080 is already Evening, and 300 (05:00) fails the morning test but lies
// before 780, so the hours after midnight count as Evening too.
ContentRoomController::eTimeZone ContentRoomController::TimeZoneAt(int now) const {
    const int morning = m_MorningTime.GetTotalMinute();
    const int afternoon = m_AfterNoonTime.GetTotalMinute();
    if (morning <= now && now < afternoon) {
        return eTimeZone::Morning;
    }
    if (now < afternoon) {
        return eTimeZone::Evening;
    }
    return now < m_EveningTime.GetTotalMinute() ? eTimeZone::AfterNoon : eTimeZone::Evening;
}

ContentRoomController::eTimeZone ContentRoomController::GetNowTimeZone() const {
    return TimeZoneAt(NowTotalMinute());
}

bool ContentRoomController::IsNowWakeupTime() const {
    const int now = NowTotalMinute();
    // The wake-up time has to be the earlier of the two; a span across midnight would never match.
    // With the defaults, 360 up to 1319 is awake.
    return m_WakeupTime.GetTotalMinute() <= now && now < m_SleepTime.GetTotalMinute();
}

void ContentRoomController::CheckBGM() {
    const auto system = GameSystem::Inst();
    if (!system) {
        return;
    }
    const eSoundBgmListDB cue = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Room);
    // CheckBGM also runs at each change of zone, and this test keeps a cue that stays the same
    // from starting over.
    if (!system->SoundMng()->IsPlayingBGM(cue)) {
        system->SoundMng()->PlayBGM(cue, 1.0f, 0, -1, -1);
    }
}

bool ContentRoomController::SetRoomChara(std::span<const RoomChara> roomCharas, Callback<int> endCallback,
                                         int callbackId) {
    return SetRoomChara(roomCharas, false, std::move(endCallback), callbackId);
}

// Brings the room to the requested occupancy. An empty list or a slot id of five or more returns
// false before anything is changed, and endCallback is then not passed on. The builder must exist
// by now.
bool ContentRoomController::SetRoomChara(std::span<const RoomChara> roomCharas, bool randPosFlg,
                                         Callback<int> endCallback, int callbackId) {
    if (roomCharas.empty() ||
        std::ranges::any_of(roomCharas, [](const RoomChara& chara) { return chara.slotId >= roomCharaSlotMax; })) {
        return false;
    }
    UnitRoomBuilder& room = *builder();
    std::array<int, roomCharaSlotMax> slots;
    slots.fill(SLOT_UNNAMED);
    // The first entry for a slot that is either negative or names an owned card decides it. The
    // table holds the card's view character id, not the managed id, because the room's records are
    // compared by character id.
    for (int s = 0; s < roomCharaSlotMax; ++s) {
        for (const RoomChara& entry : roomCharas) {
            if (entry.slotId != s) {
                continue;
            }
            if (entry.managedId < 0) {
                slots[size_t(s)] = SLOT_EMPTY;
                break;
            }
            if (const auto card = UserCharaUtil::GetCharaData(entry.managedId)) {
                slots[size_t(s)] = card->Param()->ViewCharaID();
                break;
            }
            // A card the player no longer has empties the slot, unless a later entry fills it.
            slots[size_t(s)] = SLOT_EMPTY;
        }
    }
    // Puts the occupants of unnamed slots back into the table, since the matching below removes
    // every character it does not find there.
    for (int i = 0; i < room.GetManagedCharaNum(); ++i) {
        const auto* record = room.GetManagedChara(i);
        if (HasIndex(slots, record->slotId()) && slots[size_t(record->slotId())] == SLOT_UNNAMED) {
            slots[size_t(record->slotId())] = record->charaId();
        }
    }
    // Example: 10 stands in slot 0 and 20 in slot 1, and the call asks for 20 in slot 0 and 30 in
    // slot 1. Then 10 is listed for removal, 20 changes to slot 0 and its entry is cleared, and
    // only 30 is left to enter. Removals wait until the loop is over, so the walk by index does
    // not run over a list being changed.
    std::vector<int> removals;
    for (int i = 0; i < room.GetManagedCharaNum(); ++i) {
        auto* record = room.GetManagedChara(i);
        const auto found = std::ranges::find(slots, record->charaId());
        if (found == slots.end()) {
            removals.push_back(record->charaId());
            continue;
        }
        const int s = int(found - slots.begin());
        if (s != record->slotId()) {
            record->ChangeSlot(s);
        }
        *found = SLOT_UNNAMED;
    }
    if (!removals.empty()) {
        for (const int id : removals) {
            room.RemoveCharaFromCharaId(id, true);
        }
        room.SetNotifyCallback(callbackId, {});
    }
    const bool awake = IsNowWakeupTime();
    // Collected once, after the removals. Each pick is erased from the list, so no two characters
    // of this call share a cell; when the list runs out, the cell stays at -1, -1.
    std::vector<IVector2> free =
        randPosFlg ? GetEmptyGridList(CHARA_START_CELL.x, CHARA_START_CELL.y) : std::vector<IVector2>();
    std::vector<IVector2> used;
    for (int s = 0; s < roomCharaSlotMax; ++s) {
        const int charaId = slots[size_t(s)];
        if (charaId < 0) {
            continue;
        }
        IVector2 cell{-1, -1};
        if (randPosFlg) {
            if (!free.empty()) {
                const int pick = Random::Range(0, Count(free));
                cell = free[size_t(pick)];
                free.erase(free.begin() + pick);
            }
        } else {
            // The cells given out during this call are passed along so that the next search avoids
            // them.
            cell = SearchEmptyGrid(CHARA_START_CELL.x, CHARA_START_CELL.y, used);
            used.push_back(cell);
        }
        // Heard by the controller, not left without a listener: a character that comes in while a change is
        // sealed is sealed as well, and without the callback it would never be.
        room.SetChara(s, charaId, cell.x, cell.y, awake, EndTimeCallback(), false);
    }
    // Handed over last, after the entries have been requested, and also when nothing had to
    // change.
    room.SetNotifyCallback(callbackId, std::move(endCallback));
    return true;
}

// The flag is kept even without a builder. Characters that have no room object yet are skipped
// here. Lifting the seal also gives the camera back to the player, whereas sealing does not touch
// the camera.
void ContentRoomController::SetEventSealed(int eventSealed) {
    m_CharaEventSealedFlg = eventSealed > 0;
    if (builder()) {
        for (int i = 0; i < builder()->GetManagedCharaNum(); ++i) {
            const auto* record = builder()->GetManagedChara(i);
            if (record->roomChara() && record->roomChara()->roomObj()) {
                record->roomChara()->roomObj()->SetIsEventSealed(m_CharaEventSealedFlg);
            }
        }
    }
    if (!m_CharaEventSealedFlg && builder() && builder()->GetRoomCamera()) {
        builder()->GetRoomCamera()->SetIsControllable(true);
    }
}

bool ContentRoomController::IsBlocked(int x, int y) const {
    const RoomGridState* grid = builder() ? builder()->GetGridStatus(0) : nullptr;
    // Without a builder or grid every cell counts as blocked, so the searches find nothing.
    return !grid || grid->IsAnyGridStatus(x, y);
}

std::vector<IVector2> ContentRoomController::GetEmptyGridList(int startX, int startY) const {
    std::vector<IVector2> list;
    const RoomGridState* grid = builder() ? builder()->GetGridStatus(0) : nullptr;
    if (!grid) {
        return list;
    }
    // One table for the whole walk, sized to the grid; GetEmptyGridListSub also takes its bounds
    // from it. A blocked or outside start gives an empty list.
    std::vector<std::vector<bool>> visited(std::max(0, grid->SizeX()), std::vector<bool>(std::max(0, grid->SizeY())));
    GetEmptyGridListSub(startX, startY, visited, list);
    return list;
}

void ContentRoomController::GetEmptyGridListSub(int x, int y, std::vector<std::vector<bool>>& visited,
                                                std::vector<IVector2>& list) const {
    // The bounds must be tested before visited is indexed.
    if (x < 0 || y < 0 || x >= int(visited.size()) || y >= int(visited[x].size()) || visited[x][y] || IsBlocked(x, y)) {
        return;
    }
    // Marked before the recursion and never unmarked, so each cell is listed once and the walk
    // comes to an end.
    visited[x][y] = true;
    list.push_back({x, y});
    for (const IVector2& step : gridOffsets) {
        if (!IsBlocked(x + step.x, y + step.y)) {
            GetEmptyGridListSub(x + step.x, y + step.y, visited, list);
        }
    }
}

// Tries walks of 0, 1, 2 and more steps, so a nearer cell wins over a farther one. From 1, 8 with
// that cell already used, distance 0 fails and distance 1 tries 0, 8 first. The fallback may be a
// blocked or used cell.
IVector2 ContentRoomController::SearchEmptyGrid(int startX, int startY, const std::vector<IVector2>& usedGrid) const {
    IVector2 found;
    for (int distance = 0; distance <= SEARCH_DISTANCE_MAX; ++distance) {
        if (CheckGridFromDistance(startX, startY, distance, usedGrid, found)) {
            return found;
        }
    }
    return {startX, startY};
}

// Looks for a free cell at the end of a walk of exactly `distance` steps over unblocked cells.
// Walks may turn back on themselves, so the number tried can grow up to fourfold with each step.
// `found` is written only when the result is true.
bool ContentRoomController::CheckGridFromDistance(int x, int y, int distance, const std::vector<IVector2>& used,
                                                  IVector2& found) const {
    const RoomGridState* grid = builder() ? builder()->GetGridStatus(0) : nullptr;
    if (!grid || x < 0 || y < 0 || x >= grid->SizeX() || y >= grid->SizeY()) {
        return false;
    }
    // Only the last cell is checked against `used`; a walk may pass through used cells, and it may
    // also leave a start that is itself blocked.
    if (distance == 0) {
        if (IsBlocked(x, y) || std::ranges::find(used, IVector2{x, y}) != used.end()) {
            return false;
        }
        found = {x, y};
        return true;
    }
    for (const IVector2& step : gridOffsets) {
        if (!IsBlocked(x + step.x, y + step.y) &&
            CheckGridFromDistance(x + step.x, y + step.y, distance - 1, used, found)) {
            return true;
        }
    }
    return false;
}
