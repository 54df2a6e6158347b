/*
 * Holds the day's room actions and reserved characters in one run-wide object, and mirrors the
 * actions and the last set-up time in a small file. GetManager makes the object, builds the path
 * and reads the file, so the saved time is in the field data before the first caller gets the
 * object. ChkUpPlayTime then compares days and drops old records. SaveActionChara rewrites the
 * whole file for a new pair, while reservations stay in memory. On disk, a plain 8-byte header
 * precedes a chain of ciphered chunks, which ParseChunks walks by their sizes.
 */
#include "town/field/schedule/SystemScheduleLinkManager.h"

#include "data/binary/BinaryFileUtil.h"
#include "data/player/UserDataManager.h"
#include "data/save/SystemFileWriteManager.h"
#include "platform/crypto/Base64.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "town/ScheduleTimeUtil.h"
#include "town/UserFieldCharaData.h"

namespace {

// The values go into the file as chunk keys: End 0, TimeKey 1, ActionTag 2. Renumbering them would
// make files already on a device read wrongly.
enum class eSaveTagKey : int16_t { End, TimeKey, ActionTag };

constexpr int FILE_HEADER_SIZE = 8;
constexpr int CHUNK_HEADER_SIZE = 8;
constexpr int TIME_KEY_SIZE = 8;
constexpr int ACTION_TAG_SIZE = 12;
/// A time and an action for each room character: 32 bytes after the served tour.
constexpr size_t MAX_FILE_BYTES = 1 << 20;

PerRun<std::optional<SystemScheduleLinkManager>> s_Inst;

UserFieldCharaData& Field() {
    return *UserDataManager::Current().UserFieldChara();
}

// Appends the value low byte first, whatever the machine's byte order: an int16_t of 2 gives 02
// 00. A negative value keeps its bit pattern, so an int64_t of -1 gives eight FF bytes, which Take
// turns back into -1.
template <class T>
void Put(Bytes& bytes, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        bytes.push_back(static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i)));
    }
}

// Overwrites bytes that already exist, for header fields known only once the chunks are written.
// The caller keeps offset + sizeof(T) within the array.
template <class T>
void PutAt(Bytes& bytes, size_t offset, T value) {
    for (size_t i = 0; i < sizeof(T); ++i) {
        bytes[offset + i] = static_cast<uint8_t>(static_cast<uint64_t>(value) >> (8 * i));
    }
}

/// Little-endian; none past the end.
template <class T>
std::optional<T> Take(const Bytes& bytes, size_t offset) {
    if (offset + sizeof(T) > bytes.size()) {
        return std::nullopt;
    }
    uint64_t value = 0;
    for (size_t i = 0; i < sizeof(T); ++i) {
        value |= static_cast<uint64_t>(bytes[offset + i]) << (8 * i);
    }
    return static_cast<T>(value);
}

/// The file's first 8 bytes, and the whole image behind them.
struct FileCliperHeader {
    /// Bytes after the header.
    int32_t m_Size = 0;
    uint16_t m_KeyCode = 0;
    /// Of the plain chunks.
    uint16_t m_ChkSum = 0;
    Bytes m_Data;
};

/// The head of a chunk, in the order written: key, version, flag, size.
struct FileHeader {
    int32_t m_Size = 0;
    int16_t m_Key = 0;
    /// 1 while another chunk follows.
    uint8_t m_Flag = 0;
    uint8_t m_Ver = 0;

    void Write(Bytes& bytes) const {
        Put<int16_t>(bytes, m_Key);
        Put<uint8_t>(bytes, m_Ver);
        Put<uint8_t>(bytes, m_Flag);
        Put<int32_t>(bytes, m_Size);
    }
};

/// The payload of a TimeKey chunk: the field's last set-up, in seconds.
struct SystemTimeKey {
    int64_t m_Times = 0;
};

void PutChunk(Bytes& bytes, eSaveTagKey key, bool isMore, int32_t size) {
    FileHeader{.m_Size = size, .m_Key = static_cast<int16_t>(key), .m_Flag = static_cast<uint8_t>(isMore ? 1 : 0)}
        .Write(bytes);
}

struct ReadCache {
    std::optional<int64_t> m_Time;
    std::vector<SystemScheduleLinkManager::RoomActionChara> m_Actions;
};

/// None for a damaged file: it is then ignored whole.
std::optional<ReadCache> ParseChunks(const Bytes& bytes, size_t end) {
    ReadCache read;
    size_t offset = FILE_HEADER_SIZE;
    while (offset < end) {
        const auto key = Take<int16_t>(bytes, offset);
        // Offset 3 passes over the two key bytes and the version byte, which is not looked at.
        const auto flag = Take<uint8_t>(bytes, offset + 3);
        const auto size = Take<int32_t>(bytes, offset + 4);
        // Negative sizes are refused before the sum: added to the offset, -8 would cancel the
        // chunk's own header and the loop would stay in place.
        if (!key || !flag || !size || *size < 0 || offset + CHUNK_HEADER_SIZE + *size > end) {
            return std::nullopt;
        }
        const size_t payload = offset + CHUNK_HEADER_SIZE;
        if (*key == ToInt(eSaveTagKey::TimeKey) && *size >= TIME_KEY_SIZE) {
            read.m_Time = SystemTimeKey{*Take<int64_t>(bytes, payload)}.m_Times;
        } else if (*key == ToInt(eSaveTagKey::ActionTag) && *size >= ACTION_TAG_SIZE) {
            read.m_Actions.push_back({*Take<int64_t>(bytes, payload), *Take<int32_t>(bytes, payload + 8)});
        }
        // Moving on by the stated size passes over unknown keys, and over the rest of a payload
        // longer than expected.
        offset = payload + *size;
        if (*flag == 0) {
            break;
        }
    }
    return read;
}

} // namespace

SystemScheduleLinkManager& SystemScheduleLinkManager::GetManager() {
    if (!*s_Inst) {
        SystemScheduleLinkManager& made = s_Inst->emplace();
        // The path comes first, since ReadBackUpFile opens m_CashFileName.
        made.CreateCashFileName();
        made.ReadBackUpFile();
    }
    return **s_Inst;
}

std::string SystemScheduleLinkManager::CashFileName() {
    return Base64::Encode(Strings::AsBytes("TRLocalCash.dat")) + ".www";
}

void SystemScheduleLinkManager::CreateCashFileName() {
    m_CashFileName = Device::DataFolder() + "/" + CashFileName();
}

void SystemScheduleLinkManager::ChkUpPlayTime(int64_t settingTime) {
    const int64_t stored = Field().ScheduleTime();
    // A stored time of 0 means no set-up yet, so there is no day to compare with. After a launch
    // the stored time may come from the file, which is how yesterday's records are dropped at
    // today's first set-up.
    if (stored != 0 && ScheduleTimeUtil::GetDayKey(stored) != ScheduleTimeUtil::GetDayKey(settingTime)) {
        ClearReserveSave();
        SaveBackUpFile();
    }
    Field().SetScheduleTime(settingTime);
}

int64_t SystemScheduleLinkManager::GetChkUpPlayTime() const {
    const int64_t stored = Field().ScheduleTime();
    return stored != 0 ? stored : ScheduleTimeUtil::GetSystemTimeSec();
}

// Clears memory only; ChkUpPlayTime writes the emptied list afterwards. The two rotation indexes
// are kept.
void SystemScheduleLinkManager::ClearReserveSave() {
    m_ReserveTable.clear();
    m_RoomActionKey.clear();
}

// Asks by action alone, whoever played it. SaveActionChara compares the pair, so two characters
// can be on record for one action.
bool SystemScheduleLinkManager::IsActionChara(int actionKey) const {
    return std::ranges::any_of(m_RoomActionKey, [actionKey](const auto& e) { return e.m_ActionKey == actionKey; });
}

void SystemScheduleLinkManager::SaveActionChara(int64_t manageID, int actionKey) {
    const bool isStored = std::ranges::any_of(
        m_RoomActionKey, [&](const auto& e) { return e.m_ManageID == manageID && e.m_ActionKey == actionKey; });
    if (!isStored) {
        m_RoomActionKey.push_back({manageID, actionKey});
        SaveBackUpFile();
    }
}

bool SystemScheduleLinkManager::IsReserveChara(int64_t manageID) const {
    return std::ranges::any_of(m_ReserveTable, [manageID](const auto& e) { return e.m_ManageID == manageID; });
}

// Reservations are not written to the file, so a new launch starts with none.
void SystemScheduleLinkManager::SaveReserveChara(int64_t manageID) {
    if (!IsReserveChara(manageID)) {
        m_ReserveTable.push_back({manageID});
    }
}

void SystemScheduleLinkManager::SaveBackUpFile() const {
    FileCliperHeader file;
    Bytes& bytes = file.m_Data;
    // Room for the header is reserved first and filled last, because the size and checksum depend
    // on the chunks. With two actions the image is 8 + 16 + 2 * 20 + 8 = 72 bytes, and m_Size is
    // 64.
    bytes.assign(FILE_HEADER_SIZE, 0);
    PutChunk(bytes, eSaveTagKey::TimeKey, true, TIME_KEY_SIZE);
    Put<int64_t>(bytes, SystemTimeKey{Field().ScheduleTime()}.m_Times);
    for (const RoomActionChara& action : m_RoomActionKey) {
        PutChunk(bytes, eSaveTagKey::ActionTag, true, ACTION_TAG_SIZE);
        Put<int64_t>(bytes, action.m_ManageID);
        Put<int32_t>(bytes, action.m_ActionKey);
    }
    // Flag 0 ends the walk in ParseChunks, so this chunk must come last; those before it carry 1.
    PutChunk(bytes, eSaveTagKey::End, false, 0);
    file.m_Size = Count(bytes) - FILE_HEADER_SIZE;
    file.m_KeyCode = BinaryFileUtil::MakeCipherCode();
    // The cipher starts after the header, which stays plain so that ReadBackUpFile can take the
    // size and key from it before decoding.
    file.m_ChkSum = BinaryFileUtil::CipherCode(bytes, file.m_Size, file.m_KeyCode, FILE_HEADER_SIZE).value_or(0);
    PutAt<int32_t>(bytes, 0, file.m_Size);
    PutAt<uint16_t>(bytes, 4, file.m_KeyCode);
    PutAt<uint16_t>(bytes, 6, file.m_ChkSum);
    SystemFileWriteManager::GetManager()->EntryFileWrite(m_CashFileName, std::move(bytes));
}

void SystemScheduleLinkManager::ReadBackUpFile() {
    Result<Bytes> file = Files::ReadWithin(m_CashFileName, MAX_FILE_BYTES);
    if (!file) {
        // A missing file is normal on a first launch and is not logged.
        if (Files::Exists(m_CashFileName)) {
            Log::Warning("The room link cache {} is not read: {}", m_CashFileName, file.Error());
        }
        return;
    }
    Bytes& bytes = *file;
    const auto size = Take<int32_t>(bytes, 0);
    const auto key = Take<uint16_t>(bytes, 4);
    const auto check = Take<uint16_t>(bytes, 6);
    // The three values exist only if the file has at least 8 bytes, so they are tested before the
    // subtraction, which would wrap round on a shorter file.
    if (!size || !key || !check || *size < 0 || static_cast<size_t>(*size) > bytes.size() - FILE_HEADER_SIZE) {
        Log::Warning("The room link cache {} is cut short or damaged, and is not read", m_CashFileName);
        return;
    }
    // Turns the chunks back into plain bytes in place, so it has to run before ParseChunks.
    if (BinaryFileUtil::DecodeCode(bytes, *size, *key, FILE_HEADER_SIZE) != check) {
        Log::Warning("The room link cache {} fails its check, and is not read", m_CashFileName);
        return;
    }
    const auto read = ParseChunks(bytes, FILE_HEADER_SIZE + static_cast<size_t>(*size));
    if (!read) {
        Log::Warning("The room link cache {} holds a damaged record, and is not read", m_CashFileName);
        return;
    }
    // Nothing is assigned until the checks have passed, so a rejected file leaves the records and
    // the field's time as they were.
    m_RoomActionKey = read->m_Actions;
    if (read->m_Time) {
        Field().SetScheduleTime(*read->m_Time);
    }
}
