#pragma once

#include "data/save/AccessSaveData.h"
#include "support/ScriptedServer.h"

/// Scripts the answers of a whole login, for the player "ひかり", who owns two cards and has read one story.
inline void ServeAccount(ScriptedServer& server) {
    server.Answer("player/signup", R"({"accessToken": "new-token"})");
    server.Answer("player/login", R"({"sessionId": "session"})");
    server.Answer("player/get_all", R"({
        "player": {"id": 7, "name": "ひかり", "myCode": "HIKARI77", "level": 3, "stamina": 5, "staminaMax": 20,
                   "recastTime": 300, "recastTimeMax": 300},
        "managedCharacters": [{"managedCharacterId": 1, "characterId": 10100, "level": 4, "levelLimit": 30},
                              {"managedCharacterId": 2, "characterId": 10500, "level": 1, "levelLimit": 30}],
        "managedNamedTypes": [{"managedNamedTypeId": 1, "namedType": 1, "level": 2}],
        "advIds": [1000001], "tipIds": [101], "stepCode": 1, "presentCount": 4, "flagStamina": 1})");
    for (const char* path : {"player/quest/get_all", "quest_chapter/get_all", "player/mission/get_all"}) {
        server.Answer(path);
    }
}

/// Leaves on the device the credentials of an earlier sign-up.
inline void StoreAccount() {
    ASSERT_TRUE(AccessSaveData().SaveAccount("old-uuid", "old-token"));
}

/// The credentials as the next start will read them.
inline std::pair<std::string, std::string> StoredAccount() {
    AccessSaveData stored;
    stored.Load();
    return {stored.UUID(), stored.AccessToken()};
}
