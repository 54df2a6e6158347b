/*
 * Measures drawing work frame by frame from running totals. The Input hook notes the totals as a
 * frame begins, and the End hook takes the difference and adds it to the results. Both share
 * s_Watching with the DrawWatch object, which only switches the counting and reads the results.
 */
#include "support/DrawWatch.h"

#include "platform/scene/World.h"

namespace {

struct Watching {
    bool isOn = false;
    bool isCounting = false;
    DrawTally::Counts start;
    DrawTally::Counts most;
    DrawTally::Counts total;
    int frames = 0;
};

Watching s_Watching;

ON_RUN_RESET {
    s_Watching = {};
}

// Each count is compared by itself, so the result may mix frames: 10 quads with 2 meshes and 4
// quads with 5 meshes give 10 and 5.
DrawTally::Counts Larger(const DrawTally::Counts& a, const DrawTally::Counts& b) {
    return {.charactersLaidOut = std::max(a.charactersLaidOut, b.charactersLaidOut),
            .textMeshes = std::max(a.textMeshes, b.textMeshes),
            .glyphQuads = std::max(a.glyphQuads, b.glyphQuads),
            .atlasTextures = std::max(a.atlasTextures, b.atlasTextures),
            .glyphsDrawn = std::max(a.glyphsDrawn, b.glyphsDrawn),
            .canvasVertices = std::max(a.canvasVertices, b.canvasVertices)};
}

} // namespace

EVERY_FRAME(Input) {
    s_Watching.isCounting = s_Watching.isOn;
    if (s_Watching.isCounting) {
        s_Watching.start = DrawTally::SoFar();
    }
}

EVERY_FRAME(End) {
    // A frame counts only if the watch was on at its start and still is. The exchange clears the
    // mark, so no start is used twice.
    if (std::exchange(s_Watching.isCounting, false) && s_Watching.isOn) {
        const DrawTally::Counts frame = DrawTally::SoFar() - s_Watching.start;
        s_Watching.most = Larger(s_Watching.most, frame);
        s_Watching.total = s_Watching.total + frame;
        ++s_Watching.frames;
    }
}

DrawWatch::DrawWatch() {
    s_Watching = {.isOn = true};
}

DrawWatch::~DrawWatch() {
    s_Watching.isOn = false;
}

DrawTally::Counts DrawWatch::Most() const {
    return s_Watching.most;
}

DrawTally::Counts DrawWatch::Total() const {
    return s_Watching.total;
}

int DrawWatch::Frames() const {
    return s_Watching.frames;
}
