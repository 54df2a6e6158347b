/*
 * Command line program that packs source folders into an output folder, installs packed content on
 * this machine, or does both in that order. Installing is skipped if packing fails. Packing and
 * writing the starter save each set up a Device of their own, because they need different folders.
 * Messages about failures go to the error stream, and the exit status tells whether all the
 * requested work succeeded.
 */
#include "data/save/StarterSave.h"
#include "pack/Installer.h"
#include "pack/Packer.h"
#include "platform/device/Device.h"

#include <filesystem>

namespace {

constexpr const char* USAGE = "usage: tsudoi-pack --out FOLDER [--install] [SOURCE_FOLDER...]\n";

std::string ProgramStamp() {
    // The modification time of the running executable, found through Linux's /proc, so a rebuilt
    // program gets a different stamp.
    return std::to_string(std::filesystem::last_write_time("/proc/self/exe").time_since_epoch().count());
}

bool Pack(const Packer::Options& options) {
    // The cipher's keys are settings, so there has to be a device; it is kept away from the player's folders.
    DeviceSetup setup = DeviceSetup::ForThisMachine();
    setup.dataFolder = setup.cacheFolder = options.out + "/scratch";
    Device::Install(setup);

    Packer packer(options);
    const bool isPacked = packer.Run();
    // Refusals and the count are printed whether or not the run succeeded, since some files may
    // have been written before it failed.
    for (const std::string& refusal : packer.Refusals())
        fmt::print(stderr, "{}\n", refusal);
    if (packer.WrittenCount() > 0)
        fmt::print("Packed {} files.\n", packer.WrittenCount());
    return isPacked;
}

bool InstallStarterSave(const std::string& packedFolder) {
    // Starts from the machine's own settings again, so that the save does not go to the scratch
    // folder of the Device that Pack may have installed.
    DeviceSetup setup = DeviceSetup::ForThisMachine();
    setup.builtInFolder = packedFolder + "/builtin";
    Device::Install(setup);
    const Result<bool> isWritten = StarterSave::Install();
    if (!isWritten)
        fmt::print(stderr, "The starter save is not installed: {}\n", isWritten.Error());
    // The result itself tells whether the call worked, and its value whether anything was written.
    // A value of false is therefore no failure, just nothing to report.
    if (isWritten && *isWritten)
        fmt::print("Wrote the starter save.\n");
    return static_cast<bool>(isWritten);
}

bool Install(const std::string& packedFolder) {
    const std::string dataFolder = DeviceSetup::ForThisMachine().dataFolder;
    const Result<int> count = InstallContent(packedFolder, dataFolder);
    if (!count)
        fmt::print(stderr, "The content is not installed: {}\n", count.Error());
    if (count && *count > 0)
        fmt::print("Installed {} files in {}.\n", *count, dataFolder);
    return count && InstallStarterSave(packedFolder);
}

} // namespace

// The try covers the whole function, so an error while the program's stamp is read is reported as
// well.
int main(int argumentCount, char** arguments) try {
    Packer::Options options{.programStamp = ProgramStamp()};
    bool installs = false;
    for (int i = 1; i < argumentCount; ++i) {
        const std::string argument = arguments[i];
        if (argument == "--out" && i + 1 < argumentCount) {
            options.out = std::filesystem::absolute(arguments[++i]);
        } else if (argument == "--install") {
            installs = true;
        } else {
            options.sources.push_back(argument);
        }
    }
    // Sources may be left out only with "--install", which then installs what the output folder
    // already holds.
    if (options.out.empty() || (options.sources.empty() && !installs)) {
        fmt::print(stderr, USAGE);
        return EXIT_FAILURE;
    }
    const bool isDone = (options.sources.empty() || Pack(options)) && (!installs || Install(options.out));
    return isDone ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "tsudoi-pack: {}\n", error.what());
    return EXIT_FAILURE;
}
