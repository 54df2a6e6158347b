#pragma once

/// Links the characters' days with their rooms for the whole run: which hour events of the rooms have played today and
/// by whom (kept in a small scrambled cache file, so that each plays once a day across launches), the reserved
/// visitors, and where the rooms' rotations of visiting members stand.
class SystemScheduleLinkManager {
public:
    struct RoomReserveChara {
        int64_t m_ManageID = -1;
    };
    struct RoomActionChara {
        static constexpr int VERSION = 0;
        int64_t m_ManageID = -1;
        /// A greeting category of the rooms.
        int m_ActionKey = 0;
    };

    /// Made, and the cache file read, on first use.
    static SystemScheduleLinkManager& GetManager();
    /// The cache file's name in the data folder.
    static std::string CashFileName();

    /// Seconds. A set-up on another calendar day than the last forgets the day's records.
    void ChkUpPlayTime(int64_t settingTime);
    int64_t GetChkUpPlayTime() const;
    void ClearReserveSave();
    bool IsActionChara(int actionKey) const;
    void SaveActionChara(int64_t manageID, int actionKey);
    bool IsReserveChara(int64_t manageID) const;
    void SaveReserveChara(int64_t manageID);
    int GetReserveIndex() const { return m_ReserveIndexCount; }
    int GetReserveSubIndex() const { return m_ReserveSubIndexCount; }
    void SetReserveIndex(int index, int subIndex) {
        m_ReserveIndexCount = index;
        m_ReserveSubIndexCount = subIndex;
    }
    const std::vector<RoomActionChara>& ActionKeys() const { return m_RoomActionKey; }

    void ReadBackUpFile();
    void SaveBackUpFile() const;
    void CreateCashFileName();

private:
    std::vector<RoomReserveChara> m_ReserveTable;
    int m_ReserveIndexCount = 0;
    int m_ReserveSubIndexCount = 0;
    std::string m_CashFileName;
    std::vector<RoomActionChara> m_RoomActionKey;
};
