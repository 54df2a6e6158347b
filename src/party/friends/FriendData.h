#pragma once

class UserSupportData;

namespace FriendDefine {

enum class eType {
    Friend,
    /// The other player has sent a request.
    OpponentPropose,
    /// The player has sent one.
    SelfPropose,
    /// No relation; offered as support.
    Guest
};

enum class eGetAllType { Friend = 1, Guest, Both };

} // namespace FriendDefine

/// Another player.
class FriendData {
public:
    int AchievementID() const { return m_AchievementID; }
    void SetAchievementID(int id) { m_AchievementID = id; }

    FriendDefine::eType m_Type = FriendDefine::eType::Friend;
    /// The server's id of the friendship or request; -1 when there is none.
    int64_t m_MngFriendID = 0;
    /// The player id.
    int64_t m_ID = 0;
    std::string m_Name;
    std::string m_Comment;
    int m_Lv = 0;
    std::string m_MyCode;
    int m_AchievementID = 0;
    DateTime m_LastLoginAt;
    /// The first favourite, shown as the player's icon; may be empty.
    Ref<UserSupportData> m_LeaderCharaData;
    std::vector<Ref<UserSupportData>> m_UserSupportData;
    std::string m_SupportPartyName;
    int m_SupportLimit = 0;
};

/// One line of a quest's support selection: a player and the character on offer.
struct FriendSupportData {
    Ref<FriendData> m_FriendData;
    Ref<UserSupportData> m_UserSupportData;
    /// Its place among that player's support characters.
    int m_SupportIdx = -1;
};
