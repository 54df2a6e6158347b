#pragma once

#include "platform/core/Core.h"

/// The sound files of the asset server with their versions and sizes. The game reaches no server, so the list is
/// never fetched and every search finds nothing.
class SoundVersionDictionary {
public:
    static constexpr const char* VersionFileName = "cv.b";
    static constexpr int MaxRetryCount = 5;

    struct FileInformation {
        RECORD(FileInformation);
        std::string name;
        std::string version;
        int64_t size = 0;
    };

    /// The bytes of a version file: scrambled JSON.
    static Bytes Encode(const std::vector<FileInformation>& files);
    /// Empty when the bytes are damaged.
    static std::vector<FileInformation> Decode(ByteView bytes);

    Routine CreateVersionDictionary();
    /// Null when absent.
    const FileInformation* Search(const std::string& name, bool isBuiltin = false) const;
    bool IsDone() const { return m_isDone; }
    bool IsError() const { return m_isError; }
    /// Clears an error.
    void Restart();
    void Clear() { *this = {}; }

private:
    OrderedMap<std::string, FileInformation> m_Dictionary;
    OrderedMap<std::string, FileInformation> m_DictionaryForBuiltin;
    uint32_t m_ErrorCount = 0;
    bool m_isError = false;
    bool m_isDone = false;
};
