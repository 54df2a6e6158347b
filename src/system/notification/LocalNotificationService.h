#pragma once

// The LocalNotificationService family: LocalNotificationService and LocalNotificationController.

#include "platform/device/NotificationService.h"
#include "system/SingletonComponent.h"
#include "system/notification/ScheduledNotifications.h"

/// The two short ways to describe a notification, for a class that has a static SendNotification.
template <class Sender>
struct SimpleNotifications {
    /// A fraction of a second is dropped.
    static void SimpleNotification(int id, TimeSpan delay, const std::string& title, const std::string& message,
                                   const std::string& smallIcon, const std::string& largeIcon, const Color& color) {
        Sender::SendNotification(ScheduledNotifications::Describe(id, delay.Ticks() / TimeSpan::TICKS_PER_SECOND, title,
                                                                  message, smallIcon, largeIcon, color));
    }

    static void SimpleNotification(int id, int delaySeconds, const std::string& title, const std::string& message,
                                   const std::string& smallIcon, const std::string& largeIcon, const Color& color) {
        SimpleNotification(id, TimeSpan::FromSeconds(delaySeconds), title, message, smallIcon, largeIcon, color);
    }
};

/// Schedules notifications, but only on a device that is registered with the game's server.
class LocalNotificationService : public RootSingletonComponent<LocalNotificationService>,
                                 public SimpleNotifications<LocalNotificationService> {
    COMPONENT(LocalNotificationService, RootSingletonComponent<LocalNotificationService>);

public:
    static void SendNotification(const LocalNotification& notification);
    static void CancelNotification(int id) { ScheduledNotifications::Cancel(id); }
    static void CancellAll() { ScheduledNotifications::CancelAll(); }
    /// The device needs no permission.
    static void RegisterForNotifications() {}
};

/// Schedules notifications on any device.
class LocalNotificationController : public Component, public SimpleNotifications<LocalNotificationController> {
    COMPONENT(LocalNotificationController, Component);

public:
    static void SendNotification(const LocalNotification& notification) {
        ScheduledNotifications::Schedule(notification);
    }
    static void UnregisterNotification(int id) { ScheduledNotifications::Cancel(id); }
    static void UnregisterNotificationAll() { ScheduledNotifications::CancelAll(); }
};
