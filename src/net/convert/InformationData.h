#pragma once

#include "platform/core/DateTime.h"

/// One notice of the home and menu screens.
struct InformationData {
    // In place of an address, these lead to a screen of the game.
    static constexpr const char* URL_COMMAND_TRANSIT_TOP = "Transit:Top";
    static constexpr const char* URL_COMMAND_TRANSIT_WEEKLY_QUEST = "Transit:WeeklyQuest";
    static constexpr const char* URL_COMMAND_TRANSIT_CRAFT = "Transit:Craft";
    static constexpr const char* URL_COMMAND_TRANSIT_ABILITYTREE = "Transit:AbilityTree";

    int m_ID = 0;
    std::string m_ImgID;
    std::string m_Url;
    bool m_IsFeatured = false;
    DateTime m_StartTime;
    DateTime m_EndTime;
    DateTime m_DispStartTime;
    DateTime m_DispEndTime;
    int m_Sort = 0;
};

/// The featured notice that the home screen opens after a login.
struct InformationHomeOpen {
    /// -1 when there is none.
    int m_ID = -1;
    std::string m_URL;
};
