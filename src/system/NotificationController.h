#pragma once

/// The device's local notifications, and the push settings.
class NotificationController : public Tracked {
public:
    /// Schedules the notification for the moment at which stamina is full, in place of any earlier one.
    void LocalPush_StaminaFull();
};
