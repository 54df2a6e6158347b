/*
 * Controls the summoning model through handles that Setup finds and Destroy clears. Callers pick
 * clips by kind, and a table turns the kind into the clip's key. Fades and tints work on the
 * colours of the model's pieces, with Update carrying a running fade on each frame. Events raised
 * by the clips come back through the notifier and can start a fade of the whole screen. Setup must
 * come first: until then playback calls do nothing and time queries return 0.
 */
#include "gacha/play/GachaObjectHandler.h"

#include "character/CharacterEnums.h"
#include "character/CharacterUtility.h"
#include "engine/core/animation/CabHandler.h"
#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/model/CsbHandler.h"
#include "engine/core/model/CsbObjectHandler.h"
#include "platform/animation/ClipPlayer.h"
#include "system/FadeManager.h"
#include "system/GameDefine.h"

FIELDS(GachaObjectHandler);

// Rows follow the number of the class and columns the level counted from 0, so row 1, column 2 is
// loc_gacha_lv3_item_Magician. Changing the order of the classes means changing the rows too.
const std::array<std::array<const char*, GachaObjectHandler::LV_NUM>, GachaObjectHandler::CLASS_NUM>
    GachaObjectHandler::MAGIC_CIRCLE_PATHS{{
        {"loc_gacha_lv1_item_Fighter", "loc_gacha_lv2_item_Fighter", "loc_gacha_lv3_item_Fighter"},
        {"loc_gacha_lv1_item_Magician", "loc_gacha_lv2_item_Magician", "loc_gacha_lv3_item_Magician"},
        {"loc_gacha_lv1_item_Priest", "loc_gacha_lv2_item_Priest", "loc_gacha_lv3_item_Priest"},
        {"loc_gacha_lv1_item_Knight", "loc_gacha_lv2_item_Knight", "loc_gacha_lv3_item_Knight"},
        {"loc_gacha_lv1_item_Alchemist", "loc_gacha_lv2_item_Alchemist", "loc_gacha_lv3_item_Alchemist"},
    }};

// The value of eAnimType is the index here: Branch_lv2 is 3 and gives "branch_lv2". A new kind
// needs its key at the same place.
const std::array<const char*, static_cast<size_t>(GachaObjectHandler::eAnimType::Num)> GachaObjectHandler::ANIM_KEYS{
    "start",           "branch_lv1", "branch_lv1_loop",       "branch_lv2",
    "branch_lv2_loop", "branch_lv3", "branch_lv3_cutin_loop", "branch_lv3_loop"};

namespace {

using eAnimType = GachaObjectHandler::eAnimType;

/// The entrances hold their last frame; the rest loop.
WrapMode WrapOf(eAnimType type) {
    switch (type) {
    case eAnimType::Start:
    case eAnimType::Branch_lv1:
    case eAnimType::Branch_lv2:
    case eAnimType::Branch_lv3: return WrapMode::ClampForever;
    default: return WrapMode::Loop;
    }
}

// Built anew for each call, so no wrapper is kept after Destroy lets go of the model.
CsbHndlWrapper Wrap(const Handle<CsbHandler>& model) {
    CsbHndlWrapper wrapper;
    wrapper.Setup(model);
    return wrapper;
}

} // namespace

void GachaObjectHandler::Setup(const std::string& resourceName,
                               const std::vector<Handle<CorvelAnimClipHolder>>& clipHolders) {
    m_BaseTransform = GetNode()->Find(CharacterUtility::ConvertCorvelFbx2TemplateObjPath(resourceName, false));
    if (!m_BaseTransform) {
        return;
    }
    // The clips play whether or not the model is seen: the player here never stops for that.
    m_Anim = m_BaseTransform->GetComponent<ClipPlayer>();
    m_CorvelAnimCtrl = m_BaseTransform->AddComponent<CorvelAnimCtrl>();
    m_CsbHndl = m_BaseTransform->GetComponent<CsbHandler>();
    // The clips are added between the controller's Open and Close, and each is added for the
    // model's CsbHandler, which must be fetched before the loop.
    m_CorvelAnimCtrl->Open();
    for (const Handle<CorvelAnimClipHolder>& holder : clipHolders) {
        m_CorvelAnimCtrl->AddClip(m_CsbHndl, holder);
    }
    m_CorvelAnimCtrl->Close();
    m_CorvelAnimEvNotify = m_BaseTransform->GetComponent<CorvelAnimEventNotifier>();
    // The notifier is optional; a model without one plays its clips but asks for no screen fades.
    if (m_CorvelAnimEvNotify) {
        m_CorvelAnimEvNotify->AddNotify(Bind(this, &GachaObjectHandler::OnCorvelAnimEvent));
    }
}

void GachaObjectHandler::Destroy() {
    // Detaching goes through m_CsbHndl, so it must come before the handle is cleared below.
    DetachCamera();
    m_BaseTransform = nullptr;
    m_CorvelAnimCtrl = nullptr;
    // The callback is bound to this object, so it is removed before the handler lets go of the
    // notifier.
    if (m_CorvelAnimEvNotify) {
        m_CorvelAnimEvNotify->ClearNotify();
    }
    m_CorvelAnimEvNotify = nullptr;
    m_CsbHndl = nullptr;
}

void GachaObjectHandler::OnDestroy() {
    Destroy();
}

void GachaObjectHandler::AttachCamera(const Handle<Camera>& camera) {
    Wrap(m_CsbHndl).AttachCamera(camera);
}

void GachaObjectHandler::DetachCamera() {
    Wrap(m_CsbHndl).DetachCamera();
}

void GachaObjectHandler::ResetCamera() {
    Wrap(m_CsbHndl).ResetCamera();
}

std::array<Handle<Node>, GachaObjectHandler::LV_NUM>
GachaObjectHandler::GetMagicCircleObject(eClassType classType) const {
    // The handles start out null and stay so for an unbound model or a class outside 0 to 4, so
    // callers check each one.
    std::array<Handle<Node>, LV_NUM> circles{};
    const int row = ToInt(classType);
    if (!m_BaseTransform || row < 0 || row >= CLASS_NUM) {
        return circles;
    }
    for (int lv = 0; lv < LV_NUM; ++lv) {
        circles[lv] = m_BaseTransform->FindDescendant(MAGIC_CIRCLE_PATHS[row][lv]);
    }
    return circles;
}

void GachaObjectHandler::SetMagicCircle(eClassType classType) {
    // Goes through all 15 circles, not just the chosen three, so that the circles of the class
    // shown before are hidden. A class outside the table hides them all.
    for (int row = 0; row < CLASS_NUM; ++row) {
        for (const Handle<Node>& circle : GetMagicCircleObject(static_cast<eClassType>(row))) {
            if (circle) {
                circle->SetActive(row == ToInt(classType));
            }
        }
    }
}

void GachaObjectHandler::Play(eAnimType animType, float blendSec) {
    // Num only counts the kinds and would index past the end of ANIM_KEYS.
    if (!m_CsbHndl || !m_CorvelAnimCtrl || animType == eAnimType::Num) {
        return;
    }
    m_CorvelAnimCtrl->Play(ANIM_KEYS[static_cast<size_t>(animType)], blendSec, WrapOf(animType));
}

void GachaObjectHandler::Pause() {
    if (m_CorvelAnimCtrl) {
        m_CorvelAnimCtrl->Pause();
    }
}

bool GachaObjectHandler::IsPlaying() const {
    if (!m_CorvelAnimCtrl) {
        return false;
    }
    // An entrance holds its last frame, so its end is read from the normalized time: 0.8 is still
    // playing, 1 is done. Loops have no end and go by the play state.
    if (m_CorvelAnimCtrl->m_WrapMode == WrapMode::ClampForever) {
        return m_CorvelAnimCtrl->m_NormalizedPlayTime < 1;
    }
    return m_CorvelAnimCtrl->GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
}

void GachaObjectHandler::ResetMeshVisibility() {
    Wrap(m_CsbHndl).ResetMeshVisibility();
}

void GachaObjectHandler::KillParticle() {
    Wrap(m_CsbHndl).KillParticle();
}

template <class Visit>
void GachaObjectHandler::ForEachPiece(Visit visit) {
    if (!m_CsbHndl) {
        return;
    }
    for (const Ref<CsbObjectHandler>& object : m_CsbHndl->m_CsbObjectHandlerArray) {
        // Pieces without working data are passed over along with the background. The visitor gets
        // the colour by reference and changes it in place.
        if (object->m_Name != BG_OBJ_NAME && object->GetWork()) {
            visit(object->EditWork().m_MeshColor);
        }
    }
}

void GachaObjectHandler::Fade(float startAlpha, float endAlpha, float sec) {
    m_StartAlpha = startAlpha;
    m_EndAlpha = endAlpha;
    m_FadeTime = sec;
    m_FadeTimer = 0;
    SetMeshAlpha(startAlpha);
    // With sec at 0 or below, only the start alpha is applied and Update stays idle, which also
    // keeps it from dividing by zero.
    m_IsUpdateMeshColor = sec > 0;
}

void GachaObjectHandler::SetMeshAlpha(float a) {
    // Scales the alpha that is there instead of setting it: two calls with 0.5 on a piece at 1
    // leave 0.25 if nothing else writes the colour in between.
    ForEachPiece([&](Color& color) { color.a *= a; });
}

void GachaObjectHandler::SetMeshColor(const Color& color) {
    ForEachPiece([&](Color& working) { working = color; });
}

void GachaObjectHandler::ResetMeshColor() {
    // The fade is stopped first, or the next Update would multiply its factor into the fresh
    // white.
    m_IsUpdateMeshColor = false;
    SetMeshColor(Color::White());
}

void GachaObjectHandler::Update() {
    if (!m_IsUpdateMeshColor) {
        return;
    }
    // After Fade(1, 0, 2), a timer of 0.5 gives a factor of 0.75. From 2 seconds on the ratio is
    // capped at 1 and the factor stays 0.
    m_FadeTimer += Time::Delta();
    // Multiplied in each frame, as the fade has always been; it goes on at its end value until the colour is reset.
    SetMeshAlpha(Lerp(m_StartAlpha, m_EndAlpha, std::min(m_FadeTimer / m_FadeTime, 1.0f)));
}

// The length of the given kind's clip, whether or not it is the one playing; 0 if the controller
// has no such clip.
float GachaObjectHandler::GetCurrentAnimationEndTime(eAnimType animType) const {
    if (!m_CorvelAnimCtrl || animType == eAnimType::Num) {
        return 0;
    }
    const Ref<ReferenceAnimHandler> clip =
        m_CorvelAnimCtrl->GetReferenceAnimHandler(ANIM_KEYS[static_cast<size_t>(animType)]);
    return clip ? clip->m_AnimationTime : 0;
}

float GachaObjectHandler::GetCurrentAnimationNowTime() const {
    return m_CorvelAnimCtrl ? m_CorvelAnimCtrl->m_AnimationPlayTime : 0;
}

void GachaObjectHandler::OnCorvelAnimEvent(const CabAnimEvent& ev) {
    // The first parameter is the kind of event and the second the fade's length in frames, so
    // shorter lists are ignored.
    if (ev.m_iParam.size() < 2 || ev.m_iParam[0] != static_cast<int>(eAnimEvent::FadeOut)) {
        return;
    }
    // Frames become seconds: 30 frames at a rate of 60 would give 0.5. The cast keeps the fraction
    // even if the rate is an integer.
    FadeManager::Inst()->FadeOut(Color::White(), static_cast<float>(ev.m_iParam[1]) / GameDefine::APP_TARGET_FRAMERATE);
}
