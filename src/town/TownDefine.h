#pragma once

enum class eTownMenuType { Quest = 1200, Edit, Gacha, Traning, Shop, Mission, Max };
/// How a character's move to a building ended.
enum class eTownMoveState { None, TargetMove, NearmissMove, NonPointMove, SetUp };

namespace TownDefine {

enum class eTownLevelUpConditionCategory { Gold, Mirelo, UserLv, BuildTime };

// The schedule logic that the server shares and the town go by these same constants and by the id packing of
// TownUtility; the shared logic reads neither the icon size nor the room building's id, so they are the town's.
// A build point's id is its kind, a sub id from bit 16 on, and an area or menu type in the low 12 bits.
inline constexpr int AREA_CTXID = 0;
inline constexpr int MENU_BUFID = 0x10000000;
inline constexpr int AREA_CONTENTID = 0x20000000;
inline constexpr int AREA_BUFID = 0x40000000;
inline constexpr int TYPE_MASKID = 0x70000000;

inline constexpr int BUILD_LEVEL_MODEL_CUT = 1;
inline constexpr float CHARA_ICON_SIZE = 0.7f;
inline constexpr int CHARA_ICON_MAX_PER_LINE = 5;
inline constexpr int LAYER_OFFSET = 10;
inline constexpr int AREA_OBJID = 1;

/// The management id of the building that holds the rooms.
extern int64_t ROOM_ACCESS_MNG_ID;
/// Takes it from the building at build point 0, when there is one.
void CalcRoomManageID();

} // namespace TownDefine

struct TownSearchResult {
    /// Nowhere to go but home.
    void ClearParam() { *this = {eTownMoveState::NonPointMove, TownDefine::ROOM_ACCESS_MNG_ID}; }

    eTownMoveState m_UpState = eTownMoveState::None;
    int64_t m_MoveTargetMngID = 0;
};
