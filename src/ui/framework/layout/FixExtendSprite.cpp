/*
 * Registers the marker component, which has no fields to list.
 */
#include "ui/framework/layout/FixExtendSprite.h"

FIELDS(FixExtendSprite);
