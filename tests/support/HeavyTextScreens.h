#pragma once

#include <vector>

/// A screen of many kanji, each shown in turn, as the atlas's tests of window and device sizes show them.
struct HeavyTextScreen {
    const char* what;
    bool served;
    int screens;
    int kanji;
    int size;
};

/// The heaviest screens that the design size holds whole: a served screen of large print, its characters drawn at the
/// game's largest title size, and the game's own at that size.
inline const std::vector<HeavyTextScreen>& HeaviestTextScreens() {
    static const std::vector<HeavyTextScreen> screens{
        {"served screens", true, 3, 1600, 96},
        {"the game's own screens", false, 3, 1050, 40},
    };
    return screens;
}
