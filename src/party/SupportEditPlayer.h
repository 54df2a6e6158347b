#pragma once

#include "system/SingletonComponent.h"

/// Lays a friend's support characters over the friend list.
class SupportEditPlayer : public SingletonComponent<SupportEditPlayer> {
    COMPONENT(SupportEditPlayer, SingletonComponent<SupportEditPlayer>);

public:
    bool IsOpen() const { return m_Step != eStep::Hide; }
    /// For the return to the title, which unloads the screen itself.
    void ForceHide() { m_Step = eStep::Hide; }

private:
    enum class eStep { Hide, UILoad, LoadWait, SetupAndPlayIn, Main, UnloadWait };

    eStep m_Step = eStep::Hide;
};
