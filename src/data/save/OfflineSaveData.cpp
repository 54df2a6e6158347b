#include "data/save/OfflineSaveData.h"

#include "goals/OfferData.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/KeyStore.h"

FIELDS(OfflineSaveData::SaveData, UserData_, UserCharaDatas, UserAdvData_, m_SubOffers, m_UserNamedDatas);

namespace {

/// The key file that this run drew a key into and handed to the writer, until the disk has answered for it.
PerRun<std::optional<std::string>> s_DrawnKey;

/// The starter save holds 8 KB, and grows with the player's cards and stories: 9 KB after the served tour.
constexpr size_t MAX_FILE_BYTES = 16 << 20;

/// The failure of a save for its key's: the key's cause within, or, for a key still on its way to the disk, which the
/// register of unsaved records waits for and never tells of, its own words for the log.
Failure KeyFailure(const Result<Bytes>& key) {
    if (!key.Why())
        return Failure{"its key " + key.Error()};
    return Failure{Cause::Of(Cause::Kind::KeyOfSave, {}, key.Why())};
}

} // namespace

OfflineSaveData::OfflineSaveData() : SaveStore("o.d", SaveKind::Records, MAX_FILE_BYTES) {}

OfflineSaveData::~OfflineSaveData() {
    if (!IsWaitingForDisk())
        return;
    Files::WaitForWrites();
    (void)Save();
}

OfflineSaveData* OfflineSaveData::Inst() {
    static PerRun<OfflineSaveData> s_Inst;
    return &*s_Inst;
}

Result<Bytes> OfflineSaveData::getKey() {
    const KeyStore store = Device::Keys();
    // A key drawn in this run waits for the disk's answer on the writer's thread, not in the caller's frame: a disk
    // whose sync takes seconds holds only the save, which the register of unsaved records writes once it has answered.
    std::optional<std::string>& drawn = *s_DrawnKey;
    if (drawn == store.Path()) {
        const std::optional<Status> answer = store.DiskAnswer();
        if (!answer)
            return Failure{"is on its way to the disk"};
        drawn.reset();
        if (!*answer)
            return answer->Failed();
    }
    Result<Bytes> key = store.Read();
    // A key of another length opens nothing, and keeping it would stop every later save.
    if (!key || key->size() == Cipher::AES_256_KEY_BYTES)
        return key;
    const Bytes fresh = SecureRandom::NewBytes(Cipher::AES_256_KEY_BYTES);
    if (Status handed = store.HandOver(fresh); !handed)
        return handed.Failed();
    drawn = store.Path();
    // In lockstep, or on a quick disk, the answer may have come already.
    return getKey();
}

bool OfflineSaveData::IsWaitingForDisk() const {
    const KeyStore store = Device::Keys();
    return *s_DrawnKey == store.Path() && !store.DiskAnswer();
}

std::optional<Bytes> OfflineSaveData::EncryptAesCore(ByteView plain, ByteView key, ByteView iv) {
    return Cipher::EncryptAes(plain, key, iv);
}

std::optional<Bytes> OfflineSaveData::DecryptAesCore(ByteView cipher, ByteView key, ByteView iv) {
    return Cipher::DecryptAes(cipher, key, iv);
}

Value OfflineSaveData::PackRecord() const {
    return ToValue(*m_SaveData);
}

Status OfflineSaveData::UnpackRecord(const Value& packed) {
    const Ref<SaveData> record = MakeRef<SaveData>();
    if (Status status = FromValue(packed, *record); !status)
        return status;

    // The game cannot start on a nil in these places.
    if (!record->UserData_)
        record->UserData_ = MakeRef<UserData>();
    if (!record->UserAdvData_)
        record->UserAdvData_ = MakeRef<UserAdvData>();
    std::erase_if(record->UserCharaDatas,
                  [](const Ref<UserCharacterData>& owned) { return !owned || !owned->Param(); });
    m_SaveData = record;
    return {};
}

Result<Bytes> OfflineSaveData::Seal(ByteView plain) const {
    const Result<Bytes> key = getKey();
    if (!key)
        return KeyFailure(key);
    Bytes file = SecureRandom::NewBytes(EncryptPasswordCount);
    const std::optional<Bytes> cipher = EncryptAesCore(plain, *key, file);
    if (!cipher)
        return Failure{Cause::Of(Cause::Kind::NotEnciphered)};
    file.insert(file.end(), cipher->begin(), cipher->end());
    return file;
}

std::optional<Cause> OfflineSaveData::WhyUnreadable() const {
    const Result<Bytes> key = Device::Keys().Read();
    if (key)
        return std::nullopt;
    return Cause::Of(Cause::Kind::KeyOfSave, {}, key.Why());
}

Result<Bytes> OfflineSaveData::Unseal(ByteView file) const {
    if (file.size() < EncryptPasswordCount)
        return Failure{"it is cut short"};
    const Result<Bytes> key = getKey();
    if (!key)
        return KeyFailure(key);
    std::optional<Bytes> plain =
        DecryptAesCore(file.subspan(EncryptPasswordCount), *key, file.first(EncryptPasswordCount));
    if (!plain)
        return Failure{"it is damaged, or was written by another installation"};
    return std::move(*plain);
}
