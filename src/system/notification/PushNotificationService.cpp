/*
 * Sends the device's push token to the server and, once the server accepts it, sets the flag that
 * LocalNotificationService checks before it schedules anything.
 */
#include "system/notification/PushNotificationService.h"

#include "net/NetworkQueueManager.h"
#include "net/endpoints/AccountEndpoints.h"

FIELDS(PushNotificationService);

void PushNotificationService::PushRegister(const std::string& token) {
    NetworkQueueManager::Request(PlayerRequest::Setpushtoken(
        {.pushToken = token}, Bind(this, &PushNotificationService::OnResponse_PushRegister)));
}

void PushNotificationService::OnResponse_PushRegister(const Ref<CorvelwwwParam>& request) {
    const auto response = ResponseCommon::Deserialize<PlayerResponseTypes::Setpushtoken>(*request);
    if (response && response->IsSuccess()) {
        m_isRegist = true;
        // The callback is taken out before it runs, so a second accepted token does not run it
        // again. A refused token leaves it waiting.
        std::exchange(m_onRegistered, {})();
    }
}
