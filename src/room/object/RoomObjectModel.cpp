/*
 * Gives a piece of furniture its 3D model and runs the model's direction, drawing order, colour
 * and animation. SetupObj reads the table row and creates the resource; AttachModel then takes the
 * model, picks how it turns, adds its extra nodes and works out the order of its renderers.
 * Behaviour that varies by piece is chosen by binding m_UpDirFunc, UpGridState and
 * SetSortingOrder, so a change of option flag shows up in those bindings. Without a model or
 * animation control most calls return quietly. Destroy finishes at once or, while the resource is
 * still preparing, leaves the rest to CheckWithProcDestory.
 */
#include "room/object/RoomObjectModel.h"

#include "assets/CcatFileHelper.h"
#include "assets/ObjectResourceManager.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/animation/AnimationClip.h"
#include "platform/collision/Collider.h"
#include "platform/core/Strings.h"
#include "platform/render/Renderer.h"
#include "room/RoomObjectOption.h"
#include "room/RoomUtility.h"
#include "room/grid/RoomDefine.h"
#include "room/grid/RoomGridState.h"
#include "room/grid/RoomHitConnect.h"
#include "room/tables/RoomObjectListDB.h"
#include "room/tables/RoomObjectListUtil.h"

FIELDS(RoomObjectModel);

using CharacterDefine::eDir;

namespace {

// Kinds of option row that LinkObjectNode acts on; rows with another key are passed over.
constexpr int OPTION_KEY_LOCATOR = 1;
constexpr int OPTION_KEY_SEATS = 2;
// Start value when AttachModel looks for a model's smallest render order; it has to lie above the
// orders in use, or the minimum would stay here.
constexpr int NO_ORDER_START = 50000;
/// Local z for each step of a renderer's order.
constexpr float ORDER_DEPTH = 0.1f;

std::vector<Handle<Renderer>> ActiveRenderers(const Handle<Node>& model) {
    return model ? model->GetComponentsInChildren<Renderer>() : std::vector<Handle<Renderer>>();
}

} // namespace

void RoomObjectModel::RoomModelGroup::SetView(bool fview) const {
    for (const auto& node : m_GroupModel) {
        if (node) {
            node->SetActive(fview);
        }
    }
}

RoomObjectModel::RoomObjectModel() = default;
RoomObjectModel::~RoomObjectModel() = default;

void RoomObjectModel::SetupObj(eRoomObjectCategory category, int objID, eDir dir, int posX, int posY, int floorID,
                               int subkey) {
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetObjectParam(category, objID);
    m_Category = category;
    m_ObjID = objID;
    m_FloorID = floorID;
    m_DefaultSizeX = row.m_SizeX;
    m_DefaultSizeY = row.m_SizeY;
    m_DefaultDepth = row.m_Depth;
    m_BlockData = MakeRef<RoomBlockData>(float(posX), float(posY), row.m_SizeX, row.m_SizeY);
    m_BlockData->SetLinkObject(this);
    // The row's search sides are stored crosswise: its up value goes to down, its left value to
    // right, and the other two likewise.
    m_HitActionDir.m_Down = uint8_t(row.m_SearchUp);
    m_HitActionDir.m_Right = uint8_t(row.m_SearchLeft);
    m_HitActionDir.m_Up = uint8_t(row.m_SearchDown);
    m_HitActionDir.m_Left = uint8_t(row.m_SearchRight);
    m_OptionFlag = row.m_Flag;
    if (!row.m_initHideObjName.empty()) {
        m_InitHideObjNames = Strings::Split(row.m_initHideObjName, ',');
    }
    SetDir(dir);
    m_SubKeyID = subkey;
    m_Action = std::make_unique<RoomPartsActionPakage>();
    auto resource = std::make_unique<RoomObjectResModel>();
    resource->Setup(*this);
    m_RoomObjResource = std::move(resource);
    m_SortCompKey = RoomDefine::ROOMOBJ_COMPKEY_BASE;
    m_ObjGroupKey = RoomDefine::HitGroupKeyBase;
    SetSortingOrder = Bind(this, &RoomObjectModel::SortingOrderModel);
    // A piece without the hit flag joins the floor group, with its own grid stamping and sort key,
    // so it is kept apart from the pieces that stand.
    if (!(m_OptionFlag & OPTION_FLG_HIT)) {
        m_ObjGroupKey = RoomDefine::HitGroupKeyFloor;
        UpGridState = Bind(this, &RoomObjectModel::UpGridStateGroupUp);
        m_SortCompKey = RoomDefine::ROOMOBJ_COMPKEY_FLOOR;
    }
    m_MessageIDCheck = 0;
    // The message id is the second argument, so a row with fewer than two leaves the check at 0.
    if ((m_OptionFlag & OPTION_FLG_MESSAGE) && row.m_ObjEventArgs.size() >= 2) {
        m_MessageIDCheck = row.m_ObjEventArgs[1];
    }
    // Comes after the hit check so that depth wins: a piece with depth stamps through
    // UpGridStateDepth whatever its hit flag, but keeps the group key chosen above.
    if (IsHasDepth()) {
        UpGridState = Bind(this, &RoomObjectModel::UpGridStateDepth);
    }
}

RoomResourceOwner::Key RoomObjectModel::GetResourceKey() const {
    return {m_Category, m_ObjID, m_SubKeyID, 0};
}

// The order matters: the direction function is bound before SetDir uses it, and the handler is
// looked up before the renderers are sorted and coloured through it.
void RoomObjectModel::AttachModel(const Handle<Node>& model) {
    if (!model) {
        return;
    }
    m_Obj = model;
    CheckModelDirFunc();
    LinkObjectNode();
    MakeColliderLink(model);
    // The direction was set in SetupObj when there was no model to turn, so it is set again now
    // that m_Obj and the direction function are in place.
    SetDir(m_Dir);

    const Handle<Node> handlerNode = RoomUtility::GetCorvelControllNode(model);
    // A model without a handler node is still shown, but its sort list stays empty and its colour
    // and animation calls do nothing.
    if (handlerNode) {
        m_CorvelAnimCtrl = handlerNode->AddComponent<CorvelAnimCtrl>();
        m_CsbHndl = handlerNode->GetComponent<CsbHandler>();
    }
    m_CabMap = model->GetComponent<CcatFileHelper>();
    m_strInitAnimName.clear();
    // Turns the model half round about the vertical axis on top of its own rotation.
    model->SetLocalRotation(Quaternion::Euler(0, 180, 0) * model->LocalRotation());
    model->SetParent(GetNode(), Keep::Local);
    if (m_CsbHndl) {
        m_CsbHndl->SetEnabled(true);
    }

    m_DefaultConfig.clear();
    if (m_CsbHndl) {
        const auto& renderers = m_CsbHndl->GetRendererCache();
        int minOrder = NO_ORDER_START;
        // Orders are made relative to the model's lowest, so that the whole piece can be shifted
        // by one base order. With renderers at sorting order 0 and render orders 12, 10 and 15,
        // the lowest is 10 and the stored sorts are 2, 0 and 5.
        for (const auto& object : m_CsbHndl->m_CsbObjectHandlerArray) {
            if (object && object->GetWork()) {
                minOrder = std::min(minOrder, object->GetWork()->m_RenderOrder);
            }
        }
        // Entry i belongs to renderer i of the cache. An entry without a matching handler object
        // keeps sort 0 and no renderer, so the positions still line up with a saved list in
        // SetSortKey.
        m_DefaultConfig.resize(renderers.size());
        for (size_t i = 0; i < renderers.size(); ++i) {
            const auto& renderer = renderers[i];
            if (!renderer) {
                continue;
            }
            for (const auto& object : m_CsbHndl->m_CsbObjectHandlerArray) {
                // Renderers and handler objects are paired by node name, and the first object of
                // that name decides.
                if (object && object->m_Name == renderer->GetNode()->Name()) {
                    if (object->GetWork()) {
                        m_DefaultConfig[i].m_RenderSort =
                            int16_t(renderer->SortingOrder() + object->GetWork()->m_RenderOrder - minOrder);
                        m_DefaultConfig[i].m_RenderObject = renderer;
                    }
                    break;
                }
            }
        }
        // Depth follows the same order: sorts 2, 0 and 5 give a local z of 0.2, 0 and 0.5. Only z
        // is replaced; x and y stay.
        for (size_t i = 0; i < renderers.size(); ++i) {
            m_DefaultConfig[i].m_OffsetZ = m_DefaultConfig[i].m_RenderSort * ORDER_DEPTH;
            if (const auto& renderer = renderers[i]) {
                Vector3 pos = renderer->GetNode()->LocalPosition();
                pos.z = m_DefaultConfig[i].m_OffsetZ;
                renderer->GetNode()->SetLocalPosition(pos);
            }
        }
    }
    // SetupObj bound the ordinary sorting, which served until now; a piece without the hit flag
    // changes over once its renderers are known.
    if (!(m_OptionFlag & OPTION_FLG_HIT)) {
        SetSortingOrder = Bind(this, &RoomObjectModel::SortingNonOrderModel);
    }
    // SetBaseColor could only store the colour while there was no model, so it is applied here.
    SetBaseColor(m_BaseColor);
}

// Mirroring by scale is the default. Swapping meshes is chosen only when the model has renderers
// for both sides, since with one side missing the piece would vanish in one direction.
void RoomObjectModel::CheckModelDirFunc() {
    m_UpDirFunc = Bind(this, &RoomObjectModel::UpDirToScale);
    const auto renderers = ActiveRenderers(m_Obj);
    if (renderers.size() < 2) {
        return;
    }
    RoomModelGroup left;
    RoomModelGroup right;
    for (const auto& renderer : renderers) {
        const std::string& name = renderer->GetNode()->Name();
        if (Strings::Contains(name, "base_l")) {
            left.m_GroupModel.push_back(renderer->GetNode());
        }
        if (Strings::Contains(name, "base_r")) {
            right.m_GroupModel.push_back(renderer->GetNode());
        }
    }
    if (!left.m_GroupModel.empty() && !right.m_GroupModel.empty()) {
        m_DirMeshGroup = {std::move(left), std::move(right)};
        m_UpDirFunc = Bind(this, &RoomObjectModel::UpDirToModelSwap);
    }
}

// Needs both names exactly, whereas CheckModelDirFunc also accepts nodes that merely contain them.
bool RoomObjectModel::IsLRAsymmetrical() const {
    const auto renderers = ActiveRenderers(m_Obj);
    if (renderers.size() < 2) {
        return false;
    }
    const auto named = [&](std::string_view wanted) {
        return std::ranges::any_of(renderers, [&](const auto& r) { return r->GetNode()->Name() == wanted; });
    };
    return named("base_l") && named("base_r");
}

void RoomObjectModel::UpDirToScale() {
    if (!m_Obj) {
        return;
    }
    m_Obj->SetLocalScale(m_Dir == eDir::R ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
    // The mark lies over the model, so it takes the same mirroring.
    if (m_HitMarkObj) {
        m_HitMarkObj->SetLocalScale(m_Obj->LocalScale());
    }
}

// Group 0 holds the left meshes and group 1 the right, in the order CheckModelDirFunc stored them.
// The hit mark has no second version, so it is mirrored by scale instead.
void RoomObjectModel::UpDirToModelSwap() {
    if (m_DirMeshGroup.size() == 2) {
        // The left meshes show facing R: a piece drawn from the right is seen from its left.
        m_DirMeshGroup[0].SetView(m_Dir == eDir::R);
        m_DirMeshGroup[1].SetView(m_Dir != eDir::R);
    }
    if (m_HitMarkObj) {
        m_HitMarkObj->SetLocalScale(m_Dir == eDir::R ? Vector3(-1, 1, 1) : Vector3(1, 1, 1));
    }
}

// Adds the table's extra attachment nodes to the model, or adjusts those it already has. A piece
// without an option entry is left as it is.
void RoomObjectModel::LinkObjectNode() {
    const RoomObjectListDB_Param& row = RoomObjectListUtil::GetObjectParam(m_Category, m_ObjID);
    const auto option = RoomObjectOption::GetRoomObjectOption(row.m_OptionID);
    if (!option || !m_Obj) {
        return;
    }
    for (const auto& key : option->m_Table) {
        if (key.m_Key == OPTION_KEY_LOCATOR) {
            const std::string name = "LOC_" + std::to_string(key.m_MakeID);
            if (const auto node = RoomUtility::FindTransform(m_Obj, name, FIND_COUNT_M)) {
                const Vector3 pos = node->LocalPosition();
                // The row's values are added to the model's own place: a node at (1, 2, 5) with a
                // row of (0.5, -1) moves to (1.5, 1, 5). Because they add up, applying the same
                // row twice would move it twice.
                node->SetLocalPosition({pos.x + key.m_PosX, pos.y + key.m_PosY, pos.z});
            } else {
                Node::Create(name, m_Obj)->SetLocalPosition({key.m_PosX, key.m_PosY, 0});
            }
        } else if (key.m_Key == OPTION_KEY_SEATS) {
            const std::string name = "ROC_" + std::to_string(key.m_MakeID);
            Handle<Node> node = RoomUtility::FindTransform(m_Obj, name, FIND_COUNT_M);
            if (!node) {
                node = Node::Create(name, m_Obj);
            }
            // Rows with the same make id collect under one parent, numbered by the children it
            // already has. Two rows with id 3 on a model without that node give ROC_3 with
            // ROC_Child_0 and ROC_Child_1.
            const int index = node->ChildCount();
            Node::Create("ROC_Child_" + std::to_string(index), node)->SetLocalPosition({key.m_PosX, key.m_PosY, 0});
        }
    }
}

// Hidden parts are included, so their colliders lead back to this object too. The links start
// disabled.
void RoomObjectModel::MakeColliderLink(const Handle<Node>& model) {
    for (const auto& collider : model->GetComponentsInChildren<Collider>(Inactive::Include)) {
        const auto link = collider->GetNode()->AddComponent<RoomHitConnect>();
        link->m_Link = this;
        link->SetEnabled(false);
    }
}

// A base order of 1000, a sort of 2, a sort offset of 1 and no extra offset give 1003. Entries
// without a renderer are skipped.
void RoomObjectModel::ApplyOrders(int order, int offset) const {
    for (const auto& config : m_DefaultConfig) {
        if (config.m_RenderObject) {
            config.m_RenderObject->SetSortingOrder(order + config.m_RenderSort + config.m_RenderSortOffset + offset);
        }
    }
}

void RoomObjectModel::SortingOrderModel(float z, int order, bool) {
    SetLayerPos(z);
    if (m_Obj) {
        ApplyOrders(order, 0);
    }
    // Kept even when there is no model yet, so baseSortingOrder answers with the last order given.
    m_BaseSortingOrder = order;
}

void RoomObjectModel::SortingNonOrderModel(float z, int order, bool isLinked) {
    // While the piece carries a hit mark it is sorted like a standing one, with the z it was
    // given.
    if (m_HitMarkObj) {
        SortingOrderModel(z, order, isLinked);
        return;
    }
    // A piece one walks over lies under everything that stands.
    SetLayerPos(RoomDefine::NO_SORTOBJ_OFFSET);
    ApplyOrders(order, RoomDefine::ORDER_NO_HIT);
    // The stored order is the one passed in, without ORDER_NO_HIT.
    m_BaseSortingOrder = order;
}

// Hands out the live list, not a copy: changes through the pointer take effect when orders are
// next applied, and Destroy empties it.
std::vector<IRoomObjectControll::ModelRenderConfig>* RoomObjectModel::GetSortKey() {
    return m_Obj ? &m_DefaultConfig : nullptr;
}

// Changes the first renderer of that name and stores the numbers only; it shows them after the
// next sorting call. Both values must fit in 16 bits.
void RoomObjectModel::SetSortKey(const std::string& ptargetname, int fsortkey, int fsortkeyOffset) {
    if (!m_Obj) {
        return;
    }
    for (auto& config : m_DefaultConfig) {
        if (config.m_RenderObject && config.m_RenderObject->GetNode()->Name() == ptargetname) {
            config.m_RenderSort = int16_t(fsortkey);
            config.m_RenderSortOffset = int16_t(fsortkeyOffset);
            return;
        }
    }
}

// Matches by position, not by name, so the list must come from the same model with its renderers
// in the same order. Depth is worked out again from the new sort: 3 gives a local z of 0.3.
void RoomObjectModel::SetSortKey(const std::vector<ModelRenderConfig>& psort) {
    for (size_t i = 0; i < m_DefaultConfig.size(); ++i) {
        auto& config = m_DefaultConfig[i];
        // A saved list shorter than the model's renderers sets only the renderers it has.
        if (!config.m_RenderObject || i >= psort.size()) {
            continue;
        }
        config.m_RenderSort = psort[i].m_RenderSort;
        config.m_RenderSortOffset = psort[i].m_RenderSortOffset;
        config.m_RenderObject = psort[i].m_RenderObject;
        config.m_OffsetZ = config.m_RenderSort * ORDER_DEPTH;
        // The renderer handle has just been replaced by the list's own, which may be empty, so it
        // is tested again.
        if (config.m_RenderObject) {
            Vector3 pos = config.m_RenderObject->GetNode()->LocalPosition();
            pos.z = config.m_OffsetZ;
            config.m_RenderObject->GetNode()->SetLocalPosition(pos);
        }
    }
}

// The colour is remembered even when nothing can be coloured yet. The alpha scale is applied only
// on the way to the materials, so m_BaseColor keeps its own alpha: 0.8 at a scale of 0.5 is drawn
// with 0.4.
void RoomObjectModel::SetBaseColor(Color fcolor) {
    m_BaseColor = fcolor;
    if (!m_Obj || !m_CsbHndl) {
        return;
    }
    for (const auto& material : m_CsbHndl->m_CsbMaterialHandlerArray) {
        if (material && material->GetWork()) {
            material->EditWork().m_Diffuse = fcolor.WithAlpha(fcolor.a * m_AlphaScale);
        }
    }
}

void RoomObjectModel::AnimCtrlOpen() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Open();
    }
}

// Clips are added by their holder alone and the name is ignored. Without a control or handler the
// clip is dropped.
void RoomObjectModel::AddAnim(const std::string&, const Handle<CorvelAnimClipHolder>& clip) {
    if (m_CorvelAnimCtrl && m_CsbHndl) {
        m_CorvelAnimCtrl->AddClip(m_CsbHndl, clip);
    }
}

void RoomObjectModel::AnimCtrlClose() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Close();
    }
}

// Lets go of the control, after which PlayMotion, PlayAnim and ResetAnim return at once.
void RoomObjectModel::ClearAnimCtrl() {
    m_CorvelAnimCtrl = {};
}

void RoomObjectModel::PlayMotion(int fmotionid, WrapMode fmode, float fspeed) {
    if (!m_CorvelAnimCtrl) {
        return;
    }
    m_CorvelAnimCtrl->SetAnimationPlaySpeed(fspeed);
    // Played for any motion id when the model has no file helper. With one, the id is looked up in
    // its table, and an id without a row starts nothing.
    std::string clip = "event_001";
    if (m_CabMap) {
        const auto& table = m_CabMap->m_Table;
        const auto row = std::ranges::find_if(table, [&](const auto& r) { return r.m_AccessKey == fmotionid; });
        if (row == table.end()) {
            return;
        }
        clip = row->m_AnimeName;
    }
    m_CorvelAnimCtrl->Play(clip, 0, fmode);
    // Only the first clip since the last reset is remembered, because ResetAnim goes back to it;
    // later clips leave the name alone.
    if (m_strInitAnimName.empty()) {
        m_strInitAnimName = clip;
    }
}

void RoomObjectModel::PlayAnim(const std::string& actionKey, WrapMode fmode) {
    if (!m_CorvelAnimCtrl) {
        return;
    }
    // ResetAnim leaves the speed at 0, so it has to be restored before a clip can run.
    m_CorvelAnimCtrl->SetAnimationPlaySpeed(1);
    m_CorvelAnimCtrl->Play(actionKey, 0, fmode);
    if (m_strInitAnimName.empty()) {
        m_strInitAnimName = actionKey;
    }
}

// Hides "obj_0" if the option flag asks for it, and one node for each name in the table row's hide
// list. Names the model lacks are ignored.
void RoomObjectModel::HideInitNodes(const Handle<Node>& from, int depth) const {
    if (m_OptionFlag & OPTION_FLG_OBJ_HIDE) {
        if (const auto node = RoomUtility::FindTransform(from, "obj_0", depth)) {
            node->SetActive(false);
        }
    }
    for (const auto& name : m_InitHideObjNames) {
        if (const auto node = RoomUtility::FindTransform(from, name, depth)) {
            node->SetActive(false);
        }
    }
}

void RoomObjectModel::ResetAnim() {
    if (!m_CorvelAnimCtrl) {
        return;
    }
    // Puts the first played clip back at its start and holds it there: play, apply the pose with
    // an update of 0, then stop through the speed. Looping pieces are left running. Clearing the
    // name lets the next clip played become the remembered one.
    if (!m_strInitAnimName.empty() && !(m_OptionFlag & OPTION_FLG_LOOP_ANIM) &&
        m_CorvelAnimCtrl->m_WrapMode != WrapMode::Loop) {
        m_CorvelAnimCtrl->Play(m_strInitAnimName, 0, WrapMode::ClampForever);
        m_CorvelAnimCtrl->UpdateAnimation(0);
        m_CorvelAnimCtrl->SetAnimationPlaySpeed(0);
        m_strInitAnimName.clear();
    }
    if (!m_Obj || !m_CsbHndl) {
        return;
    }
    const Handle<Node> handlerNode = m_CsbHndl->GetNode();
    // Undoes any hiding done while the piece was in use: the handler's direct children are shown,
    // and below the "LOC_" nodes one level more.
    for (const auto& child : handlerNode->Children()) {
        child->SetActive(true);
        if (Strings::Contains(child->Name(), "LOC_")) {
            for (const auto& grandchild : child->Children()) {
                grandchild->SetActive(true);
            }
        }
    }
    // The loop has just shown both the left and the right meshes, so the direction function runs
    // again to hide one side.
    if (IsLRAsymmetrical()) {
        m_UpDirFunc();
    }
    // Has to come last, or the loop above would show the nodes that are meant to start hidden.
    HideInitNodes(handlerNode, FIND_COUNT_L);
}

void RoomObjectModel::PauseAnime() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Pause();
    }
}

void RoomObjectModel::ResetAnimeFrame() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->UpdateAnimation(0);
    }
}

void RoomObjectModel::UpdateObj() {
    if (m_Action) {
        m_Action->PakageUpdate();
    }
}

void RoomObjectModel::UpGridStateGroupUp(RoomGridState& grid, int state) {
    // Names the base class outright, so an override of GetPosToSize in a derived kind doesn't
    // change what is stamped.
    const IVector2 size = IRoomObjectControll::GetPosToSize(0, 0);
    grid.SetGridGroup(m_BlockData->PosX(), m_BlockData->PosY(), size.x, size.y, state, m_ObjGroupKey);
}

// Stamps the footprint and then a strip of depth cells before it, running along the piece's width.
// With a width of 3 and a depth of 2 at cell (4, 6), facing L takes x 4 to 6 and y 4 to 5;
// otherwise it takes x 2 to 3 and y 6 to 8.
void RoomObjectModel::UpGridStateDepth(RoomGridState& grid, int state) {
    const IVector2 size = IRoomObjectControll::GetPosToSize(0, 0);
    const int x = m_BlockData->PosX();
    const int y = m_BlockData->PosY();
    const int d = GetDepth();
    grid.SetGridGroup(x, y, size.x, size.y, state, m_ObjGroupKey);
    if (m_Dir == eDir::L) {
        grid.SetGridStatus(x, y - d, m_DefaultSizeX, d, state, m_ObjGroupKey);
    } else {
        grid.SetGridStatus(x - d, y, d, m_DefaultSizeX, state, m_ObjGroupKey);
    }
}

void RoomObjectModel::Destroy() {
    m_CsbHndl = {};
    m_CabMap = {};
    m_CorvelAnimCtrl = {};
    m_DefaultConfig.clear();
    IRoomObjectControll::Destroy();
    // A resource still preparing can't be dropped yet, so it and the model stay until
    // CheckWithProcDestory finds it finished.
    if (m_RoomObjResource && m_RoomObjResource->IsPreparing()) {
        return;
    }
    m_RoomObjResource.reset();
    if (m_Obj) {
        ObjectResourceManager::ObjectDestroy(m_Obj, true);
    }
    DestroyComponent();
}

bool RoomObjectModel::CheckWithProcDestory() {
    // A piece whose resource is already gone passes straight through; otherwise each poll answers
    // false until the resource reports that it is done.
    if (m_RoomObjResource && !m_RoomObjResource->IsCompleteDestroy()) {
        return false;
    }
    m_RoomObjResource.reset();
    if (m_Obj) {
        ObjectResourceManager::ObjectDestroy(m_Obj, true);
    }
    DestroyComponent();
    return true;
}
