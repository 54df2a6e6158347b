#include "contentroom/controller/ContentRoomController.h"

#include "assets/sound/SoundManager.h"
#include "contentroom/builder/UnitRoomBuilder.h"
#include "platform/core/Log.h"
#include "room/camera/RoomGameCamera.h"
#include "room/grid/RoomGridState.h"
#include "room/tables/RoomObjectListUtil.h"
#include "system/GameSystem.h"
#include "town/TownUtility.h"

FIELDS(ContentRoomController);

namespace {

/// The placeholder box stands in the store's category.
constexpr int DUMMY_OBJECT_ID = 1028;
constexpr int DUMMY_WALL_ID = 1030;
constexpr int DUMMY_FLOOR_ID = 1021;
constexpr int SEARCH_DISTANCE_MAX = 9;

} // namespace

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
    m_TimeZoneHistory = GetNowTimeZone();
    if (builder()) {
        builder()->SetIsNight(m_TimeZoneHistory == eTimeZone::Evening);
    }
}

void ContentRoomController::OnStartPreparation() {
    CheckBGM();
}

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
    // The characters' sleeping hours and their touches come with the room's characters.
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

int ContentRoomController::NowTotalMinute() const {
    const auto system = GameSystem::Inst();
    const DateTime now = system ? system->ServerTime() : DateTime();
    return ScheduleTime::GetTotalMinute(now.Hour(), now.Minute());
}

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
    return m_WakeupTime.GetTotalMinute() <= now && now < m_SleepTime.GetTotalMinute();
}

void ContentRoomController::CheckBGM() {
    const auto system = GameSystem::Inst();
    if (!system) {
        return;
    }
    const eSoundBgmListDB cue = TownUtility::GetTownBgmID(ePlayBGMState::PlayState_Room);
    if (!system->SoundMng()->IsPlayingBGM(cue)) {
        system->SoundMng()->PlayBGM(cue, 1.0f, 0, -1, -1);
    }
}

bool ContentRoomController::SetRoomChara(std::span<const RoomChara> roomCharas, Callback<int> endCallback,
                                         int callbackId) {
    return SetRoomChara(roomCharas, false, std::move(endCallback), callbackId);
}

bool ContentRoomController::SetRoomChara(std::span<const RoomChara> roomCharas, bool randPosFlg,
                                         Callback<int> endCallback, int callbackId) {
    if (roomCharas.empty() ||
        std::ranges::any_of(roomCharas, [](const RoomChara& chara) { return chara.slotId >= roomCharaSlotMax; })) {
        return false;
    }
    Unbuilt("content room characters");
    return false;
}

void ContentRoomController::SetEventSealed(int eventSealed) {
    m_CharaEventSealedFlg = eventSealed > 0;
    // The room has no characters of its own yet, whose events this would seal.
    if (!m_CharaEventSealedFlg && builder() && builder()->GetRoomCamera()) {
        builder()->GetRoomCamera()->SetIsControllable(true);
    }
}

bool ContentRoomController::IsBlocked(int x, int y) const {
    const RoomGridState* grid = builder() ? builder()->GetGridStatus(0) : nullptr;
    return !grid || grid->IsAnyGridStatus(x, y);
}

std::vector<IVector2> ContentRoomController::GetEmptyGridList(int startX, int startY) const {
    std::vector<IVector2> list;
    const RoomGridState* grid = builder() ? builder()->GetGridStatus(0) : nullptr;
    if (!grid) {
        return list;
    }
    std::vector<std::vector<bool>> visited(std::max(0, grid->SizeX()), std::vector<bool>(std::max(0, grid->SizeY())));
    GetEmptyGridListSub(startX, startY, visited, list);
    return list;
}

void ContentRoomController::GetEmptyGridListSub(int x, int y, std::vector<std::vector<bool>>& visited,
                                                std::vector<IVector2>& list) const {
    if (x < 0 || y < 0 || x >= int(visited.size()) || y >= int(visited[x].size()) || visited[x][y] || IsBlocked(x, y)) {
        return;
    }
    visited[x][y] = true;
    list.push_back({x, y});
    for (const IVector2& step : gridOffsets) {
        if (!IsBlocked(x + step.x, y + step.y)) {
            GetEmptyGridListSub(x + step.x, y + step.y, visited, list);
        }
    }
}

IVector2 ContentRoomController::SearchEmptyGrid(int startX, int startY, const std::vector<IVector2>& usedGrid) const {
    IVector2 found;
    for (int distance = 0; distance <= SEARCH_DISTANCE_MAX; ++distance) {
        if (CheckGridFromDistance(startX, startY, distance, usedGrid, found)) {
            return found;
        }
    }
    return {startX, startY};
}

bool ContentRoomController::CheckGridFromDistance(int x, int y, int distance, const std::vector<IVector2>& used,
                                                  IVector2& found) const {
    const RoomGridState* grid = builder() ? builder()->GetGridStatus(0) : nullptr;
    if (!grid || x < 0 || y < 0 || x >= grid->SizeX() || y >= grid->SizeY()) {
        return false;
    }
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
