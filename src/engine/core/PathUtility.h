#pragma once

/// Paths that always come back with forward slashes. Either kind of slash divides those that go in.
namespace PathUtility {

enum class SearchOption { TopDirectoryOnly, AllDirectories };

std::string ReplaceDelimiter(std::string_view targetPath);

/// A rooted part starts the path afresh.
std::string Combine(std::span<const std::string> parts);
template <class... More>
std::string Combine(std::string_view first, std::string_view second, const More&... more) {
    return Combine(std::array{std::string(first), std::string(second), std::string(more)...});
}
/// The extension may come with or without its dot; none removes the path's.
std::string ChangeExtension(std::string_view path, std::optional<std::string_view> extension);
std::string GetDirectoryName(std::string_view path);
std::string GetFileName(std::string_view path);
std::string GetFileNameWithoutExtension(std::string_view path);
std::string GetFullPath(std::string_view path);
std::string GetPathRoot(std::string_view path);
bool HasExtension(std::string_view path);
bool IsPathRooted(std::string_view path);
std::string GetInvalidFileNameChars();
std::string GetInvalidPathChars();

std::string GetRandomFileName();
/// Ends in a slash.
std::string GetTempPath();
/// Makes an empty file there; the empty text when that fails.
std::string GetTempFileName();

// Sorted, and empty for a folder that cannot be read. In a pattern, * and ? are wild.
std::vector<std::string> GetDirectories(std::string_view path, std::string_view searchPattern = "*",
                                        SearchOption searchOption = SearchOption::TopDirectoryOnly);
std::vector<std::string> GetFiles(std::string_view path, std::string_view searchPattern = "*",
                                  SearchOption searchOption = SearchOption::TopDirectoryOnly);
std::vector<std::string> GetFileSystemEntries(std::string_view path, std::string_view searchPattern = "*",
                                              SearchOption searchOption = SearchOption::TopDirectoryOnly);

} // namespace PathUtility
