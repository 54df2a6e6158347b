#pragma once

#include "platform/core/Value.h"

#include <functional>

/// Which of the three saves a store is: what the player calls it, and what they are told to do when it is refused.
enum class SaveKind { Settings, Account, Records };

/// A save that the disk or its folder refused, with its cause for the player and its words for the log.
struct SaveRefusal {
    /// The path of the save's main file, or of the file of the save that cannot be read.
    std::string file;
    /// Why, in the log's words: "the disk is full", "permission to write in the folder is refused", ...
    std::string reason;
    SaveKind kind = SaveKind::Settings;
    /// Why, as a value, whose words the player reads.
    Cause cause;

    std::string Folder() const;
};

/// What the three saves share: a main file and its backup, each holding one enciphered MessagePack record.
///
/// Both files are only ever replaced whole, and only a good main file becomes the backup. So whatever happens to a
/// save, or to one of the files afterwards, a load finds the last record or the one before it. A file that is there
/// but cannot be read (its permission, the disk, too many open files) is never written over, nor its backup: the
/// record in it comes back once it can be read again.
class SaveStore {
public:
    /// The length of the initialisation vector.
    static constexpr int EncryptPasswordCount = 16;
    static constexpr const char* FilePrefix = "";

    /// Who tells the player of a refused save: the store, through its listener, or the caller, who has more to say.
    enum class Telling { Player, Caller };

    virtual ~SaveStore();

    /// Writes the record through the register of unsaved records (`UnsavedRecords::Save`): false, with a warning
    /// printed, when it could not be written; the record then stays in memory, and the next save of any store, and the
    /// quit, try it again. The register tells the player of the refusal, through its listener; the writer warns of a
    /// disk that refuses the file afterwards.
    bool Save() { return static_cast<bool>(Save(Telling::Player)); }
    /// Save, with the refusal's cause.
    Status Save(Telling telling);
    /// Only writes: the whole record now, its backup renewed first, handed to the file writer, which waits for the disk
    /// off the caller's thread; a load from then on reads it. Whatever keeps, retries or tells of a refusal is the
    /// register's.
    Status Store();
    /// While a save could not be sealed only because the disk has not yet answered for the key that seals it.
    virtual bool IsWaitingForDisk() const { return false; }
    /// After a failure the record is as it was.
    bool Load() { return Load(SaveFile()); }
    /// A damaged file falls back to the backup; a missing one does not. A file that is there and cannot be read
    /// fails the load, with `Unreadable` set, and no save writes over it.
    bool Load(const std::string& path);
    /// A hook for the start-up; no save needs it at present.
    void AfterLoad() {}

    /// Set by the last load when a file of the save was there and could not be read: the file and why, in words.
    const std::optional<SaveRefusal>& Unreadable() const { return m_Unreadable; }
    /// Set while the last save was refused.
    std::optional<SaveRefusal> Refusal() const;
    SaveKind Kind() const { return m_Kind; }

    std::string SaveFile() const;
    std::string SaveFileBak() const { return SaveFile() + "2"; }
    void DeleteAllSaveData() const;
    static void DeleteSaveData(const std::string& path);

protected:
    /// `maxFileBytes` bounds what a load reads: a file past it is refused from its size, as a damaged one, before
    /// anything is read of it. Keep it far above the largest real file of the save.
    SaveStore(const char* fileName, SaveKind kind, size_t maxFileBytes)
        : m_FileName(fileName), m_Kind(kind), m_MaxFileBytes(maxFileBytes) {}

    virtual Value PackRecord() const = 0;
    /// Replaces the record, or fails and leaves it alone.
    virtual Status UnpackRecord(const Value& packed) = 0;
    virtual Result<Bytes> Seal(ByteView plain) const = 0;
    virtual Result<Bytes> Unseal(ByteView file) const = 0;
    /// Called when neither file could be loaded. True counts the load as done.
    virtual bool OnUnreadable(const std::string& /*path*/) { return false; }
    /// Why the save cannot be opened just now though its files may be whole, such as a key that cannot be read.
    virtual std::optional<Cause> WhyUnreadable() const { return std::nullopt; }

private:
    Result<Value> Open(ByteView file) const;
    bool TryLoad(const std::string& path, const Result<Bytes>& file);
    /// A file of the save that is there and cannot be read, with why.
    std::optional<SaveRefusal> FindUnreadable() const;
    void BackUp();
    /// The main file's contents, as this store last read them or handed them over while nothing has changed the file
    /// since, else as read now.
    Result<Bytes> MainFile();

    const char* m_FileName;
    SaveKind m_Kind;
    size_t m_MaxFileBytes;
    std::optional<SaveRefusal> m_Unreadable;
    /// What the main file holds, as this store last read it or handed it over, with the file's count of changes then
    /// (`Files::ChangesOf`).
    struct Known {
        Bytes file;
        uint64_t changes = 0;
    };
    std::optional<Known> m_Known;
};
