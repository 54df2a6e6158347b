/*
 * Declares an empty field list for a component without state.
 */
#include "system/ScreenScrollField.h"

FIELDS(ScreenScrollField);
