#include "platform/device/KeyStore.h"

#include "platform/device/FileCauses.h"
#include "platform/device/Files.h"

Result<Bytes> KeyStore::Read() const {
    Files::ReadResult<Bytes> key = Files::ReadHeadOf(m_Path, MaxKeyBytes + 1);
    if (key)
        return std::move(*key);
    if (key.IsMissing())
        return Bytes();
    return Failure{Files::Say(Files::Phrase::FileUnreadable, {m_Path, key.Error()})};
}

std::optional<Bytes> KeyStore::Load() const {
    Result<Bytes> key = Read();
    if (!key)
        return std::nullopt;
    return std::move(*key);
}

Status KeyStore::Save(ByteView key) const {
    if (Status stored = Files::StoreOnDisk(m_Path, key, Files::Access::OwnerOnly); !stored)
        return Failure{Files::Say(Files::Phrase::FileNotSaved, {m_Path, stored.Error()})};
    return {};
}

Status KeyStore::HandOver(ByteView key) const {
    if (Status stored = Files::Store(m_Path, key, Files::Access::OwnerOnly); !stored)
        return Failure{Files::Say(Files::Phrase::FileNotSaved, {m_Path, stored.Error()})};
    return {};
}

std::optional<Status> KeyStore::DiskAnswer() const {
    if (Files::IsWithWriter(m_Path))
        return std::nullopt;
    if (const std::optional<int> refusal = Files::RefusalOnDisk(m_Path)) {
        const std::string cause = Files::Say(Files::Phrase::DiskRefused, {Files::WriteCause(*refusal)});
        return Status(Failure{Files::Say(Files::Phrase::FileNotSaved, {m_Path, cause})});
    }
    return Status();
}
