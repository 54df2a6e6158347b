#pragma once

#include "goals/PresentType.h"

class CorvelwwwParam;

namespace PlayerResponseTypes {
struct Presentget;
}
namespace WWWTypes {
struct PlayerPresent;
}

/// One entry of the present box or of its history.
struct PresentData {
    int64_t m_MngID = -1;
    std::string m_Title;
    std::string m_Message;
    /// In the box its deadline; in the history, when it was received.
    DateTime m_Date;
    DateTime m_CreatedDate;
    DateTime m_ReceivedDate;
    ePresentType m_Type = ePresentType::None;
    int m_ID = -1;
    int m_Amount = 0;
    /// The item that is granted instead; -1 for none.
    int m_AltItemID = -1;
    int m_AltItemAmount = 0;
    bool m_IsIndefinitePeriod = false;

    /// Negative when this one is listed first: the newer, and of equals the one with the higher id.
    int CompareTo(const PresentData& other) const;
};

/// The present box and its history. A refusal opens the retry window, and the caller hears of the answer that succeeds.
class PresentManager : public Tracked {
public:
    using PresentData = ::PresentData;
    using Presents = std::vector<Ref<PresentData>>;

    enum class eGetResult { Err = -1, Success, OutOfPeriod };
    /// The limit that a present would pass: of the points, of one room object, of all stored ones, of the weapons.
    enum class eErrorReason { None, MPOver, RoomObjOver, RoomObjRemainOver, WeaponOver };

    struct ReceiveError {
        Ref<PresentData> m_PresentData;
        eErrorReason m_Reason = eErrorReason::None;
    };

    /// In the server's order: the box itself, and a new list of the presents of one kind. `None` gives every kind.
    const Presents& GetPresentList() const { return m_PresentList; }
    Presents GetPresentList(ePresentType presentType) const;
    Ref<PresentData> GetPresentData(int64_t mngID) const;
    /// GetPresentData of each, in one pass over the box.
    Presents GetPresentDataList(const std::vector<int64_t>& mngIDs) const;
    const Presents& GetHistoryList() const { return m_HistoryList; }
    Ref<PresentData> GetHistoryData(int64_t mngID) const;
    /// What the last receipt granted, and what it held back.
    const Presents& GetGotList() const { return m_GotPresentList; }
    const std::vector<ReceiveError>& GetReceiveErrorList() const { return m_ReceiveErrorList; }

    /// These two call back with `isError`, which is always false.
    bool Request_GetPresentList(Callback<bool> onResponse);
    bool Request_GetPresentReceived(Callback<bool> onResponse);
    /// Presents that would pass a limit are held back. When none is left to send, it succeeds at once.
    bool Request_Get(std::vector<int64_t> presentMngIDs, Callback<eGetResult> onResponse);

    static void wwwConvert(const WWWTypes::PlayerPresent& src, PresentData& dest, bool isHistory);

private:
    /// Takes out of the list those that are held back, and those that are not in the box: an id that the box does not
    /// hold names no present to check or to tell of, so it is dropped without a word and is not sent.
    std::vector<ReceiveError> RemoveReceiveError(std::vector<int64_t>& presentMngIDs) const;
    void OnResponse_GetPresentList(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_GetPresentReceived(const Ref<CorvelwwwParam>& wwwParam);
    void OnResponse_Get(const Ref<CorvelwwwParam>& wwwParam);
    void MoveToHistory(const PlayerResponseTypes::Presentget& response);

    Presents m_PresentList;
    Presents m_HistoryList;
    Callback<bool> m_OnResponse_GetPresentList;
    Callback<bool> m_OnResponce_GetPresentReceived;
    Callback<eGetResult> m_OnResponse_Get;
    Presents m_GotPresentList;
    std::vector<ReceiveError> m_ReceiveErrorList;
};
