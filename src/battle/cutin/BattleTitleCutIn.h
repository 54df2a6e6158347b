#pragma once

class AdjustOrthographicCamera;
class Camera;
class EffectHandler;

/// The quest's titles: its start, its clear and its failure, each an effect on a camera of its own.
class BattleTitleCutIn : public Component {
    COMPONENT(BattleTitleCutIn, Component);

public:
    enum class eType { Start, Clear, Failed, Num };
    enum class eStep { None = -1, Play, Play_Wait };

    /// By eType.
    static constexpr std::array<const char*, 3> EFFECT_IDS = {"ef_btl_quest_start", "ef_btl_quest_clear",
                                                              "ef_btl_quest_failed"};
    static constexpr const char* LAYER_MASK = "Graphic2D";

    void Play(eType type);
    bool IsCompletePlay() const { return m_Step == eStep::None; }
    void SetStep(eStep step) { m_Step = step; }
    /// Gives the effect back to the cache.
    void Destroy();
    const Handle<EffectHandler>& EffectHndl() const { return m_EffectHndl; }

private:
    void OnStart() override;
    void Update() override;
    void EnableCamera(bool isEnabled);

    eType m_Type = eType::Start;
    Handle<Camera> m_Camera;
    Handle<AdjustOrthographicCamera> m_AdjustOrthographicCamera;
    /// By eType.
    std::array<float, 3> m_Scales = {2.5f, 2.8f, 2.8f};
    std::array<Vector3, 3> m_Offsets = {Vector3(0, 0.5f, 0), Vector3(0, 0.1f, 0), Vector3(0, 0.1f, 0)};
    eStep m_Step = eStep::None;
    Handle<EffectHandler> m_EffectHndl;
};
