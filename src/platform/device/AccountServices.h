#pragma once

#include "platform/core/Callback.h"

#include <string>
#include <vector>

// The services of the player's account on the device. Answers come on the main thread, inside the call or on a later
// frame.

struct DeviceAccount {
    std::string id;
    std::string displayName;
};

class SignInService {
public:
    virtual ~SignInService() = default;

    virtual bool IsAvailable() const = 0;
    /// `onError` receives the reason.
    virtual void SignIn(const std::string& clientId, Callback<const DeviceAccount&> onSuccess,
                        Callback<const std::string&> onError) = 0;
};

struct TrophyProgress {
    std::string id;
    bool completed = false;
};

class TrophyService {
public:
    virtual ~TrophyService() = default;

    /// The ids of all trophies that the app defines.
    virtual void LoadDescriptions(Callback<const std::vector<std::string>&> onLoaded) = 0;
    virtual void LoadProgress(Callback<const std::vector<TrophyProgress>&> onLoaded) = 0;
    /// 100 per cent unlocks. `onDone` learns whether the report was taken.
    virtual void ReportProgress(const std::string& id, double percent, Callback<bool> onDone) = 0;
};
