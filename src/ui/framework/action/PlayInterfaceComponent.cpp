/*
 * Registers the abstract switchable component, which has no fields to list.
 */
#include "ui/framework/action/PlayInterfaceComponent.h"

FIELDS(PlayInterfaceComponent);
