#pragma once

#include "character/CharacterEnums.h"

class OfflineSaveData;

/// What a new player begins with: the built-in asset "StarterSave".
class StarterSave : public Asset {
    RECORD(StarterSave, Asset);

public:
    struct Character {
        RECORD(Character);
        int m_CharaID = 0;
        int m_Lv = 1;
        int m_LimitBreak = 0;
        bool m_IsNew = false;
    };

    struct Friendship {
        RECORD(Friendship);
        eCharaNamedType m_NamedType{};
        int64_t m_Exp = 0;
    };

    /// Writes it as the device's offline save, unless there is a save or a backup, even a damaged one. Tells whether
    /// it did.
    static Result<bool> Install();

private:
    /// Needs the master data.
    void Fill(OfflineSaveData& save) const;

    std::string m_PlayerName;
    std::string m_Comment;
    int m_Lv = 1;
    int m_Stamina = 0;
    int64_t m_Gold = 0;
    int64_t m_Gem = 0;
    std::vector<Character> m_Characters;
    std::vector<Friendship> m_Friendships;
    std::vector<int> m_ReadStories;
};
