#pragma once

#include "support/ScriptedServer.h"

/// A small server of the rooms: it keeps the player's rooms with their arrangements, the owned furniture, the shop's
/// offer, the stock limit and the rooms and residents of friends, and answers the rooms' requests from them as the
/// real one would. Gold is in `player` of each answer that carries one.
class ServedRoom {
public:
    struct Piece {
        int64_t id = 0;
        /// Access key, category × 100000 + id.
        int roomObjectId = 0;
    };
    struct Placed {
        int64_t managedRoomObjectId = 0;
        int roomObjectId = 0;
        int roomNo = 0;
        int x = 0;
        int y = 0;
        int dir = 0;
    };
    struct Room {
        int64_t id = 0;
        int floorId = 1;
        int groupId = 0;
        std::vector<Placed> arrangement;
    };
    struct Offer {
        int id = 0;
        int buyAmount = 0;
    };
    struct Friend {
        int64_t playerId = 0;
        std::vector<Room> rooms;
        /// Card ids of the residents.
        std::vector<int> residents;
    };

    explicit ServedRoom(ScriptedServer& server);

    std::vector<Room> rooms;
    std::vector<Piece> pieces;
    std::vector<Offer> offers;
    std::vector<Friend> friends;
    int64_t activeRoom = 0;
    int64_t gold = 10'000;
    int64_t gem = 0;
    int limit = 100;
    int limitCount = 0;
    int64_t nextId = 9000;
    /// The rest of the player's record that each answer carries beside the gold, the gems and the stock limits kept
    /// here; none carries only those.
    std::function<Value()> profile;
    /// The player's own field members, which the field party's list gives when it names no friend; none gives none.
    std::function<Value()> residents;

    const Room* FindRoom(int64_t id) const;
    int CountOf(int roomObjectId) const;

private:
    Value Player() const;
    static Value Arrangement(const std::vector<Placed>& arrangement);
    static Value Rooms(const std::vector<Room>& list);
    Value Pieces() const;
    /// Adds pieces of the key and gives their ids, comma-joined.
    std::string Add(int roomObjectId, int amount);
    void SetRoom(const Value& sent, int64_t id);
};
