#pragma once

struct LocalNotification;

/// The device's scheduled notifications. Their ids are kept in the settings, so that a later run can cancel them.
namespace ScheduledNotifications {

inline constexpr const char* PREFS_KEY = "LocalNotificationIds";

/// With sound, vibration and lights. The delay is in seconds, and the colour's alpha is dropped.
LocalNotification Describe(int id, int64_t delay, const std::string& title, const std::string& message,
                           const std::string& smallIcon, const std::string& largeIcon, const Color& color);
void Schedule(const LocalNotification& notification);
void Cancel(int id);
void CancelAll();

} // namespace ScheduledNotifications
