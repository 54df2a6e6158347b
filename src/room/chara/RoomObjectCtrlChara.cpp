/*
 * Runs one room character from set-up to removal. Set-up makes its acts, path finder and animation
 * map; after that UpdateObj runs the current act each frame, and when the act reports its end,
 * CheckNextUpdate turns to a waiting order, the schedule window or a weighted draw. The request
 * methods start an act and record it through m_Mode and m_CallUpdate, a bare pointer to one of the
 * acts owned here. The character's cell lives in m_BlockData and its node is placed to match, so
 * most placement methods write both. LinkManager has to come before whatever needs a floor, and
 * Setup before acts or cells are used.
 */
#include "room/chara/RoomObjectCtrlChara.h"

#include "character/CharacterParam.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterManager.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserCharaUtil.h"
#include "data/player/UserDataUtil.h"
#include "platform/core/Random.h"
#include "room/RoomUtility.h"
#include "room/anim/RoomAdditionalAnimCtrl.h"
#include "room/anim/RoomAnimePlay.h"
#include "room/builder/RoomBuilder.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/chara/RoomCharaHud.h"
#include "room/chara/RoomCharaObjSearch.h"
#include "room/floor/IRoomFloorManager.h"
#include "room/grid/RoomGridState.h"
#include "room/path/AStar.h"
#include "room/scene/IRoomScene.h"
#include "system/GameSystem.h"
#include "town/UserFieldCharaData.h"

FIELDS(RoomObjectCtrlChara);

using eActionCode = RoomActionCommand::eActionCode;
using eTweetAction = RoomActionCommand::eTweetAction;
using eMode = RoomCharaActMode::eMode;

namespace {

/// Cells the finder of usable furniture lists at most.
constexpr int kSearchBlock = 4;

// Works from the cell alone: the floor offset that SetGridPosition adds is not part of the result.
Vector3 TileOf(Vector2 cell) {
    const Vector2 tile = RoomUtility::GridToTilePos(cell.x, cell.y);
    return {tile.x, tile.y, 0};
}

} // namespace

RoomObjectCtrlChara::RoomObjectCtrlChara() {
    m_PanelAlphaCurve.keys = {{0, 0}, {1, 0.33f}, {2, 0}};
}

RoomObjectCtrlChara::~RoomObjectCtrlChara() = default;

// The base set-up runs first, so the sorting hook and the category set here are the ones that
// stay.
void RoomObjectCtrlChara::OnCreate() {
    IRoomObjectControll::OnCreate();
    SetSortingOrder = Bind(this, &RoomObjectCtrlChara::SortingOrderChara);
    m_Category = eRoomObjectCategory::Num;
}

void RoomObjectCtrlChara::LinkManager(const Handle<RoomBuilderBase>& builder,
                                      const Handle<IRoomCharaManager>& manager) {
    m_Builder = builder;
    m_CharaManager = manager;
}

// The acts are made once and reused for the character's whole stay, which is why the mode changes
// can pass plain pointers to them around. They live until Destroy.
void RoomObjectCtrlChara::Setup(const Handle<CharacterHandler>& handle) {
    m_BaseHandle = handle;
    m_IdleAct = std::make_unique<RoomCharaActIdle>();
    m_MoveAct = std::make_unique<RoomCharaActMove>();
    m_ObjAct = std::make_unique<RoomCharaActObject>();
    m_RejoiceAct = std::make_unique<RoomCharaActRejoice>();
    m_EnjoyAct = std::make_unique<RoomCharaActEnjoy>();
    m_TweetAct = std::make_unique<RoomCharaActTweet>();
    m_RoomOutAct = std::make_unique<RoomCharaActRoomOut>();
    m_SleepAct = std::make_unique<RoomCharaActSleep>();
    m_PicAct = std::make_unique<RoomCharaActPic>();
    // Its wait is 0, so the first frame ends it and makes the first choice.
    m_Mode = eMode::None;
    m_CallUpdate = m_IdleAct.get();
    m_BlockData = MakeRef<RoomBlockData>();
    m_BlockData->SetLinkObject(this);
    SetUpObjectKey(handle ? Handle<Node>(handle->GetNode()) : Handle<Node>());
    int bodyID = 0;
    if (handle && handle->CharaParam()) {
        // The row is looked up by the id of the character as shown. A missing row, like a missing
        // handle, leaves the body id at 0.
        const auto* row = CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(),
                                                                handle->CharaParam()->ViewCharaID());
        bodyID = row ? row->m_BodyID : 0;
    }
    // Map numbers are one above body ids: body 2 takes map 3, and a character without a row takes
    // map 1.
    m_AnimeMap = RoomAnimePlay::CreateAnimeMap(bodyID + 1);
    m_NextMode = {};
    // The first draw uses the chances that follow idling, although the mode itself is still None.
    m_NextMode.ResetNextActionPer(eMode::Idle);
    m_ObjSearch = std::make_unique<RoomCharaObjSearch>(kSearchBlock);
    m_AdditionalAnimCtrl = GetNode()->AddComponent<RoomAdditionalAnimCtrl>();
    m_AdditionalAnimCtrl->Setup(this);
}

// An empty handle only clears the link. Otherwise the local position is zeroed before the parent
// is set with Keep::Local, so the HUD ends up at the character's own origin.
void RoomObjectCtrlChara::AttachHud(const Handle<RoomCharaHud>& hud) {
    m_RoomCharaHud = hud;
    if (!hud) {
        return;
    }
    hud->GetNode()->SetLocalPosition(Vector3());
    hud->GetNode()->SetParent(GetNode(), Keep::Local);
}

RoomGridState* RoomObjectCtrlChara::FloorGrid(int floorId) const {
    return m_Builder ? m_Builder->GetGridStatus(floorId) : nullptr;
}

// Replaces the finder and the grid together, so that paths and free cells come from the same
// floor. If the floor or its grid is missing, it logs that and both members keep their earlier
// values.
void RoomObjectCtrlChara::MakeFinder(int floorId) {
    RoomGridState* grid = FloorGrid(floorId);
    IRoomFloorManager* floor = m_Builder ? m_Builder->GetFloorManager(floorId) : nullptr;
    if (!grid || !floor) {
        Log::Error("A room character was placed on floor {} of a room that has no such floor", floorId);
        return;
    }
    const IVector3 size = floor->GetMoveSize();
    m_AStar = std::make_unique<AStar>(size.x, size.y);
    m_AStar->SetData(grid->GetGridMap());
    m_GridState = grid;
}

// Records the cell but does not move the node; SetCurrentPos sets both.
void RoomObjectCtrlChara::Initialize(int cellX, int cellY) {
    MakeFinder(RoomDefine::FLOOR_MAIN_NO);
    m_BlockData->SetPos(float(cellX), float(cellY));
}

void RoomObjectCtrlChara::SetCurrentPos(Vector3 position, int cellX, int cellY) {
    GetNode()->SetLocalPosition(position);
    m_BlockData->SetPos(float(cellX), float(cellY));
}

// Only the map is exchanged. The finder keeps the size it was made with, so the new grid has to
// match the floor's earlier size.
void RoomObjectCtrlChara::SetNewGridStatus(RoomGridState& grid) {
    if (m_AStar) {
        m_AStar->SetData(grid.GetGridMap());
    }
    m_GridState = &grid;
}

void RoomObjectCtrlChara::ChangeFloor(int floorId) {
    MakeFinder(floorId);
    if (!m_Builder) {
        return;
    }
    // The detach runs while m_FloorID still names the old floor, and the attach below runs once it
    // names the new one.
    m_Builder->DetachSortObject(*this);
    m_FloorID = floorId;
    // The sort key is the character's named type added to the base for characters. An id of 0 or
    // less adds nothing, which leaves the base itself.
    const int named = m_CharaID > 0 ? ToInt(UserCharaUtil::GetCharaIDToNameParam(m_CharaID).m_NamedType) : 0;
    m_Builder->AttachSortObject(this, named + RoomDefine::ROOMOBJ_COMPKEY_CHARA, true);
}

void RoomObjectCtrlChara::UpdateObj() {
    if (m_AdditionalAnimCtrl && m_AdditionalAnimCtrl->IsDestroyProc()) {
        return;
    }
    // An act returns false when it has ended. The pointer is cleared before the next choice, so
    // RequestIdleMode does not cancel a finished act; if the choice starts nothing, idling fills
    // the gap.
    if (m_CallUpdate && !m_CallUpdate->UpdateMode(*this)) {
        m_CallUpdate = nullptr;
        CheckNextUpdate();
        if (!m_CallUpdate) {
            RequestIdleMode();
        }
    }
    if (m_ShadowUp && m_Shadow) {
        m_Shadow->UpdateShadow(GetNode(), m_ShadowScale);
    }
    if (m_Builder && m_BlockData) {
        // A character covers one cell, so both corners are equal. The position is fractional
        // during a walk and is cut, not rounded: 3.7 gives 3.
        m_GridX = m_GridX2 = TruncToInt(m_BlockData->PosSpaceX());
        m_GridY = m_GridY2 = TruncToInt(m_BlockData->PosSpaceY());
    }
}

// Order of precedence: a waiting interrupt, then the open schedule window, then the table. The
// random number is drawn on every call, even when one of the first two decides.
void RoomObjectCtrlChara::CheckNextUpdate() {
    const float draw = Random::Range(0.0f, 100.0f);
    if (m_IrqReq.IsIrqRequest()) {
        // A copy is taken, so the order being carried out does not depend on the stored one that
        // is cleared afterwards.
        const RoomActionCommand command = m_IrqReq.GetCommand().value_or(RoomActionCommand{});
        TakeInterrupt(command);
        m_IrqReq.ClrCommand();
        m_IrqReq.ClearReq();
        return;
    }
    if (IsScheduleWindowOpen()) {
        RequestIdleMode();
        return;
    }
    ChooseFromTable(draw);
}

// The meaning of m_ParamI1 depends on the command: the cell's x for Walk and Jump, the kind of act
// for Action, and an argument handed to the act for Erase and Sleep. Commands that start nothing
// leave m_CallUpdate null, and UpdateObj then makes the character idle.
void RoomObjectCtrlChara::TakeInterrupt(const RoomActionCommand& command) {
    const Vector2 cell{float(command.m_ParamI1), float(command.m_ParamI2)};
    switch (command.m_Command) {
    case eActionCode::Stop: RequestIdleMode(); break;
    case eActionCode::Walk: RequestMoveMode(cell); break;
    case eActionCode::Jump:
        SetPosition(cell);
        RequestIdleMode();
        break;
    case eActionCode::Action:
        switch (eTweetAction(command.m_ParamI1)) {
        case eTweetAction::Idle: RequestIdleMode(); break;
        case eTweetAction::Enjoy:
            m_EnjoyAct->RequestEnjoyMode(*this);
            ChangeMode(eMode::Enjoy, m_EnjoyAct.get());
            break;
        case eTweetAction::Tweet:
            m_TweetAct->RequestTweetMode(*this);
            ChangeMode(eMode::Tweet, m_TweetAct.get());
            break;
        case eTweetAction::Rejoice:
            m_RejoiceAct->RequestRejoiceMode(*this);
            ChangeMode(eMode::Rejoice, m_RejoiceAct.get());
            break;
        }
        break;
    case eActionCode::Event:
        // The result is not checked: if the furniture act does not start, UpdateObj falls back to
        // idling.
        RequestObjectEvent(m_Builder ? m_ObjSearch->CalcObjectEventFromCurrentPos(*m_Builder, *this, m_FloorID)
                                     : nullptr);
        break;
    case eActionCode::Erase:
        m_RoomOutAct->RequestRoomOut(*this, command.m_ParamI1);
        ChangeMode(eMode::RoomOut, m_RoomOutAct.get());
        break;
    case eActionCode::Sleep: RequestSleep(command.m_ParamI1); break;
    case eActionCode::Non:
    case eActionCode::Pic: break;
    }
}

// Subtracts each share from the draw until it reaches 0 or less. With shares of 50, 30 and 20, a
// draw of 60 becomes 10, then -20, so the second row is taken. If the shares add up to less than
// the draw, no row is taken and UpdateObj makes the character idle.
void RoomObjectCtrlChara::ChooseFromTable(float draw) {
    for (int i = 0; i < m_NextMode.m_NextActionNum; ++i) {
        const auto row = m_NextMode.m_NextActionPer[i];
        draw -= row.m_Per;
        if (draw > 0) {
            continue;
        }
        switch (row.m_Type) {
        case eMode::None:
        case eMode::Idle:
        case eMode::Tweet: RequestIdleMode(); break;
        // Without a grid the target is the character's own cell.
        case eMode::Move: RequestMoveMode(m_GridState ? m_GridState->CalcFreeMovePoint() : GetGridPos()); break;
        case eMode::Enjoy:
            m_EnjoyAct->RequestEnjoyMode(*this);
            ChangeMode(eMode::Enjoy, m_EnjoyAct.get());
            break;
        case eMode::Rejoice:
            m_RejoiceAct->RequestRejoiceMode(*this);
            ChangeMode(eMode::Rejoice, m_RejoiceAct.get());
            break;
        case eMode::ObjEvent: {
            IRoomObjectControll* furniture =
                m_Builder ? m_ObjSearch->CalcObjectEventFromCurrentPos(*m_Builder, *this, m_FloorID) : nullptr;
            if (!RequestObjectEvent(furniture)) {
                // Its share goes on to the rows below.
                draw += row.m_Per;
                continue;
            }
            break;
        }
        default: break;
        }
        // Uses the mode that really started, not the row's type: a walk that found no way has
        // become Idle by now, so the next draw follows Idle's chances.
        m_NextMode.ResetNextActionPer(m_Mode);
        return;
    }
}

// Answers false when the builder is not a RoomBuilder or has no screen attached, so the table
// decides there.
bool RoomObjectCtrlChara::IsScheduleWindowOpen() const {
    // While the room screen's schedule window shows, residents only idle, so that the day the player looks at is not
    // walked away from.
    const auto builder = m_Builder.As<RoomBuilder>();
    const IRoomUI* ui = builder ? builder->GetRoomUI() : nullptr;
    return ui && ui->IsOpenScheduleWindow();
}

void RoomObjectCtrlChara::RequestIdleMode(float /*offset*/) {
    // Before Setup and after Destroy there are no acts to start: a piece that lets go of a departed resident asks in
    // vain.
    if (!m_IdleAct) {
        return;
    }
    float tweetTimer = 0;
    int voice = -1;
    // The tweet timer and voice request pass from the interrupted act to the idle act, so the
    // change does not lose them. They are written after the idle request, which keeps them from
    // being overwritten by it. With no current act they start at 0 and -1.
    if (m_CallUpdate) {
        m_CallUpdate->CancelMode(*this, true);
        tweetTimer = m_CallUpdate->m_tweetTimer;
        voice = m_CallUpdate->m_VoiceReqID;
    }
    const eMode previous = m_Mode;
    m_Mode = eMode::Idle;
    m_CallUpdate = m_IdleAct.get();
    m_IdleAct->RequestIdleMode(*this, previous != eMode::Idle, 1);
    m_IdleAct->m_tweetTimer = tweetTimer;
    m_IdleAct->m_VoiceReqID = voice;
}

// A refused walk turns into idling, so the caller has an act running either way once Setup is
// done.
void RoomObjectCtrlChara::RequestMoveMode(Vector2 target) {
    if (m_MoveAct && m_MoveAct->RequestMoveMode(*this, target)) {
        ChangeMode(eMode::Move, m_MoveAct.get());
        return;
    }
    RequestIdleMode();
}

// On failure the mode and the current act stay as they were, so the caller can choose something
// else, as ChooseFromTable does. The search results are dropped either way.
bool RoomObjectCtrlChara::RequestObjectEvent(IRoomObjectControll* furniture) {
    if (!m_ObjAct) {
        return false;
    }
    const bool started = m_ObjAct->RequestObjectAct(*this, furniture);
    if (started) {
        ChangeMode(eMode::ObjEvent, m_ObjAct.get());
    }
    m_ObjSearch->ClearSearchInfo();
    return started;
}

// Unlike RequestObjectEvent, a refusal makes the character idle.
bool RoomObjectCtrlChara::RequestSleep(int actionNo) {
    if (!m_SleepAct) {
        return false;
    }
    const bool started = m_SleepAct->RequestSleep(*this, actionNo);
    if (started) {
        ChangeMode(eMode::Sleep, m_SleepAct.get());
    } else {
        RequestIdleMode();
    }
    m_ObjSearch->ClearSearchInfo();
    return started;
}

void RoomObjectCtrlChara::AbortObjEventMode() {
    // An act that refuses the cancel keeps running. One that agrees is cancelled a second time
    // inside RequestIdleMode, so CancelMode has to bear being called twice.
    if (!m_CallUpdate || m_CallUpdate->CancelMode(*this, true)) {
        RequestIdleMode();
    }
}

bool RoomObjectCtrlChara::CheckExistAnyOnCurrent(int floorId) {
    if (m_FloorID != floorId || !m_IdleAct) {
        return false;
    }
    // The second call names the base class and so bypasses the walking act's own version. The
    // character is moved if either version says so.
    if (!m_MoveAct->IsMoveCost(*this) && !m_MoveAct->IRoomCharaAct::IsMoveCost(*this)) {
        return false;
    }
    if (m_CallUpdate) {
        m_CallUpdate->CancelMode(*this, true);
    }
    // Without a grid the character goes to cell 0, 0.
    const Vector2 cell = m_GridState ? m_GridState->CalcFreeMovePoint() : Vector2();
    SetCurrentPos(TileOf(cell), TruncToInt(cell.x), TruncToInt(cell.y));
    RequestIdleMode();
    return true;
}

void RoomObjectCtrlChara::RequestTweetForceOff() {
    if (m_CallUpdate) {
        m_CallUpdate->TweetForceOff();
    }
}

// Does not cancel the act it replaces; that is up to the caller. The act is set even when the mode
// stays the same, and the result tells only whether the mode differs.
bool RoomObjectCtrlChara::ChangeMode(eMode mode, IRoomCharaAct* act) {
    const bool changed = m_Mode != mode;
    m_Mode = mode;
    m_CallUpdate = act;
    return changed;
}

// The offset comes from the floor in m_FloorID, not from the argument, so ChangeFloor comes first
// when the floor changes. The cell is recorded even when there is no node to move.
void RoomObjectCtrlChara::SetGridPosition(int cellX, int cellY, int /*floorId*/) {
    m_BlockData->SetPos(float(cellX), float(cellY));
    if (!GetNode()) {
        return;
    }
    IRoomFloorManager* floor = m_Builder ? m_Builder->GetFloorManager(m_FloorID) : nullptr;
    const Vector2 offset = floor ? floor->GetOffsetPos() : Vector2();
    const Vector2 tile = RoomUtility::GridToTilePos(float(cellX), float(cellY));
    GetNode()->SetLocalPosition({offset.x + tile.x, offset.y + tile.y, 0});
}

// Looks for the nearest empty cell only if the wanted one is occupied. Without a grid for the
// floor, the wanted cell is kept.
void RoomObjectCtrlChara::SetGridPositionAvoidObj(int cellX, int cellY, int floorId) {
    if (m_Builder && m_Builder->CheckObjectOnGrid(cellX, cellY, floorId)) {
        if (RoomGridState* grid = FloorGrid(floorId)) {
            const Vector2 cell = grid->GetNearistEmptyGridPos({float(cellX), float(cellY)});
            cellX = TruncToInt(cell.x);
            cellY = TruncToInt(cell.y);
        }
    }
    SetGridPosition(cellX, cellY, floorId);
}

void RoomObjectCtrlChara::SetPosition(Vector2 cell) {
    GetNode()->SetLocalPosition(TileOf(cell));
    m_BlockData->SetPos(cell);
}

// Gives 0, 0 once the block data has been released.
Vector2 RoomObjectCtrlChara::GetGridPos() const {
    return m_BlockData ? m_BlockData->Pos() : Vector2();
}

// A negative m_ManageID means there is no record to look up, so the slot given to the object is
// used. The same holds when the player's records have no such entry.
int RoomObjectCtrlChara::GetEntryPoint() const {
    if (m_ManageID < 0) {
        return m_SlotId;
    }
    const auto field = UserDataUtil::FieldChara();
    const auto entry = field ? field->GetRoomInChara(m_ManageID) : nullptr;
    return entry ? entry->LiveIdx() : m_SlotId;
}

int RoomObjectCtrlChara::GetEntryPointInRoom() const {
    if (m_ManageID < 0) {
        return m_SlotId;
    }
    const auto field = UserDataUtil::FieldChara();
    const auto entry = field ? field->GetRoomInChara(m_ManageID) : nullptr;
    if (!entry) {
        return m_SlotId;
    }
    // Rooms count from 1 and each takes up ROOM_CHARA_LIMIT indices. If the limit were 5, index 7
    // in room 2 would give 7 - 5 = 2. A negative result means the index lies below the room's
    // range, and it is then returned unchanged.
    const int inRoom = entry->LiveIdx() - (entry->RoomID() - 1) * RoomDefine::ROOM_CHARA_LIMIT;
    return inRoom < 0 ? entry->LiveIdx() : inRoom;
}

// Detaches from sorting first, then has the model destroyed, and tells the room's manager last.
// The acts and the finder stay until Destroy.
void RoomObjectCtrlChara::CharaDelete() {
    if (m_Builder) {
        m_Builder->DetachSortObject(*this);
    }
    if (m_BaseHandle) {
        if (const auto system = GameSystem::Inst(); system && system->CharaMng()) {
            system->CharaMng()->DestroyChara(m_BaseHandle);
        }
    }
    if (m_CharaManager) {
        m_CharaManager->DeleteCharacter(m_ManageID, false);
    }
    m_Active = false;
}

// Only hands the object to the builder; nothing is freed in this call.
void RoomObjectCtrlChara::ReleaseEntry() {
    if (m_Builder) {
        m_Builder->DestroyObjectQue(this);
    }
}

// The HUD and the sorting entry go first, because Destroy drops the builder handle needed for the
// detach. The handle to the animation controller is kept, since IsCompleteDestroy still asks it.
void RoomObjectCtrlChara::ReleaseObj() {
    if (m_RoomCharaHud) {
        m_RoomCharaHud->GetNode()->Destroy();
        m_RoomCharaHud = {};
    }
    if (m_Builder) {
        m_Builder->DetachSortObject(*this);
    }
    if (m_AdditionalAnimCtrl) {
        m_AdditionalAnimCtrl->Destroy();
    }
    m_OwnerTrs = {};
    m_BlockData = {};
    Destroy();
}

void RoomObjectCtrlChara::Destroy() {
    m_BaseHandle = {};
    m_AStar.reset();
    m_BlockData = {};
    m_Builder = {};
    // Points into the acts freed below, so it is cleared before them. The null acts then make
    // later idle, furniture and sleep requests return early.
    m_CallUpdate = nullptr;
    m_IdleAct.reset();
    m_MoveAct.reset();
    m_ObjAct.reset();
    m_RejoiceAct.reset();
    m_EnjoyAct.reset();
    m_TweetAct.reset();
    m_RoomOutAct.reset();
    m_SleepAct.reset();
    m_PicAct.reset();
    m_AnimeMap = {};
    m_Mode = eMode::None;
}

// Removal may go on after ReleaseObj, until the animation controller has finished. A character
// that never had one counts as finished at once.
bool RoomObjectCtrlChara::IsCompleteDestroy() const {
    return !m_AdditionalAnimCtrl || m_AdditionalAnimCtrl->IsCompleteDestroy();
}
