/*
 * Schedules a notification only when the push service exists and the server has accepted this
 * device's token; in the other cases the notification is dropped without a message.
 */
#include "system/notification/LocalNotificationService.h"

#include "system/notification/PushNotificationService.h"

FIELDS(LocalNotificationService);
FIELDS(LocalNotificationController);

void LocalNotificationService::SendNotification(const LocalNotification& notification) {
    if (const auto& push = PushNotificationService::Instance(); push && push->isRegist()) {
        ScheduledNotifications::Schedule(notification);
    }
}
