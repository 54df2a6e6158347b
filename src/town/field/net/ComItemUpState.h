#pragma once

#include "net/wire/Array.h"

namespace WWWTypes {
struct Player;
struct PlayerItemSummary;
struct PlayerNamedType;
} // namespace WWWTypes

/// What the answers of the town's collecting requests changed of the player's resources, for the town to show. It is
/// filled before the answer is copied into the player's records.
class ComItemUpState {
public:
    enum class eUpCategory { Item, Money, Point, Stamina, FriendShip };

    struct UpCategory {
        eUpCategory m_Category = eUpCategory::Item;
        /// New minus old; for friendship, of its experience.
        int64_t m_Num = 0;
        /// The item's id, or the named type for friendship; 0 for the rest.
        int m_No = 0;
    };

    /// Adds to the entry of that category and number, or makes it.
    void AddCategory(eUpCategory fcategory, int fitemno, int64_t fnum);
    const UpCategory* SearchCategory(eUpCategory fcategory, int fitemno) const;
    int GetNewListNum() const { return Count(m_List); }
    const UpCategory& GetNewListAt(int index) const { return m_List.at(index); }

    /// Gold, points and stamina; the profile is left as it is.
    void CalcPlayerDataNewParam(const Ref<WWWTypes::Player>& pcompdata);
    /// Also writes the items into the player's records.
    void CalcPlayerItemNewParam(const WWWTypes::Records<WWWTypes::PlayerItemSummary>& pcompdata);
    /// Also writes the friendship into the player's records, and queues the unlock notices of a new level.
    void CalcNamedFriendShipNewParam(const WWWTypes::Records<WWWTypes::PlayerNamedType>& pcompdata);

private:
    struct KeyHash {
        size_t operator()(const std::pair<eUpCategory, int>& key) const {
            return std::hash<int64_t>{}((int64_t{ToInt(key.first)} << 32) ^ static_cast<uint32_t>(key.second));
        }
    };

    std::vector<UpCategory> m_List;
    /// Where each category and item stands in the list: an answer may bring thousands of items.
    std::unordered_map<std::pair<eUpCategory, int>, size_t, KeyHash> m_Places;
};
