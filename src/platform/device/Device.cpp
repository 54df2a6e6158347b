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
#include <sys/stat.h>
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
///
/// The claim is of the folder at its path, not of whichever folder was there at the start: each write there asks
/// `Hold` (through `Files::GuardFolder`), which finds the folder at the path and claims it anew where it is another
/// one, as after the folder was deleted or moved away and made again, or made late. A folder that another running game
/// claimed so refuses the write, and the first game says that another holds it.
class FolderLock {
public:
    explicit FolderLock(std::string folder) : m_Path(std::move(folder)) {
        const std::scoped_lock lock(m_Mutex);
        (void)Take();
        m_IsStopped = m_IsHeldElsewhere;
    }
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock() {
        if (m_Descriptor >= 0)
            close(m_Descriptor);
    }

    /// Whether the folder at the path is this game's, claimed now if it can be: the one check of every write there. A
    /// game that found the folder held as it started claims it only through `TakeAgain`, which loads the saves anew;
    /// one that plays claims the folder anew once the game that took it meanwhile has ended.
    Status Hold() {
        const std::scoped_lock lock(m_Mutex);
        struct stat named;
        if (m_Descriptor >= 0 && stat(m_Path.c_str(), &named) == 0 && named.st_dev == m_Device &&
            named.st_ino == m_Inode)
            return {};
        if (m_IsStopped)
            return HeldElsewhere();
        return Take();
    }

    /// The claim as the start sees it: a failure only while another running game holds the folder. A folder that
    /// cannot be opened is not claimed, but nothing can be written there either, and each save says why itself.
    Status Claim() {
        const std::scoped_lock lock(m_Mutex);
        return m_IsHeldElsewhere ? HeldElsewhere() : Status();
    }

    /// Claims the folder at the path where another game held it: true once it has just become this game's.
    bool TakeAgain() {
        const std::scoped_lock lock(m_Mutex);
        if (!m_IsHeldElsewhere || !Take())
            return false;
        m_IsStopped = false;
        return true;
    }

private:
    Status HeldElsewhere() const { return Failure{Cause::Of(Cause::Kind::FolderHeld, m_Path)}; }

    /// Opens the folder at the path and locks it; the lock of a folder held before goes only once another is held.
    Status Take() {
        const int opened = open(m_Path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        struct stat status;
        if (opened < 0 || fstat(opened, &status) != 0) {
            const int error = errno;
            if (opened >= 0)
                close(opened);
            return Failure{Cause(Cause::Kind::Write, error)};
        }
        if (flock(opened, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            if (error == EWOULDBLOCK) {
                close(opened);
                m_IsHeldElsewhere = true;
                return HeldElsewhere();
            }
            // A file system without locks cannot keep two games apart; it still holds the saves of one.
            Log::Warning("{} cannot be claimed for this game: {}", m_Path, std::strerror(error));
        }
        if (m_Descriptor >= 0)
            close(m_Descriptor);
        m_Descriptor = opened;
        m_Device = status.st_dev;
        m_Inode = status.st_ino;
        m_IsHeldElsewhere = false;
        return {};
    }

    std::mutex m_Mutex;
    const std::string m_Path;
    int m_Descriptor = -1;
    dev_t m_Device = 0;
    ino_t m_Inode = 0;
    bool m_IsHeldElsewhere = false;
    /// Held by another game as this one started: this one has loaded nothing of it.
    bool m_IsStopped = false;
};

/// Puts every write in the data folder under its lock, for as long as the device is installed.
struct FolderGuard {
    FolderGuard(const std::string& folder, FolderLock& lock) {
        Files::GuardFolder(folder, [&lock] { return lock.Hold(); });
    }
    FolderGuard(const FolderGuard&) = delete;
    FolderGuard& operator=(const FolderGuard&) = delete;
    ~FolderGuard() { Files::GuardFolder({}, {}); }
};

struct InstalledDevice {
    explicit InstalledDevice(DeviceSetup given)
        : setup(std::move(given)), lock(setup.dataFolder), guard(setup.dataFolder, lock),
          config(ReadConfig(setup.configFile)), settings(setup.dataFolder + "/settings.json") {}

    DeviceSetup setup;
    /// Before anything is written in the folder, the settings among them, and after the settings' last save.
    FolderLock lock;
    FolderGuard guard;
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
    return Installed().lock.Claim();
}

bool Device::ClaimFolderAgain() {
    return Installed().lock.TakeAgain();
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
