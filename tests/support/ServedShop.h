#pragma once

#include "platform/core/Value.h"

#include <random>

/// What the server keeps of one player's shop and of the works' rooms: the item trades and how often each was made,
/// the market's exchanges for paid gems and their stock, the events' chests and what is left in their boxes, and each
/// work's offers and room members. `ServedPlayer` answers their requests from it, with its own wallet and belongings.
class ServedShop {
public:
    /// The lantern festival, by the library's id of the event, and the tokens that its stall and its chest take.
    static constexpr int FESTIVAL = 101;
    static constexpr int FESTIVAL_TOKEN = 7001;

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
        /// The event whose limited trades it is among, by the library's id of the event; -1 for an ordinary trade.
        int group = -1;
    };
    /// An event's chest: boxes one after another, each holding a stock of prizes that its draws take out, one item
    /// of the event paid for each.
    struct Chest {
        struct Prize {
            /// An ePresentType; the served player gets items and gold.
            int type = 0;
            int id = -1;
            int amount = 1;
            /// Once the box's main prize is out, the box may be changed for the next.
            bool isMain = false;
            /// How many a box starts with, and how many are left in the current one.
            int stock = 1;
            int left = 1;
        };
        int id = 0;
        std::string name;
        /// The picture behind the box: "ChestBG_" and this.
        std::string background;
        /// The event type of the quests that it leads to, -1 for none; and the group of the limited trades that lead
        /// to it.
        int eventType = -1;
        int tradeGroup = -1;
        int costItem = -1;
        int costAmount = 1;
        /// The tip that explains it on the first visit; -1 for none.
        int tips = -1;
        /// The current box, counted from 1, and the last.
        int step = 1;
        int maxStep = 1;
        /// The current box; every box starts with the same prizes.
        std::vector<Prize> box;
        /// Draws made, over all its boxes.
        int opened = 0;

        int Stock() const;
        bool IsMainPrizeOut() const;
        /// A box may be changed for the next once its main prize is out, until the last box.
        bool CanReset() const;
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
    std::vector<Chest> chests;
    std::vector<Offer> offers;
    std::vector<Title> titles;
    /// Each work's room members, five places, by title; -1 is empty.
    std::map<int, std::vector<int64_t>> members;

    Trade* FindTrade(int id);
    Exchange* FindExchange(int64_t id);
    Offer* FindOffer(int64_t id);
    Title* FindTitle(int titleType);
    Chest* FindChest(int id);
    /// Draws so many from the chest's box, each at random among what is left of it: what came out, in order. As many
    /// as the box holds at most.
    std::vector<Chest::Prize> Draw(Chest& chest, int count);
    /// The chest's next box, full.
    static void Reset(Chest& chest);
    /// The draws made of every chest.
    int ChestsOpened() const;
    /// A quest cleared: each main offer under way whose goal it is has reached it, and its work's title with it.
    void ClearQuest(int questId);
    /// A main offer whose goal is reached, completed: its work goes on to its next offer, which is its room's next
    /// level. Returns the gold it gives; none for an offer that cannot be completed.
    std::optional<int64_t> Complete(int64_t id);

    Value TradeRecipes() const;
    Value Exchanges() const;
    Value Offers() const;
    Value Titles() const;
    static Value ChestInfo(const Chest& chest);
    static Value Prizes(const std::vector<Chest::Prize>& prizes);

private:
    /// The chests' luck, the same in every run.
    std::mt19937 m_Luck{2024};
};
