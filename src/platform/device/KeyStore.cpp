/*
 * Moves one key between memory and its file, and turns a failure of Files into a Cause that names
 * the path. A key is written either by Save in one call, or by HandOver followed by DiskAnswer,
 * asked again until it holds a value.
 */
#include "platform/device/KeyStore.h"

#include "platform/device/Files.h"

#include <filesystem>

Result<Bytes> KeyStore::Read() const {
    Files::ReadResult<Bytes> key = Files::ReadHeadOf(m_Path, MaxKeyBytes + 1);
    if (key)
        return std::move(*key);
    if (key.IsMissing())
        return Bytes();
    return Failure{Cause::Of(Cause::Kind::FileUnreadable, m_Path, key.Why())};
}

std::optional<Bytes> KeyStore::Load() const {
    Result<Bytes> key = Read();
    // A missing file passes this test as an empty key; nullopt stands for an unreadable one alone.
    if (!key)
        return std::nullopt;
    return std::move(*key);
}

Status KeyStore::Save(ByteView key) const {
    if (Status stored = Files::StoreOnDisk(m_Path, key, Files::Access::OwnerOnly); !stored)
        return Failure{Cause::Of(Cause::Kind::FileNotSaved, m_Path, stored.Why())};
    return {};
}

Status KeyStore::HandOver(ByteView key) const {
    if (Status stored = Files::Store(m_Path, key, Files::Access::OwnerOnly); !stored)
        return Failure{Cause::Of(Cause::Kind::FileNotSaved, m_Path, stored.Why())};
    return {};
}

std::optional<Status> KeyStore::DiskAnswer() const {
    // Asked before the refusal, as the verdict is still open until then: nullopt means wait,
    // Status() success.
    if (Files::IsWithWriter(m_Path))
        return std::nullopt;
    if (const std::optional<int> refusal = Files::RefusalOnDisk(m_Path)) {
        const Cause refused =
            Cause::Of(Cause::Kind::DiskRefused, {},
                      Files::WriteRefusal(*refusal, std::filesystem::path(m_Path).parent_path().string()));
        return Status(Failure{Cause::Of(Cause::Kind::FileNotSaved, m_Path, refused)});
    }
    return Status();
}
