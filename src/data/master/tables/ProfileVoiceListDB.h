#pragma once

#include "data/master/Table.h"

struct ProfileVoiceListDB_Param {
    RECORD(ProfileVoiceListDB_Param);

    std::string m_CueName;
    std::string m_Category;
    std::string m_Title;
    /// The level that unlocks it.
    int m_Friendship = 0;
    int m_SPCategory = 0;
    std::vector<int> m_SPParam;
};

/// The lines that a character's profile offers.
class ProfileVoiceListDB : public Table<ProfileVoiceListDB_Param> {
    RECORD(ProfileVoiceListDB, Asset);
};
