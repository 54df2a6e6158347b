#pragma once

#include "net/CorvelwwwParam.h"

/// Tells the server this client's platform and version. The answer is not read, so it never shows a window.
class VersionGetAPI : public Tracked {
public:
    /// `callback` replaces whatever was waiting.
    void Request_VersionGet(Callback<> callback);

    /// Runs once, when the request has ended.
    Event<> m_OnResponse_VersionGet;

private:
    void OnResponse_VersionGet(const Ref<CorvelwwwParam>& param);
};
