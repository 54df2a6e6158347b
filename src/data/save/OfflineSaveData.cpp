#include "data/save/OfflineSaveData.h"

#include "goals/OfferData.h"
#include "platform/crypto/Cipher.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/device/Device.h"
#include "platform/device/KeyStore.h"

FIELDS(OfflineSaveData::SaveData, UserData_, UserCharaDatas, UserAdvData_, m_SubOffers, m_UserNamedDatas);

namespace {

/// The starter save holds 8 KB, and grows with the player's cards and stories: 9 KB after the served tour.
constexpr size_t MAX_FILE_BYTES = 16 << 20;

} // namespace

OfflineSaveData::OfflineSaveData() : SaveStore("o.d", MAX_FILE_BYTES) {}

OfflineSaveData* OfflineSaveData::Inst() {
    static PerRun<OfflineSaveData> s_Inst;
    return &*s_Inst;
}

Result<Bytes> OfflineSaveData::getKey() {
    const KeyStore store = Device::Keys();
    Result<Bytes> key = store.Read();
    // A key of another length opens nothing, and keeping it would stop every later save.
    if (!key || key->size() == Cipher::AES_256_KEY_BYTES)
        return key;
    Bytes drawn = SecureRandom::NewBytes(Cipher::AES_256_KEY_BYTES);
    // Only a key that the disk holds seals a file: one sealed with a key that the disk refused could never be opened.
    if (Status saved = store.Save(drawn); !saved)
        return saved.Failed();
    return drawn;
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
        return Failure{Cause::Of(Cause::Kind::KeyOfSave, {}, key.Why())};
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
        return Failure{Cause::Of(Cause::Kind::KeyOfSave, {}, key.Why())};
    std::optional<Bytes> plain =
        DecryptAesCore(file.subspan(EncryptPasswordCount), *key, file.first(EncryptPasswordCount));
    if (!plain)
        return Failure{"it is damaged, or was written by another installation"};
    return std::move(*plain);
}
