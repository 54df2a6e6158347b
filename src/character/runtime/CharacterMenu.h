#pragma once

class CharacterHandler;

/// What a character does on a menu screen: it stands and blinks.
class CharacterMenu {
public:
    static constexpr float DEFAULT_IDLE_BLEND_SEC = 0.25f;
    enum class eMode { None = -1, Idle };
    enum class eUpdateIdleStep { None = -1, ExecAnimation_Wait, End };

    void Setup(const Handle<CharacterHandler>& charaHndl);
    /// Also after the character has turned. It starts at once, whatever `delaySec` is.
    void RequestIdleMode(float blendSec = DEFAULT_IDLE_BLEND_SEC, float delaySec = 0);
    eMode Mode() const { return m_Mode; }
    eUpdateIdleStep UpdateIdleStep() const { return m_UpdateIdleStep; }
    /// Of the last idle request.
    float BlendSec() const { return m_BlendSec; }
    void Destroy() { m_Owner = nullptr; }

private:
    Handle<CharacterHandler> m_Owner;
    float m_BlendSec = 0;
    int m_BodyID = 0;
    eMode m_Mode = eMode::Idle;
    eUpdateIdleStep m_UpdateIdleStep = eUpdateIdleStep::None;
};
