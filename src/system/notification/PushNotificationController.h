#pragma once

/// Registers the device with the cloud notification service that the `push.*` settings name.
class PushNotificationController : public Component {
    COMPONENT(PushNotificationController, Component);

public:
    /// Does nothing without a project number.
    void RegisterDevice();
    void UnregisterDevice();
    /// The token comes with the registration, so there is nothing to poll.
    void CheckForDeviceToken() {}
    /// A line for each step so far. It never holds the registration id, with which anybody could push to the device.
    const std::string& GetLog() const { return m_Log; }

private:
    void OnRegistrationId(const std::string& id);
    void OnEndpoint(const std::string& endpoint);
    void OnUnregistered(bool isDone);
    void Note(std::string_view line);

    std::string m_Endpoint;
    std::string m_Log;
};
