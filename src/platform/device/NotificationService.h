#pragma once

#include "platform/core/Callback.h"

#include <cstdint>
#include <string>

struct LocalNotification {
    int id = 0;
    int64_t delayMilliseconds = 0;
    std::string title;
    std::string message;
    /// The line that scrolls by when the notification arrives.
    std::string ticker;
    bool sound = true;
    bool vibrate = true;
    bool lights = true;
    std::string largeIcon;
    std::string smallIcon;
    /// 0xRRGGBB.
    int backgroundColor = 0;
    /// What a tap opens.
    std::string activity;
};

/// Where the cloud notification service keeps this app's devices.
struct PushDeployment {
    std::string identityPool;
    std::string identityRegion;
    std::string application;
    std::string applicationRegion;
};

/// Local and push notifications. Answers come on the main thread, inside the call or on a later frame; an empty text
/// means failure.
class NotificationService {
public:
    virtual ~NotificationService() = default;

    /// Replaces a scheduled notification of the same id. False when it will not be shown.
    virtual bool Schedule(const LocalNotification& notification) = 0;
    virtual void Cancel(int id) = 0;

    virtual void RequestRegistrationId(const std::string& projectNumber, Callback<const std::string&> onId) = 0;
    virtual void CreateEndpoint(const PushDeployment& deployment, const std::string& registrationId,
                                Callback<const std::string&> onEndpoint) = 0;
    virtual void DeleteEndpoint(const std::string& endpoint, Callback<bool> onDone) = 0;
};
