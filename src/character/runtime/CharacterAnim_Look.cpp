/*
 * Controls how an attached character looks: its face, blinking, tint and drawing order. A face is
 * made by switching head meshes on and off as the facial clip says for a given id. Update drives
 * the two timed effects, blinking and the colour fade, through the same SetFacial and SetMeshColor
 * that outside callers use, so a direct call during either effect lasts until its next step. The
 * facing direction picks the faces used for blinking.
 */
#include "battle/battler/CharacterBattle.h"
#include "character/runtime/CharacterAnim.h"
#include "character/runtime/CharacterHandler.h"
#include "character/tables/CharacterFacialDB.h"
#include "data/master/DatabaseManager.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbHndlWrapper.h"
#include "platform/render/Renderer.h"

using namespace CharacterDefine;

namespace {

// By eBlinkType. A type is drawn when a roll from 0 to 100 is at most its entry.
constexpr float BLINK_TYPE_PROBABLITY[] = {60, 80, 100};
// Seconds by eBlinkType. For TWO the same time also serves as the short opening between its two
// closings.
constexpr float BLINK_CLOSE_TIME[] = {0.13f, 0.1f, 0.06f};
constexpr float BLINK_OPEN_TIME_RANGE[] = {3.5f, 6.5f};

/// A facial id is a frame of the facial clip, which has a visibility track for each mesh of the face.
bool IsShownAt(const CabAnimNodeHandler& track, int facialID) {
    const std::vector<CabKeyData>& keys = track.m_Curves.at(0).m_ComponentCurves.at(0).m_KeyDatas;
    const CabKeyData* chosen = &keys.at(0);
    // Picks the last key at or before the id, which relies on the keys being in ascending order.
    // With keys at 0, 5 and 10, id 7 uses the key at 5. An id before the first key uses that first
    // key.
    for (const CabKeyData& key : keys) {
        if (TruncToInt(key.m_Frame) <= facialID) {
            chosen = &key;
        }
        if (TruncToInt(key.m_Frame) == facialID) {
            break;
        }
    }
    return TruncToInt(chosen->m_Value) == 1;
}

void Tint(const CsbHandler& model, Color color) {
    for (const Ref<CsbObjectHandler>& mesh : model.m_CsbObjectHandlerArray) {
        CsbObjectParam& work = mesh->EditWork();
        work.m_MeshColor = color.WithAlpha(work.m_MeshColor.a);
        // Multiplies the source outline and not the working one, so repeated tints do not build
        // up: a source of 0.8 under a tint of 0.5 gives 0.4 each time, and white brings back the
        // source colour.
        work.m_OutlineColor = (mesh->m_Src.m_OutlineColor * color).WithAlpha(work.m_OutlineColor.a);
    }
}

} // namespace

void CharacterAnim::Update() {
    if (m_IsEnableBlink) {
        UpdateBlink();
    }
    if (m_IsUpdateMeshColor) {
        m_MeshColorTimer += Time::Delta();
        // The fade runs just when its length is above zero, so the division is sound. The colour
        // is set before the end is tested, so the frame that reaches the full time is still
        // applied.
        SetMeshColor(Lerp(m_StartColor, m_EndColor, m_MeshColorTimer / m_MeshColorTime));
        m_IsUpdateMeshColor = m_MeshColorTimer < m_MeshColorTime;
    }
}

void CharacterAnim::AddFacialAnim(const Handle<CorvelAnimClipHolder>& holder) {
    // An empty holder removes the clip, after which SetFacial records ids without changing meshes.
    m_FacialClip = holder ? holder->m_CorvelAnimClip : nullptr;
}

void CharacterAnim::OnCorvelAnimEvent(const CabAnimEvent& event) {
    // The first parameter is the kind of event; for a facial event the next two are the face and
    // the override set.
    if (event.m_iParam.at(0) == ToInt(eAnimEvent::Facial)) {
        SetFacial(event.m_iParam.at(1), event.m_iParam.at(2));
    }
}

void CharacterAnim::SetFacial(int facialID, int overrideSetID) {
    const CharacterFacialDB& overrides = DatabaseManager::Current().CharaFacialDB();
    // A set id above zero is looked up by the character's named type, which needs CharaParam to be
    // present. A result of zero or less means there is no override, and the requested face is
    // used.
    const int own = overrideSetID > 0 ? CharacterFacialDB_Ext::GetOverrideFacialID(overrides, overrideSetID,
                                                                                   m_Owner.CharaParam()->NamedType())
                                      : 0;
    SetFacial(own > 0 ? own : facialID);
}

void CharacterAnim::SetFacial(int facialID) {
    m_CurrentFacialID = facialID;
    // The face belongs to part 0. The id is recorded before this check, so GetFacialID reports it
    // even if nothing could be shown.
    const Handle<CsbHandler> head = PartAt(0).m_CsbHndl;
    if (!m_FacialClip || !head) {
        return;
    }
    for (const CabAnimNodeHandler& track : m_FacialClip->m_AnimNodeHandlerArray) {
        const Ref<CsbObjectHandler> mesh = head->GetCsbObjectHandlerByName(track.m_Target.m_TargetName);
        if (track.m_Target.m_TargetType != eAnimTarget_MeshVisibility || !mesh) {
            continue;
        }
        mesh->EditWork().m_bVisibility = IsShownAt(track, facialID);
        if (mesh->GetRenderer()) {
            mesh->GetRenderer()->SetEnabled(mesh->GetWork()->m_bVisibility);
        }
    }
}

void CharacterAnim::ResetFacial() {
    if (HasIndex(FACIAL_ID_DEFAULT, m_Dir)) {
        SetFacial(FACIAL_ID_DEFAULT[ToInt(m_Dir)]);
    }
}

int CharacterAnim::GetBattleDefaultFacial() const {
    // The first entry of a direction's pair is the face with open eyes.
    return HasIndex(FACIAL_ID_BLINK_BATTLE, m_Dir) ? FACIAL_ID_BLINK_BATTLE[ToInt(m_Dir)][0] : -1;
}

void CharacterAnim::ShowEyes(bool isOpen) {
    const auto& faces = m_Owner.Mode() == eMode::Battle ? FACIAL_ID_BLINK_BATTLE : FACIAL_ID_BLINK;
    // The row is 0 for left and 1 for the other directions, so facing front blinks with the same
    // faces as right.
    SetFacial(faces[m_Dir == eDir::L ? 0 : 1][isOpen ? 0 : 1]);
    m_BlinkOpen = isOpen;
}

void CharacterAnim::RollNextBlink() {
    const float roll = Random::Range(0.0f, 100.0f);
    // The first entry that the roll does not exceed wins: 72.5 passes 60 but not 80, so it gives
    // FAST. The chances are 60, 20 and 20 percent.
    m_BlinkType =
        static_cast<eBlinkType>(FindIndex(BLINK_TYPE_PROBABLITY, [roll](float upTo) { return roll <= upTo; }));
    m_BlinkTimer = Random::Range(BLINK_OPEN_TIME_RANGE[0], BLINK_OPEN_TIME_RANGE[1]);
    m_BlinkCount = 0;
}

// Switching on shows open eyes and draws a new wait. Switching off leaves the current face in
// place.
void CharacterAnim::SetBlink(bool isEnableBlink) {
    m_IsEnableBlink = isEnableBlink;
    if (isEnableBlink) {
        m_BlinkDir = m_Dir;
        ShowEyes(true);
        RollNextBlink();
    }
}

void CharacterAnim::UpdateBlink() {
    // After a turn the blink starts over, so the open face of the new side appears at once instead
    // of at the next blink.
    if (m_BlinkDir != m_Dir) {
        SetBlink(true);
    }
    if ((m_BlinkTimer -= Time::Delta()) > 0) {
        return;
    }
    ++m_BlinkCount;
    ShowEyes(!m_BlinkOpen);
    // Closed eyes get the short time, and so does the first reopening of TWO. Its count goes 1
    // closed, 2 open, 3 closed, 4 open, and at 4 the next blink is drawn. SLOW and FAST draw it at
    // 2.
    if (!m_BlinkOpen || (m_BlinkType == TWO && m_BlinkCount <= 2)) {
        m_BlinkTimer = BLINK_CLOSE_TIME[m_BlinkType];
    } else {
        RollNextBlink();
    }
}

void CharacterAnim::ChangeMeshColor(Color startColor, Color endColor, float sec) {
    m_StartColor = startColor;
    m_EndColor = endColor;
    m_MeshColorTime = sec;
    m_MeshColorTimer = 0;
    // A length of zero or less skips the fade and sets the end colour at once.
    m_IsUpdateMeshColor = sec > 0;
    SetMeshColor(m_IsUpdateMeshColor ? startColor : endColor);
}

// Covers body parts and weapons but not the shadow. A model attached later keeps its own colour
// until the next call.
void CharacterAnim::SetMeshColor(Color color) {
    m_CurrentColor = color;
    for (const std::vector<Ref<ModelSet>>* sets : {&m_ModelSets, &m_WeaponModelSets}) {
        for (const Ref<ModelSet>& set : *sets) {
            if (set && set->m_CsbHndl) {
                Tint(*set->m_CsbHndl, color);
            }
        }
    }
}

void CharacterAnim::ResetMeshColor() {
    // Without this, a running fade would replace the white on the next Update.
    m_IsUpdateMeshColor = false;
    SetMeshColor(Color::White());
}

void CharacterAnim::SetSortingOrder(int sortingOrder) {
    for (int part = 0; part < ModelSetsNum(); ++part) {
        CsbHndlWrapper::SetSortingOrder(PartAt(part).m_CsbHndl, sortingOrder);
    }
    // The weapons go with the body that holds them: left at their own order they would draw over the battlers in
    // front of their holder, and over its face when a swing brings them across it.
    for (const Ref<ModelSet>& weapon : m_WeaponModelSets) {
        if (weapon) {
            CsbHndlWrapper::SetSortingOrder(weapon->m_CsbHndl, sortingOrder);
        }
    }
    CsbHndlWrapper::SetSortingOrder(m_ShadowCsbHndl, sortingOrder);
    if (const Handle<CharacterBattle>& battler = m_Owner.CharaBattle()) {
        battler->SetAttachEffectSortingOrder(sortingOrder);
    }
}

// Answers with the first body part that has a cached renderer, since SetSortingOrder gives the
// parts the same order. It is 0 when there is none.
int CharacterAnim::GetSortingOrder() const {
    for (int part = 0; part < ModelSetsNum(); ++part) {
        if (const Handle<CsbHandler> model = PartAt(part).m_CsbHndl; model && !model->GetRendererCache().empty()) {
            return model->GetRendererCache().front()->SortingOrder();
        }
    }
    return 0;
}

std::vector<Ref<Material>> CharacterAnim::GetMaterials() const {
    std::vector<Ref<Material>> materials;
    for (const Ref<ModelSet>& part : m_ModelSets) {
        if (!part || !part->m_CsbHndl) {
            continue;
        }
        // Inactive nodes are included, so a body hidden by SetEnableRender still gives its
        // materials.
        for (const Handle<Renderer>& renderer : part->m_CsbHndl->GetComponentsInChildren<Renderer>(Inactive::Include)) {
            materials.push_back(renderer->GetMaterial());
        }
    }
    return materials;
}
