#pragma once

// The PostProcessRenderer family: PostProcessRenderer and MultiCameraPostProcessFilter.

#include "engine/core/filters/PostProcessFilter.h"

/// The colour pipeline that model scenes drive on the camera that they are given.
class PostProcessRenderer : public PostProcessFilter {
    COMPONENT(PostProcessRenderer, PostProcessFilter);

    bool IsDrawnWithEveryStageOff() const override { return false; }
};

/// The colour pipeline of a story, on the last of several cameras that draw into one image.
class MultiCameraPostProcessFilter : public PostProcessFilter {
    COMPONENT(MultiCameraPostProcessFilter, PostProcessFilter);

    /// With every stage off the story's image is still drawn through the correction's passes, as with any stage on,
    /// which costs one full-screen pass while the filter is switched on.
    bool IsDrawnWithEveryStageOff() const override { return true; }
};
