#pragma once

#include "platform/core/Result.h"

#include <optional>
#include <string>

/// Keeps this installation's own key, in a file that only the player's account can read.
class KeyStore {
public:
    explicit KeyStore(std::string path) : m_Path(std::move(path)) {}

    /// Empty when no key was ever saved. A failure, naming the file and the cause, when there is one that cannot be
    /// read just now: making a new key then would lock away everything that the old one protects. A file longer than
    /// any key is read only to one byte past MaxKeyBytes, and comes back as a key of a length that no caller takes, as
    /// a damaged one does, without costing the memory that it claims.
    Result<Bytes> Read() const;
    /// Read, without its cause.
    std::optional<Bytes> Load() const;

    static constexpr size_t MaxKeyBytes = 4096;
    /// Returns once the disk holds the key: whatever is sealed with it afterwards can be opened again, and a disk that
    /// refuses the key fails the save, so that nothing is sealed with a key that is lost.
    Status Save(ByteView key) const;

    /// Hands the key to the file writer and returns without waiting for the disk: nothing may be sealed with it until
    /// `DiskAnswer` says that the disk holds it.
    Status HandOver(ByteView key) const;
    /// Without waiting: nothing while the writer has the key still; else a success once the disk holds the key handed
    /// over last, or the failure where it refused it, in the words that Save gives.
    std::optional<Status> DiskAnswer() const;

    const std::string& Path() const { return m_Path; }

private:
    std::string m_Path;
};
