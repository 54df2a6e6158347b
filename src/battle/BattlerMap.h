#pragma once

class CharacterHandler;

/// A map keyed by battler, walked in insertion order. A battler stays the same key after its death, so the map
/// compares lifelines rather than the targets that a dead handle no longer shows.
template <class V>
class BattlerMap {
public:
    using Entry = std::pair<Handle<CharacterHandler>, V>;

    V* Find(const Handle<CharacterHandler>& key) {
        for (Entry& entry : m_Entries) {
            if (entry.first.GetLifeline() == key.GetLifeline()) {
                return &entry.second;
            }
        }
        return nullptr;
    }
    const V* Find(const Handle<CharacterHandler>& key) const { return const_cast<BattlerMap*>(this)->Find(key); }
    bool Contains(const Handle<CharacterHandler>& key) const { return Find(key) != nullptr; }
    /// False, changing nothing, when the key is there already: the first entry wins.
    bool Add(const Handle<CharacterHandler>& key, V value) {
        if (Contains(key)) {
            return false;
        }
        m_Entries.emplace_back(key, std::move(value));
        return true;
    }
    /// Adds, or replaces the value in place.
    void Set(const Handle<CharacterHandler>& key, V value) {
        if (V* found = Find(key)) {
            *found = std::move(value);
            return;
        }
        m_Entries.emplace_back(key, std::move(value));
    }
    void Remove(const Handle<CharacterHandler>& key) {
        std::erase_if(m_Entries, [&](const Entry& entry) { return entry.first.GetLifeline() == key.GetLifeline(); });
    }
    void Clear() { m_Entries.clear(); }
    int Size() const { return Count(m_Entries); }
    bool Empty() const { return m_Entries.empty(); }
    auto begin() { return m_Entries.begin(); }
    auto end() { return m_Entries.end(); }
    auto begin() const { return m_Entries.begin(); }
    auto end() const { return m_Entries.end(); }

private:
    std::vector<Entry> m_Entries;
};
