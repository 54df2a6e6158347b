/*
 * Runs the animation side of the growth effects: each handler plays an effect clip once, notices
 * its end in Update and changes to the loop clip. On the way it reports moments such as the gauge
 * start, a sound, the card change or the voice through callbacks that the scene sets. The upgrade
 * and the evolution have one controller and a countdown in seconds; the limit break runs label,
 * letter and leaves separately against a computed timetable. A skip jumps to the loop without
 * passing the natural end, so the voice has to come from the scene then. Destroy drops the
 * callbacks, which lead back into the scene and the screen.
 */
#include "growth/effect/GrowthEffectHandler.h"

#include "engine/core/animation/CorvelAnimClipHolder.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/core/animation/CorvelAnimEventNotifier.h"
#include "engine/core/model/CsbHandler.h"
#include "platform/animation/ClipPlayer.h"
#include "platform/core/Time.h"

FIELDS(GrowthEffectHandler, m_CsbHndl, m_CorvelAnimEvNotify);
FIELDS(UpgradeEffectHandler, m_CorvelAnimCtrl, m_CorvelAnimClipHolders, m_SuccessLevelObject);
REQUIRED(UpgradeEffectHandler, m_CorvelAnimCtrl);
FIELDS(LimitBreakEffectHandler::AnimClipHolderList, m_List);
FIELDS(LimitBreakEffectHandler, m_CorvelAnimCtrlsList, m_CorvelAnimClipHoldersList, m_Clover);
FIELDS(EvolutionEffectHandler, m_CorvelAnimCtrl, m_CorvelAnimClipHolders);
REQUIRED(EvolutionEffectHandler, m_CorvelAnimCtrl);

namespace {

using eAnimType = GrowthEffectHandler::eAnimType;

float Sec(float frames) {
    return frames / GrowthEffectHandler::FRAMES_PER_SEC;
}

/// Counts a countdown down by the frame's time; true on the frame it runs out. A countdown that lands on 0 runs out
/// too (within what adding up frame times in floats loses), or a frame time equal to what was left would never fire it.
bool CountDown(float& remaining) {
    // In seconds, and far below a frame's time (about 0.0167 at 60 frames a second), so the
    // tolerance does not fire a countdown a whole frame early.
    static constexpr float LANDED = 1e-5f;
    // Zero means unarmed or already fired, which is why callers cancel a countdown by setting it
    // to 0. Armed with 8 / 30 = 0.267 seconds at 60 frames a second, it fires on the 16th frame.
    if (remaining <= 0) {
        return false;
    }
    remaining -= Time::Delta();
    if (remaining > LANDED) {
        return false;
    }
    remaining = 0;
    return true;
}

} // namespace

// Shared.

void GrowthEffectHandler::OnCreate() {
    if (m_CsbHndl) {
        m_CsbHndlWrapper.Setup(m_CsbHndl);
        m_CsbHndlWrapper.SetLayer(GetNode(), "Graphic2D");
    }
    if (m_CorvelAnimEvNotify) {
        // Bound to the virtual method, so a derived handler gets the clip's events just by
        // overriding OnAnimEvent.
        m_CorvelAnimEvNotify->AddNotify(Bind(this, &GrowthEffectHandler::OnAnimEvent));
    }
}

void GrowthEffectHandler::AddClips(CorvelAnimCtrl& ctrl, const std::vector<Handle<CorvelAnimClipHolder>>& holders) {
    if (!m_CsbHndl) {
        return;
    }
    ctrl.Open();
    for (const Handle<CorvelAnimClipHolder>& holder : holders) {
        ctrl.AddClip(m_CsbHndl, holder);
    }
    ctrl.Close();
}

void GrowthEffectHandler::ResetModel() {
    m_CsbHndlWrapper.KillParticle();
    m_CsbHndlWrapper.ResetMeshColor();
    m_CsbHndlWrapper.ResetMeshVisibility();
}

bool GrowthEffectHandler::IsPlaying(const CorvelAnimCtrl& ctrl) {
    // A clamp-forever clip rests on its last pose instead of stopping, so its end is read from the
    // normalized time reaching 1.
    if (ctrl.m_WrapMode == WrapMode::ClampForever) {
        return ctrl.m_NormalizedPlayTime < 1;
    }
    return ctrl.GetPlayState() == CorvelAnimCtrl::ePlayState_Play;
}

void GrowthEffectHandler::PlayClip(CorvelAnimCtrl& ctrl, std::string_view clipName, eAnimType animType) {
    // The effect clamps so that its last picture stays up until Update sees the end and starts the
    // loop.
    ctrl.Play(clipName, 0, animType == eAnimType::Effect ? WrapMode::ClampForever : WrapMode::Loop);
}

void GrowthEffectHandler::Destroy() {
    m_CsbHndlWrapper.KillParticle();
    m_CsbHndlWrapper.Destroy();
    if (m_CorvelAnimEvNotify) {
        m_CorvelAnimEvNotify->ClearNotify();
    }
}

// Upgrade.

void UpgradeEffectHandler::OnCreate() {
    GrowthEffectHandler::OnCreate();
    AddClips(*m_CorvelAnimCtrl, m_CorvelAnimClipHolders);
    for (const Handle<Node>& object : m_SuccessLevelObject) {
        object->SetActive(false);
    }
}

void UpgradeEffectHandler::Play(eAnimType animType) {
    m_CurrentAnimType = animType;
    // Unarms the gauge countdown for every type but the effect. After a skip to the loop the gauge
    // therefore no longer starts from here; the scene's SkipHandler sees to it.
    m_Elapsed = 0;
    for (int i = 0; i < Count(m_SuccessLevelObject); ++i) {
        m_SuccessLevelObject[i]->SetActive(i == m_SuccessLevel);
    }
    if (animType == eAnimType::Effect) {
        ResetModel();
        m_Elapsed = EXP_GAUGE_START_FRAME / FRAMES_PER_SEC;
    }
    // None is -1 and has no key, so it only sets the state and plays no clip.
    if (HasIndex(PLAY_KEYS, ToInt(animType))) {
        PlayClip(*m_CorvelAnimCtrl, PLAY_KEYS[ToInt(animType)], animType);
    }
}

bool UpgradeEffectHandler::IsPlayingAnim() const {
    return IsPlaying(*m_CorvelAnimCtrl);
}

void UpgradeEffectHandler::Update() {
    // Play(Loop) changes the current type, so this branch and its voice come once for each effect.
    // A skip sets the loop beforehand and never gets here.
    if (m_CurrentAnimType == eAnimType::Effect && !IsPlayingAnim()) {
        Play(eAnimType::Loop);
        PlayVoiceCallback();
    }
    if (CountDown(m_Elapsed)) {
        PlayExpGaugeCallback();
    }
    GrowthEffectHandler::Update();
}

void UpgradeEffectHandler::Destroy() {
    GrowthEffectHandler::Destroy();
    PlayVoiceCallback = nullptr;
    PlayExpGaugeCallback = nullptr;
}

// Limit break.

std::pair<int, int> LimitBreakEffectHandler::ClampLevels(int startLevel, int endLevel) {
    // The counts come from the server and index the letter's start and the leaves: keep them inside the clover, and
    // never let the effect take leaves away.
    const int end = std::clamp(endLevel, 0, MAX_LEVEL);
    // The end is clamped first because it is the upper bound of the start: (-1, 2) gives (0, 2),
    // (3, 1) gives (1, 1) and (5, 7) gives (4, 4).
    return {std::clamp(startLevel, 0, end), end};
}

LimitBreakEffectHandler::Timing LimitBreakEffectHandler::CalcTiming(int startLevel, int endLevel) {
    const auto [before, after] = ClampLevels(startLevel, endLevel);
    const auto& letter = LETTER_START_FRAME;
    Timing timing;
    timing.m_CloverStart = Sec(CLOVER_START_FRAME);
    timing.m_CloverInterval = Sec(CLOVER_INTERVAL_FRAME);
    // The table holds the frames for a start from none. From a higher start the letter comes at
    // the one-leaf frame plus the difference between the two entries: 2 to 4 gives 47 + 65 - 51 =
    // 61 frames, or 2.03 seconds, while 0 to 4 takes entry 4 directly, 65 frames. With no new leaf
    // it is frame 47.
    timing.m_LetterStart = before < 1 ? Sec(letter[after - before]) : Sec(letter[1] + letter[after] - letter[before]);
    if (after == MAX_LEVEL) {
        // Times the flash to the fourth leaf, which comes 3 - before intervals after the first new
        // one. From 0 that is 29 + 3 * 3 = 38 frames, from 2 it is 32. The max keeps a clover that
        // was already full at frame 29 instead of earlier.
        timing.m_CloverFlashSec = timing.m_CloverStart + timing.m_CloverInterval * std::max(3 - before, 0);
    }
    return timing;
}

std::string LimitBreakEffectHandler::GetClipName(eAnimIndex index, eAnimType animType) {
    // None has no key and gives an empty name.
    if (!HasIndex(PLAY_KEYS, ToInt(animType))) {
        return {};
    }
    const char* key = PLAY_KEYS[ToInt(animType)];
    switch (index) {
    case eAnimIndex::Label: return key;
    case eAnimIndex::Letter: return fmt::format(fmt::runtime(CLIP_NAME_FORMAT_LETTER), key);
    default: return fmt::format(fmt::runtime(CLIP_NAME_FORMAT), key, ToInt(index) - ToInt(eAnimIndex::Leaf_0));
    }
}

void LimitBreakEffectHandler::OnCreate() {
    GrowthEffectHandler::OnCreate();
    // Controllers and clip lists are paired by position; the shorter of the two ends the pairing.
    for (int i = 0; i < Count(m_CorvelAnimCtrlsList) && i < Count(m_CorvelAnimClipHoldersList); ++i) {
        AddClips(*m_CorvelAnimCtrlsList[i], m_CorvelAnimClipHoldersList[i].m_List);
    }
    // Must stay as long as the controller list: PlayIndex checks its index against the controllers
    // alone before writing here.
    m_AnimTypeArray.assign(m_CorvelAnimCtrlsList.size(), eAnimType::None);
}

void LimitBreakEffectHandler::AddPartClips(eAnimIndex animIndex,
                                           const std::vector<Handle<CorvelAnimClipHolder>>& holders) {
    if (HasIndex(m_CorvelAnimCtrlsList, ToInt(animIndex)) && m_CorvelAnimCtrlsList[ToInt(animIndex)]) {
        AddClips(*m_CorvelAnimCtrlsList[ToInt(animIndex)], holders);
    }
}

void LimitBreakEffectHandler::SetLimitBreakLevel(int startLevel, int endLevel) {
    // After this 0 <= start <= end <= MAX_LEVEL holds, so a loop from start to end visits just the
    // new leaves and is empty when nothing was gained. Call it before Play, which takes its
    // timetable from both.
    std::tie(m_StartLevel, m_EndLevel) = ClampLevels(startLevel, endLevel);
}

LimitBreakEffectHandler::eAnimType LimitBreakEffectHandler::GetProgressAnimType(eAnimIndex index) const {
    return HasIndex(m_AnimTypeArray, ToInt(index)) ? m_AnimTypeArray[ToInt(index)] : eAnimType::None;
}

bool LimitBreakEffectHandler::IsPlayingIndex(eAnimIndex index) const {
    return HasIndex(m_CorvelAnimCtrlsList, ToInt(index)) && IsPlaying(*m_CorvelAnimCtrlsList[ToInt(index)]);
}

bool LimitBreakEffectHandler::IsPlayingAnim() const {
    return IsPlayingIndex(eAnimIndex::Label);
}

void LimitBreakEffectHandler::PlayIndex(eAnimIndex animIndex, eAnimType animType) {
    if (!HasIndex(m_CorvelAnimCtrlsList, ToInt(animIndex))) {
        return;
    }
    CorvelAnimCtrl& ctrl = *m_CorvelAnimCtrlsList[ToInt(animIndex)];
    // Has to look at the recorded type before it is overwritten below. A part that is skipped
    // before its effect began is still None and starts its loop without a pose to follow.
    if (animType == eAnimType::Loop && GetProgressAnimType(animIndex) == eAnimType::Effect) {
        // The loop follows the effect's last pose.
        if (const auto effect = ctrl.GetReferenceAnimHandler(GetClipName(animIndex, eAnimType::Effect))) {
            ctrl.UpdateAnimation(effect->m_AnimationTime);
        }
    }
    PlayClip(ctrl, GetClipName(animIndex, animType), animType);
    m_AnimTypeArray[ToInt(animIndex)] = animType;
    SetLayer(animIndex, animType);
}

void LimitBreakEffectHandler::SetLayer(eAnimIndex animIndex, eAnimType animType) {
    ClipPlayer* clips = m_CsbHndl ? m_CsbHndl->GetAnimationTarget().Get() : nullptr;
    const std::string name = fmt::format(fmt::runtime(FULL_CLIP_NAME_FORMAT), GetClipName(animIndex, animType));
    // Without a model, or without a clip of this name such as "Mix_LimitBreak@effect_2", there is
    // no state to put on a layer and the call does nothing.
    const Ref<ClipState> state = clips ? clips->State(name) : nullptr;
    if (!state) {
        return;
    }
    switch (animIndex) {
    case eAnimIndex::Label: state->SetLayer(LAYER_INDEX_LABEL); break;
    case eAnimIndex::Letter: state->SetLayer(LAYER_INDEX_LETTER); break;
    // Leaves take the layers 3 to 6; Leaf_2 is 3 + 4 - 2 = 5.
    default: state->SetLayer(LAYER_INDEX_CLOVER + ToInt(animIndex) - ToInt(eAnimIndex::Leaf_0)); break;
    }
}

void LimitBreakEffectHandler::ShowClover(int count) {
    for (int i = 0; i < Count(m_Clover); ++i) {
        m_Clover[i]->SetActive(i < count);
    }
}

void LimitBreakEffectHandler::Play() {
    // UpdateLetter starts the letter only from None, so a replay would never show it if the old
    // states stayed.
    std::ranges::fill(m_AnimTypeArray, eAnimType::None);
    m_NextCloverIndex = m_StartLevel;
    ResetModel();
    PlayIndex(eAnimIndex::Label, eAnimType::Effect);
    // Leaves gained earlier are simply switched on; only those from m_StartLevel onwards get an
    // effect.
    ShowClover(m_StartLevel);
    m_Timing = CalcTiming(m_StartLevel, m_EndLevel);
    m_CloverFlashSound = m_Timing.m_CloverFlashSec.has_value();
    m_Elapsed = 0;
    // The first new leaf comes without waiting.
    m_ElapsedClover = m_Timing.m_CloverInterval;
    m_CurrentAnimType = eAnimType::Effect;
    PlaySoundCallback(eSEIndex::BaseSound);
}

void LimitBreakEffectHandler::Update() {
    if (m_CurrentAnimType == eAnimType::Effect) {
        UpdateEffect();
    }
    GrowthEffectHandler::Update();
}

void LimitBreakEffectHandler::UpdateEffect() {
    m_Elapsed += Time::Delta();
    if (GetProgressAnimType(eAnimIndex::Label) == eAnimType::Effect && !IsPlayingIndex(eAnimIndex::Label)) {
        PlayIndex(eAnimIndex::Label, eAnimType::Loop);
    }
    UpdateClover();
    UpdateLetter();
    // A part that has not begun is None and counts as not looping, so the effect cannot end before
    // the letter and the last new leaf have had their turn.
    bool isAllLoop = IsLooping(eAnimIndex::Label) && IsLooping(eAnimIndex::Letter);
    for (int leaf = m_StartLevel; leaf < m_EndLevel; ++leaf) {
        isAllLoop = isAllLoop && IsLooping(static_cast<eAnimIndex>(ToInt(eAnimIndex::Leaf_0) + leaf));
    }
    if (isAllLoop) {
        // From here the scene answers a touch with the fade instead of a skip.
        m_CurrentAnimType = eAnimType::Loop;
    }
}

void LimitBreakEffectHandler::UpdateClover() {
    // New leaves need both the start time and a looping label; a label clip that runs longer holds
    // them back.
    if (m_NextCloverIndex < m_EndLevel && m_Elapsed >= m_Timing.m_CloverStart && IsLooping(eAnimIndex::Label)) {
        m_ElapsedClover += Time::Delta();
        if (m_ElapsedClover >= m_Timing.m_CloverInterval) {
            // Restarts from 0 without carrying the surplus over, so the gap is the interval
            // rounded up to whole frames: with frames of 0.04 seconds, 0.1 becomes 0.12. At most
            // one leaf begins in a frame.
            m_ElapsedClover = 0;
            if (HasIndex(m_Clover, m_NextCloverIndex)) {
                m_Clover[m_NextCloverIndex]->SetActive(true);
            }
            PlayIndex(static_cast<eAnimIndex>(ToInt(eAnimIndex::Leaf_0) + m_NextCloverIndex), eAnimType::Effect);
            PlaySoundCallback(eSEIndex::Clover);
            ++m_NextCloverIndex;
        }
    }
    for (int leaf = m_StartLevel; leaf < m_EndLevel; ++leaf) {
        const auto index = static_cast<eAnimIndex>(ToInt(eAnimIndex::Leaf_0) + leaf);
        if (GetProgressAnimType(index) == eAnimType::Effect && !IsPlayingIndex(index)) {
            PlayIndex(index, eAnimType::Loop);
        }
    }
    // The flag is set in Play only when a flash time exists, which makes the dereference valid,
    // and is cleared so that the sound comes once.
    if (m_CloverFlashSound && m_Elapsed >= *m_Timing.m_CloverFlashSec) {
        m_CloverFlashSound = false;
        PlaySoundCallback(eSEIndex::CloverFlash);
    }
}

void LimitBreakEffectHandler::UpdateLetter() {
    const eAnimType letter = GetProgressAnimType(eAnimIndex::Letter);
    // The letter goes from None through Effect to Loop. Each change happens once, so its sound and
    // the voice at the effect's end do too.
    if (letter == eAnimType::None && m_Elapsed >= m_Timing.m_LetterStart) {
        PlayIndex(eAnimIndex::Letter, eAnimType::Effect);
        PlaySoundCallback(eSEIndex::Letter);
    } else if (letter == eAnimType::Effect && !IsPlayingIndex(eAnimIndex::Letter)) {
        PlayIndex(eAnimIndex::Letter, eAnimType::Loop);
        PlayVoiceCallback();
    }
}

// Brings every part to its final state at once, including leaves and a letter that had not begun.
// Setting the current type to Loop stops UpdateEffect, so pending sounds and the handler's own
// voice call are dropped; the scene plays the voice.
void LimitBreakEffectHandler::Skip() {
    PlayIndex(eAnimIndex::Label, eAnimType::Loop);
    ShowClover(m_EndLevel);
    for (int leaf = m_StartLevel; leaf < m_EndLevel; ++leaf) {
        PlayIndex(static_cast<eAnimIndex>(ToInt(eAnimIndex::Leaf_0) + leaf), eAnimType::Loop);
    }
    PlayIndex(eAnimIndex::Letter, eAnimType::Loop);
    m_CurrentAnimType = eAnimType::Loop;
    m_NextCloverIndex = m_EndLevel;
}

void LimitBreakEffectHandler::Destroy() {
    GrowthEffectHandler::Destroy();
    PlaySoundCallback = nullptr;
    PlayVoiceCallback = nullptr;
}

// Evolution.

void EvolutionEffectHandler::OnCreate() {
    GrowthEffectHandler::OnCreate();
    AddClips(*m_CorvelAnimCtrl, m_CorvelAnimClipHolders);
    m_IsDoneReplaceCard = false;
}

void EvolutionEffectHandler::Play(eAnimType animType) {
    m_CurrentAnimType = animType;
    if (animType == eAnimType::Loop) {
        PlayClip(*m_CorvelAnimCtrl, PLAY_KEYS[1], animType);
        // The loop shows the levels at once and cancels the countdown. When the countdown had
        // already fired, the callback gets true a second time in the same play, so its receiver
        // has to accept a repeat.
        m_UIStart = 0;
        DispUICallback(true);
    } else if (animType == eAnimType::Effect) {
        ResetModel();
        PlayClip(*m_CorvelAnimCtrl, PLAY_KEYS[0], animType);
        m_IsUIFade = false;
        m_IsDoneReplaceCard = false;
        // 108 / 30 = 3.6 seconds into the effect.
        m_UIStart = UI_START_FRAME / FRAMES_PER_SEC;
    }
}

bool EvolutionEffectHandler::IsPlayingAnim() const {
    return IsPlaying(*m_CorvelAnimCtrl);
}

void EvolutionEffectHandler::Update() {
    if (m_CurrentAnimType == eAnimType::Effect && !IsPlayingAnim()) {
        Play(eAnimType::Loop);
        PlayVoiceCallback();
    }
    if (CountDown(m_UIStart)) {
        DispUICallback(true);
    }
    if (m_IsUIFade) {
        UIFadeOutUpdateCallback();
    }
    GrowthEffectHandler::Update();
}

void EvolutionEffectHandler::OnAnimEvent(const CabAnimEvent& event) {
    // The first integer of the event tells its kind; events without integers are ignored.
    if (!event.m_iParam.empty() && event.m_iParam[0] == ToInt(eAnimEvent::ReplaceCard)) {
        OnReplaceCard();
    }
}

void EvolutionEffectHandler::OnReplaceCard() {
    // Reached from the clip's event and from a skip. The flag lets only the first of them change
    // the card, until the next effect clears it.
    if (!std::exchange(m_IsDoneReplaceCard, true)) {
        OnReplaceCardCallback();
    }
}

void EvolutionEffectHandler::ApplyTexture(const Ref<Texture>& before, const Ref<Texture>& after) {
    m_CsbHndlWrapper.SetTexture(OBJ_CHARA_ILLUST_BEFORE, before);
    m_CsbHndlWrapper.SetTexture(OBJ_CHARA_ILLUST_AFTER, after);
    m_CsbHndlWrapper.SetTexture(OBJ_CHARA_ILLUST_AFTER_BLUR, after);
}

void EvolutionEffectHandler::Fade(float startAlpha, float endAlpha, float sec) {
    GrowthEffectHandler::Fade(startAlpha, endAlpha, sec);
    UIFadeOutCallback(startAlpha, endAlpha, sec);
    // From now on Update passes each frame on to the screen, so the levels fade along with the
    // model.
    m_IsUIFade = true;
}

bool EvolutionEffectHandler::IsFading() const {
    // The fade lasts until both the model and the screen's levels are done. With no screen
    // connected, the model alone decides.
    return GrowthEffectHandler::IsFading() || (UIFadeOutIsFinish && !UIFadeOutIsFinish());
}

void EvolutionEffectHandler::Destroy() {
    // Hides the levels while the callback is still there; it is dropped a few lines below.
    DispUICallback(false);
    GrowthEffectHandler::Destroy();
    DispUICallback = nullptr;
    UIFadeOutCallback = nullptr;
    UIFadeOutUpdateCallback = nullptr;
    UIFadeOutIsFinish = nullptr;
    OnReplaceCardCallback = nullptr;
    PlayVoiceCallback = nullptr;
}
