#pragma once

#include "platform/core/Value.h"

/// What the server keeps of one player's shop and of the works' rooms: the item trades and how often each was made,
/// the market's exchanges for paid gems and their stock, and each work's offers and room members. `ServedPlayer`
/// answers their requests from it, with its own wallet and belongings.
class ServedShop {
public:
    /// An ordinary trade of one kind of item for another.
    struct Trade {
        int id = 0;
        int srcItem = 0;
        int srcAmount = 1;
        int dstItem = 0;
        int dstAmount = 1;
        /// How often it may be made in all; -1 is without end.
        int limitCount = -1;
        int traded = 0;
    };
    /// An exchange of the market: paid gems for a package of the package table.
    struct Exchange {
        int64_t id = 0;
        /// How many may be bought in all; -1 is without end.
        int stock = -1;
        int gems = 0;
        int package = 0;
        int bought = 0;
    };
    /// A main offer of a work.
    struct Offer {
        int64_t id = 0;
        int offerId = 0;
        int titleType = 0;
        int index = 1;
        /// An OfferDefine::eState.
        int state = 1;
        std::string title;
        /// The quest whose clear reaches its goal, and its name as the offer shows it.
        int transitQuestId = 0;
        std::string transitQuestName;
        /// What its completion gives.
        int64_t rewardGold = 0;
    };
    /// How far a work's offers have come, as its content room reads it.
    struct Title {
        int titleType = 0;
        /// The index of its current main offer.
        int offerIndex = 1;
        /// Below zero the work's room is still locked.
        int offerPoint = 0;
        int offerMaxPoint = 0;
        /// The current main offer's state.
        int state = 1;
    };

    std::vector<Trade> trades;
    std::vector<Exchange> exchanges;
    std::vector<Offer> offers;
    std::vector<Title> titles;
    /// Each work's room members, five places, by title; -1 is empty.
    std::map<int, std::vector<int64_t>> members;

    Trade* FindTrade(int id);
    Exchange* FindExchange(int64_t id);
    Offer* FindOffer(int64_t id);
    Title* FindTitle(int titleType);
    /// A quest cleared: each main offer under way whose goal it is has reached it, and its work's title with it.
    void ClearQuest(int questId);
    /// A main offer whose goal is reached, completed: its work goes on to its next offer, which is its room's next
    /// level. Returns the gold it gives; none for an offer that cannot be completed.
    std::optional<int64_t> Complete(int64_t id);

    Value TradeRecipes() const;
    Value Exchanges() const;
    Value Offers() const;
    Value Titles() const;
};
