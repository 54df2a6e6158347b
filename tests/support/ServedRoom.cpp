/*
 * Answers the room requests of a scripted server from lists kept in memory, so that a purchase, a
 * sale or a new arrangement shows in the answers that follow. The constructor registers one
 * handler for each path, wrapped by `answer`, which adds the player's record and writes the reply
 * as JSON. Handlers read the request through IntOf and IdsOf, change the public lists and build
 * their reply from them. New furniture and new rooms take their ids from the same counter, nextId.
 * The handlers hold `this`, so the object must stay in place for as long as the server may call
 * them.
 */
#include "support/ServedRoom.h"

#include "data/master/DatabaseManager.h"
#include "platform/core/Json.h"
#include "room/tables/RoomObjectListDB.h"

#include <gtest/gtest.h>

namespace {

// The same parameter may come as a number or as text, and both are read. A missing or null one
// gives 0, which the handlers then look up like an id that was sent; text that is not a number
// throws from std::stoll.
int64_t IntOf(const Value& parameters, std::string_view key) {
    const Value* found = parameters.Find(key);
    if (!found || found->IsNull()) {
        return 0;
    }
    return found->IsString() ? std::stoll(found->AsString()) : found->AsInt();
}

// For "12,7" the first comma is at 2, which gives 12 and moves on to 3; no further comma is found,
// so substr runs to the end, gives 7 and the loop stops. An empty text gives no ids, but an empty
// part, as in "1,,2", throws from std::stoll.
std::vector<int64_t> IdsOf(const std::string& text) {
    std::vector<int64_t> ids;
    size_t at = 0;
    while (at < text.size()) {
        const size_t comma = text.find(',', at);
        ids.push_back(std::stoll(text.substr(at, comma - at)));
        at = comma == std::string::npos ? text.size() : comma + 1;
    }
    return ids;
}

} // namespace

ServedRoom::ServedRoom(ScriptedServer& server) {
    const auto answer = [this](std::function<Value(const Value&)> make) {
        return [this, make](const Value& sent) {
            Value reply = make(sent);
            // The record is read after the handler has run, so its gold already shows the purchase
            // or sale. A handler that sets `player` itself keeps its own.
            if (!reply.Find("player")) {
                reply.Set("player", Player());
            }
            return Json::Write(reply);
        };
    };
    server.Serve("player/room_object/get_all", answer([this](const Value&) {
                     Value reply = Value::Map();
                     reply.Set("managedRoomObjects", Pieces());
                     return reply;
                 }));
    server.Serve("player/room_object/add", answer([this](const Value& sent) {
                     const auto keys = IdsOf(sent["roomObjectId"].AsString());
                     const auto counts = IdsOf(sent["amount"].AsString());
                     std::vector<std::string> ids;
                     // Keys and amounts are matched by place, and a key without an amount counts
                     // as one piece. Keys "100003,400001" with amounts "2,1" give, from a counter
                     // at 9000, the ids "9000,9001,9002".
                     for (size_t i = 0; i < keys.size(); ++i) {
                         ids.push_back(Add(int(keys[i]), i < counts.size() ? int(counts[i]) : 1));
                     }
                     Value reply = Value::Map();
                     reply.Set("managedRoomObjectIds", fmt::format("{}", fmt::join(ids, ",")));
                     return reply;
                 }));
    server.Serve("player/room_object/buy_set", answer([this](const Value& sent) {
                     const int key = int(IntOf(sent, "roomObjectId"));
                     const int amount = int(IntOf(sent, "buyAmount"));
                     const auto offer = std::ranges::find(offers, key, &Offer::id);
                     // Three pieces of an offer at 700 take 2100, so 10000 becomes 7900. A key
                     // that is not among the offers costs nothing.
                     gold -= int64_t(amount) * (offer == offers.end() ? 0 : offer->buyAmount);
                     const std::string ids = Add(key, amount);
                     // The arrangement is stored with the purchase, its placeholders numbered in order.
                     std::vector<int64_t> fresh = IdsOf(ids);
                     // The room is looked up first because SetRoom needs one that exists; for an
                     // unknown room the pieces are still bought and nothing is arranged.
                     if (const int64_t roomId = IntOf(sent, "managedRoomId"); FindRoom(roomId)) {
                         Value arrangement = sent["arrangeData"];
                         Value numbered = Value::List();
                         size_t next = 0;
                         for (Value entry : arrangement.Items()) {
                             // An id of -2 stands for a piece just bought. With 9000 and 9001
                             // fresh, the entries -2, 91, -2 become 9000, 91, 9001; once the fresh
                             // ids are used up, an entry stays as sent.
                             if (IntOf(entry, "managedRoomObjectId") == -2 && next < fresh.size()) {
                                 entry.Set("managedRoomObjectId", fresh[next++]);
                             }
                             numbered.Add(entry);
                         }
                         Value copy = sent;
                         copy.Set("arrangeData", numbered);
                         SetRoom(copy, roomId);
                     }
                     Value reply = Value::Map();
                     reply.Set("managedRoomObjectIds", ids);
                     return reply;
                 }));
    // A sale pays each piece's price from the table that the game shows it with; a piece that is not the
    // player's, or that may not be sold, is refused.
    server.Serve("player/room_object/sale", answer([this](const Value& sent) {
                     for (const int64_t id : IdsOf(sent["managedRoomObjectId"].AsString())) {
                         const auto piece = std::ranges::find(pieces, id, &Piece::id);
                         const auto* row =
                             piece == pieces.end()
                                 ? nullptr
                                 : DatabaseManager::Current().GetRoomObjectListDB().Find(piece->roomObjectId);
                         // The row is null both for a piece that is not owned and for one without
                         // an entry in the table. A refused piece is skipped and the rest of the
                         // sale goes on; an id named twice is refused the second time, as the
                         // first has removed it.
                         if (!row || row->m_SellAmount < 0) {
                             ADD_FAILURE() << "A sale of a piece that the server refuses: " << id;
                             continue;
                         }
                         gold += row->m_SellAmount;
                         pieces.erase(piece);
                     }
                     return Value::Map();
                 }));
    server.Serve("player/room_object/limit/add", answer([this](const Value& sent) {
                     limitCount += int(IntOf(sent, "num"));
                     return Value::Map();
                 }));
    server.Serve("room_object/get_all", answer([this](const Value&) {
                     Value list = Value::List();
                     for (const Offer& offer : offers) {
                         Value entry = Value::Map();
                         entry.Set("id", offer.id);
                         entry.Set("buyAmount", offer.buyAmount);
                         list.Add(entry);
                     }
                     Value reply = Value::Map();
                     reply.Set("roomObjects", list);
                     return reply;
                 }));
    server.Serve("player/room/get_all", answer([this](const Value& sent) {
                     const int64_t who = IntOf(sent, "playerId");
                     const auto other = std::ranges::find(friends, who, &Friend::playerId);
                     Value reply = Value::Map();
                     // An id that belongs to no friend, such as the 0 of a request without one,
                     // gives the player's own rooms.
                     reply.Set("managedRooms", Rooms(other == friends.end() ? rooms : other->rooms));
                     return reply;
                 }));
    server.Serve("player/room/set", answer([this](const Value& sent) {
                     int64_t id = IntOf(sent, "managedRoomId");
                     // An id that is not known makes a new room under an id of the server's own,
                     // which the reply tells the game. The room has to be in the list before
                     // SetRoom fills it.
                     if (!FindRoom(id)) {
                         id = nextId++;
                         rooms.push_back({.id = id});
                     }
                     SetRoom(sent, id);
                     Value reply = Value::Map();
                     reply.Set("managedRoomId", id);
                     return reply;
                 }));
    server.Serve("player/room/active/set", answer([this](const Value& sent) {
                     activeRoom = IntOf(sent, "managedRoomId");
                     return Value::Map();
                 }));
    server.Serve("player/room/active/get", answer([this](const Value&) {
                     Value reply = Value::Map();
                     reply.Set("managedRoomId", activeRoom);
                     return reply;
                 }));
    server.Serve("player/field_party/member/get_all", answer([this](const Value& sent) {
                     const int64_t who = IntOf(sent, "playerId");
                     const auto other = std::ranges::find(friends, who, &Friend::playerId);
                     // The player's own members are asked for only when no friend matches; a
                     // friend's are built below from the card ids alone.
                     Value list = other == friends.end() && residents ? residents() : Value::List();
                     if (other != friends.end()) {
                         int64_t id = 700;
                         for (const int card : other->residents) {
                             Value member = Value::Map();
                             member.Set("managedPartyMemberId", id);
                             // The member and its card share one number, so the counter moves on
                             // only here, at its second use. The first resident gets 700 for both,
                             // the next 701, and each request starts again at 700.
                             member.Set("managedCharacterId", id++);
                             member.Set("characterId", card);
                             member.Set("roomId", 1);
                             member.Set("liveIdx", int(list.Size()));
                             list.Add(member);
                         }
                     }
                     Value reply = Value::Map();
                     reply.Set("fieldPartyMembers", list);
                     return reply;
                 }));
}

// The pointer leads into `rooms` and is good only until a room is added or removed.
const ServedRoom::Room* ServedRoom::FindRoom(int64_t id) const {
    const auto found = std::ranges::find(rooms, id, &Room::id);
    return found == rooms.end() ? nullptr : &*found;
}

int ServedRoom::CountOf(int roomObjectId) const {
    return int(std::ranges::count(pieces, roomObjectId, &Piece::roomObjectId));
}

Value ServedRoom::Player() const {
    // The amounts kept here are set last, so they replace the same keys in the profile's record.
    Value player = profile ? profile() : Value::Map();
    player.Set("gold", gold);
    player.Set("unlimitedGem", gem);
    player.Set("roomObjectLimit", limit);
    player.Set("roomObjectLimitCount", limitCount);
    return player;
}

// Writes the same keys that SetRoom reads, so a stored arrangement comes back in the order and
// form in which it was sent.
Value ServedRoom::Arrangement(const std::vector<Placed>& arrangement) {
    Value list = Value::List();
    for (const Placed& placed : arrangement) {
        Value entry = Value::Map();
        entry.Set("managedRoomObjectId", placed.managedRoomObjectId);
        entry.Set("roomObjectId", placed.roomObjectId);
        entry.Set("roomNo", placed.roomNo);
        entry.Set("x", placed.x);
        entry.Set("y", placed.y);
        entry.Set("dir", placed.dir);
        list.Add(entry);
    }
    return list;
}

Value ServedRoom::Rooms(const std::vector<Room>& list) {
    Value out = Value::List();
    for (const Room& room : list) {
        Value entry = Value::Map();
        entry.Set("managedRoomId", room.id);
        entry.Set("floorId", room.floorId);
        entry.Set("groupId", room.groupId);
        entry.Set("arrangeData", Arrangement(room.arrangement));
        out.Add(entry);
    }
    return out;
}

Value ServedRoom::Pieces() const {
    Value list = Value::List();
    for (const Piece& piece : pieces) {
        Value entry = Value::Map();
        entry.Set("managedRoomObjectId", piece.id);
        entry.Set("roomObjectId", piece.roomObjectId);
        list.Add(entry);
    }
    return list;
}

// Each piece takes the counter's value before it moves on, so the stored id and the one given back
// are the same. An amount of 0 or less adds nothing and gives an empty text.
std::string ServedRoom::Add(int roomObjectId, int amount) {
    std::vector<std::string> ids;
    for (int i = 0; i < amount; ++i) {
        pieces.push_back({nextId, roomObjectId});
        ids.push_back(std::to_string(nextId++));
    }
    return fmt::format("{}", fmt::join(ids, ","));
}

// The room must exist, since the result of the search is used without a test. The old arrangement
// is replaced, not added to, so a request without `arrangeData` leaves the room empty; other
// fields left out become 0.
void ServedRoom::SetRoom(const Value& sent, int64_t id) {
    auto room = std::ranges::find(rooms, id, &Room::id);
    room->floorId = int(IntOf(sent, "floorId"));
    room->groupId = int(IntOf(sent, "groupId"));
    room->arrangement.clear();
    if (const Value* list = sent.Find("arrangeData"); list && list->IsList()) {
        for (const Value& entry : list->Items()) {
            room->arrangement.push_back({IntOf(entry, "managedRoomObjectId"), int(IntOf(entry, "roomObjectId")),
                                         int(IntOf(entry, "roomNo")), int(IntOf(entry, "x")), int(IntOf(entry, "y")),
                                         int(IntOf(entry, "dir"))});
        }
    }
}
