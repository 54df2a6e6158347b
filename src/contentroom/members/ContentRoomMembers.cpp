#include "contentroom/members/ContentRoomMembers.h"

#include "net/APIUtility.h"
#include "net/endpoints/ContentRoomEndpoints.h"

// The connecting indicator, when asked for, opens just before the request is queued, as the common request helper
// opens it for every feature, rather than just after: both happen within one call, so no frame tells them apart, and
// an answer that comes within the queuing call then closes the indicator at once.

void ContentRoomMembers::Request_GetAll(eTitleType titleType, Callback<> onResponse, bool isOpenConnectingIcon) {
    m_CharaMngIDs.reset();
    m_OnResponse_GetAll = std::move(onResponse);
    APIUtility::Request(ContentroomRequest::Membergetall({.titleType = ToInt(titleType)},
                                                         Bind(this, &ContentRoomMembers::OnResponse_GetAll)),
                        isOpenConnectingIcon);
}

void ContentRoomMembers::Request_SetAll(eTitleType titleType, const std::vector<int64_t>& charaMngIDs,
                                        Callback<> onResponse, bool isOpenConnectingIcon) {
    m_OnResponse_SetAll = std::move(onResponse);
    APIUtility::Request(
        ContentroomRequest::Membersetall({.titleType = ToInt(titleType), .managedCharacterIds = charaMngIDs},
                                         Bind(this, &ContentRoomMembers::OnResponse_SetAll)),
        isOpenConnectingIcon);
}

void ContentRoomMembers::OnResponse_GetAll(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ContentroomResponse::Membergetall(wwwParam);
    // A failure leaves the caller in place for the retried request.
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    m_CharaMngIDs = response->managedCharacterIds.Items();
    std::exchange(m_OnResponse_GetAll, {})();
}

void ContentRoomMembers::OnResponse_SetAll(const Ref<CorvelwwwParam>& wwwParam) {
    const auto response = ContentroomResponse::Membersetall(wwwParam);
    if (!APIUtility::IsSuccessElseRetry(wwwParam, response)) {
        return;
    }
    m_CharaMngIDs = response->managedCharacterIds.Items();
    std::exchange(m_OnResponse_SetAll, {})();
}
