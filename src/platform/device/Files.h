#pragma once

#include "platform/core/Result.h"

#include <optional>
#include <string>
#include <vector>

/// Whole-file access. Paths are UTF-8 with forward slashes. Nothing here throws, and any thread may call it.
namespace Files {

enum class Access { Everyone, OwnerOnly };

/// True for a regular file.
bool Exists(const std::string& path);
bool FolderExists(const std::string& path);
std::optional<int64_t> Size(const std::string& path);

std::optional<Bytes> Read(const std::string& path);
/// The first `count` bytes, or all of a shorter file.
std::optional<Bytes> ReadHead(const std::string& path, size_t count);
std::optional<std::string> ReadText(const std::string& path);

/// Replaces the file in one step and creates its folder. True means that the contents are on the disk. After a
/// failure, a crash or a power cut the file holds all of its old contents or all of the new ones.
[[nodiscard]] bool Write(const std::string& path, ByteView contents, Access access = Access::Everyone);
[[nodiscard]] bool WriteText(const std::string& path, std::string_view text, Access access = Access::Everyone);
[[nodiscard]] bool Copy(const std::string& from, const std::string& to);
[[nodiscard]] bool Move(const std::string& from, const std::string& to);
/// Gives the file a second name, replacing what had that name in one step, without copying its contents: a later
/// Write of either name gives that name a file of its own and leaves the other as it was. The new name reaches the
/// disk with the next Write into its folder, which syncs the folder. False where the file system has no such names or
/// the two lie in different folders; nothing has then changed.
[[nodiscard]] bool Link(const std::string& from, const std::string& to);

bool CreateFolder(const std::string& path);
/// These two are true when nothing is left, also when there was nothing to remove.
bool Remove(const std::string& path);
bool RemoveFolder(const std::string& path);

/// Sorted names, without the folder.
std::vector<std::string> ListFiles(const std::string& folder);
std::vector<std::string> ListFolders(const std::string& folder);

/// `folder`/`name` for a name that comes from outside (a manifest, a table, a script). Nothing when the name is
/// empty, absolute or could reach out of the folder.
std::optional<std::string> Confine(std::string_view folder, std::string_view name);

} // namespace Files
