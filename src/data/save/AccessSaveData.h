#pragma once

#include "data/save/VersionedSave.h"
#include "platform/core/Reflection.h"

/// The account's credentials, in "a.d". An absent text reads as the empty one. No setter saves by itself.
class AccessSaveData : public VersionedSave {
public:
    /// Files carry the newest dated member.
    enum class SaveDataVersion { _170404 = 17, _170713, _171101, _latest };

    struct SaveData {
        RECORD(SaveData);

        int m_ConfirmedVer = 0;
        std::optional<std::string> m_UUID;
        std::optional<std::string> m_AccessToken;
        std::optional<std::string> m_MyCode;

        void Reset() { *this = {}; }
    };

    AccessSaveData();
    static AccessSaveData* Inst();

    /// Empty until the device has an account.
    std::string UUID() const { return m_SaveData.m_UUID.value_or(""); }
    void SetUUID(std::string uuid) { m_SaveData.m_UUID = std::move(uuid); }
    std::string AccessToken() const { return m_SaveData.m_AccessToken.value_or(""); }
    void SetAccessToken(std::string token) { m_SaveData.m_AccessToken = std::move(token); }
    std::string MyCode() const { return m_SaveData.m_MyCode.value_or(""); }
    void SetMyCode(std::string code) { m_SaveData.m_MyCode = std::move(code); }
    PROPERTY_OF(int, ConfirmedVer, m_SaveData.m_ConfirmedVer);

    /// Makes this the device's account, and saves. A refusal leaves the credentials in memory, saved again with the
    /// next save and at the quit, and tells no one: the caller tells the player, who must not lose them.
    Status SaveAccount(std::string uuid, std::string accessToken) {
        SetUUID(std::move(uuid));
        SetAccessToken(std::move(accessToken));
        return Save(Telling::Caller);
    }

    void Reset() { m_SaveData.Reset(); }
    std::string EncryptKey() const override;

private:
    Value PackRecord() const override;
    Status UnpackRecord(const Value& packed) override;

    SaveData m_SaveData;
};
