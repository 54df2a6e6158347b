#pragma once

class CharacterHandler;

/// The battler under the touch that began, and how long the touch has stayed on it.
class BattleTouchChara {
public:
    void Reset();
    void SetTochingCharaHndl(Handle<CharacterHandler> chara) { m_TouchingCharaHndl = std::move(chara); }
    const Handle<CharacterHandler>& GetTochingCharaHndl() const { return m_TouchingCharaHndl; }
    /// Adds the seconds; true once the touch has been held for half a second.
    bool UpdateHold(float delta);

    Handle<CharacterHandler> m_TouchingCharaHndl;
    /// Seconds.
    float m_TouchHoldCount = 0;
};
