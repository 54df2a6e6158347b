#include "pack/Installer.h"

#include "platform/device/Files.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

/// An installed file gets the time of its source, so that the next run need not read either.
bool IsCurrent(const fs::directory_entry& source, const fs::path& target) {
    std::error_code missing;
    return fs::file_size(target, missing) == source.file_size() &&
           fs::last_write_time(target, missing) == source.last_write_time();
}

} // namespace

Result<int> InstallContent(const std::string& packedFolder, const std::string& dataFolder) try {
    const fs::path from = fs::path(packedFolder) / "install";
    int count = 0;
    for (fs::recursive_directory_iterator source(from); source != fs::recursive_directory_iterator(); ++source) {
        if (!source->is_regular_file() || source.depth() == 0)
            continue;
        const fs::path target = dataFolder / source->path().lexically_relative(from);
        if (IsCurrent(*source, target))
            continue;
        if (!Files::Copy(source->path(), target))
            return Failure{fmt::format("cannot write {}", target.string())};
        fs::last_write_time(target, source->last_write_time());
        ++count;
    }
    return count;
} catch (const fs::filesystem_error& error) {
    return Failure{error.what()};
}
