#pragma once

#include "growth/effect/GrowthEffectHandler.h"

class ArousalResultUI;
class Texture;

/// The model of an arousal level-up: the character's card in an effect clip, then a loop. The clip's event 102 flashes
/// the result screen white and opens it under the flash.
class ArousalLvUpEffectHandler : public GrowthEffectHandler {
    COMPONENT(ArousalLvUpEffectHandler, GrowthEffectHandler);

public:
    enum class eAnimEvent { Whiteout = 102 };

    static constexpr const char* OBJ_CHARA_ILLUST = "CharaIllust";
    /// The flash: 13 frames to white, 5.5 frames held after the screen opens, 4 frames back.
    static constexpr float WHITEOUT_FADE_OUT_SEC = 13.0f / FRAMES_PER_SEC;
    static constexpr float WHITEOUT_HOLD_SEC = 5.5f / FRAMES_PER_SEC;
    static constexpr float WHITEOUT_FADE_IN_SEC = 4.0f / FRAMES_PER_SEC;

    void Play(eAnimType animType);
    bool IsPlayingAnim() const;
    void ApplyTexture(const Ref<Texture>& texture);
    void SetUI(Handle<ArousalResultUI> ui) { m_UI = std::move(ui); }
    bool IsWhiteoutRunning() const { return static_cast<bool>(m_WhiteoutRoutine); }
    void Destroy() override;

    Callback<> OnWhiteout;

private:
    void OnCreate() override;
    void Update() override;
    void OnAnimEvent(const CabAnimEvent& event) override;
    Routine Whiteout();

    Handle<CorvelAnimCtrl> m_CorvelAnimCtrl;
    std::vector<Handle<CorvelAnimClipHolder>> m_CorvelAnimClipHolders;
    Handle<ArousalResultUI> m_UI;
    RoutineHandle m_WhiteoutRoutine;
};
