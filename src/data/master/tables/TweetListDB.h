#pragma once

#include "data/master/Table.h"

/// The first id of a block of a thousand lines.
enum class eTweetIDBase {
    RoomTweet_Weekday = 21000,
    RoomTweet_Holiday = 22000,
    Greeting = 23000,
    TownTweet_Visit = 31000,
    TownTweet_Visit_Overtime = 32000,
    TownTweet_Special = 33000,
    Training_Mission = 41000,
    HomeComment = 51000
};

struct TweetListDB_Param {
    RECORD(TweetListDB_Param);

    int m_ID = 0;
    std::string m_Text;
    std::string m_VoiceCueName;
    /// The cards that may say it; empty for any.
    std::vector<int> m_LimitedCharaId;
};

/// One person's spoken lines.
class TweetListDB : public IndexedTable<TweetListDB_Param, &TweetListDB_Param::m_ID> {
    RECORD(TweetListDB, Asset);
};

namespace TweetListDB_Ext {

const TweetListDB_Param& GetParam(const TweetListDB& db, int tweetID);
const std::string& GetText(const TweetListDB& db, int tweetID);
/// A random line of the block that the card, or another form of it, may say; the zero row when there is none.
TweetListDB_Param GetParam(const TweetListDB& db, eTweetIDBase baseID, int charaId);
std::vector<TweetListDB_Param> GetParams(const TweetListDB& db, eTweetIDBase baseID);

} // namespace TweetListDB_Ext
