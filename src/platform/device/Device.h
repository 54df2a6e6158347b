#pragma once

#include "platform/core/Result.h"
#include "platform/device/DeviceServices.h"

#include <memory>
#include <string>

class KeyStore;
class SettingsStore;

/// Everything that the game is told about the machine that it runs on. Folders are absolute, without a final slash.
struct DeviceSetup {
    /// Saves, settings and installed content.
    std::string dataFolder;
    /// May be emptied by the system at any time.
    std::string cacheFolder;
    /// The read-only files that are shipped with the program.
    std::string builtInFolder;
    /// Overrides for Device::Config; need not exist.
    std::string configFile;
    std::shared_ptr<DeviceServices> services;

    /// The XDG folders of the current user, and the Linux services.
    static DeviceSetup ForThisMachine();
};

/// The installed device. There is no default, so that nothing can reach a player's saves by accident.
/// The folders, Config and UniqueId may be read from any thread.
class Device {
public:
    /// Saves the previous device's settings, then creates the folders and reads the settings and the config file.
    /// The game's start: it raises the limit of open files too (`OpenFiles::RaiseLimit`). No other thread may be using
    /// the device meanwhile.
    static void Install(DeviceSetup setup);
    static const DeviceSetup& Setup();
    /// The data folder belongs to one running game at a time: Install claims it, and the claim ends with the device or
    /// with the process, however it ends. The claim is of the folder at its path: every write there checks that the
    /// folder is the one held, and claims a folder made again or made late before anything is written in it (through
    /// `Files::GuardFolder`, so no writer asks). A failure, saying so, while another running game holds it; nothing may
    /// then be written there, and the game does not start. A folder that cannot be opened is not claimed, and fails
    /// its saves with their own causes.
    static Status FolderClaim();
    /// Claims the folder that another game held, once that game has ended: true when it has just become this game's.
    static bool ClaimFolderAgain();

    static const std::string& DataFolder() { return Setup().dataFolder; }
    static const std::string& CacheFolder() { return Setup().cacheFolder; }
    static const std::string& BuiltInFolder() { return Setup().builtInFolder; }
    static DeviceServices& Services() { return *Setup().services; }

    static SettingsStore& Settings();
    static KeyStore Keys();

    /// A key, secret or address of the deployment: the text under `name` in the config file, else `builtIn`.
    static std::string Config(const std::string& name, std::string_view builtIn);

    /// 32 hexadecimal digits, drawn once for this data folder. It reveals nothing about the machine.
    static std::string UniqueId();
};
