#include "data/save/AccessSaveData.h"

#include "platform/device/Device.h"

FIELDS(AccessSaveData::SaveData, m_ConfirmedVer, m_UUID, m_AccessToken, m_MyCode);

namespace {

/// Three short texts and a number: a real file holds some 200 bytes.
constexpr size_t MAX_FILE_BYTES = 64 << 10;

} // namespace

AccessSaveData::AccessSaveData()
    : VersionedSave("a.d", SaveKind::Account, ToInt(SaveDataVersion::_171101), MAX_FILE_BYTES) {}

AccessSaveData* AccessSaveData::Inst() {
    static PerRun<AccessSaveData> s_Inst;
    return &*s_Inst;
}

std::string AccessSaveData::EncryptKey() const {
    return Device::Config("save.credentialsKey", "q7Lw2ZtKd9XbN4rVh1MsE6yGc8PjU3aF");
}

Value AccessSaveData::PackRecord() const {
    return ToValue(m_SaveData);
}

Status AccessSaveData::UnpackRecord(const Value& packed) {
    SaveData record;
    Status status = FromValue(packed, record);
    if (status)
        m_SaveData = std::move(record);
    return status;
}
