/*
 * Declares that neither colour pipeline adds fields to its base.
 */
#include "engine/core/filters/PostProcessRenderer.h"

FIELDS(PostProcessRenderer);
FIELDS(MultiCameraPostProcessFilter);
