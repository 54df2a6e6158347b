#pragma once

class ABResourceLoader;

/// Loads the tables of one comic through its owner's loader.
class ComicDBManager {
public:
    static constexpr const char* SCRIPT_PATH_BASE = "comic/script/comicscript_";
    static constexpr const char* SPRITELIST_PATH_BASE = "comic/spritelist/comicspritelist_";

    void Prepare(ABResourceLoader& loader, const std::string& groupName, const std::string& comicName);
    /// Once a frame, after the loader's own update.
    void UpdatePrepare();
    bool IsDonePrepare() const;
    bool IsError() const;
};
