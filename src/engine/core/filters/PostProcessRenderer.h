#pragma once

// The PostProcessRenderer family: PostProcessRenderer and MultiCameraPostProcessFilter.

#include "engine/core/filters/PostProcessFilter.h"

/// The colour pipeline that model scenes drive on the camera that they are given.
class PostProcessRenderer : public PostProcessFilter {
    COMPONENT(PostProcessRenderer, PostProcessFilter);
};

/// The colour pipeline of a story, on the last of several cameras that draw into one image.
class MultiCameraPostProcessFilter : public PostProcessFilter {
    COMPONENT(MultiCameraPostProcessFilter, PostProcessFilter);
};
