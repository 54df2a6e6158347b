/*
 * Mirrors the build's installed content into the device's data folder, with real folders and
 * linked files, and puts bundle loading and file writing in lockstep during static initialization.
 */
#include "support/TestContent.h"

#include "platform/assets/AssetBundle.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

#include <unistd.h>

namespace {

[[maybe_unused]] const bool s_IsLockstep = (AssetBundle::SetLockstep(true), Files::SetLockstep(true), true);

void LinkFolder(const std::string& from, const std::string& to) {
    Files::CreateFolder(to);
    for (const std::string& name : Files::ListFiles(from)) {
        const std::string link = to + "/" + name;
        // symlink fails on an existing name, so an earlier link or a test's own file goes first.
        unlink(link.c_str());
        ASSERT_EQ(symlink((from + "/" + name).c_str(), link.c_str()), 0) << link;
    }
    for (const std::string& name : Files::ListFolders(from))
        LinkFolder(from + "/" + name, to + "/" + name);
}

} // namespace

void InstallTestContent() {
    LinkFolder(TSUDOI_BUILD_DIR "/content/install", Device::DataFolder());
}
