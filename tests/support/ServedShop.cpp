/*
 * Keeps the state of trades, exchanges, chests and offers, and answers the game's requests about
 * them. ServedShop finds its records, draws prizes, moves offers along and writes itself out as
 * reply values. ServedPlayer registers the handlers, which check a request, change the shop
 * together with the player's items, gold and gems, and then build the answer from the new state.
 * ServeShops fills the shop before it registers anything and calls ServeChests for the chest
 * requests. An unfit chest request is mostly answered with a result code, while unfit trades,
 * sales, exchanges and offers are recorded as test failures.
 */
#include "support/ServedShop.h"

#include "data/master/DatabaseManager.h"
#include "data/master/TutorialIds.h"
#include "data/master/tables/ItemListDB.h"
#include "goals/OfferData.h"
#include "goals/PresentType.h"
#include "shop/tables/PackageItemContentsDB.h"
#include "shop/tables/PackageItemListDB.h"
#include "support/QuestWorld.h"
#include "support/ServedPlayer.h"
#include "support/ServedValues.h"

#include <gtest/gtest.h>

namespace {

using namespace ServedValues;
using enum WWWTypes::ResultCode;

constexpr int PRESENT_ITEM = ToInt(ePresentType::Item);
constexpr int PRESENT_PAID_GEM = ToInt(ePresentType::UnlimitedGem);
constexpr int MAIN_OFFER = ToInt(OfferDefine::eCategory::Main);

/// The lantern festival's days: its limited trades and its chest.
constexpr const char* EVENT_START = "2024-04-01T12:00:00";
constexpr const char* EVENT_END = "2024-05-31T23:59:59";

// Gives the first match or null. Key is deduced from both the argument and the field, so the two
// must have the same type; that is why callers narrow some ids to int first. The pointer is good
// only until the list grows or shrinks.
template <typename T, typename Key>
T* FindIn(std::vector<T>& list, Key key, Key T::*field) {
    const auto found = std::ranges::find(list, key, field);
    return found == list.end() ? nullptr : &*found;
}

} // namespace

ServedShop::Trade* ServedShop::FindTrade(int id) {
    return FindIn(trades, id, &Trade::id);
}

ServedShop::Exchange* ServedShop::FindExchange(int64_t id) {
    return FindIn(exchanges, id, &Exchange::id);
}

ServedShop::Offer* ServedShop::FindOffer(int64_t id) {
    return FindIn(offers, id, &Offer::id);
}

ServedShop::Title* ServedShop::FindTitle(int titleType) {
    return FindIn(titles, titleType, &Title::titleType);
}

ServedShop::Chest* ServedShop::FindChest(int id) {
    return FindIn(chests, id, &Chest::id);
}

// Counts the single prizes still in the box, not the kinds: the festival's full box holds 1 + 4 +
// 6 + 6 + 3 = 20.
int ServedShop::Chest::Stock() const {
    int left = 0;
    for (const Prize& prize : box) {
        left += prize.left;
    }
    return left;
}

// A box that has no main prize at all counts as out too.
bool ServedShop::Chest::IsMainPrizeOut() const {
    return std::ranges::none_of(box, [](const Prize& prize) { return prize.isMain && prize.left > 0; });
}

// The last box cannot be reset: with maxStep 3, a chest at step 3 stays as it is even when its
// main prize is out. Other prizes may still be left when a reset is allowed.
bool ServedShop::Chest::CanReset() const {
    return step < maxStep && IsMainPrizeOut();
}

// Each prize left has the same chance, so a kind weighs as much as its stock. With 1, 4, 6, 6 and
// 3 left, a pick of 7 passes the first kind (6 remain), then the second (2 remain), and falls in
// the third. The stock is counted again for each draw, and an empty box ends the drawing, so fewer
// than `count` may come out. That test also keeps the random range from having an upper end below
// 0.
std::vector<ServedShop::Chest::Prize> ServedShop::Draw(Chest& chest, int count) {
    std::vector<Chest::Prize> drawn;
    for (int draw = 0; draw < count && chest.Stock() > 0; ++draw) {
        int pick = std::uniform_int_distribution<int>(0, chest.Stock() - 1)(m_Luck);
        for (Chest::Prize& prize : chest.box) {
            if (pick < prize.left) {
                --prize.left;
                // The copy is taken after the count goes down, so its `left` is what remained
                // after this draw.
                drawn.push_back(prize);
                break;
            }
            pick -= prize.left;
        }
        ++chest.opened;
    }
    return drawn;
}

// Moves on to the next box with every kind full again. It checks nothing itself: the caller asks
// CanReset first. `opened` is kept, so draws are counted across the boxes.
void ServedShop::Reset(Chest& chest) {
    ++chest.step;
    for (Chest::Prize& prize : chest.box) {
        prize.left = prize.stock;
    }
}

int ServedShop::ChestsOpened() const {
    int opened = 0;
    for (const Chest& chest : chests) {
        opened += chest.opened;
    }
    return opened;
}

// Marks the goal of each offer under way that waits for this quest as reached. Offers not yet
// taken or already done are passed over, so a quest cleared before its offer is taken does not
// count for it.
void ServedShop::ClearQuest(int questId) {
    for (Offer& offer : offers) {
        if (offer.state != ToInt(OfferDefine::eState::WIP) || offer.transitQuestId != questId) {
            continue;
        }
        offer.state = ToInt(OfferDefine::eState::WIP_Reach);
        // A title shows the state of the offer it stands at, so it follows only when this is that
        // offer.
        if (Title* title = FindTitle(offer.titleType); title && title->offerIndex == offer.index) {
            title->state = offer.state;
        }
    }
}

// Only an offer whose goal is reached can be completed, so a second call for the same one gives
// nothing. The reward is returned for the caller to pay out; being optional, a reward of 0 differs
// from a refusal.
std::optional<int64_t> ServedShop::Complete(int64_t id) {
    Offer* offer = FindOffer(id);
    if (!offer || offer->state != ToInt(OfferDefine::eState::WIP_Reach)) {
        return std::nullopt;
    }
    offer->state = ToInt(OfferDefine::eState::Completed);
    if (Title* title = FindTitle(offer->titleType); title && title->offerIndex == offer->index) {
        // The next offer of the work, if it has one, waits for its points from nothing.
        ++title->offerIndex;
        title->offerPoint = 0;
        // The title's index has already moved on, so this looks for the following offer. After
        // offer 2 of the festival's setting it looks for 3, finds none, and the state becomes
        // Nothing; a following offer would lend its own state.
        const auto next = std::ranges::find_if(offers, [&](const Offer& each) {
            return each.titleType == title->titleType && each.index == title->offerIndex;
        });
        title->state = next == offers.end() ? ToInt(OfferDefine::eState::Nothing) : next->state;
    }
    return offer->rewardGold;
}

Value ServedShop::TradeRecipes() const {
    Value list = Value::List();
    for (const Trade& trade : trades) {
        Value entry = Value::Map();
        entry.Set("id", trade.id);
        entry.Set("sort", trade.id);
        entry.Set("groupId", trade.group);
        entry.Set("eventType", trade.group);
        // Group -1 marks a trade outside any event. Every other group gets the limited flag and
        // the festival's dates, whichever group it is.
        if (trade.group != -1) {
            entry.Set("limitedFlag", 1);
            entry.Set("startAt", EVENT_START);
            entry.Set("endAt", EVENT_END);
        }
        entry.Set("dstType", PRESENT_ITEM);
        entry.Set("dstId", trade.dstItem);
        entry.Set("dstAmount", trade.dstAmount);
        entry.Set("srcType1", PRESENT_ITEM);
        entry.Set("srcId1", trade.srcItem);
        entry.Set("srcAmount1", trade.srcAmount);
        entry.Set("limitCount", trade.limitCount);
        entry.Set("tradeMax", 10);
        entry.Set("totalTradeCount", trade.traded);
        list.Add(std::move(entry));
    }
    Value reply = Value::Map();
    reply.Set("itemTradeRecipes", std::move(list));
    return reply;
}

// Each exchange is written as one package paid for in paid gems. `buyCount` comes from the
// purchases made so far, so the list has to be built anew after a purchase.
Value ServedShop::Exchanges() const {
    Value list = Value::List();
    for (const Exchange& exchange : exchanges) {
        Value entry = Value::Map();
        entry.Set("id", exchange.id);
        entry.Set("stock", exchange.stock);
        entry.Set("srcType", PRESENT_PAID_GEM);
        entry.Set("srcAmount", exchange.gems);
        entry.Set("rewardType", ToInt(ePresentType::PackageItem));
        entry.Set("rewardId", exchange.package);
        entry.Set("rewardAmount", 1);
        entry.Set("uiPriority", int(exchange.id));
        entry.Set("buyCount", exchange.bought);
        list.Add(std::move(entry));
    }
    return list;
}

Value ServedShop::Prizes(const std::vector<Chest::Prize>& prizes) {
    Value list = Value::List();
    for (const Chest::Prize& prize : prizes) {
        Value entry = Value::Map();
        entry.Set("rewardType", prize.type);
        entry.Set("rewardId", prize.id);
        entry.Set("rewardAmount", prize.amount);
        entry.Set("resetTarget", int(prize.isMain));
        entry.Set("currentStock", prize.left);
        entry.Set("maxStock", prize.stock);
        list.Add(std::move(entry));
    }
    return list;
}

// The state is worked out at the call, so after a draw or a reset it must be called again.
Value ServedShop::ChestInfo(const Chest& chest) {
    Value entry = Value::Map();
    entry.Set("id", chest.id);
    entry.Set("name", chest.name);
    entry.Set("bannerName", chest.background);
    entry.Set("bgName", chest.background);
    entry.Set("eventType", chest.eventType);
    entry.Set("tradeGroupId", chest.tradeGroup);
    for (const char* start : {"startAt", "dispStartAt"}) {
        entry.Set(start, EVENT_START);
    }
    for (const char* end : {"endAt", "dispEndAt"}) {
        entry.Set(end, EVENT_END);
    }
    entry.Set("costItemId", chest.costItem);
    entry.Set("costItemAmount", chest.costAmount);
    entry.Set("tutorialTipsId", chest.tips);
    entry.Set("enableReset", int(chest.CanReset()));
    entry.Set("currentStock", chest.Stock());
    // The full size of the box, whatever has been drawn: after three draws from the festival's box
    // the current stock is 17 and the total still 20.
    int total = 0;
    for (const Chest::Prize& prize : chest.box) {
        total += prize.stock;
    }
    entry.Set("totalStock", total);
    entry.Set("currentStep", chest.step);
    entry.Set("maxStep", chest.maxStep);
    entry.Set("resetChestPrizes", Prizes(chest.box));
    return entry;
}

Value ServedShop::Offers() const {
    Value list = Value::List();
    for (const Offer& offer : offers) {
        Value entry = Value::Map();
        entry.Set("id", offer.id);
        entry.Set("offerId", offer.offerId);
        entry.Set("titleType", offer.titleType);
        entry.Set("category", MAIN_OFFER);
        entry.Set("offerIndex", offer.index);
        // An offer's points are given as full in every state; the title's entry is where the
        // changing points are shown.
        entry.Set("offerPoint", 300);
        entry.Set("offerMaxPoint", 300);
        entry.Set("title", offer.title);
        entry.Set("body", "宛先のない手紙が、また一通とどいた。\n差出人をさがしてほしい。");
        entry.Set("clientName", "郵便局長");
        entry.Set("state", offer.state);
        entry.Set("transitQuestId", offer.transitQuestId);
        entry.Set("transitQuestName", offer.transitQuestName);
        entry.Set("funcType", ToInt(OfferDefine::eFuncType::QuestClear));
        Value rewards = Value::List();
        // An offer without gold still carries the list of rewards, but empty.
        if (offer.rewardGold > 0) {
            Value gold = Value::Map();
            gold.Set("id", 1);
            gold.Set("contentType", ToInt(ePresentType::Gold));
            gold.Set("contentId", -1);
            gold.Set("contentAmount", offer.rewardGold);
            rewards.Add(std::move(gold));
        }
        entry.Set("offerRewards", std::move(rewards));
        list.Add(std::move(entry));
    }
    return list;
}

Value ServedShop::Titles() const {
    Value list = Value::List();
    for (const Title& title : titles) {
        Value entry = Value::Map();
        entry.Set("titleType", title.titleType);
        entry.Set("contentRoomFlg", 1);
        entry.Set("category", MAIN_OFFER);
        entry.Set("offerIndex", title.offerIndex);
        entry.Set("offerPoint", title.offerPoint);
        entry.Set("offerMaxPoint", title.offerMaxPoint);
        entry.Set("state", title.state);
        entry.Set("shown", 1);
        list.Add(std::move(entry));
    }
    return list;
}

// Sets up the stock and the handlers. The player must already own at least three cards, since the
// first three are placed in the post office's room below.
void ServedPlayer::ServeShops() {
    constexpr int MEMORY_SHARD = 7000;
    constexpr int FIRE_BOOKMARK = 1000;
    constexpr int STEW = 8002;
    // These two amounts replace any held before. Ten shards pay for three ordinary trades at 3
    // each, with one left over; five tokens pay for one stew at 3 and two draws at 1.
    items[MEMORY_SHARD] = 10;
    items[ServedShop::FESTIVAL_TOKEN] = 5;
    // The ordinary trade, and the lantern festival's stall: its tokens for a stew.
    shop.trades = {
        {.id = 1, .srcItem = MEMORY_SHARD, .srcAmount = 3, .dstItem = FIRE_BOOKMARK, .dstAmount = 2, .limitCount = 5},
        {.id = 11,
         .srcItem = ServedShop::FESTIVAL_TOKEN,
         .srcAmount = 3,
         .dstItem = STEW,
         .dstAmount = 1,
         .limitCount = 3,
         .group = ServedShop::FESTIVAL}};
    // The festival's chest, which its stall leads to: three boxes of twenty, a token a draw, memory shards the main
    // prize. The festival has no quests, so the chest leads to none.
    const auto prize = [](ePresentType type, int id, int amount, int stock, bool isMain = false) {
        // The stock is given twice because a new box is full: what is left equals what it holds.
        return ServedShop::Chest::Prize{ToInt(type), id, amount, isMain, stock, stock};
    };
    shop.chests = {{.id = 1,
                    .name = "灯まつりの宝箱",
                    .background = "lantern",
                    .tradeGroup = ServedShop::FESTIVAL,
                    .costItem = ServedShop::FESTIVAL_TOKEN,
                    .costAmount = 1,
                    .tips = ToInt(eTutorialTipsListDB::Event_Chest_1011),
                    .maxStep = 3,
                    .box = {prize(ePresentType::Item, MEMORY_SHARD, 3, 1, true), prize(ePresentType::Item, 8001, 1, 4),
                            prize(ePresentType::Item, 8000, 2, 6), prize(ePresentType::Item, FIRE_BOOKMARK, 2, 6),
                            prize(ePresentType::Gold, -1, 1000, 3)}}};
    // The tea set: tea, biscuits and gold.
    shop.exchanges = {{.id = 1, .stock = 3, .gems = 100, .package = 1}};
    // The post office's room: its first offer done, the second waiting to be taken.
    shop.titles = {{.titleType = 0,
                    .offerIndex = 2,
                    .offerPoint = 300,
                    .offerMaxPoint = 300,
                    .state = ToInt(OfferDefine::eState::Occurred)}};
    // The second offer agrees with the title above in work, index and state. It has to, because
    // taking or completing an offer moves the title only when their indexes match.
    shop.offers = {{.id = NewId(),
                    .offerId = 101,
                    .titleType = 0,
                    .index = 1,
                    .state = ToInt(OfferDefine::eState::Completed),
                    .title = "坂の上の手紙 1",
                    .transitQuestId = QuestWorld::QUEST_3_1,
                    .transitQuestName = "霧の朝"},
                   {.id = NewId(),
                    .offerId = 102,
                    .titleType = 0,
                    .index = 2,
                    .state = ToInt(OfferDefine::eState::Occurred),
                    .title = "坂の上の手紙 2",
                    .transitQuestId = QuestWorld::QUEST_3_2,
                    .transitQuestName = "あわいの道",
                    .rewardGold = 3000}};
    // Keyed by the title type, 0 as in the title above. The list has five places, and -1 stands in
    // the two without a card.
    shop.members[0] = {cards[0].id, cards[1].id, cards[2].id, -1, -1};
    // The rooms' answers carry the whole record, as the server's do: a part of it would leave the rest empty.
    room.profile = [this] { return PlayerRecord(); };
    // The room's shop, at the table's prices, and the room of the friend あかり, where a card of hers lives.
    room.offers = {{100003, 700}, {400001, 400}, {500001, 350}};
    // The rooms' handlers compare the requested player id with this 1 to give this room and
    // resident in place of the player's own. Each piece lists its id, key, room number, x, y and
    // direction; those left out are 0.
    room.friends = {{.playerId = 1,
                     .rooms = {{.id = 80,
                                .arrangement = {{91, 1200001, -1},
                                                {92, 1100001, -1},
                                                {93, 1000001, -1},
                                                {94, 100002, 0, 2, 4, 0},
                                                {95, 400001, 0, 5, 5, 0},
                                                {96, 500001, 0, 1, 1, 0}}}},
                     .residents = {10300}}};

    Serve("player/item/trade/recipe/get_all", [this](const Value&) { return shop.TradeRecipes(); });
    Serve("player/item/trade/trade", [this](const Value& sent) {
        ServedShop::Trade* trade = shop.FindTrade(int(IntOf(sent, "recipeId")));
        const int64_t count = IntOf(sent, "count");
        // A negative limit means none. Three of recipe 1 take 9 of the 10 shards, give 6 bookmarks
        // and count 3 trades; with more shards, another three would make 6 and pass the limit of
        // 5. The test for a count below 1 keeps a negative count from running the trade backwards.
        if (!trade || count < 1 || items[trade->srcItem] < trade->srcAmount * count ||
            (trade->limitCount >= 0 && trade->traded + count > trade->limitCount)) {
            ADD_FAILURE() << "A trade that the server refuses: recipe " << IntOf(sent, "recipeId") << " x" << count;
            return Value::Map();
        }
        items[trade->srcItem] -= trade->srcAmount * count;
        items[trade->dstItem] += trade->dstAmount * count;
        trade->traded += int(count);
        Value reply = Value::Map();
        reply.Set("itemSummary", ItemSummary());
        reply.Set("totalTradeCount", trade->traded);
        reply.Set("monthlyTradeCount", 0);
        return reply;
    });
    // A sale pays the item's price from the table that the game shows it with.
    Serve("player/item/sale", [this](const Value& sent) {
        const int itemId = int(IntOf(sent, "itemId"));
        // A sale of more than the player holds is cut down to what is there: 10 asked for with 4
        // held sells 4. With none held the amount becomes 0, which is refused below.
        const int64_t amount = std::min(IntOf(sent, "amount"), items[itemId]);
        const auto* row = DatabaseManager::Current().GetItemListDB().Find(itemId);
        // A negative price marks an item that may not be sold; a price of 0 goes through and pays
        // nothing.
        if (!row || row->m_SaleAmount < 0 || amount < 1) {
            ADD_FAILURE() << "A sale that the server refuses: item " << itemId;
            return Value::Map();
        }
        items[itemId] -= amount;
        gold += amount * row->m_SaleAmount;
        Value reply = Value::Map();
        reply.Set("itemSummary", ItemSummary());
        return reply;
    });
    Serve("player/store/get_all", [this](const Value&) {
        Value reply = Value::Map();
        reply.Set("products", Value::List());
        reply.Set("exchangeShops", shop.Exchanges());
        return reply;
    });
    Serve("player/exchange_shop/buy", [this](const Value& sent) {
        ServedShop::Exchange* exchange = shop.FindExchange(IntOf(sent, "exchangeShopId"));
        const int64_t amount = IntOf(sent, "buyAmount");
        // A negative stock means no limit. With a stock of 3 at 100 gems, buying two takes 200 and
        // leaves one; buying two again would make 4 and is refused, however many gems there are.
        if (!exchange || amount < 1 || (exchange->stock >= 0 && exchange->bought + amount > exchange->stock) ||
            gems < exchange->gems * amount) {
            ADD_FAILURE() << "An exchange that the server refuses: " << IntOf(sent, "exchangeShopId") << " x" << amount;
            return Value::Map();
        }
        gems -= exchange->gems * amount;
        exchange->bought += int(amount);
        const DatabaseManager& tables = DatabaseManager::Current();
        // The way to the contents has two steps: the exchange names a row of the package list, and
        // that row's packageID picks the contents.
        const int contents =
            PackageItemListDB_Ext::GetParam(tables.GetPackageItemListDB(), exchange->package).packageID;
        for (const auto& content :
             PackageItemContentsDB_Ext::GetPackageContents(tables.GetPackageItemContentsDB(), contents)) {
            // Every content is given once for each package bought. A kind other than items and
            // gold is reported as a failure while the rest is still given, and the gems stay
            // spent.
            if (content.itemType == ePresentType::Item) {
                items[content.itemId] += content.itemAmount * amount;
            } else if (content.itemType == ePresentType::Gold) {
                gold += content.itemAmount * amount;
            } else {
                ADD_FAILURE() << "A package reward that the model does not give: " << ToInt(content.itemType);
            }
        }
        Value reply = Value::Map();
        reply.Set("exchangeShops", shop.Exchanges());
        reply.Set("itemSummary", ItemSummary());
        return reply;
    });
    ServeChests();
    Serve("player/age/set", [this](const Value& sent) {
        age = int(IntOf(sent, "age"));
        return Value::Map();
    });

    // The offers and titles go out together, so the game never gets an offer's new state beside
    // its title's old one. The lists are read at each call, after the handler's changes.
    const auto offersAndTitles = [this] {
        Value reply = Value::Map();
        reply.Set("offers", shop.Offers());
        reply.Set("offerTitleTypes", shop.Titles());
        return reply;
    };
    Serve("player/offer/get_all", [offersAndTitles](const Value&) { return offersAndTitles(); });
    // Nothing is stored here: the titles are always written as shown.
    Serve("player/content_room/set_shown", [offersAndTitles](const Value&) { return offersAndTitles(); });
    // Taking an offer starts it: it and its work's title are under way.
    Serve("player/offer/order", [this, offersAndTitles](const Value& sent) {
        ServedShop::Offer* offer = shop.FindOffer(IntOf(sent, "playerOfferId"));
        // Only an offer that waits to be taken can start. Otherwise the answer gives the lists
        // unchanged, so an offer under way is not started twice.
        if (!offer || offer->state != ToInt(OfferDefine::eState::Occurred)) {
            ADD_FAILURE() << "An offer that cannot be taken: " << IntOf(sent, "playerOfferId");
            return offersAndTitles();
        }
        offer->state = ToInt(OfferDefine::eState::WIP);
        if (ServedShop::Title* title = shop.FindTitle(offer->titleType); title && title->offerIndex == offer->index) {
            title->state = offer->state;
        }
        Value reply = offersAndTitles();
        reply.Set("itemSummary", ItemSummary());
        return reply;
    });
    // Completing an offer whose goal is reached gives its rewards and takes its work on to the next offer.
    Serve("player/offer/complete", [this, offersAndTitles](const Value& sent) {
        // Complete changes the offer and its title, but not the player; the gold is added here,
        // once the completion has gone through.
        const std::optional<int64_t> reward = shop.Complete(IntOf(sent, "playerOfferId"));
        if (!reward) {
            ADD_FAILURE() << "An offer that cannot be completed: " << IntOf(sent, "playerOfferId");
            return offersAndTitles();
        }
        gold += *reward;
        Value reply = offersAndTitles();
        reply.Set("itemSummary", ItemSummary());
        reply.Set("managedMasterOrbs", Value::List());
        return reply;
    });
    // Shared by both member requests, so that setting the members answers with the places as they
    // are then stored.
    const auto members = [this](const Value& sent) {
        Value list = Value::List();
        for (const int64_t id : shop.members[int(IntOf(sent, "titleType"))]) {
            list.Add(id);
        }
        Value reply = Value::Map();
        reply.Set("managedCharacterIds", std::move(list));
        return reply;
    };
    Serve("player/content_room/member/get_all", members);
    Serve("player/content_room/member/set_all", [this, members](const Value& sent) {
        std::vector<int64_t>& places = shop.members[int(IntOf(sent, "titleType"))];
        // The list sent replaces the old one whole, and a request without a list empties the room.
        // Ids are taken as text or as numbers and kept in the order sent, with no check that the
        // player owns the cards.
        places.clear();
        if (const Value* ids = sent.Find("managedCharacterIds"); ids && ids->IsList()) {
            for (const Value& id : ids->Items()) {
                places.push_back(id.IsString() ? std::stoll(id.AsString()) : id.AsInt());
            }
        }
        return members(sent);
    });
}

void ServedPlayer::ServeChests() {
    Serve("player/chest/get_all", [this](const Value&) {
        Value list = Value::List();
        for (const ServedShop::Chest& chest : shop.chests) {
            list.Add(ServedShop::ChestInfo(chest));
        }
        return ListOf("chests", std::move(list));
    });
    // An ended chest is no longer there, which the game hears as the end of its period.
    Serve("player/chest/get_step", [this](const Value& sent) {
        const ServedShop::Chest* chest = shop.FindChest(int(IntOf(sent, "chestId")));
        if (!chest) {
            return Refusal(CHEST_OUT_OF_PERIOD);
        }
        // A wrong step fails the test, but the answer still gives the current box, so the game can
        // go on.
        if (IntOf(sent, "step") != chest->step) {
            ADD_FAILURE() << "A box other than the current one asked for: " << IntOf(sent, "step");
        }
        return ListOf("prizes", ServedShop::Prizes(chest->box));
    });
    // A draw takes a token for each prize that comes out, and gives the prizes.
    Serve("player/chest/draw", [this](const Value& sent) {
        ServedShop::Chest* chest = shop.FindChest(int(IntOf(sent, "chestId")));
        const int count = int(IntOf(sent, "count"));
        if (!chest) {
            return Refusal(CHEST_OUT_OF_PERIOD);
        }
        // This must come before the test of the tokens: with nothing left, the price below would
        // be 0 draws' worth and no lack of tokens would be found.
        if (chest->Stock() == 0) {
            return Refusal(CHEST_EMPTY_REWARD);
        }
        // The price is for the draws that can happen, not for those asked for: ten draws with
        // three prizes left need three tokens at 1 each.
        if (count < 1 || items[chest->costItem] < int64_t{chest->costAmount} * std::min(count, chest->Stock())) {
            return Refusal(ITEM_IS_SHORT);
        }
        const std::vector<ServedShop::Chest::Prize> drawn = shop.Draw(*chest, count);
        // Draw stops at an empty box, so the number drawn is the one that the price was checked
        // for, and the tokens cannot fall below 0.
        items[chest->costItem] -= int64_t{chest->costAmount} * Count(drawn);
        Value results = Value::List();
        for (const ServedShop::Chest::Prize& prize : drawn) {
            if (prize.type == PRESENT_ITEM) {
                items[prize.id] += prize.amount;
            } else if (prize.type == ToInt(ePresentType::Gold)) {
                gold += prize.amount;
            } else {
                ADD_FAILURE() << "A prize that the model does not give: " << prize.type;
            }
            Value result = Value::Map();
            result.Set("rewardType", prize.type);
            result.Set("rewardId", prize.id);
            result.Set("rewardAmount", prize.amount);
            result.Set("resetTarget", int(prize.isMain));
            results.Add(std::move(result));
        }
        // Written after the draw, so its stock and its reset flag already count the prizes that
        // came out.
        Value reply = ListOf("chest", ServedShop::ChestInfo(*chest));
        reply.Set("prizeResults", std::move(results));
        // Nothing overflows into the present box: the prizes are items and gold.
        reply.Set("addPresentAmount", 0);
        reply.Set("itemSummary", ItemSummary());
        reply.Set("managedWeapons", Weapons(weapons));
        reply.Set("managedRoomObjects", Value::List());
        return reply;
    });
    Serve("player/chest/reset", [this](const Value& sent) {
        ServedShop::Chest* chest = shop.FindChest(int(IntOf(sent, "chestId")));
        if (!chest) {
            return Refusal(CHEST_OUT_OF_PERIOD);
        }
        // Reset would refill any box, even past the last step, so the condition has to be tested
        // here.
        if (!chest->CanReset()) {
            return Refusal(CHEST_CAN_NOT_RESET);
        }
        ServedShop::Reset(*chest);
        return ListOf("chest", ServedShop::ChestInfo(*chest));
    });
}
