/*
 * Gives each test a device of its own and lets it play the services behind that device. A listener
 * installs a TestDevice with a new temporary folder before a test starts, and flushes and removes
 * it after the test ends. The scripted services record what the game asks of them and answer from
 * public fields that the test sets. The holds at the end change a process or thread setting in
 * their constructor and put it back in their destructor.
 */
#include "support/TestDevice.h"

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/SettingsStore.h"
#include "support/WorldTest.h"

#include <gtest/gtest.h>
#include <linux/capability.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <csignal>

namespace {

class FreshDeviceForEachTest : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        const std::string root = m_Folder.emplace().Path();
        Device::Install({.dataFolder = root + "/data",
                         .cacheFolder = root + "/cache",
                         .builtInFolder = DeviceSetup::ForThisMachine().builtInFolder,
                         .configFile = root + "/config.json",
                         .services = std::make_shared<TestDevice>()});
    }

    void OnTestEnd(const testing::TestInfo&) override {
        // Saved now, or the next Install would save it into the folder that is about to go.
        Device::Settings().Save();
        // Writes still under way need the folder, so they finish before it is removed.
        Files::WaitForWrites();
        m_Folder.reset();
    }

    std::optional<TemporaryFolder> m_Folder;
};

[[maybe_unused]] const bool LISTENING = [] {
    // Runs before main, so the listener is in place for the first test. The listener list takes
    // ownership, hence the bare new. OnTestStart comes before the fixture is constructed, so
    // fixtures already see the new device.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshDeviceForEachTest);
    return true;
}();

size_t LimitFileSize(size_t bytes) {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes. The hard limit stays, which is what allows the old value to be
    // set again later.
    const size_t previous = std::exchange(limit.rlim_cur, bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
    return previous;
}

} // namespace

TestDevice& TestDevice::Get() {
    // Throws std::bad_cast when a test has installed services of another type.
    return dynamic_cast<TestDevice&>(Device::Services());
}

void TestDevice::Restart() {
    Device::Install(Device::Setup());
}

void TestDevice::Configure(const std::string& json) {
    // A failed write ends this function before the restart, but not the test that called it.
    ASSERT_TRUE(Files::WriteText(Device::Setup().configFile, json));
    Restart();
}

bool TestDevice::SetClipboard(const std::string& text) {
    clipboard = text;
    return true;
}

bool TestDevice::LaunchBrowser(const std::string& address) {
    openedAddresses.push_back(address);
    return true;
}

BackgroundWrites::BackgroundWrites() : m_WasLockstep(Files::IsLockstep()) {
    Files::SetLockstep(false);
}

BackgroundWrites::~BackgroundWrites() {
    // Drafts handed to the writer's thread reach the disk before the earlier mode returns.
    Files::WaitForWrites();
    Files::SetLockstep(m_WasLockstep);
}

FullDisk::FullDisk(size_t bytes) : m_PreviousLimit(LimitFileSize(bytes)) {
    // By default this signal ends the process. Ignored, it lets the write that crosses the limit
    // fail with EFBIG.
    std::signal(SIGXFSZ, SIG_IGN);
}

FullDisk::~FullDisk() {
    LimitFileSize(m_PreviousLimit);
}

StoreProduct& ScriptedPurchases::Product(const std::string& id) {
    const auto found = std::ranges::find(products, id, &StoreProduct::id);
    // An unknown id is added on the spot, so an order for a product that was not registered can
    // still be answered. The reference holds until the next product is added.
    return found != products.end() ? *found : products.emplace_back(StoreProduct{id, id, "", ""});
}

void ScriptedPurchases::Initialize(const std::vector<std::string>& productIds, Listener listener) {
    m_Listener = listener;
    if (!available)
        return listener.onInitializeFailed();
    for (const std::string& id : productIds)
        Product(id);
    listener.onInitialized();
}

void ScriptedPurchases::Purchase(const std::string& productId, const std::string& developerPayload) {
    orders.push_back({productId, developerPayload});
}

void ScriptedPurchases::Succeed(const std::string& transactionId, const std::string& receipt) {
    // Without an order, the index in Ordered wraps from 0 to the largest size_t and at() throws.
    Ordered().transactionId = transactionId;
    Ordered().receipt = receipt;
    // The listener gets a copy, because it may call Finish, which clears these two fields in the
    // registered product.
    m_Listener.onPurchased(StoreProduct(Ordered()));
}

void ScriptedPurchases::Defer(const std::string& transactionId) {
    Ordered().transactionId = transactionId;
    m_Listener.onDeferred(StoreProduct(Ordered()));
}

void ScriptedPurchases::Fail(PurchaseFailure reason) {
    m_Listener.onPurchaseFailed(StoreProduct(Ordered()), reason);
}

void ScriptedPurchases::Finish(const StoreProduct& product) {
    // Copied before the fields are cleared, as `product` may itself be the registered one.
    finished.push_back(product);
    StoreProduct& registered = Product(finished.back().id);
    registered.transactionId.clear();
    registered.receipt.clear();
}

void ScriptedSignIn::SignIn(const std::string&, Callback<const DeviceAccount&> onSuccess,
                            Callback<const std::string&> onError) {
    if (!available || !account)
        return onError("No account is signed in.");
    onSuccess(*account);
}

void ScriptedTrophies::LoadDescriptions(Callback<const std::vector<std::string>&> onLoaded) {
    std::vector<std::string> ids;
    for (const TrophyProgress& trophy : trophies)
        ids.push_back(trophy.id);
    onLoaded(ids);
}

void ScriptedTrophies::ReportProgress(const std::string& id, double percent, Callback<bool> onDone) {
    reported.push_back(id);
    const auto trophy = std::ranges::find(trophies, id, &TrophyProgress::id);
    // The report is recorded even when refused. A trophy completes at 100 percent, so 99.9 leaves
    // it as it was.
    if (acceptsReports && trophy != trophies.end() && percent >= 100)
        trophy->completed = true;
    onDone(acceptsReports);
}

bool ScriptedNotifications::Schedule(const LocalNotification& notification) {
    scheduled[notification.id] = notification;
    return true;
}

void ScriptedNotifications::Cancel(int id) {
    cancelled.push_back(id);
    scheduled.erase(id);
}

void ScriptedNotifications::CreateEndpoint(const PushDeployment& deployment, const std::string& id,
                                           Callback<const std::string&> onEndpoint) {
    const std::string endpoint = deployment.application + "/" + id;
    endpoints.push_back(endpoint);
    onEndpoint(endpoint);
}

void ScriptedNotifications::DeleteEndpoint(const std::string& endpoint, Callback<bool> onDone) {
    onDone(std::erase(endpoints, endpoint) > 0);
}

namespace {

bool Capabilities(__user_cap_data_struct (&data)[2], bool set) {
    // Version 3 spreads the capabilities over two 32-bit sets, hence the array of two. A pid of 0
    // means the calling thread.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    return syscall(set ? SYS_capset : SYS_capget, &header, data) == 0;
}

} // namespace

PermissionsHold::PermissionsHold() {
    __user_cap_data_struct data[2] = {};
    EXPECT_TRUE(Capabilities(data, false));
    for (int i = 0; i < 2; ++i)
        m_Effective[i] = data[i].effective;
    // The permitted set is left alone, so the destructor can raise the effective bits again
    // without any further privilege.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER})
        data[CAP_TO_INDEX(capability)].effective &= ~CAP_TO_MASK(capability);
    EXPECT_TRUE(Capabilities(data, true));
}

PermissionsHold::~PermissionsHold() {
    __user_cap_data_struct data[2] = {};
    // Read anew, so that only the effective sets are overwritten.
    Capabilities(data, false);
    for (int i = 0; i < 2; ++i)
        data[i].effective = m_Effective[i];
    Capabilities(data, true);
}
