/*
 * Registers the image filter with an empty list of fields.
 */
#include "platform/render/ImageFilter.h"

FIELDS(ImageFilter);
