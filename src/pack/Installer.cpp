#include "pack/Installer.h"

#include "platform/device/Files.h"

#include <filesystem>
#include <utility>
#include <vector>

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
    std::vector<std::pair<fs::path, fs::file_time_type>> copied;
    for (fs::recursive_directory_iterator source(from); source != fs::recursive_directory_iterator(); ++source) {
        if (!source->is_regular_file() || source.depth() == 0)
            continue;
        const fs::path target = dataFolder / source->path().lexically_relative(from);
        if (IsCurrent(*source, target))
            continue;
        if (!Files::Copy(source->path(), target))
            return Failure{fmt::format("cannot write {}", target.string())};
        copied.emplace_back(target, source->last_write_time());
    }
    // A copy reaches its own name only once the file writer has taken it to the disk, and a time given before then
    // would go to the old file or to none. So the times follow the last copy, and the copies still go to the disk
    // together.
    Files::WaitForWrites();
    for (const auto& [target, time] : copied)
        fs::last_write_time(target, time);
    return static_cast<int>(copied.size());
} catch (const fs::filesystem_error& error) {
    return Failure{error.what()};
}
