/*
 * Starts effects under a node and keeps them in m_EffectHandlerList until they are given back to
 * the effect manager's cache. Play adds to the list; the stop and skip methods take effects out
 * early, and Update clears out those that have ended. Loops and one-shots share the list and are
 * told apart by their wrap mode.
 */
#include "comic/player/ComicEffectPlayer.h"

#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/ui/Canvas.h"
#include "system/GameSystem.h"

namespace {

/// Screen effects are made for a screen SCREENEFFECT_SIZE wide under a camera of CAMERA_ORTHOGRAPHIC_SIZE.
constexpr float SCREEN_SCALE =
    ComicEffectPlayer::CAMERA_ORTHOGRAPHIC_SIZE * 2 * 250 / ComicEffectPlayer::SCREENEFFECT_SIZE;

// Empty when the game system is gone, so the callers check it before use.
Handle<EffectManager> Manager() {
    const auto system = GameSystem::Inst();
    return system ? system->EffectMng() : Handle<EffectManager>();
}

void GiveBack(const Handle<EffectHandler>& effect) {
    if (effect && Manager())
        Manager()->DestroyToCache(effect);
}

// Play gives this mode to effects that do not loop.
bool IsShot(const Handle<EffectHandler>& effect) {
    return effect && effect->GetWrapMode() == WrapMode::ClampForever;
}

} // namespace

void ComicEffectPlayer::Play(const std::string& effectId, const Handle<Node>& parent, Vector2 position, float rotation,
                             float scale, bool isApplyScreenScale, bool isLoop) {
    if (!Manager() || !parent)
        return;
    const Quaternion turn = Quaternion::Euler(0, 180, rotation);
    float shownScale = isApplyScreenScale ? scale * SCREEN_SCALE : scale;
    int sortingOrder = 1;
    if (const Handle<Canvas> canvas = parent->GetComponentInParent<Canvas>()) {
        sortingOrder = canvas->SortingOrder() + 1;
        // The parent's canvas scales the effect as well, so that is divided out: a scale of 2
        // under a canvas of 0.5 is set as 4. A canvas scale of 0 is left alone, as it cannot be
        // divided by.
        const float canvasScale = canvas->GetNode()->WorldScale().x;
        if (canvasScale > 0)
            shownScale /= canvasScale;
    }
    const Handle<EffectHandler> effect =
        Manager()->PlayUnManaged(effectId, {position.x, position.y, 0}, turn, parent, true,
                                 isLoop ? WrapMode::Loop : WrapMode::ClampForever, sortingOrder, 1, false, shownScale);
    if (!effect)
        return;
    effect->SetLayer(Layers::IndexOf("Default"));
    // A used-up pool lends out an instance that still plays: it is listed once.
    std::erase(m_EffectHandlerList, effect);
    // Listed twice, an instance would also be given back twice.
    m_EffectHandlerList.push_back(effect);
}

void ComicEffectPlayer::StopEffect(const std::string& effectId) {
    // Ends the first match, which is the oldest in the list; an effect started twice needs two
    // calls.
    const int index =
        FindIndex(m_EffectHandlerList, [&](const auto& effect) { return effect && effect->EffectID() == effectId; });
    if (index < 0)
        return;
    GiveBack(m_EffectHandlerList[index]);
    m_EffectHandlerList.erase(m_EffectHandlerList.begin() + index);
}

void ComicEffectPlayer::StopAllEffect() {
    // The list is emptied before the first effect is given back.
    for (const Handle<EffectHandler>& effect : std::exchange(m_EffectHandlerList, {}))
        GiveBack(effect);
}

// Loops stay in the list and go on playing.
void ComicEffectPlayer::SkipShotEffect() {
    std::erase_if(m_EffectHandlerList, [](const Handle<EffectHandler>& effect) {
        if (!IsShot(effect))
            return false;
        GiveBack(effect);
        return true;
    });
}

bool ComicEffectPlayer::IsPlayingShotEffect() const {
    return std::ranges::any_of(m_EffectHandlerList,
                               [](const auto& effect) { return IsShot(effect) && effect->IsPlaying(); });
}

void ComicEffectPlayer::Update() {
    std::erase_if(m_EffectHandlerList, [](const Handle<EffectHandler>& effect) {
        if (effect && effect->IsPlaying())
            return false;
        // An ended effect goes back to the cache in the same pass that drops it from the list.
        GiveBack(effect);
        return true;
    });
}
