#include "platform/device/KeyStore.h"

#include "platform/device/Files.h"

#include <filesystem>

std::optional<Bytes> KeyStore::Load() const {
    const auto read = [this] { return Files::ReadHead(m_Path, MaxKeyBytes + 1); };
    // A key that the writer has not yet taken to the disk is saved all the same.
    if (Files::Exists(m_Path))
        return read();
    std::error_code error;
    if (!std::filesystem::exists(m_Path, error) && !error)
        return Bytes();
    return read();
}

bool KeyStore::Save(ByteView key) const {
    return Files::Write(m_Path, key, Files::Access::OwnerOnly);
}
