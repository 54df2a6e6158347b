#pragma once

#include "platform/core/Result.h"

#include <functional>

/// Hexadecimal digits that stand for these contents.
std::string HashOf(std::string_view contents);

/// Replaces a file in one step and makes its folder, without waiting for the disk: it can always be made again.
/// Throws when it cannot.
void WriteGenerated(const std::string& path, ByteView contents);

/// Costly results by the hash of everything that they depend on. Threads and processes may share a folder.
class BuildCache {
public:
    explicit BuildCache(std::string folder) : m_Folder(std::move(folder)) {}

    /// $XDG_CACHE_HOME/tsudoi-pack
    static std::string DefaultFolder();

    /// `recipe` must change whenever the result would, so it includes a version of the code that makes it.
    Bytes Get(std::string_view recipe, const std::function<Bytes()>& make) const;

private:
    std::string m_Folder;
};
