/*
 * Answers the game's requests to its device from SDL, the kernel's files under /proc and the
 * system's clocks. Where the desktop has nothing to offer, a small stub refuses through the
 * caller's own callback, before the call returns, so a caller must be ready for its answer when it
 * asks. The stubs are members of LinuxServices, which hands them out by reference: those
 * references hold only as long as the shared object lives.
 */
#include "platform/device/LinuxServices.h"

#include "platform/device/AccountServices.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/NotificationService.h"
#include "platform/device/PurchaseService.h"

#include <SDL.h>
#include <sys/utsname.h>
#include <time.h>

#include <chrono>
#include <fstream>

namespace {

class NoPurchases : public PurchaseService {
public:
    void Initialize(const std::vector<std::string>&, Listener listener) override {
        // Stored before the callback runs, so that a Purchase made from inside it already finds
        // the listener that it answers to.
        m_Listener = listener;
        listener.onInitializeFailed();
    }
    std::vector<StoreProduct> Products() const override { return {}; }
    void Purchase(const std::string& productId, const std::string&) override {
        // Only the id is filled in; with its receipt empty, HasReceipt is false and the product
        // can't pass for one that was paid for.
        StoreProduct product;
        product.id = productId;
        m_Listener.onPurchaseFailed(product, PurchaseFailure::PurchasingUnavailable);
    }
    // Nothing to close, since no purchase here ever opens a transaction.
    void Finish(const StoreProduct&) override {}

private:
    Listener m_Listener;
};

class NoSignIn : public SignInService {
public:
    bool IsAvailable() const override { return false; }
    void SignIn(const std::string&, Callback<const DeviceAccount&>, Callback<const std::string&> onError) override {
        onError("Signing in is not available on this device.");
    }
};

class NoTrophies : public TrophyService {
public:
    void LoadDescriptions(Callback<const std::vector<std::string>&> onLoaded) override {
        // An empty list is still an answer: a caller that waits for the descriptions goes on.
        onLoaded(std::vector<std::string>());
    }
    void LoadProgress(Callback<const std::vector<TrophyProgress>&> onLoaded) override {
        onLoaded(std::vector<TrophyProgress>());
    }
    void ReportProgress(const std::string&, double, Callback<bool> onDone) override { onDone(false); }
};

class NoNotifications : public NotificationService {
public:
    bool Schedule(const LocalNotification&) override { return false; }
    void Cancel(int) override {}
    void RequestRegistrationId(const std::string&, Callback<const std::string&> onId) override { onId(""); }
    void CreateEndpoint(const PushDeployment&, const std::string&, Callback<const std::string&> onEndpoint) override {
        onEndpoint("");
    }
    void DeleteEndpoint(const std::string&, Callback<bool> onDone) override { onDone(false); }
};

/// Reads the kernel's routing tables, which needs no socket.
bool HasRoute() {
    // Any route beyond loopback counts, not just a default one, so true means a network is
    // attached, not that the internet answers. A table that can't be opened yields no lines and
    // counts as having no routes.
    for (const char* path : {"/proc/net/route", "/proc/net/ipv6_route"}) {
        std::ifstream table(path);
        for (std::string line; std::getline(table, line);) {
            // The IPv4 table puts the interface first, before a tab, under a heading that starts
            // with "Iface"; the IPv6 table has no heading and puts the interface last. Hence a
            // test at each end of the line.
            const bool isLoopback = line.starts_with("lo\t") || line.ends_with(" lo");
            if (!line.starts_with("Iface") && !isLoopback)
                return true;
        }
    }
    return false;
}

utsname SystemNames() {
    // Zeroed, so that if uname fails the names are empty strings and not stray memory.
    utsname names{};
    uname(&names);
    return names;
}

class LinuxServices : public DeviceServices {
public:
    std::string OperatingSystem() const override { return std::string("Linux ") + SystemNames().release; }
    std::string Model() const override { return std::string("PC ") + SystemNames().machine; }
    int SdkLevel() const override { return RECENT_SDK_LEVEL; }

    Reachability Network() override {
        const auto now = std::chrono::steady_clock::now();
        // The tables are read again only once the interval is over: an answer found at 10 s serves
        // until 13 s, so a lost network may show up to 3 s late. The first call finds the clock's
        // epoch here and so does its own check.
        if (now >= m_NextNetworkCheck) {
            m_Network = HasRoute() ? Reachability::LocalNetwork : Reachability::None;
            m_NextNetworkCheck = now + NETWORK_CHECK_INTERVAL;
        }
        return m_Network;
    }

    bool SetClipboard(const std::string& text) override { return SDL_SetClipboardText(text.c_str()) == 0; }

    std::string Clipboard() const override {
        // SDL allocates this text and leaves it to the caller to free with SDL_free; the returned
        // string is a copy, made before that happens.
        const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
        return text ? text.get() : "";
    }

    void SetKeepAwake(bool keepAwake) override { keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver(); }

    // The boot clock goes on through a suspend and the monotonic one stops, so they part by the time asleep.
    std::chrono::nanoseconds TimeAsleep() const override { return Reading(CLOCK_BOOTTIME) - Reading(CLOCK_MONOTONIC); }

    PurchaseService& Purchases() override { return m_Purchases; }
    SignInService& SignIn() override { return m_SignIn; }
    TrophyService& Trophies() override { return m_Trophies; }
    NotificationService& Notifications() override { return m_Notifications; }

private:
    // Seconds and nanoseconds are joined into one count: 2 s and 500,000,000 ns give 2.5 s. With
    // 500 s on the boot clock and 440 s on the monotonic one, TimeAsleep gives 60 s.
    static std::chrono::nanoseconds Reading(clockid_t clock) {
        timespec now{};
        clock_gettime(clock, &now);
        return std::chrono::seconds(now.tv_sec) + std::chrono::nanoseconds(now.tv_nsec);
    }

    /// High enough that no work-around for old phones applies.
    static constexpr int RECENT_SDK_LEVEL = 33;
    static constexpr std::chrono::seconds NETWORK_CHECK_INTERVAL{3};

    // SDL hands the address to the desktop's opener as one argument; no shell parses it.
    bool LaunchBrowser(const std::string& address) override { return SDL_OpenURL(address.c_str()) == 0; }

    NoPurchases m_Purchases;
    NoSignIn m_SignIn;
    NoTrophies m_Trophies;
    NoNotifications m_Notifications;
    Reachability m_Network = Reachability::None;
    std::chrono::steady_clock::time_point m_NextNetworkCheck;
};

} // namespace

std::shared_ptr<DeviceServices> CreateLinuxServices() {
    return std::make_shared<LinuxServices>();
}
