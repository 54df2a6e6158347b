#pragma once

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "support/WorldTest.h"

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

/// Kanji each of its own, from the first or `skipped` after it.
inline std::string Kanji(int count, int skipped) {
    std::u32string kanji;
    for (char32_t code = U'一' + skipped; std::ssize(kanji) < count; ++code)
        kanji += code;
    return Utf8::Encode(kanji);
}

/// Runs a frame and lists what it draws, meshes made, without rasterising it.
inline void ListedFrame() {
    RunFrames();
    DrawList list;
    list.Begin(nullptr);
    DrawSource::CollectAll(list);
}
