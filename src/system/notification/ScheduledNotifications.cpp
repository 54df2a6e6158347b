/*
 * Passes notifications to the device's service and keeps their ids as a JSON list in the settings.
 * Schedule adds to the list, Cancel takes from it, and CancelAll works through it, so CancelAll
 * reaches only ids that are listed. An id stays listed after its notification has been shown,
 * until it is cancelled.
 */
#include "system/notification/ScheduledNotifications.h"

#include "platform/core/Json.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/NotificationService.h"
#include "platform/device/SettingsStore.h"

namespace {

constexpr int64_t MILLISECONDS_PER_SECOND = 1000;
/// What a tap on a notification opens.
constexpr const char* ACTIVITY = "tsudoi";

/// A list of plain integers; anything else in the settings reads as none.
std::vector<int> LoadPrefs() {
    const auto ids = Json::Read<std::vector<int>>(Device::Settings().GetString(ScheduledNotifications::PREFS_KEY));
    return ids ? *ids : std::vector<int>();
}

void SavePrefs(const std::vector<int>& ids) {
    Device::Settings().SetString(ScheduledNotifications::PREFS_KEY, Json::Write(ToValue(ids)));
}

int ToByte(float channel) {
    // Clamping comes first, so that a channel above 1 cannot spill into its neighbour's bits: 1.2
    // gives 255, and 0.5 gives 127.5, cut to 127.
    return TruncToInt(std::clamp(channel, 0.0f, 1.0f) * 255);
}

} // namespace

LocalNotification ScheduledNotifications::Describe(int id, int64_t delay, const std::string& title,
                                                   const std::string& message, const std::string& smallIcon,
                                                   const std::string& largeIcon, const Color& color) {
    // The colour is packed with red in the high byte: red 1, green 0.5 and blue 0 give 0xFF7F00. A
    // delay of 90 seconds becomes 90000 milliseconds.
    return {.id = id,
            .delayMilliseconds = delay * MILLISECONDS_PER_SECOND,
            .title = title,
            .message = message,
            .ticker = message,
            .largeIcon = largeIcon,
            .smallIcon = smallIcon,
            .backgroundColor = ToByte(color.r) << 16 | ToByte(color.g) << 8 | ToByte(color.b),
            .activity = ACTIVITY};
}

void ScheduledNotifications::Schedule(const LocalNotification& notification) {
    Device::Services().Notifications().Schedule(notification);
    // Scheduling an id that is already listed adds no second entry.
    if (std::vector<int> ids = LoadPrefs(); !Contains(ids, notification.id)) {
        ids.push_back(notification.id);
        SavePrefs(ids);
    }
}

void ScheduledNotifications::Cancel(int id) {
    Device::Services().Notifications().Cancel(id);
    if (std::vector<int> ids = LoadPrefs(); std::erase(ids, id) > 0) {
        SavePrefs(ids);
    }
}

void ScheduledNotifications::CancelAll() {
    // LoadPrefs returns its own copy of the list, so Cancel can rewrite the stored one while this
    // loop runs.
    for (const int id : LoadPrefs()) {
        Cancel(id);
    }
}
