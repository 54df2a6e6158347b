/*
 * Takes paths apart and joins them as text, and lists folders by pattern. The three listing
 * functions share List, which walks the folders for everything but regular files, asks Files for
 * those, and sorts the two together. ExtensionStart decides for the others where an extension
 * begins.
 */
#include "engine/core/PathUtility.h"

#include "platform/crypto/Digest.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Files.h"

#include <filesystem>

namespace PathUtility {

namespace {

namespace fs = std::filesystem;

enum class Entries { Files, Folders, Both };

bool Matches(std::string_view name, std::string_view pattern) {
    // A star either matches nothing and is dropped, or takes one character and stays. Letters must
    // match in case, and "*.*" needs a dot in the name.
    if (pattern.starts_with('*'))
        return Matches(name, pattern.substr(1)) || (!name.empty() && Matches(name.substr(1), pattern));
    if (pattern.empty() || name.empty())
        return pattern.empty() && name.empty();
    return (pattern[0] == '?' || pattern[0] == name[0]) && Matches(name.substr(1), pattern.substr(1));
}

std::vector<std::string> List(std::string_view path, std::string_view pattern, SearchOption option, Entries wanted) {
    std::vector<std::string> found;
    const auto add = [&](const fs::path& entry) {
        if (Matches(entry.filename().string(), pattern))
            found.push_back(ReplaceDelimiter(entry.string()));
    };
    const fs::path top = ReplaceDelimiter(path);
    // Regular files come from Files, which names one that the file writer has not yet put in place by its own name,
    // as every other look at the file does, and shows nothing of the writer's own.
    std::vector<fs::path> searched{top};
    std::error_code error, unknownKind;
    // An error ends the walk but keeps what was found so far.
    for (fs::recursive_directory_iterator entry(top, error); !error && entry != end(entry); entry.increment(error)) {
        if (option == SearchOption::TopDirectoryOnly)
            entry.disable_recursion_pending();
        const bool isFolder = entry->is_directory(unknownKind);
        // A link to a folder is listed but not searched, as the iterator does not follow it
        // either.
        if (isFolder && option == SearchOption::AllDirectories && !entry->is_symlink(unknownKind))
            searched.push_back(entry->path());
        // Whatever is neither a folder nor a regular file counts as a file here. Regular files are
        // left to the loop below, or they would appear twice.
        if (isFolder ? wanted != Entries::Files : wanted != Entries::Folders && !entry->is_regular_file(unknownKind))
            add(entry->path());
    }
    for (const fs::path& folder : searched) {
        for (const std::string& name :
             wanted == Entries::Folders ? std::vector<std::string>() : Files::ListFiles(folder))
            add(folder / name);
    }
    // The order in which a directory yields its entries is unspecified.
    std::ranges::sort(found);
    return found;
}

/// The place of the dot before the extension, or the path's length.
size_t ExtensionStart(std::string_view path) {
    // Whichever comes last decides: in "a.b/c" the slash does, so that path has no extension.
    const size_t last = path.find_last_of("./\\");
    return last != path.npos && path[last] == '.' ? last : path.size();
}

} // namespace

std::string ReplaceDelimiter(std::string_view targetPath) {
    return Strings::Replace(targetPath, "\\", "/");
}

std::string Combine(std::span<const std::string> parts) {
    fs::path path;
    for (const std::string& part : parts) {
        // Appending an empty part would add a trailing slash.
        if (!part.empty())
            path /= ReplaceDelimiter(part);
    }
    return path.string();
}

std::string ChangeExtension(std::string_view path, std::optional<std::string_view> extension) {
    const std::string stem = ReplaceDelimiter(path.substr(0, ExtensionStart(path)));
    // An empty path stays empty whatever the extension. Otherwise "a/b.txt" becomes "a/b.png" for
    // both "png" and ".png", and "a/b." for an empty extension.
    if (!extension || path.empty())
        return stem;
    return fmt::format("{}{}{}", stem, extension->starts_with('.') ? "" : ".", *extension);
}

std::string GetDirectoryName(std::string_view path) {
    return fs::path(ReplaceDelimiter(path)).parent_path().string();
}

std::string GetFileName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is the name. A path that ends in a
    // slash gives an empty name.
    return std::string(path.substr(path.find_last_of("/\\") + 1));
}

std::string GetFileNameWithoutExtension(std::string_view path) {
    // Just the last extension goes: "x.tar.gz" gives "x.tar".
    return GetFileName(path.substr(0, ExtensionStart(path)));
}

std::string GetFullPath(std::string_view path) {
    std::error_code error;
    // Dots are resolved in the text alone, without following links: "/a/link/../b" becomes "/a/b".
    return fs::absolute(ReplaceDelimiter(path), error).lexically_normal().string();
}

std::string GetPathRoot(std::string_view path) {
    return IsPathRooted(path) ? "/" : "";
}

bool HasExtension(std::string_view path) {
    // A dot at the very end is no extension.
    return ExtensionStart(path) + 1 < path.size();
}

bool IsPathRooted(std::string_view path) {
    return path.starts_with('/') || path.starts_with('\\');
}

std::string GetInvalidFileNameChars() {
    return GetInvalidPathChars() + '/';
}

std::string GetInvalidPathChars() {
    // Built by count, since a literal "\0" would give an empty string. Callers must go by its
    // size, not by a terminator.
    return std::string(1, '\0');
}

std::string GetRandomFileName() {
    constexpr size_t STEM = 8, EXTENSION = 3;
    // Eight bytes make sixteen hex digits, of which eleven are used. No file is created.
    const std::string letters = Digest::ToHex(SecureRandom::NewBytes(STEM));
    return letters.substr(0, STEM) + "." + letters.substr(STEM, EXTENSION);
}

std::string GetTempPath() {
    std::error_code error;
    // Joining an empty path is what adds the closing slash.
    return (fs::temp_directory_path(error) / "").string();
}

std::string GetTempFileName() {
    const std::string path = GetTempPath() + "tmp" + SecureRandom::NewGuid() + ".tmp";
    return Files::WriteText(path, "", Files::Access::OwnerOnly) ? path : std::string();
}

std::vector<std::string> GetDirectories(std::string_view path, std::string_view searchPattern,
                                        SearchOption searchOption) {
    return List(path, searchPattern, searchOption, Entries::Folders);
}

std::vector<std::string> GetFiles(std::string_view path, std::string_view searchPattern, SearchOption searchOption) {
    return List(path, searchPattern, searchOption, Entries::Files);
}

std::vector<std::string> GetFileSystemEntries(std::string_view path, std::string_view searchPattern,
                                              SearchOption searchOption) {
    return List(path, searchPattern, searchOption, Entries::Both);
}

} // namespace PathUtility
