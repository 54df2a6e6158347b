#pragma once

#include "character/CharacterEnums.h"

namespace UIDefine {

/// The layers of the interface.
enum class eSortOrderTypeID {
    Inherited = -1,
    BackGround_Low,
    UI,
    BackGround_OverlayUI0,
    OverlayUI0,
    GlobalUI,
    Fade,
    Loading,
    UniqueWindow,
    CmnWindow,
    TutorialMessage,
    TutorialMessageOverlay,
    Connecting,
    TouchEffect,
    BackGround_OverlayUI1,
    OverlayUI1,
    BackGround_OverlayUI2,
    OverlayUI2,
    WebViewUI,
    InfoUI,
    FirstLoad,
    UniqueWindowInUI,
    SystemBG,
    TitleBackGround,
    TitleUI,
    FullScreenFilter,
    MissionPopUp,
    TitleLogo,
    Num,
};

enum class eCameraType { UI, FullUI, System, Max };

struct LayerRow {
    int sortOrder;
    eCameraType camera;
};

inline constexpr std::array<LayerRow, ToInt(eSortOrderTypeID::Num)> LAYERS{{
    {-100, eCameraType::UI},     // BackGround_Low
    {0, eCameraType::UI},        // UI
    {100, eCameraType::UI},      // BackGround_OverlayUI0
    {200, eCameraType::UI},      // OverlayUI0
    {700, eCameraType::UI},      // GlobalUI
    {-200, eCameraType::FullUI}, // Fade
    {900, eCameraType::FullUI},  // Loading
    {1000, eCameraType::UI},     // UniqueWindow
    {1300, eCameraType::System}, // CmnWindow
    {1100, eCameraType::UI},     // TutorialMessage
    {1200, eCameraType::UI},     // TutorialMessageOverlay
    {1400, eCameraType::System}, // Connecting
    {1500, eCameraType::System}, // TouchEffect
    {300, eCameraType::UI},      // BackGround_OverlayUI1
    {400, eCameraType::UI},      // OverlayUI1
    {500, eCameraType::UI},      // BackGround_OverlayUI2
    {600, eCameraType::UI},      // OverlayUI2
    {1200, eCameraType::System}, // WebViewUI
    {1099, eCameraType::System}, // InfoUI
    {850, eCameraType::FullUI},  // FirstLoad
    {1000, eCameraType::UI},     // UniqueWindowInUI
    {-100, eCameraType::FullUI}, // SystemBG
    {-100, eCameraType::FullUI}, // TitleBackGround
    {0, eCameraType::FullUI},    // TitleUI
    {1303, eCameraType::FullUI}, // FullScreenFilter
    {-100, eCameraType::FullUI}, // MissionPopUp
    {900, eCameraType::FullUI},  // TitleLogo
}};

template <class T>
constexpr std::array<T, LAYERS.size()> LayerColumn(T LayerRow::*column) {
    std::array<T, LAYERS.size()> values{};
    std::ranges::transform(LAYERS, values.begin(), column);
    return values;
}

/// By layer: its canvas's sorting order, and the camera that draws it.
inline constexpr auto SORT_ORDER = LayerColumn(&LayerRow::sortOrder);
inline constexpr auto CAMERA_TYPE = LayerColumn(&LayerRow::camera);

// The largest amounts that are shown.
inline constexpr int STAMINA_DISPMAX = 9999;
inline constexpr int GEM_DISPMAX = 9'999'999;
inline constexpr int GOLD_DISPMAX = 99'999'999;
inline constexpr int ITEM_HAVENUM_DISPMAX = 9999;
inline constexpr int ITEM_HAVENUM_DISPMAX_TRADE_SRC = 9999;
inline constexpr int NUMBERSELECT_DISPMAX = 999;
inline constexpr int DRAWPOINT_DISPMAX = 999'999;
inline constexpr int64_t EVENTPOINT_DISPMAX = 9'999'999'999;

inline constexpr int CHARA_LV_DIGIT = 3;
inline constexpr int CHARA_FRIENDSHIP_LV_DIGIT = 2;
inline constexpr int NEXT_EXP_DIGIT = 8;
inline constexpr int CHARA_COST_DIGIT = 3;
inline constexpr int CHARA_STATUS_DIGIT = 6;
inline constexpr int SKILL_LV_DIGIT = 3;
inline constexpr int WEAPON_LV_DIGIT = 3;
inline constexpr int ORB_LV_DIGIT = 2;

inline constexpr Color NONE_ELEMENT_COLOR = Color::FromBytes(128, 128, 128);
inline constexpr Color FIRE_COLOR = Color::FromBytes(255, 87, 5);
inline constexpr Color WATER_COLOR = Color::FromBytes(72, 187, 223);
inline constexpr Color EARTH_COLOR = Color::FromBytes(245, 138, 11);
inline constexpr Color WIND_COLOR = Color::FromBytes(92, 200, 85);
inline constexpr Color MOON_COLOR = Color::FromBytes(224, 113, 203);
inline constexpr Color SUN_COLOR = Color::FromBytes(228, 206, 44);

/// The order in which the elements are shown.
inline constexpr std::array ELEMENT_SORT{eElementType::Fire,  eElementType::Wind, eElementType::Earth,
                                         eElementType::Water, eElementType::Moon, eElementType::Sun};

/// Multiplied over an icon or cell that cannot be chosen.
inline constexpr Color CANT_COLOR = Color::FromBytes(100, 150, 255);
/// The rich-text colour of a reduced stamina cost.
inline constexpr std::string_view STAMINA_REDUCTION = "blue";
/// For the outlines of texts.
inline constexpr Color TEXT_COLOR = Color::FromBytes(110, 65, 53);

inline constexpr int SCREEN_SIZE_X = 1334;
inline constexpr int SCREEN_SIZE_Y = 750;
inline constexpr int SCREEN_ASPECT_RATIO_X = 16;
inline constexpr int SCREEN_ASPECT_RATIO_Y = 9;
inline constexpr float IDEAL_ASPECT_RATIO = 9.0f / 16;

} // namespace UIDefine
