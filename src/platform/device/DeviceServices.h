#pragma once

#include <chrono>
#include <string>

class NotificationService;
class PurchaseService;
class SignInService;
class TrophyService;

enum class Reachability { None, MobileData, LocalNetwork };

/// What differs from one kind of device to the next. Main thread only.
class DeviceServices {
public:
    virtual ~DeviceServices() = default;

    virtual std::string OperatingSystem() const = 0;
    virtual std::string Model() const = 0;
    /// The level of the phone system's interface that the device matches.
    virtual int SdkLevel() const = 0;
    /// Cheap enough to ask in every frame.
    virtual Reachability Network() = 0;

    virtual bool SetClipboard(const std::string& text) = 0;
    virtual std::string Clipboard() const = 0;
    /// False hands the screen's sleep back to the system's setting.
    virtual void SetKeepAwake(bool keepAwake) = 0;
    /// How long the machine has been suspended since it started: time that the frames' steady clock leaves out.
    /// Cheap enough to ask in every frame.
    virtual std::chrono::nanoseconds TimeAsleep() const = 0;

    /// Opens the device's browser. Refuses anything but an http(s) address.
    bool OpenAddress(const std::string& address) { return IsWebAddress(address) && LaunchBrowser(address); }
    static bool IsWebAddress(std::string_view address);

    virtual PurchaseService& Purchases() = 0;
    virtual SignInService& SignIn() = 0;
    virtual TrophyService& Trophies() = 0;
    virtual NotificationService& Notifications() = 0;

private:
    virtual bool LaunchBrowser(const std::string& address) = 0;
};
