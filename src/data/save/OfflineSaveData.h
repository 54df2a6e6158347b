#pragma once

#include "data/player/UserAdvData.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserData.h"
#include "data/save/SaveStore.h"

struct SubOffer;

/// The player records that the game runs on without its server, in "o.d": 16 bytes of IV, then the record in
/// AES-256-CBC under this installation's own key.
///
/// UserDataManager shares these objects, so what changes through it reaches the file at the next Save. Load and Reset
/// make new objects and leave the shared ones as they are.
class OfflineSaveData : public SaveStore {
public:
    using Characters = std::vector<Ref<UserCharacterData>>;
    using Friendships = OrderedMap<eCharaNamedType, Ref<UserNamedData>>;
    /// By eTitleType; empty where a work has none.
    using SubOfferList = std::vector<Ref<SubOffer>>;

    struct SaveData {
        RECORD(SaveData);

        Ref<UserData> UserData_ = MakeRef<UserData>();
        Characters UserCharaDatas;
        Ref<UserAdvData> UserAdvData_ = MakeRef<UserAdvData>();
        std::optional<SubOfferList> m_SubOffers;
        Friendships m_UserNamedDatas;
    };

    OfflineSaveData();
    /// A store that ends while its record waits for the disk to hold its key waits for the disk itself and writes the
    /// record, so that a save made through a store of the moment is never lost: only the game's own store, which
    /// lasts the run, leaves the wait to the writer's thread.
    ~OfflineSaveData() override;
    static OfflineSaveData* Inst();

    const Ref<UserData>& GetUserData() const { return m_SaveData->UserData_; }
    void SetUserData(Ref<UserData> data) { m_SaveData->UserData_ = std::move(data); }
    const Ref<UserAdvData>& GetUserAdvData() const { return m_SaveData->UserAdvData_; }
    void SetUserAdvData(Ref<UserAdvData> data) { m_SaveData->UserAdvData_ = std::move(data); }
    PROPERTY_OF(Characters, UserCharaDatas, m_SaveData->UserCharaDatas);
    PROPERTY_OF(Friendships, UserNamedDatas, m_SaveData->m_UserNamedDatas);
    PROPERTY_OF(std::optional<SubOfferList>, SubOffers, m_SaveData->m_SubOffers);

    // The lists themselves, for a holder that shares them.
    Ref<Characters> ShareUserCharaDatas() { return Share(UserCharaDatas()); }
    Ref<Friendships> ShareUserNamedDatas() { return Share(UserNamedDatas()); }
    Ref<SubOfferList> ShareSubOffers() { return SubOffers() ? Share(*SubOffers()) : nullptr; }

    void Reset() { m_SaveData = MakeRef<SaveData>(); }

    /// The key from the key store, made and handed to the disk on first use. A failure names the key's file and why;
    /// a key drawn now fails, without waiting, until the disk holds it (`IsWaitingForDisk`), since nothing may be
    /// sealed with a key that the disk may yet refuse.
    static Result<Bytes> getKey();
    bool IsWaitingForDisk() const override;
    static std::optional<Bytes> EncryptAesCore(ByteView plain, ByteView key, ByteView iv);
    static std::optional<Bytes> DecryptAesCore(ByteView cipher, ByteView key, ByteView iv);

private:
    template <class T>
    Ref<T> Share(T& field) const {
        return Ref<T>(std::shared_ptr<T>(m_SaveData.Shared(), &field));
    }

    Value PackRecord() const override;
    Status UnpackRecord(const Value& packed) override;
    Result<Bytes> Seal(ByteView plain) const override;
    Result<Bytes> Unseal(ByteView file) const override;
    std::optional<Cause> WhyUnreadable() const override;

    Ref<SaveData> m_SaveData = MakeRef<SaveData>();
};
