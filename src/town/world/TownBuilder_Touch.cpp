/*
 * Turns touches on the town into selections and build commands. In UpdateMain a finger goes
 * through press, hold and release over several frames: m_SelectingObj is the object under the
 * current press, while m_BackSelectingObj is the one left selected after a completed tap. The
 * point-selection modes work differently: SetBuildPointsEnable stores what is to be built or moved
 * and opens the markers, UpdateAreaSelect or UpdateBufSelect waits for a press and release on a
 * point, and a Decide method queues the command from the stored values. HitHandler does the
 * picking for both.
 */
#include "platform/collision/Collision.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "system/InputTouch.h"
#include "town/UserTownUtil.h"
#include "town/scene/TownMain.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "town/world/TownCamera.h"
#include "ui/framework/UIUtility.h"

ENUM(TownBuilder::eSelectType, FreeArea, MaskArea, FreeBufPoint, MaskBufPoint, Close);

namespace {

using eResCategory = TownUtility::eResCategory;
using eTouchState = ITownObjectHandler::eTouchState;

// Takes the handle by reference and empties it, so the caller's member no longer points at the
// object. With cancel set, the object first receives a Cancel touch event and then the loss of its
// selection. An empty handle is left alone.
void Deselect(Handle<ITownObjectHandler>& handler, bool cancel) {
    if (!handler) {
        return;
    }
    if (cancel) {
        handler->CalcTouchEvent(eTouchState::Cancel, *handler->Builder());
    }
    handler->RecvEvent(MakeRef<TownHandleActionTouchSelect>(false));
    handler = {};
}

} // namespace

void TownBuilder::SetMenuActive(bool active) {
    m_MenuActive = active;
    if (active) {
        // UpdateMain reads the lock before lowering it and skips the frame at 2. A menu opened and
        // closed again between two updates therefore still blocks the next one; the update after
        // that reads 1 and goes ahead.
        m_MenuTouchLock = 2;
        m_MouseFirstTouch = false;
    }
}

// The result has three cases: nullopt when nothing was hit or there is no camera, an empty handle
// when the front collider has no handler, and a set handle otherwise. With a filter given,
// colliders without a handler are skipped, so the empty handle does not occur.
std::optional<Handle<ITownObjectHandler>>
TownBuilder::HitHandler(Vector2 position, const std::function<bool(const ITownObjectHandler&)>& takes) const {
    if (!m_Camera) {
        return std::nullopt;
    }
    // The colliders' depth runs against the drawing order: the ground's plots and signs lie nearer the camera than
    // the buildings drawn over them, and a building lower on the screen, drawn over the one behind it, lies further
    // away. So the nearest collider is not what the player sees under the finger: the tap goes to the one drawn in
    // front, and of those drawn alike, to the nearest.
    const std::vector<RayHit> hits =
        Collision::RaycastAll(m_Camera->ScreenPointToRay(position), LayerMask::Of("TownObject"));
    std::optional<Handle<ITownObjectHandler>> front;
    int frontOrder = 0;
    for (const RayHit& hit : hits) {
        const Handle<TownObjectConnect> connect = hit.node->GetComponent<TownObjectConnect>();
        const Handle<ITownObjectHandler> handler = connect ? connect->m_Link : Handle<ITownObjectHandler>();
        if (takes && !(handler && takes(*handler))) {
            continue;
        }
        // A collider with a picture of its own is drawn as that picture; a building's or a resident's is drawn
        // with its handler's models.
        const Handle<Renderer> picture = hit.node->GetComponent<Renderer>();
        const int order = picture   ? picture->SortingOrder()
                          : handler ? handler->LayerID()
                                    : std::numeric_limits<int>::min();
        // The strict comparison keeps the earlier hit on a tie: of orders 5, 9 and 9, the first 9
        // wins. Picking the nearest among equals thus depends on the hits being listed by
        // distance.
        if (!front || order > frontOrder) {
            front = handler;
            frontOrder = order;
        }
    }
    return front;
}

bool TownBuilder::IsCameraDragging() const {
    return m_GameCamera && m_GameCamera->IsDragging();
}

// Runs once per update and carries the press between calls in m_MouseFirstTouch and
// m_SelectingObj. The selection from an earlier tap, m_BackSelectingObj, outlives the release.
void TownBuilder::UpdateMain() {
    UpdateBuildLvViewFlgFromOutside();
    const int lock = m_MenuTouchLock;
    m_MenuTouchLock = std::max(0, m_MenuTouchLock - 1);
    if (m_MenuActive || lock >= 2) {
        m_SelectingObj = {};
        return;
    }
    const Ref<InputTouch>& input = InputTouch::Inst();
    const bool available = input && input->IsAvailable(0);
    if (!available || input->GetInfo(0).m_TouchPhase == TouchPhase::Canceled) {
        // A touch that the device took away, or that vanished without ending, ends as a cancel: the object under
        // it lets go, and the next tap starts afresh.
        if (m_MouseFirstTouch && m_SelectingObj) {
            m_SelectingObj->CalcTouchEvent(eTouchState::Cancel, *this);
            m_SelectingObj = {};
        }
        m_MouseFirstTouch = false;
        return;
    }
    const TOUCH_INFO touch = input->GetInfo(0);
    if (touch.m_TouchPhase == TouchPhase::Ended) {
        // A release counts only if its press was seen here. After SetMenuActive or
        // CancelSelectObject has cleared the flag, lifting the finger selects nothing.
        if (m_MouseFirstTouch) {
            // m_SelectingObj may be empty by now, for instance after a slide off the object; the
            // call then drops the previous selection.
            ObjectSelectEventCmd(m_SelectingObj);
            m_MouseFirstTouch = false;
        }
        m_SelectingObj = {};
        return;
    }
    if (!m_MouseFirstTouch) {
        if (!UIUtility::CheckPointOverUI(touch.m_StartPos, -1)) {
            const auto hit = HitHandler(touch.m_StartPos);
            // Both bare ground and a collider without a handler close the open UI. An object that
            // the home step blocks does neither: the UI stays and no press begins.
            if (!hit || !*hit) {
                CloseUIEventObject();
            } else if (IsEnableTouchInHomeStep(*hit)) {
                m_SelectingObj = *hit;
                m_SelectingObj->CalcTouchEvent(eTouchState::Begin, *this);
            }
        }
        // Set even when the press began over the UI or hit nothing, so that a finger sliding onto
        // an object later does not begin a press on it.
        m_MouseFirstTouch = true;
        return;
    }
    const auto hit = HitHandler(touch.m_RawPos);
    // The press is given up when the finger is over nothing or over another touchable object. Over
    // a collider without a handler, or an object the home step blocks, it goes on.
    bool left = !hit;
    if (hit && *hit && IsEnableTouchInHomeStep(*hit) && *hit != m_SelectingObj) {
        left = true;
        Deselect(m_BackSelectingObj, true);
    }
    // Dragging the camera ends the press even if the finger is still on the same object, so that
    // moving the view does not end in a tap.
    if ((left || IsCameraDragging()) && m_SelectingObj) {
        m_SelectingObj->CalcTouchEvent(eTouchState::Cancel, *this);
        CloseUIEventObject();
        m_SelectingObj = {};
    }
}

// Completes a tap. The new object gets its End event before the old one is deselected; tapping the
// selected object again skips the deselection but still sends it End and the selection event. An
// empty handler clears the selection and queues a TownComUI(false).
void TownBuilder::ObjectSelectEventCmd(const Handle<ITownObjectHandler>& handler) {
    if (!handler) {
        Deselect(m_BackSelectingObj, true);
        StackEventQue(MakeRef<TownComUI>(false));
        return;
    }
    handler->CalcTouchEvent(eTouchState::End, *this);
    if (m_BackSelectingObj && m_BackSelectingObj != handler) {
        Deselect(m_BackSelectingObj, true);
    }
    m_BackSelectingObj = handler;
    handler->RecvEvent(MakeRef<TownHandleActionTouchSelect>(true));
}

void TownBuilder::CloseUIEventObject() {
    StackEventQue(MakeRef<TownComUI>(false));
    // No Cancel event goes out here, only the loss of selection; UpdateMain sends Cancel to the
    // pressed object itself where it is due.
    Deselect(m_BackSelectingObj, false);
    // The flag is set before UpdateBuildLvInfo is called, and it is true only when there is an
    // owner in Town mode.
    m_MenuBuildLvInfo = m_Owner && m_Owner->NowMode() == TownMain::eMode::Town;
    UpdateBuildLvInfo();
}

bool TownBuilder::IsHomeStep() const {
    return m_Owner && m_Owner->IsHomeStep() && m_Owner->GetHomeUI();
}

// During the home step, objects of the Content and Buf categories refuse touches while the other
// categories still take them. An empty handle is refused at any time.
bool TownBuilder::IsEnableTouchInHomeStep(const Handle<ITownObjectHandler>& handler) const {
    if (!handler) {
        return false;
    }
    const eResCategory category = handler->HandleCategory();
    return !(IsHomeStep() && (category == eResCategory::Content || category == eResCategory::Buf));
}

// ID -1 passes without a lookup, and so does an ID for which no town data is found. Where data
// exists, the facility must be open.
bool TownBuilder::IsSelectableBufFacility(int64_t manageID) {
    if (manageID == -1) {
        return true;
    }
    const auto facility = UserTownUtil::GetTownObjData(manageID);
    return !facility || facility->OpenState() == UserTownObjectData::eOpenState::Open;
}

void TownBuilder::SetUIMode(bool flag) {
    if (flag) {
        m_Mode = eMode::MenuMode;
        Deselect(m_BackSelectingObj, false);
        // The current press is dropped without a Cancel event to its object, unlike in UpdateMain.
        // Switching back to Main does not restore either selection.
        m_SelectingObj = {};
    } else {
        m_Mode = eMode::Main;
    }
}

// Nodes without a package or handler are skipped before pick is called, which is why the
// predicates passed in may dereference m_Pakage and its handle unchecked. The same action object
// goes to all the picked handlers, and without a tree nothing is sent.
void TownBuilder::SendToNodes(const Ref<ITownHandleAction>& action,
                              const std::function<bool(const TownBuildLinkPoint&)>& pick) const {
    const TownBuildTree* tree = GetBuildTree();
    for (int i = 0; tree && i < tree->GetTreeNodeNum(); ++i) {
        const auto node = tree->GetIndexToNode(i);
        const Handle<ITownObjectHandler> handler = node->m_Pakage ? node->m_Pakage->GetHandle() : nullptr;
        if (handler && pick(*node)) {
            handler->RecvEvent(action);
        }
    }
}

// Enters a selection mode or, with Close, returns to Main. The IDs and the point stored here are
// read later by the Decide methods, so this has to run before a point is chosen.
void TownBuilder::SetBuildPointsEnable(eSelectType select, int buildID, int64_t manageID, int maskPoint) {
    using enum eBuildPointCategory;
    const auto categoryOf = [](const TownBuildLinkPoint& node) { return node.m_Pakage->GetHandle()->HandleCategory(); };
    const auto open = ITownHandleAction::CreateAction(eTownEventAct::OpenSelectUI);
    switch (select) {
    case eSelectType::FreeArea:
        m_BuildBufID = buildID;
        m_MarkBuildPoint = maskPoint;
        m_Mode = eMode::FreeAreaSelect;
        SendToNodes(open, [&](const auto& node) {
            return node.GetCategory() == Area && categoryOf(node) == eResCategory::AreaFree;
        });
        break;
    case eSelectType::MaskArea: {
        m_BuildManageID = manageID;
        m_BuildBufID = buildID;
        m_MarkBuildPoint = maskPoint;
        m_Mode = eMode::AreaSelect;
        // The whole area around the marked point is left out, not just the point: a node whose
        // access ID yields the same area ID gets no marker, so an area is not offered itself as a
        // target.
        const int maskArea = TownUtility::GetBuildAreaID(maskPoint);
        SendToNodes(open, [&](const auto& node) {
            return (node.GetCategory() == Area || node.GetCategory() == Contents) &&
                   TownUtility::GetBuildAreaID(node.GetAccessID()) != maskArea;
        });
        break;
    }
    case eSelectType::FreeBufPoint:
        m_Mode = eMode::FreeBufSelect;
        SendToNodes(open, [&](const auto& node) {
            return node.GetCategory() == Buf && categoryOf(node) == eResCategory::BufFree;
        });
        break;
    case eSelectType::MaskBufPoint:
        m_BuildManageID = manageID;
        m_BuildBufID = buildID;
        m_MarkBuildPoint = maskPoint;
        m_Mode = eMode::BufSelect;
        SendToNodes(open, [&](const auto& node) {
            // The marked point is not excluded here; a Buf node is left closed only when its
            // facility exists and is not open.
            return node.GetCategory() == Buf && IsSelectableBufFacility(node.GetAccessMngID());
        });
        break;
    case eSelectType::Close:
        m_Mode = eMode::Main;
        SendToNodes(ITownHandleAction::CreateAction(eTownEventAct::CloseSelectUI), [](const auto& node) {
            return node.GetCategory() == Area || node.GetCategory() == Contents || node.GetCategory() == Buf;
        });
        break;
    }
}

// Unlike the Close case above, this leaves Contents nodes alone and creates a separate action for
// each handler, since CreateHandleAction takes the handler as an argument.
void TownBuilder::ClearSelectUI() {
    m_Mode = eMode::Main;
    const TownBuildTree* tree = GetBuildTree();
    for (int i = 0; tree && i < tree->GetTreeNodeNum(); ++i) {
        const auto node = tree->GetIndexToNode(i);
        const Handle<ITownObjectHandler> handler = node->m_Pakage ? node->m_Pakage->GetHandle() : nullptr;
        if (handler &&
            (node->GetCategory() == eBuildPointCategory::Area || node->GetCategory() == eBuildPointCategory::Buf)) {
            handler->RecvEvent(ITownHandleAction::CreateHandleAction(handler, eTownEventAct::CloseSelectUI));
        }
    }
}

// Clearing m_MouseFirstTouch as well means that a finger still held down is treated by the next
// UpdateMain that gets that far as a new press, tested at its start position.
void TownBuilder::CancelSelectObject() {
    Deselect(m_BackSelectingObj, false);
    m_MouseFirstTouch = false;
    m_SelectingObj = {};
}

// Closes the markers on Area and Buf nodes except at the two given points, so that both ends of a
// swap stay marked.
void TownBuilder::CloseSelectAreaMarker(int select, int target) {
    SendToNodes(ITownHandleAction::CreateAction(eTownEventAct::CloseSelectUI), [&](const TownBuildLinkPoint& node) {
        const int point = node.m_Pakage->GetHandle()->GetBuildAccessID();
        return (node.GetCategory() == eBuildPointCategory::Area || node.GetCategory() == eBuildPointCategory::Buf) &&
               point != select && point != target;
    });
}

// Shared by the selection modes: accepts says which categories can be pressed, and decide is
// called with the pressed point on release. The point is kept in m_DownBuildPoint between calls.
void TownBuilder::UpdatePointSelect(const std::function<bool(eResCategory)>& accepts,
                                    void (TownBuilder::*decide)(const Handle<ITownObjectHandler>&)) {
    const Ref<InputTouch>& input = InputTouch::Inst();
    if (!input || !input->IsAvailable(0)) {
        return;
    }
    const TOUCH_INFO touch = input->GetInfo(0);
    if (!m_DownBuildPoint) {
        m_IsPointOverUI = UIUtility::CheckPointOverUI(touch.m_StartPos, -1);
        // A point can be picked up only in the frame where the touch begins. A finger that is
        // already down when the mode starts, or that began over the UI, picks nothing.
        if (touch.m_TouchPhase != TouchPhase::Began || m_IsPointOverUI) {
            return;
        }
        // Only the points that the mode takes count: a plot's marker is drawn over the building in front of it.
        const auto takes = [&](const ITownObjectHandler& handler) { return accepts(handler.HandleCategory()); };
        if (const auto hit = HitHandler(touch.m_CurrentPos, takes); hit && *hit) {
            m_DownBuildPoint = *hit;
        }
        return;
    }
    // A press that the device cancels, or that turns into a drag of the camera, decides nothing.
    if (IsCameraDragging() || touch.m_TouchPhase == TouchPhase::Canceled) {
        m_DownBuildPoint = {};
        return;
    }
    // The release position is not tested again; the point pressed at the start is the one decided.
    // The member is emptied before decide runs, so the next touch starts without a point.
    if (touch.m_TouchPhase == TouchPhase::Ended) {
        (this->*decide)(std::exchange(m_DownBuildPoint, {}));
    }
}

// Free mode takes only BufFree points and builds. Otherwise Buf points are accepted too, and the
// choice becomes a swap.
void TownBuilder::UpdateBufSelect() {
    const bool free = m_Mode == eMode::FreeBufSelect;
    UpdatePointSelect(
        [free](eResCategory category) {
            return category == eResCategory::BufFree || (!free && category == eResCategory::Buf);
        },
        free ? &TownBuilder::DecideBuildBufPoint : &TownBuilder::DecideSwapBufPoint);
}

// Works like UpdateBufSelect: free mode builds on AreaFree points, while the other mode also
// accepts Area and Content objects and swaps.
void TownBuilder::UpdateAreaSelect() {
    const bool free = m_Mode == eMode::FreeAreaSelect;
    UpdatePointSelect(
        [free](eResCategory category) {
            return category == eResCategory::AreaFree ||
                   (!free && (category == eResCategory::Area || category == eResCategory::Content));
        },
        free ? &TownBuilder::DecideBuildAreaPoint : &TownBuilder::DecideSwapAreaPoint);
}

void TownBuilder::DecideBuildAreaPoint(const Handle<ITownObjectHandler>& point) {
    auto command = MakeRef<TownComBuild>(TownComBuild::eTownCommand::BuildArea);
    command->m_BuildPoint = point->GetBuildAccessID();
    // m_BuildBufID holds the object ID that SetBuildPointsEnable stored for the FreeArea case.
    command->m_ObjID = m_BuildBufID;
    StackEventQue(command);
}

// Base is the building being moved, as stored when the mode was opened, and target is the point
// just tapped. The markers at both stay open after the command is queued, while the others close.
// DecideSwapBufPoint uses it as well.
void TownBuilder::DecideSwapAreaPoint(const Handle<ITownObjectHandler>& point) {
    auto command = MakeRef<TownComMoveDecision>();
    command->m_BaseBuildPoint = m_MarkBuildPoint;
    command->m_BaseMngID = m_BuildManageID;
    command->m_TargetBuildPoint = point->GetBuildAccessID();
    command->m_ChangeMngID = point->GetManageID();
    StackEventQue(command);
    CloseSelectAreaMarker(m_MarkBuildPoint, point->GetBuildAccessID());
}

void TownBuilder::DecideBuildBufPoint(const Handle<ITownObjectHandler>& point) {
    auto command = MakeRef<TownComBuild>(TownComBuild::eTownCommand::BuildBuf);
    command->m_BuildPoint = point->GetBuildAccessID();
    // The FreeBufPoint case stores no object ID, so the command carries 0 rather than an ID left
    // over from an earlier selection.
    command->m_ObjID = 0;
    StackEventQue(command);
}

void TownBuilder::DecideSwapBufPoint(const Handle<ITownObjectHandler>& point) {
    // UpdateBufSelect filters by category alone, so a facility that is not open can still be
    // pressed. It is turned away here: no command is queued, the markers stay, and another point
    // can be tapped.
    if (!IsSelectableBufFacility(point->GetManageID())) {
        return;
    }
    DecideSwapAreaPoint(point);
}
