/*
 * Builds a character's visible body from loaded model nodes, plays its motion and answers where
 * its locators are. Attaching fills one list for body parts and one for weapons, and a part's
 * place in its list is its index, so a model that cannot be used still takes up an empty entry.
 * The body has to be attached before the weapons, because the hand locators are looked up under
 * it. Playback goes to the parts' controllers together, and the last action key and wrap mode are
 * remembered for later queries and for changing sides.
 */
#include "character/runtime/CharacterAnim.h"

#include "character/CharacterUtility.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/animation/ClipPlayer.h"

using namespace CharacterDefine;

namespace {

constexpr int HEAD = ToInt(ePlayerModelParts::Head);
constexpr int BODY = ToInt(ePlayerModelParts::Body);
constexpr float SHADOW_DEPTH = 0.3f;

Handle<Node> FindUnder(const Handle<Node>& node, std::string_view path) {
    return node ? node->Find(path) : nullptr;
}

/// Empty for a model that is missing, or that has no mesh root.
Ref<CharacterAnim::ModelSet> MakeModelSet(const Handle<Node>& model) {
    // The mesh root is a child whose path is derived from the model's own name, so renaming the
    // model node before this call would break the lookup.
    const Handle<Node> meshRoot =
        model ? model->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(model->Name(), false)) : nullptr;
    if (!meshRoot) {
        return nullptr;
    }
    // The remaining handles stay empty here and are filled by the attach methods where they apply.
    return MakeRef<CharacterAnim::ModelSet>(CharacterAnim::ModelSet{
        .m_Obj = model, .m_MeshRoot = meshRoot, .m_CsbHndl = meshRoot->GetComponent<CsbHandler>()});
}

// A missing node gives a default vector, so callers that must tell this from a real position have
// to check the node.
Vector3 PositionOf(const Handle<Node>& node, bool isLocal) {
    return !node ? Vector3() : isLocal ? node->LocalPosition() : node->Position();
}

} // namespace

// Reads the owner's resource without a check, so the resource must exist before models are
// attached or locators asked for.
bool CharacterAnim::IsEnemy() const {
    return m_Owner.CharaResource()->ResourceType() == eCharaResourceType::Enemy;
}

// Returns a copy, so callers can read a handle straight off the result without testing the index
// first. Writing to the copy's fields does not change the stored part.
CharacterAnim::ModelSet CharacterAnim::PartAt(int partsIndex) const {
    return HasIndex(m_ModelSets, partsIndex) && m_ModelSets[partsIndex] ? *m_ModelSets[partsIndex] : ModelSet();
}

std::vector<Handle<CorvelAnimCtrl>> CharacterAnim::Controllers() const {
    std::vector<Handle<CorvelAnimCtrl>> controllers;
    for (const Ref<ModelSet>& part : m_ModelSets) {
        // A controller is added to each part that has a mesh root, but the shared playback calls
        // reach just those that also have a ClipPlayer.
        if (part && part->m_Anim) {
            controllers.push_back(part->m_CorvelAnimCtrl);
        }
    }
    return controllers;
}

void CharacterAnim::AttachCharaModel(const std::vector<Handle<Node>>& modelObjs) {
    m_ModelSets.clear();
    for (const Handle<Node>& model : modelObjs) {
        // Must be read before the part is added: the count is then the index of the part about to
        // go in. After the insert it would be one too high, and the head would be searched for the
        // wrong root.
        const char* rootName = IsEnemy()                ? EN_ROOT_NAME
                               : ModelSetsNum() == HEAD ? PL_HEAD_ROOT_NAME
                                                        : PL_BODY_ROOT_NAME;
        // The empty result is stored as well, so that a missing head does not move the body into
        // the head's index.
        const Ref<ModelSet> part = m_ModelSets.emplace_back(MakeModelSet(model));
        if (!part) {
            continue;
        }
        part->m_RootTransform = part->m_MeshRoot->Find(rootName);
        part->m_Anim = part->m_MeshRoot->GetComponent<ClipPlayer>();
        part->m_CorvelAnimCtrl = part->m_MeshRoot->AddComponent<CorvelAnimCtrl>();
        part->m_CorvelAnimEvNotify = part->m_MeshRoot->GetComponent<CorvelAnimEventNotifier>();
        if (part->m_CorvelAnimEvNotify) {
            // The callback is bound to this object, which is why Destroy clears it before the
            // nodes go.
            part->m_CorvelAnimEvNotify->AddNotify(Bind(this, &CharacterAnim::OnCorvelAnimEvent));
        }
        model->SetEulerAngles({0, 180, 0});
    }
    // Has to come after the loop, since it looks for the hips under the body's root transform.
    SetupFloating();
}

// Finds ornaments among the direct children of the body's mesh root by their names. A body without
// hips gets none, because LateUpdate reads the hips without a check.
void CharacterAnim::SetupFloating() {
    m_FloatingSets.clear();
    const ModelSet body = PartAt(BODY);
    const Handle<Node> hips = FindUnder(body.m_RootTransform, HIPS_NAME);
    if (!hips) {
        return;
    }
    for (const Handle<Node>& child : body.m_MeshRoot->Children()) {
        if (Strings::Contains(child->Name(), FLOATING_OBJ_NAME)) {
            // So that characters bob out of step.
            const float phase = Random::Range(0.0f, 360.0f) + static_cast<float>(m_Owner.UniqueID() % 360);
            // The phase is a starting value for the ornament's clock, which then counts on in
            // seconds. With a unique id of 725 and a roll of 100, it starts at 100 + 725 % 360 =
            // 105.
            m_FloatingSets.push_back({child, hips, child->LocalPosition(), phase});
        }
    }
    SetEnableFloatingObj(m_Owner.Mode() != eMode::Room);
}

void CharacterAnim::SetEnableFloatingObj(bool flg) {
    for (const FloatingSet& ornament : m_FloatingSets) {
        ornament.m_Transform->SetActive(flg);
    }
}

void CharacterAnim::LateUpdate() {
    for (FloatingSet& ornament : m_FloatingSets) {
        ornament.m_Float += Time::Delta();
        const Vector3 hips = ornament.m_RefTransform->LocalPosition();
        const float bob = std::sin(ornament.m_Float * FLOATIONG_FREQUENCY) * FLOATIONG_AMPLITUDE;
        // The ornament follows the hips sideways and in depth but not in height, where the wave
        // alone moves it. With a base offset of (0.1, 0.8, 0), hips at (0.02, 0.5, 0) and a bob of
        // 0.05, it lands at (0.12, 0.85, 0).
        ornament.m_Transform->SetLocalPosition(ornament.m_BaseOffset + Vector3(hips.x, bob, hips.z));
        const Vector3 scale = ornament.m_Transform->LocalScale();
        // The x scale is overwritten to mirror the ornament: 1 facing left, -1 for the other
        // directions. Whatever x scale the model came with is lost, while y and z are kept.
        ornament.m_Transform->SetLocalScale({m_Dir == eDir::L ? 1.0f : -1.0f, scale.y, scale.z});
    }
}

void CharacterAnim::AttachWeaponModel(const std::vector<Handle<Node>>& modelObjs) {
    m_WeaponModelSets.clear();
    for (const Handle<Node>& model : modelObjs) {
        // The count before the insert is the hand this model belongs to, so the order of the input
        // decides which weapon goes where.
        const auto hand = static_cast<eWeaponIndex>(WeaponModelSetsNum());
        if (const Ref<ModelSet> weapon = m_WeaponModelSets.emplace_back(MakeModelSet(model))) {
            model->SetRotation({});
            // Without a body or a matching locator the weapon keeps the parent it has.
            if (const Handle<Node> locator = GetHandTransform(hand == eWeaponIndex::L)) {
                model->SetParent(locator, Keep::Local);
            }
            weapon->m_RootTransform = FindFirst(weapon->m_MeshRoot->Children(), [](const Handle<Node>& child) {
                return Strings::Contains(child->Name(), "WPN_");
            });
        }
    }
}

void CharacterAnim::ReAttachWeapon(eWeaponIndex wpnIndex) {
    if (const Ref<ModelSet> weapon = WeaponAt(wpnIndex)) {
        weapon->m_Obj->SetLocalPosition({});
        weapon->m_Obj->SetLocalRotation({});
        // Position and rotation were cleared and the local pose is kept, so the weapon sits
        // exactly on the hand's locator. Its scale is left alone.
        weapon->m_Obj->SetParent(GetHandTransform(wpnIndex == eWeaponIndex::L), Keep::Local);
    }
}

// The shadow hangs on the owner's node and not on the body, so it does not follow the animated
// bones. The model set made here is used just to find the handler that takes the sorting order;
// modelObj must not be empty.
void CharacterAnim::AttachShadow(const Handle<Node>& modelObj) {
    m_Shadow = modelObj;
    m_Shadow->SetParent(m_Owner.GetNode(), Keep::Local);
    SetupShadowTransform(false);
    const Ref<ModelSet> model = MakeModelSet(m_Shadow);
    m_ShadowCsbHndl = model ? model->m_CsbHndl : nullptr;
}

// Turn and depth change together: normally 180 degrees at z 0.3, reversed 0 degrees at z -0.3.
void CharacterAnim::SetupShadowTransform(bool isReverse) {
    if (m_Shadow) {
        m_Shadow->SetEulerAngles({0, isReverse ? 0.0f : 180.0f, 0});
        m_Shadow->SetLocalPosition({0, 0, isReverse ? -SHADOW_DEPTH : SHADOW_DEPTH});
    }
}

void CharacterAnim::Destroy() {
    m_FacialClip = nullptr;
    m_FloatingSets.clear();
    if (m_Shadow) {
        // The member is emptied before the node is destroyed, so Shadow() no longer hands out a
        // node that is going away.
        std::exchange(m_Shadow, nullptr)->Destroy();
    }
    for (std::vector<Ref<ModelSet>>* sets : {&m_ModelSets, &m_WeaponModelSets}) {
        // Both lists are emptied first and the loop runs over the old contents, so a second call
        // finds nothing left to destroy.
        for (const Ref<ModelSet>& set : std::exchange(*sets, {})) {
            if (set && set->m_CorvelAnimEvNotify) {
                set->m_CorvelAnimEvNotify->ClearNotify();
            }
            if (set && set->m_Obj) {
                set->m_Obj->Destroy();
            }
        }
    }
}

void CharacterAnim::AnimCtrlOpen(int partsIndex) {
    if (const Handle<CorvelAnimCtrl> controller = PartAt(partsIndex).m_CorvelAnimCtrl) {
        controller->Open();
    }
}

// The key is not used to file the clip, so passing another key here does not rename it.
void CharacterAnim::AddAnim(const std::string& /*actionKey*/, const Handle<CorvelAnimClipHolder>& holder,
                            int partsIndex) {
    if (const ModelSet part = PartAt(partsIndex); part.m_CorvelAnimCtrl) {
        part.m_CorvelAnimCtrl->AddClip(part.m_CsbHndl, holder);
    }
}

void CharacterAnim::AnimCtrlClose(int partsIndex) {
    if (const Handle<CorvelAnimCtrl> controller = PartAt(partsIndex).m_CorvelAnimCtrl) {
        controller->Close();
    }
}

void CharacterAnim::PlayAnim(const std::string& actionKey, WrapMode wrapMode, float blendSec, float offsetTime,
                             float timeScale) {
    // An ignored request leaves the remembered action as it was.
    if (actionKey.empty() || m_ModelSets.empty()) {
        return;
    }
    for (const Handle<CorvelAnimCtrl>& controller : Controllers()) {
        controller->Play(actionKey, blendSec, wrapMode);
        // Offset and speed are set after Play, so that starting the action cannot overwrite them.
        controller->m_AnimationPlayTime = offsetTime;
        controller->SetAnimationPlaySpeed(timeScale);
    }
    // Remembered even when no controller took the action. Blend, offset and speed are not kept, so
    // a replay by ChangeDir uses their defaults.
    m_LastActionKey = actionKey;
    m_LastWrapMode = wrapMode;
}

void CharacterAnim::SetAnimationPlaySpeed(float timeScale) {
    for (const Handle<CorvelAnimCtrl>& controller : Controllers()) {
        controller->SetAnimationPlaySpeed(timeScale);
    }
}

void CharacterAnim::Pause() {
    for (const Handle<CorvelAnimCtrl>& controller : Controllers()) {
        controller->Pause();
    }
}

void CharacterAnim::FrameReset() {
    for (const Handle<CorvelAnimCtrl>& controller : Controllers()) {
        controller->UpdateAnimation(0);
    }
}

bool CharacterAnim::IsPlayingAnim(const std::string& actionKey) const {
    // One part that is still moving is enough. With no usable controller the answer is false, even
    // for the remembered key.
    return actionKey == m_LastActionKey &&
           std::ranges::any_of(Controllers(), [](const Handle<CorvelAnimCtrl>& controller) {
               // A ClampForever clip holds its last pose after the end, so it is judged by its
               // normalized time and counts as finished at 1.
               return controller->m_WrapMode == WrapMode::ClampForever
                          ? controller->m_NormalizedPlayTime < 1
                          : controller->GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
           });
}

float CharacterAnim::GetMaxSec(const std::string& actionKey, int partsIndex) const {
    const Handle<CorvelAnimCtrl> controller = PartAt(partsIndex).m_CorvelAnimCtrl;
    const Ref<ReferenceAnimHandler> clip = controller ? controller->GetReferenceAnimHandler(actionKey) : nullptr;
    return clip ? clip->m_AnimationTime : 0;
}

float CharacterAnim::GetPlayingSec(const std::string& actionKey, int partsIndex) const {
    const float length = GetMaxSec(actionKey, partsIndex);
    // A length above zero proves that the controller exists, so it is not checked again. The
    // normalized time is that of whatever the controller is playing, so the key should be the
    // current action. A 2 second clip at 0.25 gives 0.5 seconds.
    return length > 0 ? length * PartAt(partsIndex).m_CorvelAnimCtrl->m_NormalizedPlayTime : 0;
}

int CharacterAnim::GetPlayingFrame(const std::string& actionKey, int partsIndex) const {
    const float seconds = GetPlayingSec(actionKey, partsIndex);
    if (seconds == 0) {
        return 0;
    }
    // Seconds other than zero mean that GetMaxSec found both controller and clip, so neither is
    // checked here.
    const Ref<ReferenceAnimHandler> clip = PartAt(partsIndex).m_CorvelAnimCtrl->GetReferenceAnimHandler(actionKey);
    // Takes the frame rate of the clip's first target, so that list must not be empty. The
    // fraction is cut off: 0.55 seconds at 30 frames per second is 16.5, which gives frame 16.
    return TruncToInt(seconds /
                      (1.0f / static_cast<float>(clip->m_ClipTargetHandlerList.front().m_KeyframeClip->m_BaseFPS)));
}

WrapMode CharacterAnim::GetWrapMode(int partsIndex) const {
    const Handle<CorvelAnimCtrl> controller = PartAt(partsIndex).m_CorvelAnimCtrl;
    return controller ? controller->m_WrapMode : WrapMode::Default;
}

void CharacterAnim::ChangeDir(eDir dir, bool isAnimChange) {
    m_Dir = dir;
    // Looks for the tag of the side being left: turning right searches for the last "_L".
    const size_t otherSide = m_LastActionKey.rfind(dir == eDir::R ? "_L" : "_R");
    if (isAnimChange && dir != eDir::FRONT && otherSide != std::string::npos && IsPlayingAnim(m_LastActionKey)) {
        // Keeps the text before the tag and ends it with the new side, so "attack_L" becomes
        // "attack_R". The action starts over from the beginning, in the same wrap mode.
        PlayAnim(m_LastActionKey.substr(0, otherSide) + (dir == eDir::R ? "_R" : "_L"), m_LastWrapMode);
    }
}

Handle<Node> CharacterAnim::GetHandTransform(bool isLeft) const {
    return FindUnder(PartAt(BODY).m_MeshRoot, WEAPON_ATTACH_NAMES[ToInt(isLeft ? eWeaponIndex::L : eWeaponIndex::R)]);
}

// An enemy's locators are named nodes in its model, while a player's are the root transforms of
// the head and the body.
Handle<Node> CharacterAnim::GetLocator(eLocatorIndex locatorIndex) const {
    if (!HasIndex(EN_LOCATOR_NAMES, locatorIndex)) {
        return nullptr;
    }
    if (!IsEnemy()) {
        return PartAt(locatorIndex == eLocatorIndex::OverHead ? HEAD : BODY).m_RootTransform;
    }
    const Handle<Node> meshRoot = PartAt(ToInt(eEnemyModelParts::Body)).m_MeshRoot;
    const std::string name = EN_LOCATOR_NAMES[ToInt(locatorIndex)];
    const Handle<Node> direct = FindUnder(meshRoot, name);
    // Some locators sit below the hips instead of directly under the mesh root, so that path is
    // tried second.
    return direct ? direct : FindUnder(meshRoot, "root/Hips/" + name);
}

CharacterAnim::LocatorPos CharacterAnim::GetLocatorPos(eLocatorIndex locatorIndex, bool isLocalPosition) const {
    Handle<Node> locator = GetLocator(locatorIndex);
    if (IsEnemy() || !HasIndex(EN_LOCATOR_NAMES, locatorIndex)) {
        return {PositionOf(locator, isLocalPosition), locator};
    }
    // The character's own node stands in for a missing part, so a player still gets a position and
    // a node for a valid index.
    locator = locator ? locator : m_Owner.GetNode();
    Vector3 offset = locatorIndex == eLocatorIndex::OverHead ? PL_OVERHEAD_OFFSET_FROM_HEAD
                                                             : Vector3(0, PL_BODY_LOCATOR_OFFSET_Y, 0);
    // The offset is in the units of the locator's parent, so a world position needs it scaled.
    // Only the x scale is used, which assumes an even scale: an offset of 0.5 under a scale of 1.2
    // becomes 0.6.
    if (!isLocalPosition && locator->Parent()) {
        offset *= locator->Parent()->WorldScale().x;
    }
    return {PositionOf(locator, isLocalPosition) + offset, locator, offset.y};
}

// Index 2 looks for "LOC_2". A weapon without that node answers with its mesh root, and a hand
// without a weapon with nothing.
Handle<Node> CharacterAnim::GetWeaponLocator(eWeaponIndex weaponIndex, int locatorIndex) const {
    const Handle<Node> meshRoot = WeaponAt(weaponIndex) ? WeaponAt(weaponIndex)->m_MeshRoot : nullptr;
    const Handle<Node> locator = FindUnder(meshRoot, Format("LOC_{0}", locatorIndex));
    return locator ? locator : meshRoot;
}

Vector3 CharacterAnim::GetWeaponLocatorPos(eWeaponIndex weaponIndex, int locatorIndex, bool isLocalPosition) const {
    return PositionOf(GetWeaponLocator(weaponIndex, locatorIndex), isLocalPosition);
}
