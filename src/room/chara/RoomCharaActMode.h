#pragma once

/// The table of chances by which a room character picks its next act, loaded for the act it is in.
class RoomCharaActMode {
public:
    enum class eMode { None = -1, Idle, Move, Tweet, Enjoy, Rejoice, ObjEvent, Sleep, Pic, RoomOut, Max };

    struct NextActionState {
        eMode m_Type = eMode::None;
        /// Weight in percent.
        float m_Per = 0;
    };
    static constexpr int NEXT_ACTION_MAX = 9;

    /// Loads the row of `mode` from the animation tag table. Rows past the new count keep what they held; a mode
    /// without a row leaves the table as it is.
    void ResetNextActionPer(eMode mode);
    /// -1 (None) for a name that is no mode's, "Max" and "None" included.
    static eMode GetNameToMode(std::string_view name);
    static const char* GetModeName(eMode mode);

    int m_NextActionNum = 0;
    std::array<NextActionState, NEXT_ACTION_MAX> m_NextActionPer{};
};
