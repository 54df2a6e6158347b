#pragma once

class ADVPlayer;

/// Shakes its node in legs around a place of rest, and eases back when its time is up. Shakes that run in step wait
/// for one another after each leg, and take their random directions from the player.
class ADVShake : public Component {
    COMPONENT(ADVShake, Component);

public:
    enum class eShakeType { None, Round, Random };
    enum class eShakePhase { Wait, Trigger, Setup, Update };
    enum class eEasingType { Linear, EaseInOutCubic };

    struct ShakeData {
        eShakeType m_Type = eShakeType::None;
        float m_Radius = 0;
    };

    static constexpr float RADIUS_S = 2;
    static constexpr float RADIUS_M = 7;
    static constexpr float RADIUS_L = 20;
    static constexpr float RADIUS_RANDOM_S = 1;
    static constexpr float RADIUS_RANDOM_M = 7;
    static constexpr float RADIUS_RANDOM_L = 20;

    /// Makes the node's present place the place of rest.
    void UpdateTransform() { m_OrigPos = GetNode()->LocalPosition(); }
    /// `cycle` is the seconds of one leg. At least one leg is completed, however short `time` is.
    void Shake(const Handle<ADVPlayer>& player, bool isAllShake, bool isThisCharaShake, eShakeType xType, float xRadius,
               eShakeType yType, float yRadius, float cycle, float time);
    void MoveToNextPosition();
    void MoveToNextPosition(Vector2 pos);
    void RestartShake() { MoveToNextPosition(); }
    void SetupShake(eEasingType easingType, Callback<> onComplete, float x, float y);
    void OnComplete();
    void StopShake();
    void ReturnToOrig();
    void CancelSyncShakeAll() { m_IsAllShake = false; }

    bool IsShake() const { return m_IsShake; }
    bool IsNeedMoveToNext() const { return m_NeedMoveToNext; }
    eShakeType GetShakeTypeX() const { return m_ShakeData[0].m_Type; }
    eShakeType GetShakeTypeY() const { return m_ShakeData[1].m_Type; }
    float GetRadiusX() const { return m_ShakeData[0].m_Radius; }
    float GetRadiusY() const { return m_ShakeData[1].m_Radius; }
    /// The seconds of one leg, as last asked.
    float GetCycle() const { return m_Cycle; }

private:
    void OnCreate() override { UpdateTransform(); }
    void Update() override;
    void UpdateLeg();
    /// None when it is in step and has no player to ask.
    std::optional<float> NextOffset(int axis) const;

    eShakePhase m_ShakePhase = eShakePhase::Wait;
    Vector3 m_OrigPos;
    bool m_IsShake = false;
    /// For x and y.
    std::array<ShakeData, 2> m_ShakeData;
    float m_ShakeTimeCount = 0;
    float m_ShakeMaxTime = 0;
    float m_Cycle = 0;
    int m_MoveCount = 0;
    int m_CallOnCompleteCount = 0;
    Handle<ADVPlayer> m_Player;
    bool m_IsAllShake = false;
    bool m_IsThisCharaShake = false;
    bool m_NeedMoveToNext = false;

    float m_RunningTime = 0;
    eEasingType m_EasingType = eEasingType::Linear;
    Vector3 m_LegStart;
    Vector3 m_LegEnd;
    Callback<> m_OnComplete;
};
