#pragma once

#include "system/SingletonComponent.h"

class CorvelwwwParam;

/// Tells the game's server where to push notifications to.
class PushNotificationService : public RootSingletonComponent<PushNotificationService> {
    COMPONENT(PushNotificationService, RootSingletonComponent<PushNotificationService>);

public:
    /// Whether the server has accepted this device's token.
    bool isRegist() const { return m_isRegist; }
    /// The game has no messaging project, so it asks for no token: the callback waits for a PushRegister.
    void RegisterDevice(Callback<> onRegistered) { m_onRegistered = std::move(onRegistered); }
    void PushRegister(const std::string& token);

private:
    void OnResponse_PushRegister(const Ref<CorvelwwwParam>& request);

    bool m_isRegist = false;
    Callback<> m_onRegistered;
};
