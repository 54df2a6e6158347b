/*
 * Holds named strings, ints and floats in a map and mirrors them to one JSON file. The constructor
 * fills the map without marking it changed; later edits raise m_Changed, and Save, which the
 * destructor also runs, rewrites the whole file only while that flag is up.
 */
#include "platform/device/SettingsStore.h"

#include "platform/core/Json.h"
#include "platform/core/Log.h"
#include "platform/device/Files.h"

#include <utility>

namespace {

/// Small values by name, a few dozen of them.
constexpr size_t MAX_FILE_BYTES = 1 << 20;

} // namespace

SettingsStore::SettingsStore(std::string path) : m_Path(std::move(path)) {
    const Result<std::string> text = Files::ReadTextWithin(m_Path, MAX_FILE_BYTES);
    // A file that does not exist is no cause for a warning; either way the text falls back to an
    // empty object.
    if (!text && Files::Exists(m_Path))
        Log::Warning("{} is ignored: {}", m_Path, text.Error());
    const Result<Value> stored = Json::Parse(text ? std::string_view(*text) : "{}");
    // Leaves m_Changed false, so a damaged file stays on disk until an entry is changed and saved.
    if (!stored) {
        Log::Warning("{} is ignored: {}", m_Path, stored.Error());
        return;
    }
    // A value of any other kind is skipped, so the next save that writes drops it from the file.
    for (size_t i = 0; i < stored->Keys().size(); ++i) {
        const std::string& name = stored->Keys()[i];
        const Value& value = stored->At(i);
        if (value.IsString())
            m_Entries[name] = value.AsString();
        else if (value.IsInt())
            m_Entries[name] = static_cast<int>(value.AsInt());
        else if (value.IsNumber())
            m_Entries[name] = value.AsFloat();
    }
}

SettingsStore::~SettingsStore() {
    Save();
}

template <class T>
T SettingsStore::Get(const std::string& name, T fallback) const {
    const auto entry = m_Entries.find(name);
    // Matches the held type exactly, without converting: an int 3 read through GetFloat gives the
    // fallback.
    const T* value = entry == m_Entries.end() ? nullptr : std::get_if<T>(&entry->second);
    return value ? *value : fallback;
}

std::string SettingsStore::GetString(const std::string& name, std::string fallback) const {
    return Get(name, std::move(fallback));
}
int SettingsStore::GetInt(const std::string& name, int fallback) const {
    return Get(name, fallback);
}
float SettingsStore::GetFloat(const std::string& name, float fallback) const {
    return Get(name, fallback);
}

void SettingsStore::Set(const std::string& name, Entry value) {
    const auto entry = m_Entries.find(name);
    // Variants compare type as well as value, so int 1 over float 1 is a change.
    if (entry != m_Entries.end() && entry->second == value)
        return;
    m_Entries[name] = std::move(value);
    m_Changed = true;
}

void SettingsStore::SetString(const std::string& name, std::string value) {
    Set(name, std::move(value));
}
void SettingsStore::SetInt(const std::string& name, int value) {
    Set(name, value);
}
void SettingsStore::SetFloat(const std::string& name, float value) {
    Set(name, value);
}

void SettingsStore::Remove(const std::string& name) {
    m_Changed |= m_Entries.erase(name) > 0;
}

void SettingsStore::RemoveAll() {
    // Has to come before the clear, which would hide that there was anything to remove.
    m_Changed |= !m_Entries.empty();
    m_Entries.clear();
}

bool SettingsStore::Save() {
    if (!m_Changed)
        return true;
    Value stored = Value::Map();
    // The map iterates in name order, so the entries are appended sorted, whatever order they were
    // set in.
    for (const auto& [name, entry] : m_Entries)
        stored.Append(name, std::visit([](const auto& value) { return Value(value); }, entry));
    const Status written = Files::Store(m_Path, Strings::AsBytes(Json::Write(stored, Json::Style::Indented)));
    // After a failure the flag stays up, so the next call tries again.
    m_Changed = !written;
    if (!written && !std::exchange(m_IsRefusalLogged, true))
        Log::Warning("{} was not saved: {}; the options are kept until they can be", m_Path, written.Error());
    if (written)
        m_IsRefusalLogged = false;
    return !m_Changed;
}
