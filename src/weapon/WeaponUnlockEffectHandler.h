/*
 * Declares the component that animates the presentation model; callers apply the textures, start
 * the entrance and poll the animation type and the fade, while the change to the loop happens in
 * its own Update().
 */
#pragma once

#include "engine/core/model/CsbHndlWrapper.h"

class CorvelAnimClipHolder;
class CorvelAnimCtrl;

/// The model that shows a character with the weapon that it has earned: an entrance, then a loop.
class WeaponUnlockEffectHandler : public Component {
    COMPONENT(WeaponUnlockEffectHandler, Component);

public:
    // Effect and Loop serve as indices into the key table in the source file, so both orders must
    // agree.
    enum class eAnimType { None = -1, Effect, Loop };

    void Play(eAnimType animType);
    bool IsPlayingAnim() const;
    eAnimType CurrentAnimType() const { return m_CurrentAnimType; }
    void ApplyTextures(const Ref<Texture>& charaIllust, const Ref<Texture>& weaponIcon);
    void Fade(float startAlpha, float endAlpha, float sec) { m_Model.Fade(startAlpha, endAlpha, sec); }
    bool IsFading() const { return m_Model.IsFading(); }

private:
    void OnCreate() override;
    void Update() override;

    Handle<CorvelAnimCtrl> m_AnimCtrl;
    std::vector<Handle<CorvelAnimClipHolder>> m_AnimClipHolders;
    Handle<CsbHandler> m_CsbHndl;
    CsbHndlWrapper m_Model;
    eAnimType m_CurrentAnimType = eAnimType::None;
};
