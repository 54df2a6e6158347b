#pragma once

class CorvelwwwParam;
class UserCharacterData;
class WeaponUnlockEffectScene;

/// Fetches the weapons that characters have earned by their level, and presents each.
class WeaponUnlock : public Tracked {
public:
    struct ReceivedData {
        int m_WeaponID = -1;
        /// Known once the server has answered.
        int64_t m_WeaponMngID = -1;
        int m_CharaID = -1;
        int64_t m_CharaMngID = -1;
    };

    bool Play();
    /// True once it has ended.
    bool Update();
    bool IsPlaying() const { return m_Step != eStep::None && m_Step != eStep::End; }
    /// Gives back the music that the presentations replaced.
    void StopBGM();

    bool IsReceived() const { return !m_ReceivedDatas.empty(); }
    /// By card id.
    const std::vector<Ref<ReceivedData>>& GetReceivedDatas() const { return m_ReceivedDatas; }
    Ref<ReceivedData> GetReceivedData(int weaponID) const;
    std::vector<Ref<UserCharacterData>> GetReceivedUserCharaDatas() const;

private:
    enum class eStep { None = -1, API, API_Wait, EffectPrepare, EffectPrepare_Wait, EffectPlay_Wait, PreEnd, End };

    std::vector<int64_t> CharaMngIDs() const;
    void Request_WeaponReceive();
    void OnResponse_WeaponReceive(const Ref<CorvelwwwParam>& wwwParam);
    void PrepareEffect();
    void PlayEffectWhenPrepared();
    void DestroyEffect();
    void PlayBGM();

    eStep m_Step = eStep::None;
    std::vector<Ref<ReceivedData>> m_ReceivedDatas;
    Ref<WeaponUnlockEffectScene> m_EffectScene;
    int m_EffectPlayIndex = 0;
    /// Unset while the music is not ours; empty when there was silence.
    std::optional<std::string> m_SavedCueSheet;
    std::string m_SavedCueName;
};
