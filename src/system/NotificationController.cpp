/*
 * Holds the player's notification flags, sends them to the server, and schedules or cancels the
 * device's stamina notification to match. LocalPush_StaminaFull starts a routine that cancels the
 * old notification, waits, and then lets Push_StaminaFull decide from the current flag and stamina
 * whether to schedule a new one. An accepted flag change also cancels the notification if its flag
 * is off.
 */
#include "system/NotificationController.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/endpoints/AccountEndpoints.h"
#include "system/GameSystem.h"
#include "system/notification/LocalNotificationService.h"

namespace {

constexpr float SCHEDULE_DELAY_SEC = 0.5f;
constexpr const char* SMALL_ICON = "m_icon";
constexpr const char* LARGE_ICON = "large";

bool HasMasterData() {
    return GameSystem::Inst() && GameSystem::Inst()->DbMng();
}

} // namespace

// A type outside the flags, such as Num, is ignored.
void NotificationController::SetPushFlag(ePush type, bool isOn) {
    if (HasIndex(PushFlags(), ToInt(type))) {
        PushFlags()[ToInt(type)] = isOn;
    }
}

void NotificationController::Request_SetPushNotification(Callback<> response) {
    // One callback is held at a time: a second request before the answer replaces the first one's.
    m_OnResponse_SetPushNotification = std::move(response);
    // The numbering differs from the order of ePush: ForUIFlag comes first there but travels as
    // flag3.
    APIUtility::RequestWithIndicator(
        PlayerRequest::Setpushnotification({.flag1 = GetPushFlag(ePush::InfoFromMng),
                                            .flag2 = GetPushFlag(ePush::StaminaFull),
                                            .flag3 = GetPushFlag(ePush::ForUIFlag)},
                                           Bind(this, &NotificationController::OnResponse_SetPushNotification)));
}

// A failure leaves the callback stored, so a later successful answer can still run it.
void NotificationController::OnResponse_SetPushNotification(const Ref<CorvelwwwParam>& request) {
    const auto response = PlayerResponse::Setpushnotification(request);
    if (!response) {
        return;
    }
    if (!response->IsSuccess()) {
        APIUtility::ShowErrorWindowRetry(request, ResultExtension::ToDebugString(response->GetResult()));
        return;
    }
    if (!GetPushFlag(ePush::StaminaFull)) {
        Cancel_StaminaFull();
    }
    // The member is emptied before the call, so the callback may send a new request and store its
    // own callback without losing it.
    std::exchange(m_OnResponse_SetPushNotification, {})();
}

void NotificationController::LocalPush_StaminaFull() {
    if (const auto& game = GameSystem::Inst()) {
        // Stopping the earlier routine restarts the delay: calls at 0, 0.2 and 0.4 seconds
        // schedule once, at about 0.9.
        m_Routine_StaminaFull.Stop();
        m_Routine_StaminaFull = game->StartRoutine(StaminaFullProc());
    }
}

Routine NotificationController::StaminaFullProc() {
    // Cancels before the wait, so no outdated notification remains if Push_StaminaFull then
    // schedules nothing.
    Cancel_StaminaFull();
    co_await WaitSeconds(SCHEDULE_DELAY_SEC);
    Push_StaminaFull();
}

void NotificationController::Push_StaminaFull() {
    // Guards the dereference of GameSystem below. The flag is read after the delay, so a change
    // made meanwhile counts.
    if (!HasMasterData() || !GetPushFlag(ePush::StaminaFull)) {
        return;
    }
    const GameSystem& game = *GameSystem::Inst();
    if (const UserStamina& stamina = game.UserDataMng()->GetUserData()->Stamina(); !stamina.IsFull()) {
        LocalNotificationService::SimpleNotification(
            ID_StaminaFull, stamina.GetTimeToCompleteRecoveryForPushNotification(),
            game.DbMng()->GetTextMessage(eText_MessageDB::PushNotifiStaminaFullTitle),
            game.DbMng()->GetTextMessage(eText_MessageDB::PushNotifiStaminaFull), SMALL_ICON, LARGE_ICON,
            Color(0, 0, 0, 0));
    }
}

void NotificationController::Cancel_StaminaFull() {
    if (HasMasterData()) {
        LocalNotificationService::CancelNotification(ID_StaminaFull);
    }
}

// Not limited to ID_StaminaFull, and it does not wait for master data.
void NotificationController::CancelAll() {
    LocalNotificationService::CancellAll();
}
