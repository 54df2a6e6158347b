#pragma once

#include <functional>
#include <map>
#include <string>
#include <variant>

/// Small values by name, kept between runs in one JSON file. Main thread only.
/// A getter gives its fallback when the name is unknown or holds another type.
class SettingsStore {
public:
    /// A missing or damaged file gives an empty store.
    explicit SettingsStore(std::string path);
    /// Saves what is still unsaved.
    ~SettingsStore();

    bool Has(const std::string& name) const { return m_Entries.contains(name); }
    std::string GetString(const std::string& name, std::string fallback = {}) const;
    int GetInt(const std::string& name, int fallback = 0) const;
    float GetFloat(const std::string& name, float fallback = 0) const;

    void SetString(const std::string& name, std::string value);
    void SetInt(const std::string& name, int value);
    void SetFloat(const std::string& name, float value);
    void Remove(const std::string& name);
    void RemoveAll();

    /// Writes the file if anything changed. A refusal is logged with its cause, once until a save goes through; what
    /// changed stays unsaved, for the next save.
    bool Save();

private:
    using Entry = std::variant<std::string, int, float>;

    template <class T>
    T Get(const std::string& name, T fallback) const;
    void Set(const std::string& name, Entry value);

    std::string m_Path;
    std::map<std::string, Entry> m_Entries;
    bool m_Changed = false;
    bool m_IsRefusalLogged = false;
};
