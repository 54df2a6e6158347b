/*
 * Registers the component with an empty field list, as it holds no state.
 */
#include "ui/framework/tween/TweenController.h"

FIELDS(TweenController);
