/*
 * Registration runs as a chain of callbacks: RegisterDevice asks for a registration id,
 * OnRegistrationId exchanges it for an endpoint, and OnEndpoint keeps that endpoint.
 * UnregisterDevice needs the kept endpoint, so it does nothing before the chain has succeeded.
 * Every callback adds a line to the log, whether its step worked or not.
 */
#include "system/notification/PushNotificationController.h"

#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/NotificationService.h"

FIELDS(PushNotificationController);

void PushNotificationController::RegisterDevice() {
    if (const std::string project = Device::Config("push.projectNumber", ""); !project.empty()) {
        Device::Services().Notifications().RequestRegistrationId(
            project, Bind(this, &PushNotificationController::OnRegistrationId));
    }
}

void PushNotificationController::OnRegistrationId(const std::string& id) {
    if (id.empty()) {
        Note("Failed to get the registration id");
        return;
    }
    Note("Your registration Id is = (withheld)");
    const PushDeployment deployment{.identityPool = Device::Config("push.identityPool", ""),
                                    .identityRegion = Device::Config("push.identityRegion", ""),
                                    .application = Device::Config("push.application", ""),
                                    .applicationRegion = Device::Config("push.applicationRegion", "")};
    Device::Services().Notifications().CreateEndpoint(deployment, id,
                                                      Bind(this, &PushNotificationController::OnEndpoint));
}

void PushNotificationController::OnEndpoint(const std::string& endpoint) {
    // A failed creation arrives as an empty string and is stored as well, which leaves
    // UnregisterDevice with nothing to delete.
    m_Endpoint = endpoint;
    Note(endpoint.empty() ? "Failed to create the endpoint" : "The endpoint is " + endpoint);
}

void PushNotificationController::UnregisterDevice() {
    if (!m_Endpoint.empty()) {
        Device::Services().Notifications().DeleteEndpoint(m_Endpoint,
                                                          Bind(this, &PushNotificationController::OnUnregistered));
    }
}

void PushNotificationController::OnUnregistered(bool isDone) {
    // The endpoint is forgotten only once its deletion has succeeded, so after a failure
    // UnregisterDevice can be called again with the same endpoint.
    if (isDone) {
        m_Endpoint.clear();
    }
    Note(isDone ? "You will not get any new notifications" : "Failed to delete the endpoint");
}

void PushNotificationController::Note(std::string_view line) {
    m_Log += fmt::format("{}\n", line);
}
