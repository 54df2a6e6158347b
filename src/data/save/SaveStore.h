#pragma once

#include "platform/core/Value.h"

/// What the three saves share: a main file and its backup, each holding one enciphered MessagePack record.
///
/// Both files are only ever replaced whole, and only a good main file becomes the backup. So whatever happens to a
/// save, or to one of the files afterwards, a load finds the last record or the one before it.
class SaveStore {
public:
    /// The length of the initialisation vector.
    static constexpr int EncryptPasswordCount = 16;
    static constexpr const char* FilePrefix = "";

    virtual ~SaveStore() = default;

    /// Writes the whole record now, its backup renewed first, and hands it to the file writer, which waits for the disk
    /// off the caller's thread; a load from then on reads it. False, with a warning printed, when it could not be
    /// written; the writer warns of a disk that refuses it afterwards.
    bool Save();
    /// After a failure the record is as it was.
    bool Load() { return Load(SaveFile()); }
    /// A damaged file falls back to the backup; a missing one does not.
    bool Load(const std::string& path);
    /// A hook for the start-up; no save needs it at present.
    void AfterLoad() {}

    std::string SaveFile() const;
    std::string SaveFileBak() const { return SaveFile() + "2"; }
    void DeleteAllSaveData() const;
    static void DeleteSaveData(const std::string& path);

protected:
    /// `maxFileBytes` bounds what a load reads: a file past it is refused from its size, as a damaged one, before
    /// anything is read of it. Keep it far above the largest real file of the save.
    SaveStore(const char* fileName, size_t maxFileBytes) : m_FileName(fileName), m_MaxFileBytes(maxFileBytes) {}

    virtual Value PackRecord() const = 0;
    /// Replaces the record, or fails and leaves it alone.
    virtual Status UnpackRecord(const Value& packed) = 0;
    virtual Result<Bytes> Seal(ByteView plain) const = 0;
    virtual Result<Bytes> Unseal(ByteView file) const = 0;
    /// Called when neither file could be loaded. True counts the load as done.
    virtual bool OnUnreadable(const std::string& /*path*/) { return false; }

private:
    Result<Value> Open(ByteView file) const;
    bool TryLoad(const std::string& path);
    void BackUp() const;

    const char* m_FileName;
    size_t m_MaxFileBytes;
};
