#pragma once

class CharacterHandler;

/// What a character does on a menu screen: it stands and blinks.
class CharacterMenu {
public:
    static constexpr float DEFAULT_IDLE_BLEND_SEC = 0.25f;
    enum class eMode { None = -1, Idle };

    void Setup(const Handle<CharacterHandler>& charaHndl);
    /// Also after the character has turned. It starts at once, whatever `delaySec` is.
    void RequestIdleMode(float blendSec = DEFAULT_IDLE_BLEND_SEC, float delaySec = 0);
    eMode Mode() const { return eMode::Idle; }
    void Destroy() { m_Owner = nullptr; }

private:
    Handle<CharacterHandler> m_Owner;
    int m_BodyID = 0;
};
