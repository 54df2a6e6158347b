#pragma once

#include "system/SingletonComponent.h"

/// Lays the weapon list over the party edit, to choose the weapon of one slot.
class WeaponListPlayer : public SingletonComponent<WeaponListPlayer> {
    COMPONENT(WeaponListPlayer, SingletonComponent<WeaponListPlayer>);

public:
    bool IsOpen() const { return m_Step != eStep::Hide; }
    /// For the return to the title, which unloads the screen itself.
    void ForceHide() { m_Step = eStep::Hide; }

private:
    enum class eStep { Hide, LoadUI, LoadWait, WaitBG, SetupAndPlayIn, Main, UnloadWait };

    eStep m_Step = eStep::Hide;
};
