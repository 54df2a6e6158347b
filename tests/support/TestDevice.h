#pragma once

#include "platform/device/AccountServices.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/NotificationService.h"
#include "platform/device/PurchaseService.h"

#include <map>
#include <optional>

/// A store that starts at once and leaves each purchase open until the test ends it.
class ScriptedPurchases : public PurchaseService {
public:
    struct Order {
        std::string productId;
        std::string developerPayload;
    };

    bool available = true;
    /// Put a product with a receipt here to play a purchase that an earlier run left unfinished.
    std::vector<StoreProduct> products;
    std::vector<Order> orders;
    std::vector<StoreProduct> finished;

    /// These three answer the latest order.
    void Succeed(const std::string& transactionId, const std::string& receipt);
    void Defer(const std::string& transactionId);
    void Fail(PurchaseFailure reason);

    void Initialize(const std::vector<std::string>& productIds, Listener listener) override;
    std::vector<StoreProduct> Products() const override { return products; }
    void Purchase(const std::string& productId, const std::string& developerPayload) override;
    void Finish(const StoreProduct& product) override;

private:
    StoreProduct& Product(const std::string& id);
    StoreProduct& Ordered() { return Product(orders.at(orders.size() - 1).productId); }

    Listener m_Listener;
};

class ScriptedSignIn : public SignInService {
public:
    bool available = true;
    /// Without one, signing in fails.
    std::optional<DeviceAccount> account;

    bool IsAvailable() const override { return available; }
    void SignIn(const std::string& clientId, Callback<const DeviceAccount&> onSuccess,
                Callback<const std::string&> onError) override;
};

class ScriptedTrophies : public TrophyService {
public:
    std::vector<TrophyProgress> trophies;
    bool acceptsReports = true;
    std::vector<std::string> reported;

    void LoadDescriptions(Callback<const std::vector<std::string>&> onLoaded) override;
    void LoadProgress(Callback<const std::vector<TrophyProgress>&> onLoaded) override { onLoaded(trophies); }
    void ReportProgress(const std::string& id, double percent, Callback<bool> onDone) override;
};

class ScriptedNotifications : public NotificationService {
public:
    std::map<int, LocalNotification> scheduled;
    std::vector<int> cancelled;
    /// Empty plays a failed registration.
    std::string registrationId = "test-registration";
    std::vector<std::string> endpoints;

    bool Schedule(const LocalNotification& notification) override;
    void Cancel(int id) override;
    void RequestRegistrationId(const std::string&, Callback<const std::string&> onId) override { onId(registrationId); }
    void CreateEndpoint(const PushDeployment& deployment, const std::string& id,
                        Callback<const std::string&> onEndpoint) override;
    void DeleteEndpoint(const std::string& endpoint, Callback<bool> onDone) override;
};

/// The device of the running test. Every test starts with a new one and an empty, temporary data folder, without
/// asking for them.
class TestDevice : public DeviceServices {
public:
    static TestDevice& Get();
    /// Installs the same folders and services again, as a new start of the program does.
    static void Restart();
    /// Writes the config file and restarts.
    static void Configure(const std::string& json);

    Reachability network = Reachability::LocalNetwork;
    int sdkLevel = 33;
    std::string clipboard;
    bool keepsAwake = false;
    /// Add to it to play a suspend of the machine between two frames.
    std::chrono::nanoseconds asleep{};
    std::vector<std::string> openedAddresses;
    ScriptedPurchases purchases;
    ScriptedSignIn signIn;
    ScriptedTrophies trophies;
    ScriptedNotifications notifications;

    std::string OperatingSystem() const override { return "TestOS 1.0"; }
    std::string Model() const override { return "Test Device"; }
    int SdkLevel() const override { return sdkLevel; }
    Reachability Network() override { return network; }
    bool SetClipboard(const std::string& text) override;
    std::string Clipboard() const override { return clipboard; }
    void SetKeepAwake(bool keepAwake) override { keepsAwake = keepAwake; }
    std::chrono::nanoseconds TimeAsleep() const override { return asleep; }
    PurchaseService& Purchases() override { return purchases; }
    SignInService& SignIn() override { return signIn; }
    TrophyService& Trophies() override { return trophies; }
    NotificationService& Notifications() override { return notifications; }

private:
    bool LaunchBrowser(const std::string& address) override;
};

/// While one lives, the file writer takes drafts to the disk on its own thread, as in the game, and not at once as in
/// the tests' lockstep. It waits for the writer as it goes.
class BackgroundWrites {
public:
    BackgroundWrites();
    ~BackgroundWrites();

private:
    bool m_WasLockstep;
};

/// While one lives, no file of this process can grow past `bytes`, as on a disk that is nearly full.
class FullDisk {
public:
    explicit FullDisk(size_t bytes = 0);
    ~FullDisk();

private:
    size_t m_PreviousLimit;
};

/// While one lives, this thread is held to the files' permissions, as a player's game is: the tests run as root, who
/// reads and writes whatever they allow. Only the thread's effective capabilities change, back as they were afterwards.
class PermissionsHold {
public:
    PermissionsHold();
    ~PermissionsHold();
    PermissionsHold(const PermissionsHold&) = delete;
    PermissionsHold& operator=(const PermissionsHold&) = delete;

private:
    uint32_t m_Effective[2] = {};
};
