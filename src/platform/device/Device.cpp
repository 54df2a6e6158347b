#include "platform/device/Device.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Files.h"
#include "platform/device/KeyStore.h"
#include "platform/device/LinuxServices.h"
#include "platform/device/OpenFiles.h"
#include "platform/device/SettingsStore.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

namespace {

/// The texts of a few dozen keys and addresses, written by hand.
constexpr size_t MAX_CONFIG_BYTES = 1 << 20;

Value ReadConfig(const std::string& path) {
    const Result<std::string> text = Files::ReadTextWithin(path, MAX_CONFIG_BYTES);
    if (!text && Files::Exists(path)) {
        Log::Warning("{} is ignored: {}", path, text.Error());
        return {};
    }
    Result<Value> config = Json::Parse(text ? std::string_view(*text) : "{}");
    if (config)
        return std::move(*config);
    Log::Warning("{} is ignored: {}", path, config.Error());
    return {};
}

/// The claim of a data folder: a lock on the folder itself, which the system drops with the last descriptor of it, so
/// a game that dies, however it dies, frees the folder. It leaves no file behind.
struct FolderLock {
    explicit FolderLock(std::string folder) : path(std::move(folder)) { Take(); }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (descriptor >= 0)
            close(descriptor);
    }

    void Take() {
        if (descriptor < 0)
            descriptor = open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        // A folder that cannot be opened holds no saves: each save says why, with its own cause.
        if (descriptor < 0 || flock(descriptor, LOCK_EX | LOCK_NB) == 0) {
            claim = {};
            return;
        }
        if (errno == EWOULDBLOCK) {
            claim = Failure{Cause::Of(Cause::Kind::FolderHeld, path)};
        } else {
            Log::Warning("{} cannot be claimed for this game: {}", path, std::strerror(errno));
            claim = {};
        }
    }

    std::string path;
    int descriptor = -1;
    Status claim;
};

struct InstalledDevice {
    explicit InstalledDevice(DeviceSetup given)
        : setup(std::move(given)), lock(setup.dataFolder), config(ReadConfig(setup.configFile)),
          settings(setup.dataFolder + "/settings.json", [this] { return static_cast<bool>(lock.claim); }) {}

    DeviceSetup setup;
    /// Before the settings, which only a game that holds the folder may save.
    FolderLock lock;
    Value config;
    SettingsStore settings;
    std::once_flag idRead;
    std::string id;
};

std::unique_ptr<InstalledDevice> s_Device;

InstalledDevice& Installed() {
    if (!s_Device)
        throw std::logic_error("Call Device::Install before anything uses the device.");
    return *s_Device;
}

/// A HOME that is not an absolute path is ignored, as the XDG variables are: it would put the saves under whatever
/// folder the game was started from.
std::string HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home == '/')
        return home;
    const passwd* user = getpwuid(getuid());
    return user ? user->pw_dir : "";
}

/// The XDG rules ignore a variable that is not an absolute path.
std::string XdgFolder(const char* variable, const char* underHome) {
    const char* chosen = std::getenv(variable);
    const std::filesystem::path base = chosen && *chosen == '/' ? chosen : HomeFolder() + underHome;
    return (base / "tsudoi").string();
}

std::string ProgramFolder() {
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path().string();
}

std::string ReadOrDrawId(const std::string& path) {
    constexpr size_t ID_BYTES = 16;
    // Read only as far as one byte past an id, so that a longer file is drawn anew without being read whole.
    const std::optional<Bytes> stored = Files::ReadHead(path, 2 * ID_BYTES + 1);
    std::string id(stored ? Strings::AsText(*stored) : "");
    if (id.size() == 2 * ID_BYTES)
        return id;
    id = Digest::ToHex(SecureRandom::NewBytes(ID_BYTES));
    // Another running game that holds the folder draws and keeps the folder's id itself.
    if (!Device::FolderClaim())
        return id;
    if (const Status written = Files::Store(path, Strings::AsBytes(id)); !written)
        Log::Warning("{} was not saved: {}", path, written.Error());
    return id;
}

} // namespace

DeviceSetup DeviceSetup::ForThisMachine() {
    return {.dataFolder = XdgFolder("XDG_DATA_HOME", "/.local/share"),
            .cacheFolder = XdgFolder("XDG_CACHE_HOME", "/.cache"),
            .builtInFolder = ProgramFolder() + "/content/builtin",
            .configFile = XdgFolder("XDG_CONFIG_HOME", "/.config") + "/config.json",
            .services = CreateLinuxServices()};
}

void Device::Install(DeviceSetup setup) {
    // The one place where the game, once at its start, takes the open files that the system lets it have.
    OpenFiles::RaiseLimit();
    s_Device.reset();
    for (const std::string& folder : {setup.dataFolder, setup.cacheFolder}) {
        if (!Files::CreateFolder(folder))
            Log::Warning("Cannot create {}: nothing will be saved there.", folder);
    }
    s_Device = std::make_unique<InstalledDevice>(std::move(setup));
}

const DeviceSetup& Device::Setup() {
    return Installed().setup;
}

Status Device::FolderClaim() {
    return Installed().lock.claim;
}

Status Device::ClaimFolderAgain() {
    FolderLock& lock = Installed().lock;
    if (!lock.claim)
        lock.Take();
    return lock.claim;
}

SettingsStore& Device::Settings() {
    return Installed().settings;
}

KeyStore Device::Keys() {
    return KeyStore(DataFolder() + "/key");
}

std::string Device::Config(const std::string& name, std::string_view builtIn) {
    const Value& value = Installed().config[name];
    return value.IsString() ? value.AsString() : std::string(builtIn);
}

std::string Device::UniqueId() {
    InstalledDevice& device = Installed();
    std::call_once(device.idRead, [&] { device.id = ReadOrDrawId(DataFolder() + "/device-id"); });
    return device.id;
}
