/*
 * Runs the area points of the town, from an empty plot to a placed area and the empty points
 * inside it. Each handler is a small state machine: events and requests set the state, and the
 * next Update acts on it and then advances the queued actions. A placed area first waits for its
 * base to be ready, then searches its node tree for points, and puts an empty-point handler and a
 * build tree node on each. This happens at once for an initial setup, or through a timed
 * presentation for a new area. Taps are queued on the builder as requests to open a menu.
 */
#include "town/handlers/TownObjHandleArea.h"

#include "assets/sound/SoundManager.h"
#include "goals/mission/MissionManager.h"
#include "platform/render/Material.h"
#include "platform/render/Renderer.h"
#include "system/GameSystem.h"
#include "town/UserTownUtil.h"
#include "town/field/map/FieldMapManager.h"
#include "town/field/map/FieldObjHandleBuild.h"
#include "town/handlers/TownObjHandleBuild.h"
#include "town/scene/TownComCommands.h"
#include "town/world/TownBuildCommands.h"
#include "town/world/TownBuildTree.h"
#include "town/world/TownBuilder.h"
#include "ui/framework/UIInputBlock.h"

FIELDS(TownObjHandleFree);
FIELDS(TownObjHandleBufFree);
FIELDS(TownObjHandleArea);
FIELDS(TownMakerPoint);

namespace {

using TownBuildingParts::PlayDecision;

void PostOpen(TownBuilder& builder, eTownUICategory category, ITownObjectHandler& handler) {
    TownBuildingParts::PostOpen(builder, ToInt(category), handler);
}

// Gives null when there is no builder, so callers test one pointer for both a missing builder and
// a missing tree.
TownBuildTree* TreeOf(const Handle<TownBuilder>& builder) {
    return builder ? builder->GetBuildTree() : nullptr;
}

/// Switches the colliders of every plot of that kind, not only the first.
void SetHitCollidersActive(const TownHitNodeState& hits, eTownOption type, bool active) {
    for (int i = 0; i < hits.HitNum(); ++i) {
        // A plot without a model has no collider to switch and is passed over.
        if (const TownHitNodeState::HitState& hit = hits.HitAt(i); hit.m_Type == type && hit.m_Model) {
            ITownObjectHandler::SetColliderActive(hit.m_Model, active);
        }
    }
}

} // namespace

// An empty area point.

void TownObjHandleFree::SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                                    bool initBuild) {
    ITownObjectHandler::SetupHandle(objID, buildPointIndex, manageID, sortingOrder, timeKey, initBuild);
    // Back to Init, so that the next Update runs ModelSetUp for the new setup.
    m_State = eState::Init;
}

// Keeps the callback and its argument until ModelSetUp, which the first Update reaches. It
// therefore has to be set before that Update.
void TownObjHandleFree::SetBuildUpCallBack(CallbackBuildUp callback, Handle<TownBuildPakage> package) {
    m_CallbackUp = std::move(callback);
    m_CallBackLine = std::move(package);
}

// Init and WakeUp each do their work in one pass and fall back to Main. Sleep has nothing left to
// do here, because StepOut has already switched the colliders off.
void TownObjHandleFree::Update() {
    switch (m_State) {
    case eState::Init:
        m_State = eState::Main;
        m_IsAvailable = true;
        m_IsPreparing = false;
        ModelSetUp();
        break;
    case eState::WakeUp:
        m_State = eState::Main;
        ChangeColliderActive(true);
        break;
    case eState::Sleep: m_State = eState::Main; break;
    default: break;
    }
    m_Action->PakageUpdate();
}

// Runs the build-up callback first and looks for the plots after it, so plots that the callback
// adds to this node are found. Without a hit state the point is left with no touch model.
void TownObjHandleFree::ModelSetUp() {
    // Both members are emptied before the call, so the callback cannot be run a second time from
    // here, even if it leads back into this method.
    const CallbackBuildUp callback = std::exchange(m_CallbackUp, {});
    const Handle<TownBuildPakage> line = std::exchange(m_CallBackLine, {});
    callback(line);
    const Handle<TownHitNodeState> hits = GetComponent<TownHitNodeState>();
    if (!hits) {
        return;
    }
    if (const TownHitNodeState::HitState* plot = hits->GetHitType(eTownOption::HitContent)) {
        m_HitNode = plot->m_Node;
        m_HitModel = plot->m_Model;
        LinkHitToNode(m_HitModel);
    }
    // The area's sign takes touches while the point is free; the plots of its facilities do not.
    ChangeColliderActive(true);
    SetHitCollidersActive(*hits, eTownOption::HitBuf, false);
}

// Switching on also links the touch model to this handler again; switching off leaves the link as
// it is.
void TownObjHandleFree::ChangeColliderActive(bool active) {
    const Handle<TownHitNodeState> hits = GetComponent<TownHitNodeState>();
    if (!hits) {
        return;
    }
    SetHitCollidersActive(*hits, eTownOption::HitContent, active);
    if (active) {
        LinkHitToNode(m_HitModel);
    }
}

// Opens and closes the selection marker and moves the point between sleep and waking. The result
// is false for every event, handled or not.
bool TownObjHandleFree::RecvEvent(const Ref<ITownHandleAction>& action) {
    switch (action->m_Type) {
    case eTownEventAct::OpenSelectUI:
        // The marker stands on the content plot if ModelSetUp found one, otherwise on the
        // handler's own node. It is drawn ten layers above the point.
        m_Action->EntryAction(MakeRef<TownPartsModelMaker>(m_Builder, m_HitNode ? m_HitNode : Handle<Node>(GetNode()),
                                                           m_HitModel, m_LayerID + 10),
                              0);
        break;
    case eTownEventAct::CloseSelectUI:
        if (const auto maker = m_Action->GetAction<TownPartsModelMaker>()) {
            maker->SetEndMark();
        }
        break;
    case eTownEventAct::StepIn:
        // Waking is split in two: the component is enabled here, and the next Update turns the
        // colliders on. StepOut does the reverse at once, so a sleeping point takes no further
        // touches.
        m_State = eState::WakeUp;
        SetEnabled(true);
        break;
    case eTownEventAct::StepOut:
        m_State = eState::Sleep;
        ChangeColliderActive(false);
        break;
    default: break;
    }
    return false;
}

// Just the end of a touch opens the menu; the other states are answered with true and otherwise
// ignored.
bool TownObjHandleFree::CalcTouchEvent(eTouchState state, TownBuilder& builder) {
    if (state == eTouchState::End) {
        PostOpen(builder, eTownUICategory::FreeArea, *this);
        PlayDecision();
    }
    return true;
}

void TownObjHandleFree::OnDestroy() {
    // The handles are dropped before the base class tears the handler down.
    m_HitNode = {};
    m_HitModel = {};
    ITownObjectHandler::OnDestroy();
}

// An empty facility or content point.

void TownObjHandleBufFree::SetupLink(int buildPoint, const Handle<Node>& hitNode) {
    // Marks the point as empty, with -1 for both the object and the managed id. A point without a
    // plot may pass a null node and is still made available.
    m_BuildAccessID = buildPoint;
    m_ObjID = -1;
    m_ManageID = -1;
    m_HitNode = hitNode;
    LinkHitToNode(hitNode);
    // The free area that stood here switched its plots' colliders off; the point's own plot takes touches again,
    // or the first facility plot of a newly opened area could never be tapped.
    if (hitNode) {
        SetColliderActive(hitNode, true);
    }
    m_IsAvailable = true;
}

// Carries out what events and requests have asked for. Ending takes two passes: EndStart becomes
// End while the actions still advance, and the pass after that destroys the handler and returns
// without touching the actions again.
void TownObjHandleBufFree::Update() {
    switch (m_State) {
    case eState::Init: m_State = eState::Main; break;
    case eState::WakeUp:
        if (m_HitNode) {
            m_HitNode->SetActive(true);
        }
        m_State = eState::Main;
        break;
    case eState::Sleep:
        // The marker is hidden before the component is disabled. StepIn is the way back: it
        // enables the component and asks for WakeUp, which shows the plot again.
        m_State = eState::Main;
        if (const auto maker = m_Action->GetAction<TownPartsMaker>(); maker && maker->Marker()) {
            maker->Marker()->SetActive(false);
        }
        SetEnabled(false);
        break;
    case eState::EndStart: m_State = eState::End; break;
    case eState::End: ITownObjectHandler::Destroy(); return;
    default: break;
    }
    m_Action->PakageUpdate();
}

// The plot disappears at once, while the handler itself goes two updates later.
void TownObjHandleBufFree::DestroyRequest() {
    m_State = eState::EndStart;
    if (m_HitNode) {
        m_HitNode->SetActive(false);
    }
}

bool TownObjHandleBufFree::RecvEvent(const Ref<ITownHandleAction>& action) {
    switch (action->m_Type) {
    case eTownEventAct::OpenSelectUI:
        // The marker action receives both this node and the plot, unlike the free area, which
        // hands over the plot's node and model.
        m_Action->EntryAction(MakeRef<TownPartsMaker>(m_Builder, Handle<Node>(GetNode()), m_HitNode, m_LayerID + 10),
                              0);
        break;
    case eTownEventAct::CloseSelectUI:
        if (const auto maker = m_Action->GetAction<TownPartsMaker>()) {
            maker->SetEndMark();
        }
        break;
    case eTownEventAct::StepIn:
        m_State = eState::WakeUp;
        SetEnabled(true);
        break;
    case eTownEventAct::StepOut:
        m_State = eState::Sleep;
        if (m_HitNode) {
            m_HitNode->SetActive(false);
        }
        break;
    // Hides the plot without leaving the current state, so the actions keep advancing. A later
    // StepIn shows it again through WakeUp.
    case eTownEventAct::StateChange:
        if (m_HitNode) {
            m_HitNode->SetActive(false);
        }
        break;
    default: break;
    }
    return false;
}

bool TownObjHandleBufFree::CalcTouchEvent(eTouchState state, TownBuilder& builder) {
    if (state == eTouchState::End) {
        PostOpen(builder, eTownUICategory::FreeBuf, *this);
        PlayDecision();
    }
    return true;
}

// A placed area.

void TownObjHandleArea::isUnderConstruction(bool value) {
    // The global input block is keyed by this node, so the same node must be passed to lift it.
    // CallAreaCreate lifts it at the end of the presentation, and Destroy lifts it too.
    m_isUnderConstruction = value;
    if (const Handle<UIInputBlock> block = UIInputBlock::Global()) {
        block->SetBlockObj(Handle<Node>(GetNode()), value);
    }
}

// Ties the build state of that managed id to CallbackAreaBuild, which is how moves and swaps made
// on the field reach this handler.
void TownObjHandleArea::RegisterFeedback(int64_t manageID) {
    FieldMapManager::EntryBuildState(manageID, Bind(this, &TownObjHandleArea::CallbackAreaBuild));
}

// Puts an empty callback in place of the registered one. The entry is found by m_ManageID, so this
// has to run while that field still holds the registered id.
void TownObjHandleArea::UnregisterFeedback() {
    FieldMapManager::EntryBuildState(m_ManageID, {});
}

void TownObjHandleArea::SetupHandle(int objID, int buildPointIndex, int64_t manageID, int sortingOrder, uint8_t timeKey,
                                    bool initBuild) {
    // The tree node is marked before the base setup. With no builder, tree or matching node the
    // mark is left out and the setup goes on.
    if (TownBuildTree* tree = TreeOf(m_Builder)) {
        if (const auto node = tree->GetBuildMngIDTreeNode(manageID, buildPointIndex)) {
            node->SetBuilding(true);
        }
    }
    ITownObjectHandler::SetupHandle(objID, buildPointIndex, manageID, sortingOrder, timeKey, initBuild);
    RegisterFeedback(manageID);
}

// Walks the node tree depth first and collects the nodes whose names are in the build point table.
// The depth drops by one for each level and the walk stops below zero: a start of 6 visits the
// given node and six levels beneath it.
void TownObjHandleArea::MakeBuildPoint(const Handle<Node>& node, CAreaPointSetUp& list, int areaIndex, int layer,
                                       int depth) {
    if (depth < 0) {
        return;
    }
    // A name that is not in the table gives a negative index. Such a node is no point itself, but
    // its children are still searched.
    if (const int index = TownBuildPointUtil::SearchBuildPointDB(node->Name()); index >= 0) {
        TownBuildPointDB_Param row;
        TownBuildPointUtil::GetBuildPointDB(row, index);
        const auto type = static_cast<eTownOption>(row.m_AttachType);
        // Rows with another attach type are not collected, and the walk goes on through their
        // children as well.
        if (type == eTownOption::Content || type == eTownOption::Buf) {
            // The package carries the row's access key, the area as its group, and a layer counted
            // from the area's own: an area on layer 100 and a row of 5 give 105.
            const Handle<TownBuildPakage> package = node->AddComponent<TownBuildPakage>();
            package->m_Index = row.m_AccessKey;
            package->m_Group = areaIndex;
            package->m_Layer = layer + row.m_Layer;
            TownBuildPointUtil::RepointBuildKey(row, node);
            if (type == eTownOption::Content) {
                list.m_ContentNode.push_back({node, package, row.m_AccessKey});
                list.m_ContentNum++;
            } else {
                list.m_BufNode.push_back({node, package, row.m_AccessKey});
                list.m_BufNum++;
            }
        }
    }
    for (const Handle<Node>& child : node->Children()) {
        MakeBuildPoint(child, list, areaIndex, layer, depth - 1);
    }
}

// Update calls this in each Init pass until it returns true. A step other than 0 means the points
// have been collected already, and collecting them again would put second packages on the nodes
// and double the lists.
bool TownObjHandleArea::PrepareMain() {
    if (m_BuildStep != 0) {
        return true;
    }
    if (!ITownObjectHandler::PrepareMain()) {
        return false;
    }
    const Handle<TownBuildPakage> area = GetComponent<TownBuildPakage>();
    // The area's index comes from its package; without one the build point's access id stands in.
    // BuildUpAreaHandle makes the same choice, and the two must agree, or the packages and the
    // point ids would name different groups.
    MakeBuildPoint(Handle<Node>(GetNode()), m_BuildUpList, area ? area->m_Index : m_BuildAccessID, m_LayerID, 6);
    if (m_InitUp) {
        BuildUpAreaHandle();
    } else {
        // The presentation of a new area: the camera draws back, dust rises, and its points come up after it.
        m_IsAvailable = false;
        const float x = m_Builder ? m_Builder->CameraSizePer() : 1.0f;
        // The later keys wait longer the further the camera size is from 1. A size of 0.5 gives f
        // = 5 and keys at 0, 5, 53 and 77; a size of 1, or no builder, gives f = 0 and keys at 0,
        // 0, 48 and 72.
        const int f = static_cast<int>((1 - x) * 10);
        const auto frames = MakeRef<TownPartsFrameEvent>();
        const auto call = Bind(this, [this](int key) { return CallAreaCreate(key); });
        frames->Stack(0, call, 0);
        frames->Stack(f, call, 1);
        frames->Stack(f + 48, call, 2);
        frames->Stack(f + 72, call, 3);
        frames->Play();
        m_Action->EntryAction(frames, 0);
    }
    m_BuildStep = 1;
    GetNode()->SetLocalScale(Vector3::One());
    return true;
}

// The steps of the new-area presentation, called by key from the frame event. Key 0 shuts the town
// input and key 3 opens it again, so the sequence has to run to its end for the input to come
// back.
bool TownObjHandleArea::CallAreaCreate(int key) {
    switch (key) {
    case 0:
        FieldMapManager::SetEnableInputTownUI(false);
        if (m_Builder) {
            const float x = m_Builder->CameraSizePer();
            // The product is cut to a whole number before the division: a camera size of 0.5 gives
            // 7, and so 7 / 30, about 0.23.
            m_Builder->CameraZoomOut(static_cast<float>(static_cast<int>((1 - x) * 14)) / 30.0f);
        }
        break;
    case 1:
        if (m_Builder) {
            const Handle<TownHitNodeState> hits = GetComponent<TownHitNodeState>();
            // The effect is placed at location node 20 when the area has one, otherwise at the
            // area's own node.
            const Handle<Node> at = hits && hits->GetLocNode(20) ? hits->GetLocNode(20) : Handle<Node>(GetNode());
            m_Builder->PlayTownEffect(eTownEffect::AreaCreate, at->Position() + Vector3(0, 0, 50), m_LayerID + 50,
                                      Vector3::One());
        }
        GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::TOWN_BUILD);
        break;
    case 2:
        if (m_Builder) {
            m_Builder->SetEventActeiveKey(m_ContentAccessKey, true);
        }
        // The points come up before the area is marked available again, which PrepareMain had
        // withdrawn for the presentation.
        BuildUpAreaHandle();
        m_IsAvailable = true;
        break;
    case 3:
        FieldMapManager::SetEnableInputTownUI(true);
        isUnderConstruction(false);
        if (m_Builder) {
            m_Builder->SetBuildLvViewFlg(true);
        }
        GameSystem::Inst()->MissionMng()->RequestAdditionalGetAll();
        break;
    default: break;
    }
    return true;
}

// Turns the collected nodes into empty points with handlers, links and tree nodes. It relies on
// MakeBuildPoint having filled the lists, and on their counts matching the vectors, since the
// table is sized from the counts and filled from the vectors.
void TownObjHandleArea::BuildUpAreaHandle() {
    m_SubTreeTable.assign(m_BuildUpList.m_BufNum + m_BuildUpList.m_ContentNum, {});
    m_SubTreeNum = 0;
    const Handle<TownBuildPakage> area = GetComponent<TownBuildPakage>();
    const int group = area ? area->m_Index : m_BuildAccessID;
    const Handle<TownHitNodeState> hits = GetComponent<TownHitNodeState>();
    const auto place = [&](const CAreaBuildUpKey& key, bool isContent) {
        // A content id is made from the group alone, a facility id from the group and the access
        // key. If the list held several content points, they would share one id and the last would
        // supply the marker node.
        const int point =
            isContent ? TownUtility::MakeBuildContentID(group) : TownUtility::MakeBuildPointID(group, key.m_AccessKey);
        if (isContent) {
            m_MarkerNode = key.m_Object;
            m_ContentAccessKey = point;
        }
        const auto free = CreateHandler(key.m_Object, eResCategory::BufFree, m_Builder).As<TownObjHandleBufFree>();
        free->SetupHandle(-1, point, -1, key.m_Pakage->m_Layer + 10, m_TimeKey, true);
        // SetupLink comes after SetupHandle, because it sets the final ids, links the plot and
        // makes the point available. An area without a hit state passes an empty plot.
        free->SetupLink(point, hits ? hits->GetHitNode(key.m_AccessKey) : Handle<Node>());
        key.m_Pakage->SetLinkHandle(free);
        CreateBuildTree(key.m_Pakage, key.m_Object, point, -1, isContent);
        // The id is noted so that DestroyRequest can take the point out of the tree again.
        m_SubTreeTable[m_SubTreeNum++].m_BuildPoint = point;
    };
    for (const CAreaBuildUpKey& key : m_BuildUpList.m_BufNode) {
        place(key, false);
    }
    for (const CAreaBuildUpKey& key : m_BuildUpList.m_ContentNode) {
        place(key, true);
    }
}

// Enters the point in the build tree, where later lookups by point or managed id can find it. An
// empty point goes in with -1 as its managed id. Without a tree nothing is entered.
void TownObjHandleArea::CreateBuildTree(const Handle<TownBuildPakage>& package, const Handle<Node>& root,
                                        int buildPoint, int64_t manageID, bool isContent) {
    TownBuildTree* tree = TreeOf(m_Builder);
    if (!tree) {
        return;
    }
    const auto node = MakeRef<TownBuildLinkPoint>(isContent ? eBuildPointCategory::Contents : eBuildPointCategory::Buf);
    node->m_Object = root;
    node->m_Pakage = package;
    node->m_AccessID = buildPoint;
    node->m_AccessMngID = manageID;
    tree->AddBuildPoint(node);
}

// Receives build changes from the field and turns them into work for the town. Types other than a
// move or a swap are ignored, as is everything when there is no builder.
void TownObjHandleArea::CallbackAreaBuild(eCallBackType type, FieldObjHandleBuild& building, bool up) {
    (void)up;
    if (!m_Builder) {
        return;
    }
    switch (type) {
    case eCallBackType::MoveBuild:
        // The request names the point this area stands on first and the building's point after it,
        // with the area's ids.
        m_Builder->BuildRequest(
            MakeRef<TownBuildMoveAreaParam>(m_BuildAccessID, building.m_BuildPoint, m_ManageID, m_ObjID));
        break;
    case eCallBackType::SwapBuild:
        // Asks the user's data which entry belongs to this point now and takes over its managed
        // id. With no entry there, the area stays as it is.
        if (const auto entry = UserTownUtil::GetTownPointToBuildData(m_BuildAccessID)) {
            m_Action->EntryAction(MakeRef<TownPartsChangeArea>(m_Builder, Handle<ITownObjectHandler>(this),
                                                               m_BuildAccessID, entry->m_ObjID),
                                  0);
            m_ManageID = entry->m_ManageID;
        }
        break;
    default: break;
    }
}

void TownObjHandleArea::ChangeColliderActive(bool active) {
    if (const Handle<TownHitNodeState> hits = GetComponent<TownHitNodeState>()) {
        SetHitCollidersActive(*hits, eTownOption::HitContent, active);
    }
}

// Handles the selection marker and a change of the object standing here. The result is false for
// every event.
bool TownObjHandleArea::RecvEvent(const Ref<ITownHandleAction>& action) {
    switch (action->m_Type) {
    case eTownEventAct::OpenSelectUI:
        m_Action->EntryAction(MakeRef<TownPartsModelMaker>(m_Builder,
                                                           m_MarkerNode ? m_MarkerNode : Handle<Node>(GetNode()),
                                                           Handle<Node>(GetNode()), m_LayerID + 10),
                              0);
        break;
    case eTownEventAct::CloseSelectUI:
        if (const auto maker = m_Action->GetAction<TownPartsModelMaker>()) {
            maker->SetEndMark();
        }
        break;
    case eTownEventAct::ChangeObject:
    case eTownEventAct::ChangeModel: {
        int objID = m_ObjID;
        int64_t manageID = m_ManageID;
        // Two action types can carry the new ids. If the action is neither, the current ids are
        // kept and are merely registered again.
        if (const auto change = action.As<TownHandleActionChangeObj>()) {
            objID = change->m_ObjectID, manageID = change->m_ManageID;
        } else if (const auto model = action.As<TownHandleActionModelObj>()) {
            objID = model->m_ObjectID, manageID = model->m_ManageID;
        }
        m_ManageID = manageID;
        m_ObjID = objID;
        RegisterFeedback(manageID);
        if (TownBuildTree* tree = TreeOf(m_Builder)) {
            // The node is looked up by build point, because it may still carry the former managed
            // id at this moment.
            if (const auto node = tree->GetBuildPointTreeNode(m_BuildAccessID)) {
                node->ChangeManageID(manageID);
            }
        }
        break;
    }
    default: break;
    }
    return false;
}

// The menu is requested at the end of a touch, here without the decision sound that the empty
// points play.
bool TownObjHandleArea::CalcTouchEvent(eTouchState state, TownBuilder& builder) {
    if (state == eTouchState::End) {
        PostOpen(builder, eTownUICategory::Area, *this);
    }
    return true;
}

// Withdraws the area from the field callbacks and the build tree at once, then leaves the handler
// itself to Update, which destroys it two passes later.
void TownObjHandleArea::DestroyRequest() {
    UnregisterFeedback();
    if (TownBuildTree* tree = TreeOf(m_Builder)) {
        // The area's own node stays in the tree as an empty one, with -1 as its managed id, while
        // the nodes of its inner points are deleted.
        if (const auto node = tree->GetBuildMngIDTreeNode(m_ManageID, -1)) {
            node->SetBuilding(false);
            node->ChangeManageID(-1);
        }
        for (int i = 0; i < m_SubTreeNum; ++i) {
            tree->DeletePoint(m_SubTreeTable[i].m_BuildPoint);
        }
    }
    // With the count at zero, a second request deletes no points again.
    m_SubTreeNum = 0;
    m_State = eState::EndStart;
}

void TownObjHandleArea::Update() {
    switch (m_State) {
    case eState::Init:
        // A base that is not ready yet keeps the state at Init, and the next pass tries again.
        if (PrepareMain()) {
            m_State = eState::Main;
        }
        break;
    case eState::EndStart: m_State = eState::End; break;
    case eState::End: ITownObjectHandler::Destroy(); return;
    default: break;
    }
    m_Action->PakageUpdate();
}

// Tears the area down at once, without the two passes of DestroyRequest. The input block is lifted
// here because the area may go before the presentation reaches its last key.
void TownObjHandleArea::Destroy() {
    UnregisterFeedback();
    m_State = eState::End;
    if (const Handle<UIInputBlock> block = UIInputBlock::Global()) {
        block->SetBlockObj(Handle<Node>(GetNode()), false);
    }
    ITownObjectHandler::Destroy();
}
