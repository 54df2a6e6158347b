/*
 * Holds one shared sign-in state for others to poll. ResetCallback asks the device's service to
 * sign in, and the callbacks bound there turn its answer into Online or SignOut.
 */
#include "engine/core/account/IAcountController.h"

#include "engine/core/CGlobalInstance.h"
#include "platform/device/AccountServices.h"
#include "platform/device/Device.h"
#include "platform/device/DeviceServices.h"

FIELDS(IAcountController);

namespace {

/// The setting that holds the app's registration with the service.
constexpr const char* WEB_CLIENT_ID = "account.webClientId";

} // namespace

Handle<IAcountController> IAcountController::ms_Inst;

void IAcountController::Create() {
    CGlobalInstance::CreateInstance();
    ms_Inst = CGlobalInstance::EntryClass<IAcountController>();
    // Only the state is reset: an earlier user name and id stay until CallbackSuccess replaces
    // them.
    ms_Inst->m_State = eState::Invalid;
}

void IAcountController::ResetCallback() {
    SignInService& service = Device::Services().SignIn();
    if (!service.IsAvailable()) {
        // With no service no callback would come, so the state is settled here and a caller's
        // polling can end.
        ms_Inst->m_State = eState::SignOut;
        return;
    }
    // Set before the request, so that an answer given during the SignIn call is not overwritten.
    ms_Inst->m_State = eState::Invalid;
    service.SignIn(Device::Config(WEB_CLIENT_ID, ""), Bind(ms_Inst.Get(), &IAcountController::CallbackSuccess),
                   Bind(ms_Inst.Get(), &IAcountController::CallbackError));
}

void IAcountController::CallbackSuccess(const DeviceAccount& account) {
    m_UserName = account.displayName;
    m_UserID = account.id;
    m_State = eState::Online;
}

void IAcountController::CallbackError(const std::string&) {
    m_State = eState::SignOut;
}

void IAcountController::CallbackAcount(bool fsuccess, const DeviceAccount& localUser) {
    fsuccess ? CallbackSuccess(localUser) : CallbackError({});
}
