#pragma once

#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Mesh.h"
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

/// What a frame drew of a canvas's text: its quads, the texture that they sample, and their box in screen pixels.
struct TextDrawn {
    int64_t quads = 0;
    const Texture* texture = nullptr;
    Rect onScreen;
};

/// Runs a frame and lists what it draws within it, as the game's loop does, so that the texts' budgets hold.
inline TextDrawn DrawnFrame() {
    TextDrawn drawn;
    World::RunFrame(FRAME_SECONDS, [&] {
        DrawList list;
        list.Begin(nullptr);
        DrawSource::CollectAll(list);
        Vector2 low{1e9f, 1e9f};
        Vector2 high{-1e9f, -1e9f};
        for (const DrawCall* call : list.Sorted()) {
            const std::vector<int>& corners = call->mesh->Indices(call->subMesh);
            drawn.quads += std::ssize(corners) / 6;
            drawn.texture = call->mainTexture;
            for (const int corner : corners) {
                const Vector3 at = call->transform.TransformPoint(call->mesh->Positions()[corner]);
                low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                high = {std::max(high.x, at.x), std::max(high.y, at.y)};
            }
        }
        drawn.onScreen = Rect::FromCorners(low, high);
    });
    return drawn;
}
