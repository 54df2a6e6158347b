/*
 * Saves a general flag on the server, parking the caller's callback in one shared event until the
 * answer passes the response check.
 */
#include "net/convert/GeneralFlagAPI.h"

#include "net/APIUtility.h"
#include "net/endpoints/AccountEndpoints.h"

void GeneralFlagAPI::Request_GeneralFlagSave(eGeneralFlagType type, std::string data, Callback<> callback) {
    m_OnResponse_GeneralFlagSave.Clear();
    m_OnResponse_GeneralFlagSave += std::move(callback);
    APIUtility::RequestWithIndicator(PlayerRequest::GeneralFlagSave(
        {.type = ToInt(type), .data = std::move(data)}, Bind(this, &GeneralFlagAPI::OnResponse_GeneralFlagSave)));
}

void GeneralFlagAPI::OnResponse_GeneralFlagSave(const Ref<CorvelwwwParam>& param) {
    if (PlayerResponse::GeneralFlagSave(param)) {
        // The event is emptied before the call, so a callback can register the next save.
        std::exchange(m_OnResponse_GeneralFlagSave, {})();
    }
}
