#include "data/save/SaveStore.h"

#include "data/save/UnsavedRecords.h"

#include "platform/core/MessagePack.h"
#include "platform/crypto/Digest.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"

#include <filesystem>

namespace {

// The cipher does not notice damage, and sixteen garbled bytes can still unpack. So the record is followed by its
// digest and a mark, where readers that do not know them ignore them. A file without the mark is taken only if nothing
// follows its record. The mark comes last, two cipher blocks away, so that no one fault can both garble the record and
// hide it.
constexpr std::string_view DIGEST_MARK = "SHA-256.";

Bytes PackWithDigest(const Value& record) {
    Bytes plain = MessagePack::Write(record);
    const Bytes digest = Digest::Sha256(plain);
    plain.insert(plain.end(), digest.begin(), digest.end());
    plain.insert(plain.end(), DIGEST_MARK.begin(), DIGEST_MARK.end());
    return plain;
}

bool IsIntact(ByteView plain, size_t recordSize) {
    const ByteView trailer = plain.subspan(recordSize);
    if (!Strings::AsText(plain).ends_with(DIGEST_MARK))
        return std::ranges::all_of(trailer, [](uint8_t byte) { return byte == 0; });
    return trailer.size() == Digest::SHA256_BYTES + DIGEST_MARK.size() &&
           std::ranges::equal(trailer.first(Digest::SHA256_BYTES), Digest::Sha256(plain.first(recordSize)));
}

Result<Value> UnpackChecked(ByteView plain) {
    size_t recordSize = 0;
    Result<Value> record = MessagePack::Parse(plain, &recordSize);
    if (record && record->IsMap() && IsIntact(plain, recordSize))
        return record;
    return Failure{"its contents are damaged"};
}

} // namespace

std::string SaveRefusal::Folder() const {
    return std::filesystem::path(file).parent_path().string();
}

SaveStore::~SaveStore() {
    UnsavedRecords::Forget(*this);
}

std::string SaveStore::SaveFile() const {
    return Device::DataFolder() + "/" + FilePrefix + m_FileName;
}

Status SaveStore::Save(Telling telling) {
    return UnsavedRecords::Save(*this, telling);
}

std::optional<SaveRefusal> SaveStore::Refusal() const {
    return UnsavedRecords::RefusalOf(*this);
}

Status SaveStore::Store() {
    // Neither file is written over while either is there and cannot be read: each may hold the only record.
    if (const std::optional<SaveRefusal> unreadable = FindUnreadable())
        return Failure{Cause::Of(Cause::Kind::NotWrittenOver, unreadable->file, unreadable->cause)};
    const Result<Bytes> file = Seal(PackWithDigest(PackRecord()));
    if (!file)
        return file.Failed();
    BackUp();
    // Written whole in the caller's step, as ever; only the wait for the disk is the file writer's, on its own thread,
    // since a save in a tap of the battle could hold its frame for tens of milliseconds. A save that the writer has not
    // begun when the next one comes gives way to it, and a load finds the newest either way.
    // Known only where the count moved by the write's own change alone: a refusal by the disk, within the call (a
    // writer without a thread of its own) or on the writer's thread before the count is looked at, moves it once more
    // and leaves the file as it was, which the next save then reads rather than taking these bytes for it.
    const uint64_t before = Files::ChangesOf(SaveFile());
    Status stored = Files::Store(SaveFile(), *file, Files::Access::OwnerOnly);
    const uint64_t after = Files::ChangesOf(SaveFile());
    if (stored && after == before + 1)
        m_Known = Known{*file, after};
    else
        m_Known.reset();
    return stored;
}

std::optional<SaveRefusal> SaveStore::FindUnreadable() const {
    if (const std::optional<Cause> why = WhyUnreadable())
        return SaveRefusal{SaveFile(), why->Said(), m_Kind, *why};
    // Opened and looked at, not read: a save in a frame costs no more than that.
    for (const std::string& path : {SaveFile(), SaveFileBak()}) {
        const Files::ReadResult<Bytes> opened = Files::ReadHeadOf(path, 0);
        if (!opened && opened.Fault() == Files::ReadFault::Unreadable)
            return SaveRefusal{path, opened.Error(), m_Kind, opened.Why()};
    }
    return std::nullopt;
}

Result<Bytes> SaveStore::MainFile() {
    // The next save in a tap of the battle would otherwise read back the file that the last one wrote, in its frame,
    // which on a busy disk whose cache has let the file go waits for the disk (a second and more). While nothing has
    // changed the file since, the bytes that it was given, or that were read of it, are what a read would find.
    const uint64_t changes = Files::ChangesOf(SaveFile());
    if (m_Known && m_Known->changes == changes) {
        if (m_Known->file.size() > m_MaxFileBytes)
            return Failure{"it is larger than any save"};
        return m_Known->file;
    }
    Result<Bytes> read = Files::ReadWithin(SaveFile(), m_MaxFileBytes);
    if (read)
        m_Known = Known{*read, changes};
    return read;
}

void SaveStore::BackUp() {
    const Result<Bytes> current = MainFile();
    if (!current || !Open(*current))
        return;
    // A second name for the main file's newest contents, on the disk or still with the file writer, which takes it to
    // the disk before the main file that follows; that write replaces only the main name. A file system without such
    // names takes a copy.
    if (Files::Link(SaveFile(), SaveFileBak()))
        return;
    if (!Files::Write(SaveFileBak(), *current, Files::Access::OwnerOnly))
        Log::Warning("{} was not renewed", SaveFileBak());
}

bool SaveStore::Load(const std::string& path) {
    m_Unreadable = FindUnreadable();
    if (m_Unreadable) {
        Log::Warning("{} was not loaded: {} is there but cannot be read ({}); it is not written over", path,
                     m_Unreadable->file, m_Unreadable->reason);
        return false;
    }
    const uint64_t changes = Files::ChangesOf(path);
    const Files::ReadResult<Bytes> file = Files::ReadWithin(path, m_MaxFileBytes);
    if (file.IsMissing())
        return false;
    if (file && path == SaveFile())
        m_Known = Known{*file, changes};
    return TryLoad(path, file) ||
           (path != SaveFileBak() && TryLoad(SaveFileBak(), Files::ReadWithin(SaveFileBak(), m_MaxFileBytes))) ||
           OnUnreadable(path);
}

bool SaveStore::TryLoad(const std::string& path, const Result<Bytes>& file) {
    const Result<Value> packed = file ? Open(*file) : file.Failed();
    const Status loaded = packed ? UnpackRecord(*packed) : packed.Failed();
    if (!loaded)
        Log::Warning("{} was not loaded: {}", path, loaded.Error());
    return static_cast<bool>(loaded);
}

Result<Value> SaveStore::Open(ByteView file) const {
    const Result<Bytes> plain = Unseal(file);
    if (!plain)
        return plain.Failed();
    return UnpackChecked(*plain);
}

void SaveStore::DeleteAllSaveData() const {
    DeleteSaveData(SaveFile());
    DeleteSaveData(SaveFileBak());
}

void SaveStore::DeleteSaveData(const std::string& path) {
    if (!Files::Remove(path))
        Log::Warning("{} cannot be deleted", path);
}
