/*
 * Drives the visible side of a room character: it ties a loaded model to a collider, a drop
 * shadow, motions, draw order and colour. SetUpObjectKey has to run first, because it fills the
 * handles that the other methods test before use. Motions run on two players, m_BaseAnime for the
 * common clips and m_AdditionalAnimCtrl for the rest. PlayMotion pauses one when it starts the
 * other and records key, wrap mode and player in the m_Last fields. Time and frame queries by clip
 * name use that record to pick the player to ask, and UpCharaSetDir uses it to replay a clip after
 * a turn.
 */
#include "room/chara/RoomObjectCtrlChara.h"

#include "assets/bundles/CorvelResource.h"
#include "character/CharacterParam.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/assets/LayoutAsset.h"
#include "platform/collision/Collider.h"
#include "platform/core/Strings.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/scene/Layers.h"
#include "room/RoomUtility.h"
#include "room/anim/RoomAdditionalAnimCtrl.h"
#include "room/chara/IRoomCharaManager.h"
#include "room/grid/RoomHitConnect.h"

using CharacterDefine::eDir;
using RoomDefine::eAnim;

namespace {

/// Mesh bounds are widened by this, so that a body that leaves its rest pose is never cut off.
constexpr Vector3 AABB_OFFSET{100, 100, 100};
constexpr int kHipsSearchDepth = 6;
// SetCharaCollider writes its point numbers and triangle table for 12 segments, which give 14
// points, so this value and that table must change together.
constexpr int kColliderSegments = 12;
constexpr Vector3 kShadowTurn{0, 180, 0};
constexpr Vector3 kShadowSize{1.4f, 1.5f, 1};
constexpr float kShadowOffsetX = 0.02f;
constexpr float kShadowOffsetY = 0.015f;
/// Faces of a character looking right follow those looking left.
constexpr int kRightFaceOffset = 41;

float ShadowX(eDir dir) {
    return dir == eDir::L ? kShadowOffsetX : -kShadowOffsetX;
}

// The side index handed to m_AnimeMap: 0 for left, 1 for any other direction.
int Side(eDir dir) {
    return dir == eDir::L ? 0 : 1;
}

} // namespace

// Takes over a new model root and rebuilds what hangs on it. A null root, or one without a
// CharacterHandler, is accepted: m_BaseAnime stays null, m_Dir and the ids keep their earlier
// values, and the later methods skip the model.
void RoomObjectCtrlChara::SetUpObjectKey(const Handle<Node>& modelRoot) {
    m_DefaultSizeX = 1;
    m_DefaultSizeY = 1;
    m_LinkObj = {};
    m_ModelNode = modelRoot;
    m_BaseHandle = modelRoot ? modelRoot->GetComponent<CharacterHandler>() : Handle<CharacterHandler>();
    m_BaseAnime = m_BaseHandle ? m_BaseHandle->CharaAnim() : nullptr;
    if (m_BaseAnime) {
        m_Dir = m_BaseAnime->Dir();
    }
    m_Shadow = std::make_unique<RoomShadowControll>();
    m_ShadowUp = false;
    if (m_BaseHandle && m_BaseHandle->CharaParam()) {
        m_CharaID = m_BaseHandle->CharaID();
        m_ViewCharaID = m_BaseHandle->CharaParam()->ViewCharaID();
    }
    // Relies on the steps above: m_Shadow receives the transforms, m_Dir chooses the side the
    // shadow lies on, and m_ViewCharaID decides the scale.
    ShadowModelUp();
    if (modelRoot) {
        // The engine draws no shadows of its own, so only the colliders of the model go.
        for (const auto& collider : modelRoot->GetComponentsInChildren<Collider>(Inactive::Include)) {
            // This has to come before SetCharaCollider, or the loop would remove the new collider
            // as well.
            collider->DestroyComponent();
        }
        // Sizes follow the step of one grid cell. For a step of 1 by 0.5 the radius is 0.5 and the
        // height 2. On the hips the centre lies 0.25 above the joint, so the outline runs from
        // -0.75 to 1.25. On the model root the centre lies at 1, half the height, so the outline
        // starts at the root itself.
        const Vector2 step = RoomUtility::GetBlockSize(1, 0);
        if (const auto hips = RoomUtility::FindTransform(modelRoot, "Hips", kHipsSearchDepth)) {
            SetCharaCollider(hips, step.x / 2, step.y * 4, step.y / 2, kColliderSegments, true);
        } else {
            SetCharaCollider(modelRoot, step.x / 2, step.y * 4, step.y * 2, kColliderSegments, false);
        }
    }
    m_UpDirFunc = Bind(this, &RoomObjectCtrlChara::UpCharaSetDir);
    const float scale = GetRoomsCharaScale();
    // Scaled after ShadowModelUp, which measures the hips unscaled and passes the scale along
    // separately. For a model below this node, scaling earlier would count it twice in the hips'
    // resting height.
    GetNode()->SetLocalScale({scale, scale, scale});
    DonePreparing();
}

void RoomObjectCtrlChara::DonePreparing() {
    IRoomObjectControll::DonePreparing();
    WidenBodyBounds();
}

// Each call adds to the bounds as they stand, so a second call on the same meshes widens them
// again.
void RoomObjectCtrlChara::WidenBodyBounds() {
    for (const auto& sub : m_SubObjectListForOffset) {
        if (!sub || !Strings::Contains(sub->Name(), "_body")) {
            continue;
        }
        for (const auto& mesh : sub->GetComponentsInChildren<SkinnedMeshRenderer>(Inactive::Include)) {
            Bounds bounds = mesh->LocalBounds();
            // Doubled because the size spans both sides: a box 2 wide becomes 202 wide, 100 more
            // on either side of an unchanged centre.
            bounds.size += AABB_OFFSET * 2.0f;
            mesh->SetLocalBounds(bounds);
        }
    }
}

// Leaves without a shadow when there is no manager, the resource has not finished loading, or it
// holds no layout. m_ShadowUp then stays false and m_ShadowHandle is left as it was.
void RoomObjectCtrlChara::ShadowModelUp() {
    const auto resource = m_CharaManager ? m_CharaManager->GetShadowResource() : nullptr;
    const auto layout = resource && resource->IsDone() ? resource->GetAsset<LayoutAsset>() : nullptr;
    if (!layout) {
        return;
    }
    const Handle<Node> shadow = layout->Instantiate();
    shadow->SetParent(GetNode(), Keep::Local);
    shadow->SetLocalEulerAngles(kShadowTurn);
    shadow->SetLocalScale(kShadowSize);
    m_ShadowHandle = shadow;
    const auto renderers = shadow->GetComponentsInChildren<Renderer>(Inactive::Include);
    // With no renderer in the layout the handle is empty, and SortingOrderChara leaves the
    // shadow's order alone.
    m_ShaderRender = renderers.empty() ? Handle<Renderer>() : renderers.front();
    m_ShadowUp = true;
    m_ShadowPos = {ShadowX(m_Dir), kShadowOffsetY, 0};
    m_ShadowLength = 0.25f;
    shadow->SetLocalPosition(m_ShadowPos);
    // Hips may be missing. SetControllTrs then stores an empty handle, and UpdateShadow leaves the
    // shadow's size as it is.
    const auto hips = m_ModelNode ? RoomUtility::FindTransform(m_ModelNode, "Hips", kHipsSearchDepth) : Handle<Node>();
    m_Shadow->SetControllTrs(shadow, hips, m_ModelNode, GetRoomsCharaScale(), kShadowSize);
}

// Builds a flat capsule outline in the XY plane and hangs it on the object as a mesh collider.
// Points run from the top pole (0) down the right side (1 to 6) to the bottom pole (7), then up
// the left side (8 to 13).
void RoomObjectCtrlChara::SetCharaCollider(const Handle<Node>& object, float radius, float height, float offset,
                                           int segments, bool reversed) {
    // Height includes both round ends, so half is half of the straight part. Radius 1 and height 4
    // give 1, with the poles at offset + 2 and offset - 2. A height below two radii gives 0, and
    // the outline becomes a circle.
    const float half = std::max(height - 2 * radius, 0.0f) / 2;
    const float degrees = 180.0f / float(segments / 2);
    std::vector<Vector3> points(size_t(segments + 2));
    points[0] = {0, offset + half + radius, 0};
    // The upper arc at 30, 60 and 90 degrees from the top pole.
    for (int k = 1; k <= 3; ++k) {
        const float a = degrees * float(k) * std::numbers::pi_v<float> / 180;
        points[k] = {radius * std::sin(a), offset + half + radius * std::cos(a), 0};
    }
    // The lower arc. Using k - 1 repeats the 90 degree angle at point 4, so points 3 and 4 form
    // the straight side; 120 and 150 degrees follow.
    for (int k = 4; k <= 6; ++k) {
        const float a = degrees * float(k - 1) * std::numbers::pi_v<float> / 180;
        points[k] = {radius * std::sin(a), offset - half + radius * std::cos(a), 0};
    }
    points[7] = {0, offset - half - radius, 0};
    for (int k = 8; k <= 13; ++k) {
        // Point 8 mirrors 6 and point 13 mirrors 1, so the left side matches the right at the same
        // heights.
        const Vector3 mirror = points[14 - k];
        points[k] = {-mirror.x, mirror.y, 0};
    }
    static constexpr int kTriangles[][3] = {{0, 1, 13},  {1, 2, 13}, {2, 12, 13}, {2, 3, 12}, {3, 11, 12}, {3, 4, 11},
                                            {4, 10, 11}, {4, 5, 10}, {5, 9, 10},  {5, 6, 9},  {6, 8, 9},   {6, 7, 8}};
    std::vector<int> indices;
    for (const auto& t : kTriangles) {
        // Swapping the last two corners turns the winding round, so the faces look the other way:
        // {0, 1, 13} becomes {0, 13, 1}.
        if (reversed) {
            indices.insert(indices.end(), {t[0], t[2], t[1]});
        } else {
            indices.insert(indices.end(), {t[0], t[1], t[2]});
        }
    }
    const auto mesh = MakeRef<Mesh>();
    mesh->SetPositions(points);
    mesh->SetIndices(indices);
    mesh->RecalculateBounds();
    object->SetLayer(Layers::IndexOf("Character"));
    object->AddComponent<MeshCollider>()->SetMesh(mesh);
    const auto link = object->AddComponent<RoomHitConnect>();
    // Leads from the node that carries the collider back to this controller.
    link->m_Link = this;
    link->SetEnabled(false);
}

// The scale comes from the row of m_ViewCharaID, not m_CharaID. A missing row or a display scale
// of 0 or less falls back to the plain room scale; 1.1 gives 1.1 times that scale.
float RoomObjectCtrlChara::GetRoomsCharaScale() const {
    const auto* row = CharacterListDB_Ext::GetParamNullable(DatabaseManager::Current().CharaListDB(), m_ViewCharaID);
    const float disp = row ? row->m_DispScale : 0;
    return disp <= 0 ? RoomDefine::CHARA_SCALE : disp * RoomDefine::CHARA_SCALE;
}

void RoomObjectCtrlChara::PlayMotion(eAnim motion, WrapMode wrap) {
    // A negative step asks for the motion's plain key rather than one of its steps.
    PlayMotion(motion, wrap, -1);
}

// Plays a common motion on m_BaseAnime. The key is chosen by the facing at this moment, so a later
// change of m_Dir needs UpCharaSetDir to swap the clip. The m_Last fields are written even when
// there is no m_BaseAnime.
void RoomObjectCtrlChara::PlayMotion(eAnim motion, WrapMode wrap, int step) {
    SetBlink(motion == eAnim::Idle || motion == eAnim::Walk);
    const int side = Side(m_Dir);
    const std::string key =
        step < 0 ? m_AnimeMap.GetAnimeKey(ToInt(motion), side) : m_AnimeMap.GetAnimeStep(ToInt(motion), step, side);
    m_LastPlayingIsCommonAnim = true;
    m_LastActionKey = key;
    m_LastWrapMode = wrap;
    if (m_BaseAnime) {
        m_BaseAnime->PlayAnim(key, wrap, 0, 0, 1);
    }
    if (m_AdditionalAnimCtrl) {
        m_AdditionalAnimCtrl->Pause();
    }
}

void RoomObjectCtrlChara::PlayMotion(const std::string& clipName, WrapMode wrap) {
    const eAnim common = GetCommonAnimeID(clipName);
    if (common != eAnim::Invalid) {
        // A common clip goes by its motion number, so its side comes from m_Dir and not from the
        // name: asking for a left-hand name while facing right plays the right-hand key.
        PlayMotion(common, wrap);
        return;
    }
    SetBlink(false);
    if (m_BaseAnime) {
        m_BaseAnime->Pause();
    }
    if (m_AdditionalAnimCtrl) {
        m_AdditionalAnimCtrl->Play(clipName, 0, wrap, 1);
    }
    m_LastPlayingIsCommonAnim = false;
    m_LastActionKey = clipName;
    m_LastWrapMode = wrap;
}

void RoomObjectCtrlChara::SetFace(int faceno) {
    if (m_BaseAnime) {
        // Facing right, face 3 becomes 44.
        m_BaseAnime->SetFacial(m_Dir == eDir::R ? faceno + kRightFaceOffset : faceno);
    }
}

void RoomObjectCtrlChara::SetBlink(bool on) {
    if (m_BaseAnime) {
        m_BaseAnime->SetBlink(on);
    }
}

void RoomObjectCtrlChara::Pause() {
    if (m_BaseAnime) {
        m_BaseAnime->Pause();
    }
    if (m_AdditionalAnimCtrl) {
        m_AdditionalAnimCtrl->Pause();
    }
}

void RoomObjectCtrlChara::FrameReset() {
    if (m_BaseAnime) {
        m_BaseAnime->FrameReset();
    }
    if (m_AdditionalAnimCtrl) {
        m_AdditionalAnimCtrl->FrameReset();
    }
}

// The recorded key has to match first; then the player that started it is asked, so a clip that
// has since ended there is not reported.
bool RoomObjectCtrlChara::IsPlayingAnim(const std::string& actionKey) const {
    if (actionKey != m_LastActionKey) {
        return false;
    }
    if (m_LastPlayingIsCommonAnim) {
        return m_BaseAnime && m_BaseAnime->IsPlayingAnim(actionKey);
    }
    return m_AdditionalAnimCtrl && m_AdditionalAnimCtrl->IsPlayingAnim(actionKey);
}

bool RoomObjectCtrlChara::IsPlayingMotion(eAnim motion) const {
    // Asks for the key of the present facing and skips the m_Last record, so a clip still running
    // for the other side does not count.
    return m_BaseAnime && m_BaseAnime->IsPlayingAnim(m_AnimeMap.GetAnimeKey(ToInt(motion), Side(m_Dir)));
}

bool RoomObjectCtrlChara::IsPlayingMotion(eAnim motion, int step) const {
    return m_BaseAnime && m_BaseAnime->IsPlayingAnim(m_AnimeMap.GetAnimeStep(ToInt(motion), step, Side(m_Dir)));
}

std::string RoomObjectCtrlChara::GetPlayingAnim() const {
    // This is the last key asked for, whether or not it still runs. It is empty when there is no
    // m_BaseAnime, even if the additional player has a clip.
    return m_BaseAnime ? m_LastActionKey : std::string();
}

float RoomObjectCtrlChara::GetMaxSec(const std::string& clipName) const {
    // The player is picked by what ran last and not by the clip's name, so the name should be one
    // that this player knows.
    if (m_LastPlayingIsCommonAnim) {
        return m_BaseAnime ? m_BaseAnime->GetMaxSec(clipName) : 0;
    }
    return m_AdditionalAnimCtrl ? m_AdditionalAnimCtrl->GetMaxSec(clipName) : 0;
}

float RoomObjectCtrlChara::GetPlayingSec(const std::string& clipName) const {
    if (m_LastPlayingIsCommonAnim) {
        return m_BaseAnime ? m_BaseAnime->GetPlayingSec(clipName) : 0;
    }
    return m_AdditionalAnimCtrl ? m_AdditionalAnimCtrl->GetPlayingSec(clipName) : 0;
}

float RoomObjectCtrlChara::GetPlayingSec() const {
    // Without a name just the additional player is asked; a common motion has no part in this
    // value.
    return m_AdditionalAnimCtrl ? m_AdditionalAnimCtrl->GetPlayingSec() : 0;
}

int RoomObjectCtrlChara::GetPlayingFrame(const std::string& clipName) const {
    if (m_LastPlayingIsCommonAnim) {
        return m_BaseAnime ? m_BaseAnime->GetPlayingFrame(clipName) : 0;
    }
    return m_AdditionalAnimCtrl ? m_AdditionalAnimCtrl->GetPlayingFrame(clipName) : 0;
}

bool RoomObjectCtrlChara::LoadActionAnim(const std::string& key) {
    // False here can mean that the clip is common and needs no loading, or that there is no
    // additional player. The character is sent to idle just when a load is about to be tried.
    if (!m_AdditionalAnimCtrl || m_AnimeMap.GetCommonAnimIDFromKeyName(key) != -1) {
        return false;
    }
    RequestIdleMode();
    return m_AdditionalAnimCtrl->Load(key);
}

bool RoomObjectCtrlChara::IsLoadingActionAnim() const {
    return m_AdditionalAnimCtrl && m_AdditionalAnimCtrl->IsLoading();
}

bool RoomObjectCtrlChara::IsLoadingActionAnim(const std::string& key) const {
    return m_AdditionalAnimCtrl && m_AdditionalAnimCtrl->IsLoadingFromAccessKey(key);
}

bool RoomObjectCtrlChara::IsLoadedActionAnim(const std::string& key) const {
    return m_AdditionalAnimCtrl && m_AdditionalAnimCtrl->IsLoadedFromAccessKey(key);
}

eAnim RoomObjectCtrlChara::GetCommonAnimeID(const std::string& clipName) const {
    // The row number is the motion number, so the map's order must match eAnim. The first row that
    // holds the name wins, and the smaller of the two counts keeps the loop inside the map.
    for (int i = 0; i < std::min(RoomAnimAccessMap::COMMON_ANIM_NUM, Count(m_AnimeMap.m_BodyMap)); ++i) {
        if (Contains(m_AnimeMap.m_BodyMap[i].m_KeyName, clipName)) {
            return eAnim(i);
        }
    }
    return eAnim::Invalid;
}

// Brings model, clip and shadow in line with m_Dir, which must be set beforehand. SetUpObjectKey
// stores it in m_UpDirFunc.
void RoomObjectCtrlChara::UpCharaSetDir() {
    if (m_BaseAnime) {
        m_BaseAnime->ChangeDir(m_Dir, false);
    }
    if (!m_LastActionKey.empty() && IsPlayingAnim(m_LastActionKey)) {
        // A reference to the field that PlayMotion overwrites. The new name is built as a separate
        // string before the call, so the change does not reach it.
        const std::string& name = m_LastActionKey;
        const size_t left = name.rfind("_L");
        const size_t right = name.rfind("_R");
        if (left != std::string::npos && m_Dir == eDir::R) {
            // Everything from the last side mark on is replaced, so "wave_L" becomes "wave_R" when
            // the character faces right. The clip starts again with its old wrap mode.
            PlayMotion(name.substr(0, left) + "_R", m_LastWrapMode);
        } else if (right != std::string::npos && m_Dir == eDir::L) {
            PlayMotion(name.substr(0, right) + "_L", m_LastWrapMode);
        }
    }
    m_ShadowPos.x = ShadowX(m_Dir);
    if (m_ShadowHandle) {
        m_ShadowHandle->SetLocalPosition(m_ShadowPos);
    }
}

// Links or unlinks a piece of furniture and hands it the present activation state. A piece linked
// earlier is not released here, so callers detach it first. With attach false, or a null handle,
// m_LinkObj ends up empty.
void RoomObjectCtrlChara::SetLinkObject(const Handle<IRoomObjectControll>& furniture, bool attach) {
    if (furniture) {
        furniture->BlockData()->SetAttachObject(attach);
        furniture->SetAttachLink(!attach);
        furniture->ActivateLinkObject(m_isActiveLinkObject);
        furniture->BlockData()->ActivateLinkObject(m_isActiveLinkObject);
    }
    m_LinkObj = attach ? furniture : Handle<IRoomObjectControll>();
}

void RoomObjectCtrlChara::ActivateLinkObject(bool on) {
    // Kept even with nothing linked, because SetLinkObject passes it on to the next piece.
    m_isActiveLinkObject = on;
    if (m_LinkObj) {
        m_LinkObj->ActivateLinkObject(on);
        m_LinkObj->BlockData()->ActivateLinkObject(on);
    }
}

void RoomObjectCtrlChara::LinkObjectParam(int order, float depth) {
    if (m_LinkObj && m_LinkObj->IsActiveLinkObject()) {
        // Two above the given order. Note that depth comes first in this call, the reverse of this
        // method's own parameters.
        m_LinkObj->SetSortingOrder(depth, order + 2, true);
    }
}

void RoomObjectCtrlChara::SortingOrderChara(float layerPos, int sortingOrder, bool isLinked) {
    if (GetNode()) {
        Vector3 local = GetNode()->LocalPosition();
        local.z = m_DefaultConfig.m_OffsetZ + layerPos;
        GetNode()->SetLocalPosition(local);
    }
    const int order = sortingOrder + m_DefaultConfig.m_RenderSort + m_DefaultConfig.m_RenderSortOffset;
    if (m_BaseAnime) {
        m_BaseAnime->SetSortingOrder(order);
    }
    if (m_ShadowUp && m_ShaderRender) {
        // A linked character's shadow lies just below its body, an unlinked one's just below the
        // plain order. With sortingOrder 100 and config values 5 and 2 the body gets 107 and the
        // shadow 106 or 99.
        m_ShaderRender->SetSortingOrder(isLinked ? order - 1 : sortingOrder - 1);
    }
    m_BaseSortingOrder = sortingOrder;
}

std::vector<IRoomObjectControll::ModelRenderConfig>* RoomObjectCtrlChara::GetSortKey() {
    // The list is a copy rebuilt on each call, so edits made through the pointer do not reach
    // m_DefaultConfig; SetSortKey does that.
    m_SortKeys = {m_DefaultConfig};
    return &m_SortKeys;
}

void RoomObjectCtrlChara::SetSortKey(const std::string& /*targetName*/, int sortKey, int sortKeyOffset) {
    // Stored in 16 bits, so values must stay within -32768 to 32767. They show once
    // SortingOrderChara runs again.
    m_DefaultConfig.m_RenderSort = int16_t(sortKey);
    m_DefaultConfig.m_RenderSortOffset = int16_t(sortKeyOffset);
}

void RoomObjectCtrlChara::SetSortKey(const std::vector<ModelRenderConfig>& configs) {
    if (!configs.empty()) {
        m_DefaultConfig = configs.front();
    }
}

void RoomObjectCtrlChara::SetBaseColor(Color colour) {
    m_BaseColor = colour;
    if (m_BaseAnime) {
        Color shown = colour;
        // Alpha is scaled on a copy, so m_BaseColor stays unscaled and repeated calls do not fade
        // further. Alpha 0.8 with a scale of 0.5 shows as 0.4.
        shown.a *= m_AlphaScale;
        m_BaseAnime->ChangeMeshColor(shown, shown, 0);
    }
}
