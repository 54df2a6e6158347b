#pragma once

#include "engine/core/IVector.h"
#include "platform/core/Color.h"

/// The room's constants.
namespace RoomDefine {

constexpr int ROOM_CHARA_LIMIT = 5;
constexpr int FLOOR_MAIN_NO = 0;
constexpr int FLOOR_SLEEP_NO = 1;
constexpr int SORT_OFFSET_KEY = 10;
constexpr int PLACEMENT_MAX = 50;
/// The layout used for a room whose floor id no layout knows.
constexpr int DEFAULT_ROOM_FLOOR_ID = 1;
/// Managed id of a piece placed before its purchase was answered.
constexpr int64_t RESERVED_PLACEMENT_MANAGED_ID = -2;
constexpr int ORDER_BG = -10000;
constexpr int ORDER_START = 0;
constexpr int ORDER_GROUP = 4000;
constexpr int ORDER_WALL = -1000;
constexpr int ORDER_FLOOR = -960;
constexpr int ORDER_FLOOR_GROUP = -100;
constexpr int ORDER_NO_HIT = -900;
constexpr int ORDER_FOREGROUND = 10000;
constexpr int PIXCEL_PER_UNIT = 100;
constexpr float CHIP_TEX_W = 100.0f;
constexpr float CHIP_TEX_H = 50.0f;
constexpr float CHIP_TEX_W_HALF = 50.0f;
constexpr float CHIP_TEX_H_HALF = 25.0f;
constexpr int BG_LAYER_OFFSET = 200;
constexpr float NO_SORTOBJ_OFFSET = 0.9f;
/// Group bits stamped into a floor's grid.
constexpr uint8_t HitGroupKeyBase = 1;
constexpr uint8_t HitGroupKeyFloor = 2;
constexpr float ADDING_TWEET_TIME = 0.75f;
constexpr float GRID_PLACEMENT_Z_INTERVAL = 3.0f;
constexpr int GRID_STATUS_ANY = -1;
constexpr int GRID_STATUS_EMPTY = 1;
constexpr int CHARA_MOVE_RANGE = 4;
constexpr float CHARA_TWEET_PROCESS_TIME = 4.5f;
constexpr float CHARA_SCALE = 1.31f;
constexpr float CHARA_DISPSCALE_MIN = 0.95f;
/// Cells a second.
constexpr float CHARA_MOVE_SPEED = 0.45f;
constexpr float CHARA_MOVE_TIME = 1.24226f;
constexpr int CHARA_INSERT_ORDER = 2;
constexpr int WAKE_UP_MSG = 2000;
constexpr int SLEEP_MSG = 2001;
constexpr int GO_HOME_MSG = 2002;
constexpr int GO_TOWN_MSG = 2003;
constexpr float CHARA_TOUCH_PROFILE = 0.5f;
constexpr float CHARA_LONG_TAP_TIME = 0.25f;
/// Seconds a piece is held before it is edited.
constexpr float OBJ_TOUCH_EDITMODE = 1.0f;
constexpr int ROOMOBJ_COMPKEY_BASE = 0;
constexpr int ROOMOBJ_COMPKEY_CHARA = 1000;
constexpr int ROOMOBJ_COMPKEY_FLOOR = 10000;
constexpr int MAX_ROOMOBJ_GRID_SIZE = 4;
/// Tints of a footprint that can and cannot stand where it is.
constexpr Color GRID_HIT_OK_COLOR{0.2f, 0.9f, 0.25f, 0.5f};
constexpr Color GRID_HIT_NG_COLOR{0.9f, 0.2f, 0.25f, 0.5f};
/// Seconds, shortest and longest.
constexpr float CHARA_IDLE_PROCESS_TIME[] = {1.0f, 3.0f};
constexpr int ROOM_SEARCH_SIZE = 4;

enum class eSearchDir { Down, Right, Up, Left };
/// By eSearchDir.
constexpr IVector2 ROOM_SEARCH_DIR[] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

enum class eAnim { Invalid = -1, Idle, Walk, Enjoy, Pic, Rejoice, Max };

} // namespace RoomDefine
