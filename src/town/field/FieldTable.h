#pragma once

#include "assets/IDataBaseResource.h"

/// A table that the field loads from its own bundle.
template <class Database>
class FieldTable : public IDataBaseResource {
public:
    void SetUpResource(const Ref<Asset>& asset) override { m_Database = asset.As<Database>(); }
    /// Empty until it is loaded, and when the bundle holds something else.
    const Ref<Database>& GetDatabase() const { return m_Database; }

    /// No rows in those cases.
    const Database& Rows() const {
        static const Database none{};
        return m_Database ? *m_Database : none;
    }

private:
    Ref<Database> m_Database;
};

/// Makes the holder and queues its load, unless it exists.
template <class Holder>
void LoadFieldTable(Ref<Holder>& holder, const char* path) {
    if (!holder) {
        holder = MakeRef<Holder>();
        holder->LoadResInManager(path, ".asset");
    }
}

template <class Holder>
void ReleaseFieldTable(Ref<Holder>& holder) {
    if (holder) {
        std::exchange(holder, nullptr)->Release();
    }
}
