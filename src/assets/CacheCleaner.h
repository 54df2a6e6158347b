#pragma once

#include <string>

/// Removes the installed files that the master data names as outdated.
class CacheCleaner {
public:
    /// Cleans each target that is due and records its version; one that could not be cleaned stays due.
    static void ClearFromTargetsDB();
    static bool ClearFromTargetsDB_AssetBundle(int isDir, const std::string& targetName);
    static bool ClearFromTargetsDB_Media(const std::string& targetName);
    /// Removes every bundle and sound file, so that the download scene asks again.
    static void ClearAll();
};
