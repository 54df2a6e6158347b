#pragma once

#include "platform/core/Value.h"

#include <map>

/// One file of a content folder.
class SourceFile {
public:
    SourceFile(std::string diskPath, std::string path, int number);

    const std::string& DiskPath() const { return m_DiskPath; }
    /// Below its content folder: "builtin/ui/panel.svg".
    const std::string& Path() const { return m_Path; }
    /// The file's name up to its first dot.
    std::string Stem() const;

    // Each is worked out once; main thread only.
    const std::string& Text() const;
    const std::string& Hash() const;
    /// Throws ValueError for bad YAML. The line of every value is a Place.
    const Value& Yaml() const;

    /// File and line in one number, which travels with a Value through templates and field tables.
    int Place(int line = 1) const { return m_Number * MAX_LINES + std::clamp(line, 1, MAX_LINES - 1); }
    int PlaceOfByte(size_t offset) const;

    static constexpr int MAX_LINES = 100'000;

private:
    std::string m_DiskPath;
    std::string m_Path;
    int m_Number;
    mutable std::optional<std::string> m_Text;
    mutable std::string m_Hash;
    mutable std::optional<Value> m_Yaml;
};

/// The files of some content folders as one tree; a later folder's file hides an earlier one's.
class Sources {
public:
    explicit Sources(const std::vector<std::string>& folders);

    /// Sorted by path.
    std::vector<const SourceFile*> Under(std::string_view prefix) const;
    const SourceFile* Find(const std::string& path) const;
    /// "content/theme.yaml:12" for a Place.
    std::string Describe(int place) const;
    /// Changes when any file is added, removed or touched.
    const std::string& Stamp() const { return m_Stamp; }

private:
    std::map<std::string, SourceFile> m_Files;
    std::vector<std::string> m_DiskPathByNumber;
    std::string m_Stamp;
};
