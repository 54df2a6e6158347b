/*
 * Sends the client's platform and app version to the server and tells one waiting callback when
 * that request has ended.
 */
#include "net/VersionGetAPI.h"

#include "net/CorvelWWW.h"
#include "net/NetworkQueueManager.h"
#include "net/Platform.h"
#include "net/endpoints/AppEndpoints.h"
#include "system/Version.h"

void VersionGetAPI::Request_VersionGet(Callback<> callback) {
    CorvelWWW::HttpHeaderCommon().Remove("X-VELKA-AB");
    m_OnResponse_VersionGet.Clear();
    m_OnResponse_VersionGet += std::move(callback);
    NetworkQueueManager::SetAppVersion(Version::CurrentVersion);
    NetworkQueueManager::Request(
        AppRequest::Versionget({.platform = Platform::Get(), .version = Version::CurrentVersion},
                               Bind(this, &VersionGetAPI::OnResponse_VersionGet)));
}

void VersionGetAPI::OnResponse_VersionGet(const Ref<CorvelwwwParam>&) {
    // The event is emptied before its callbacks run, so one that starts a new request does not
    // lose its fresh registration.
    std::exchange(m_OnResponse_VersionGet, {})();
}
