// The battler's model apart from its modes: shadow, root pin, touch collider, stun and attached effects, tint, touch
// voice, the effects its skills need, and the hand-overs to the cinematic scenes and the result screen.
#include "battle/BattleDefine.h"
#include "battle/BattleSystem.h"
#include "battle/action/SkillActionGraphics.h"
#include "battle/action/SkillActionPlan.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/tables/EnemyResourceListDB.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/runtime/CharacterResource.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/CharacterOverrideDB.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/shading/CorvelShaderUtility.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/collision/Collider.h"
#include "system/GameSystem.h"

namespace {

// Ties the visible extras of a battler to its model and returns them when they are done. Pooled
// effects are held in handle members, so each attach method has a detach that gives the instance
// back and empties the handle. Attached enemy effects pass through setup, show, hide and free, and
// share the m_AttachEffects list on the way. SetupShadow has to run before UpdateShadow, which
// does nothing while either shadow node is unset. The two cinematic hand-overs come as setup and
// revert pairs that reset the mode and turn the models between 0 and 180 degrees.
constexpr const char* HEAD_BONE_PATH = "Hips/Spine1/Spine2/Neck/Head";

EffectManager& Effects() {
    return *GameSystem::Inst()->EffectMng();
}

// The row is looked up by the model's resource id, so this is meant for enemies: both callers deal
// with player models before they read it.
const EnemyResourceListDB_Param& EnemyRow(const CharacterHandler& chara) {
    return EnemyResourceListDB_Ext::GetParam(DatabaseManager::Current().GetEnemyResourceListDB(),
                                             chara.CharaResource()->ResourceID());
}

// The rotation set here does not add to a parent's turn. Sets without an object are skipped, so a
// half-loaded model is no error.
void SetWorldRotation(const std::vector<Ref<CharacterAnim::ModelSet>>& sets, Quaternion rotation) {
    for (const Ref<CharacterAnim::ModelSet>& set : sets) {
        if (set->m_Obj) {
            set->m_Obj->SetRotation(rotation);
        }
    }
}

} // namespace

// --- Colour and voice ---

void CharacterBattle::ChangeMeshColor(Color startColor, Color endColor, float sec) {
    if (m_Owner->CharaAnim()) {
        m_Owner->CharaAnim()->ChangeMeshColor(startColor, endColor, sec);
    }
    // The looping stun effect and the attached effects take the same tint over the same time, so
    // they do not stand out at full colour beside a darkened model.
    if (m_StunEffectHandler) {
        m_StunEffectHandler->ChangeMeshColor(startColor, endColor, sec);
    }
    for (BattleDefine::AttachEffect& entry : m_AttachEffects) {
        if (entry.EffectHndl) {
            entry.EffectHndl->ChangeMeshColor(startColor, endColor, sec);
        }
    }
}

void CharacterBattle::ResetMeshColor() {
    if (m_Owner->CharaAnim()) {
        m_Owner->CharaAnim()->ResetMeshColor();
    }
    if (m_StunEffectHandler) {
        m_StunEffectHandler->ResetMeshColor();
    }
}

// Switching the pin on applies it at once instead of waiting for the next update. Switching it off
// moves nothing back: the roots stay where the last pin put them.
void CharacterBattle::SetFixRootBoneTransform(bool flg) {
    m_IsFixRootBoneTransform = flg;
    if (flg) {
        UpdateFixRootBone();
    }
}

void CharacterBattle::PlayCharaTouchVoice() {
    if (IsPlayerModel()) {
        m_Owner->PlayVoice(BattleDefine::VOICE_CHARA_TOUCH, 1);
    }
}

// --- Stun effects ---

void CharacterBattle::PlaceStunEffect(const Handle<EffectHandler>& effect) {
    if (!effect) {
        return;
    }
    // The effect is mirrored for a model that does not face left, by negating its x scale: 0.8
    // becomes -0.8. Call this once per play, because a second call would negate it again and undo
    // the mirroring.
    if (m_Owner->CharaAnim() && m_Owner->CharaAnim()->Dir() != CharacterDefine::eDir::L) {
        Vector3 scale = effect->GetNode()->LocalScale();
        scale.x = -scale.x;
        effect->GetNode()->SetLocalScale(scale);
    }
    const Handle<Node> tarai = effect->GetNode()->FindDescendant("pl_tarai");
    const Handle<Node> book = effect->GetNode()->FindDescendant("en_book");
    // The effect can carry two alternative props. The choice is made just when both nodes are
    // found, so an effect with one of them keeps it as it is.
    if (tarai && book) {
        tarai->SetActive(IsPlayerModel());
        book->SetActive(!IsPlayerModel());
    }
}

void CharacterBattle::AttachStunOccurEffect() {
    if (m_IsInUniqueSkillScene) {
        return;
    }
    // A stun that strikes again while its first burst still plays gives that burst back to the pool first: a handle
    // simply replaced would leave the instance lent out, and never handed to anyone else, for the rest of the battle.
    DetachStunOccurEffect();
    const int order = NextSortingOrder();
    if (IsPlayerModel()) {
        m_StunOccurEffectHandler = Effects().PlayUnManaged(
            "ef_btl_stun_occur", BattleDefine::PL_STUN_OFFSET, Quaternion::Euler(0, 180, 0), m_Owner->CacheTransform(),
            true, WrapMode::ClampForever, order, 1, false, 1 / m_Owner->DispScale());
    } else {
        const Handle<Node> overHead =
            m_Owner->CharaAnim() ? m_Owner->CharaAnim()->GetLocator(CharacterDefine::eLocatorIndex::OverHead) : nullptr;
        m_StunOccurEffectHandler = Effects().PlayUnManaged("ef_btl_stun_occur", Vector3(), Quaternion::Euler(0, 0, 0),
                                                           overHead, true, WrapMode::ClampForever, order, 1, false, 1);
    }
    PlaceStunEffect(m_StunOccurEffectHandler);
}

void CharacterBattle::DetachStunOccurEffect() {
    DestroyEffect(m_StunOccurEffectHandler);
}

void CharacterBattle::AttachStunEffect() {
    // An effect that is already running is left alone, so UpdateIdle can ask for it at each new
    // idle request without restarting the loop or losing the old handle.
    if (m_IsInUniqueSkillScene || m_StunEffectHandler) {
        return;
    }
    // The order is picked once and reused, with 0 meaning not picked yet. If the model is at 40 on
    // the first stun, the effect gets 41, and later stuns get 41 again even if the model's order
    // has changed.
    if (stunEffectSortingOrder == 0) {
        stunEffectSortingOrder = NextSortingOrder();
    }
    // Cancels the display scale the effect would inherit from the model it hangs on: at a
    // DispScale of 1.25 the factor is 0.8, and 1.25 * 0.8 gives 1.
    const float scale = 1 / m_Owner->DispScale();
    if (IsPlayerModel()) {
        m_StunEffectHandler = Effects().PlayUnManaged("ef_btl_stun", BattleDefine::PL_STUN_OFFSET,
                                                      Quaternion::Euler(0, 180, 0), m_Owner->CacheTransform(), true,
                                                      WrapMode::Loop, stunEffectSortingOrder, 1, false, scale);
    } else {
        const Handle<Node> overHead =
            m_Owner->CharaAnim() ? m_Owner->CharaAnim()->GetLocator(CharacterDefine::eLocatorIndex::OverHead) : nullptr;
        m_StunEffectHandler = Effects().PlayUnManaged("ef_btl_stun", Vector3(), Quaternion::Euler(0, 0, 0), overHead,
                                                      true, WrapMode::Loop, stunEffectSortingOrder, 1, false, scale);
    }
    PlaceStunEffect(m_StunEffectHandler);
}

void CharacterBattle::DetachStunEffect() {
    DestroyEffect(m_StunEffectHandler);
}

void CharacterBattle::DetachReviveEffectHandler() {
    DestroyEffect(m_ReviveEffectHandler);
}

// --- Attached effects ---

std::optional<std::vector<std::string>> CharacterBattle::SetupAttachEffects() {
    if (IsPlayerModel()) {
        return std::nullopt;
    }
    const EnemyResourceListDB_Param& row = EnemyRow(*m_Owner);
    // The four columns are parallel lists written by hand. Where one is shorter than the ids, its missing entries
    // read as no parent, which leaves that effect out as a parent the model lacks does, or as an offset of 0, rather
    // than as whatever lies past the end of the list.
    for (int i = 0; i < Count(row.m_AttachEffectIDs); ++i) {
        const std::string parent = ElementOrZero(row.m_AttachEffectParents, i);
        if (!parent.empty()) {
            ApplyAttachEffect(
                row.m_AttachEffectIDs[i], parent,
                {ElementOrZero(row.m_AttachEffectOffsetXs, i), ElementOrZero(row.m_AttachEffectOffsetYs, i), 0});
        }
    }
    // Having no entry to attach is reported like a player model, as no value rather than an empty
    // list. The ids returned are those whose parent was found, and an id attached at two places
    // appears twice.
    if (m_AttachEffects.empty()) {
        return std::nullopt;
    }
    std::vector<std::string> ids;
    for (const BattleDefine::AttachEffect& entry : m_AttachEffects) {
        ids.push_back(entry.EffectID);
    }
    return ids;
}

void CharacterBattle::ApplyAttachEffect(const std::string& effectID, const std::string& parentName, Vector3 offset) {
    const Handle<Node> root = m_Owner->CacheTransform();
    // The root is compared by name first, so a row can name the battler's own node as well as one
    // below it. Inactive nodes are not considered.
    const Handle<Node> parent = root->Name() == parentName ? root : root->FindDescendant(parentName, Inactive::Skip);
    if (parent) {
        // The entry starts with an empty handle; ShowAttachEffects fills it. Entries are appended,
        // so a repeated setup needs FreeAttachEffects first or the list would hold them twice.
        m_AttachEffects.push_back({effectID, {}, parent, offset});
    }
}

void CharacterBattle::ShowAttachEffects(int sortingOrder) {
    // Caps the order at 1: a request for 5 becomes 1, while -3 stays -3.
    // SetAttachEffectSortingOrder applies no such cap.
    const int order = std::min(sortingOrder, 1);
    for (BattleDefine::AttachEffect& entry : m_AttachEffects) {
        // The first show takes an instance from the manager. Later shows restart the instance kept
        // by HideAttachEffects, and since Play takes no sorting order, it is set separately.
        if (!entry.EffectHndl) {
            entry.EffectHndl = Effects().PlayUnManaged(entry.EffectID, entry.Offset, Quaternion(), entry.AttachTo, true,
                                                       WrapMode::Loop, order, 1, true, 1);
        } else {
            entry.EffectHndl->Play(entry.Offset, Quaternion(), Vector3::One(), entry.AttachTo, true, WrapMode::Loop, 1);
            entry.EffectHndl->SetSortingOrder(order);
        }
    }
}

// Stops the emitters but keeps the handles, so the next ShowAttachEffects reuses the same
// instances. FreeAttachEffects is the call that lets go of them.
void CharacterBattle::HideAttachEffects() {
    for (BattleDefine::AttachEffect& entry : m_AttachEffects) {
        if (entry.EffectHndl) {
            entry.EffectHndl->EmitterKill();
        }
    }
}

void CharacterBattle::FreeAttachEffects() {
    for (BattleDefine::AttachEffect& entry : m_AttachEffects) {
        // Destroy has to come before the clear below, which drops the handles and with them the
        // means to release the instances.
        entry.Destroy();
    }
    m_AttachEffects.clear();
}

void CharacterBattle::SetAttachEffectSortingOrder(int sortingOrder) {
    for (BattleDefine::AttachEffect& entry : m_AttachEffects) {
        if (entry.EffectHndl) {
            entry.EffectHndl->SetSortingOrder(sortingOrder);
        }
    }
}

std::vector<std::pair<std::string, int>> CharacterBattle::GetEffectIDFromSkillAction() {
    OrderedMap<std::string, int> counts;
    const CharacterParam& chara = *m_Owner->CharaParam();
    // Adds the counts where several graphics or plans name the same effect: 2 from one and 1 from
    // another give a single entry of 3.
    const auto add = [&counts](const OrderedMap<std::string, int>& ids) {
        for (const auto& [id, count] : ids) {
            counts[id] += count;
        }
    };
    for (const auto& [id, sag] : m_SAGs) {
        add(sag->GetEffectIDs(chara.CharaID(), chara.ViewCharaID(), chara.ElementType(),
                              m_Owner->GetWeaponClassAnimType()));
    }
    for (const auto& [id, sap] : m_SAPs) {
        add(sap->GetEffectIDs(chara.ElementType()));
    }
    std::vector<std::pair<std::string, int>> result;
    for (const auto& [id, count] : counts) {
        result.emplace_back(id, count);
    }
    return result;
}

// An id that is not loaded gives null, so callers have to test the result.
const SkillActionGraphics* CharacterBattle::FindSAG(const std::string& sagID) const {
    return m_SAGs.ValueOr(sagID, nullptr);
}

// --- Shadow, root pin and collider ---

void CharacterBattle::SetupShadow() {
    const CharacterAnim* anim = m_Owner->CharaAnim().Get();
    if (!anim) {
        return;
    }
    m_ShadowTransform = anim->Shadow();
    const int sets = anim->ModelSetsNum();
    if (sets > 0) {
        // With two or more model sets the hips are looked for in set 1, the one whose head bone
        // UpdateFixRootBone uses to place set 0. A model with a single set has them in set 0.
        const Ref<CharacterAnim::ModelSet>& set = anim->ModelSets()[sets > 1 ? 1 : 0];
        m_ShadowRefTransform = set->m_RootTransform ? set->m_RootTransform->FindDescendant("Hips") : nullptr;
        if (m_ShadowRefTransform) {
            // Hip height above the battler's root at this moment. UpdateShadow divides by it, so
            // the pose and position during setup decide which height counts as normal.
            m_ShadowScaleBaseHeight = m_ShadowRefTransform->Position().y - m_Owner->CacheTransform()->Position().y;
        }
    }
    if (!IsPlayerModel()) {
        const EnemyResourceListDB_Param& row = EnemyRow(*m_Owner);
        m_ShadowScaleMax = row.m_ShadowScale;
        m_ShadowBaseOffsetX = row.m_ShadowOffsetX;
        return;
    }
    const DatabaseManager& db = DatabaseManager::Current();
    const CharacterParam& chara = *m_Owner->CharaParam();
    const CharacterOverrideDB_Param* override =
        CharacterOverrideDB_Ext::GetParam(db.CharaOverrideDB(), chara.CharaID());
    // The override row counts only together with a dedicated animation type. Otherwise the offset
    // comes from the class, and a class of None leaves the member at its present value.
    if (CharacterListDB_Ext::IsDedicatedAnimType_ForChara(
            CharacterListDB_Ext::GetParam(db.CharaListDB(), chara.CharaID())) &&
        override) {
        m_ShadowOffsetXInIdle = override->m_ShadowOffsetXInIdle;
    } else if (chara.ClassType() != eClassType::None) {
        m_ShadowOffsetXInIdle = ElementOrZero(BattleDefine::IDLE_SHADOW_OFFSET_BY_CLASS, ToInt(chara.ClassType()));
    }
}

void CharacterBattle::UpdateShadow() {
    if (!m_ShadowTransform || !m_ShadowRefTransform || !m_Owner) {
        return;
    }
    const Handle<Node> shadowParent = m_ShadowTransform->Parent();
    // The table offset is in the shadow parent's units, so it is scaled to world units: 0.2 under
    // a parent scaled by 1.5 becomes 0.3.
    float target = m_ShadowBaseOffsetX * (shadowParent ? shadowParent->WorldScale().x : 1);
    if (IsPlayingAnim("idle")) {
        target += m_ShadowOffsetXInIdle;
    }
    // Closes 5 percent of the remaining gap per call, so the shadow slides when idle starts or
    // ends. Going from 0 towards 1 gives 0.05, then 0.0975. The step depends on the number of
    // calls, not on elapsed time.
    m_ShadowOffsetX = std::lerp(m_ShadowOffsetX, target, 0.05f);
    const Vector3 hips = m_ShadowRefTransform->Position();
    Vector3 position = m_ShadowTransform->Position();
    position.x = hips.x + m_ShadowOffsetX;
    if (m_System) {
        if (const Handle<Node> camera = m_System->MainCameraTransform()) {
            position.z = camera->Forward().z * BattleDefine::SHADOW_OFFSET_Z + hips.z;
        }
    }
    m_ShadowTransform->SetPosition(position);
    // Here h is the hip height relative to setup, and the shadow shrinks as the model rises. With
    // a maximum of 1.2, twice the normal height gives 0.6, and a crouch at half height would give
    // 2.4 but is cut to 1.2. Hips at or below the root use 1 instead of dividing.
    const float h = (hips.y - m_Owner->CacheTransform()->Position().y) / m_ShadowScaleBaseHeight;
    float s = h > 0 ? m_ShadowScaleMax / h : 1;
    // When the bounds cross, the lower one wins.
    s = std::max(std::min(s, m_ShadowScaleMax), BattleDefine::SHADOW_SCALE_RANGE[0]);
    m_ShadowTransform->SetLocalScale({s, s, 1});
}

void CharacterBattle::UpdateFixRootBone() {
    const CharacterAnim* anim = m_Owner ? m_Owner->CharaAnim().Get() : nullptr;
    if (!m_IsFixRootBoneTransform || !anim || anim->ModelSetsNum() == 0) {
        return;
    }
    const std::vector<Ref<CharacterAnim::ModelSet>>& sets = anim->ModelSets();
    if (!IsPlayerModel()) {
        for (const Ref<CharacterAnim::ModelSet>& set : sets) {
            if (set->m_RootTransform) {
                set->m_RootTransform->SetLocalPosition(Vector3());
            }
        }
        return;
    }
    if (sets.size() < 2 || !sets[0]->m_RootTransform || !sets[1]->m_RootTransform) {
        return;
    }
    // The order matters: the head bone hangs below this root, so its position is right for placing
    // set 0 only after the root has gone back to its origin.
    sets[1]->m_RootTransform->SetLocalPosition(Vector3());
    if (const Handle<Node> head = sets[1]->m_RootTransform->Find(HEAD_BONE_PATH)) {
        sets[0]->m_RootTransform->SetPosition(head->Position());
    }
}

void CharacterBattle::SetupCollision() {
    // A sphere collider that is already registered is reused, so calling this again just refreshes
    // its centre and radius. A missing one, or one of another type, leads to a new sphere.
    Handle<SphereCollider> sphere = m_Owner->TouchCollider().As<SphereCollider>();
    if (!sphere) {
        sphere = m_Owner->GetNode()->AddComponent<SphereCollider>();
        m_Owner->SetTouchCollider(sphere);
    }
    Vector3 center;
    if (m_Owner->CharaAnim()) {
        center = m_Owner->CharaAnim()->GetLocatorPos(CharacterDefine::eLocatorIndex::Body, true).position;
    }
    center.x = -center.x;
    sphere->SetCenter(center);
    // For enemies the display scale is divided out, so a model shown at twice the size gets half
    // the local radius and the touch area stays the same in the scene.
    sphere->SetRadius(IsPlayerModel() ? BattleDefine::COLLISION_RADIUS
                                      : BattleDefine::COLLISION_RADIUS / m_Owner->DispScale());
}

// --- Hand-overs ---

void CharacterBattle::SetupForUniqueSkillScene() {
    // While this is set, AttachStunOccurEffect and AttachStunEffect return at once, so the stun
    // effect detached below cannot come back during the scene.
    m_IsInUniqueSkillScene = true;
    m_Mode = eMode::None;
    if (CharacterAnim* anim = m_Owner->CharaAnim().Get()) {
        SetWorldRotation(anim->ModelSets(), Quaternion::Euler(0, 0, 0));
        anim->SetupShadowTransform(true);
        anim->Pause();
        anim->SetBlink(false);
        anim->SetEnableFloatingObj(false);
    }
    m_Owner->SetEnableRenderShadow(false);
    m_Owner->SetEnableRender(false);
    DetachStunEffect();
    HideAttachEffects();
}

void CharacterBattle::RevertFromUniqueSkillScene() {
    m_IsInUniqueSkillScene = false;
    m_Mode = eMode::None;
    if (CharacterAnim* anim = m_Owner->CharaAnim().Get()) {
        SetWorldRotation(anim->ModelSets(), Quaternion::Euler(0, 180, 0));
        anim->SetupShadowTransform(false);
    }
    // Drops any root pin the scene left on, because UpdateFixRootBone would otherwise go on
    // pulling the roots to their origin in battle.
    m_IsFixRootBoneTransform = false;
    if (CharacterAnim* anim = m_Owner->CharaAnim().Get()) {
        anim->Pause();
        anim->SetBlink(false);
    }
    ResetMeshColor();
    if (CharacterAnim* anim = m_Owner->CharaAnim().Get()) {
        anim->SetEnableFloatingObj(true);
    }
    m_Owner->RevertDefaultEnableRenderWeapon();
    m_Owner->SetEnableRenderShadow(true);
}

// Lighter than the unique skill hand-over: the body stays rendered, just the weapon and the shadow
// are hidden, and m_IsInUniqueSkillScene is left as it was.
void CharacterBattle::SetupForMireloJumpScene() {
    m_Mode = eMode::None;
    if (CharacterAnim* anim = m_Owner->CharaAnim().Get()) {
        SetWorldRotation(anim->ModelSets(), Quaternion::Euler(0, 0, 0));
        anim->Pause();
        anim->SetBlink(false);
        anim->SetEnableFloatingObj(false);
    }
    m_Owner->SetEnableRenderWeapon(false);
    m_Owner->SetEnableRenderShadow(false);
    DetachStunEffect();
}

void CharacterBattle::RevertFromMireloJumpScene() {
    m_Mode = eMode::None;
    m_IsFixRootBoneTransform = false;
    if (CharacterAnim* anim = m_Owner->CharaAnim().Get()) {
        SetWorldRotation(anim->ModelSets(), Quaternion::Euler(0, 180, 0));
        anim->Pause();
        anim->SetBlink(false);
    }
    ResetMeshColor();
    if (CharacterAnim* anim = m_Owner->CharaAnim().Get()) {
        anim->SetEnableFloatingObj(true);
    }
    m_Owner->SetEnableRenderWeapon(true);
    m_Owner->SetEnableRenderShadow(true);
}

void CharacterBattle::RequestMireloJump(int index) {
    // An index of 2 plays "mirelojump_2". The clamped wrap mode holds the last pose until
    // something else is played.
    PlayAnim(Format("mirelojump_{0}", index), WrapMode::ClampForever);
}

void CharacterBattle::SetupForResult(bool enableRender, Vector3 pos, float scale) {
    m_Owner->SetEnableRender(enableRender);
    if (CharacterAnim* anim = m_Owner->CharaAnim().Get()) {
        if (anim->Shadow()) {
            anim->Shadow()->SetActive(false);
        }
        anim->SetSortingOrder(1);
    }
    // Detaching comes first, so that the position and scale set next are not affected by the old
    // battle parent.
    m_Owner->CacheTransform()->SetParent(nullptr);
    m_Owner->CacheTransform()->SetPosition(pos);
    m_Owner->CacheTransform()->SetLocalScale({scale, scale, scale});
    DetachStunEffect();
}

void CharacterBattle::SetStencilParamForResult(int idx) {
    // The stored list doubles as a done flag, so the first index that reaches the materials stays
    // in force. A call that finds no materials stores nothing, and a later one can still succeed.
    if (m_MaterialList) {
        return;
    }
    const CharacterAnim* anim = m_Owner->CharaAnim().Get();
    std::vector<Ref<Material>> materials = anim ? anim->GetMaterials() : std::vector<Ref<Material>>{};
    if (materials.empty()) {
        return;
    }
    // Counts down from 255, so each index from 0 to 255 has its own value: 0 gives 255 and 3 gives
    // 252. Clamping first keeps the cast from wrapping, so an index of 300 gives 0.
    const auto ref = static_cast<uint8_t>(255 - std::clamp(idx, 0, 255));
    for (const Ref<Material>& material : materials) {
        CorvelShaderUtility::SetOutlineStencilID(*material, ref);
        // Equal lets the model and its outline draw just where the stencil already holds this
        // value, and Keep leaves the stencil unchanged for whatever is drawn after.
        CorvelShaderUtility::SetOutlineStencilCompare(*material, eCompareFunc::Equal);
        CorvelShaderUtility::SetOutlineStencilOp(*material, eStencilOp::Keep);
        CorvelShaderUtility::SetStencilID(*material, ref);
        CorvelShaderUtility::SetStencilCompare(*material, eCompareFunc::Equal);
        CorvelShaderUtility::SetStencilOp(*material, eStencilOp::Keep);
    }
    m_MaterialList = std::move(materials);
}
