/*
 * Finds spoken lines by exact id or by block. A block starts at an eTweetIDBase value, and a draw
 * for a card narrows it to the lines that the card's family may say before it picks one at random.
 */
#include "data/master/tables/TweetListDB.h"

#include "data/master/DatabaseManager.h"
#include "growth/tables/CharacterEvolutionListDB.h"

ENUM(eTweetIDBase, RoomTweet_Weekday, RoomTweet_Holiday, Greeting, TownTweet_Visit, TownTweet_Visit_Overtime,
     TownTweet_Special, Training_Mission, HomeComment);
FIELDS(TweetListDB_Param, m_ID, m_Text, m_VoiceCueName, m_LimitedCharaId);
FIELDS(TweetListDB, m_Params);

namespace TweetListDB_Ext {
namespace {

constexpr int64_t BLOCK_SIZE = 1000;

bool IsInBlock(const TweetListDB_Param& line, eTweetIDBase baseID) {
    // Widened to 64 bits so that the subtraction cannot overflow. For base 21000, id 21999 gives
    // 999 and is inside, while 22000 gives 1000 and is not.
    const int64_t offset = int64_t{line.m_ID} - ToInt(baseID);
    return offset >= 0 && offset < BLOCK_SIZE;
}

} // namespace

const TweetListDB_Param& GetParam(const TweetListDB& db, int tweetID) {
    return db.Get(tweetID);
}

const std::string& GetText(const TweetListDB& db, int tweetID) {
    return db.Get(tweetID).m_Text;
}

TweetListDB_Param GetParam(const TweetListDB& db, eTweetIDBase baseID, int charaId) {
    const std::vector<int> family =
        CharacterEvolutionListDB_Ext::GetFamilyCharaIDs(DatabaseManager::Current().CharaEvolutionListDB(), charaId);
    const auto lines = db.Select([&](const TweetListDB_Param& line) {
        const std::vector<int>& limited = line.m_LimitedCharaId;
        // A line without a limit passes for everyone; otherwise one id shared with the family is
        // enough.
        return IsInBlock(line, baseID) &&
               (limited.empty() || std::ranges::find_first_of(limited, family) != limited.end());
    });
    // Has to come before the draw, which needs at least one line to index.
    if (lines.empty()) {
        return {};
    }
    return lines[Random::Range(0, Count(lines))];
}

std::vector<TweetListDB_Param> GetParams(const TweetListDB& db, eTweetIDBase baseID) {
    return db.Select([&](const TweetListDB_Param& line) { return IsInBlock(line, baseID); });
}

} // namespace TweetListDB_Ext
