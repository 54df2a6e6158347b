/*
 * Registers the two components and their empty methods, which clip events call.
 */
#include "system/tools/AnimEventSinks.h"

FIELDS(AppAnimEventNotifier);
METHODS(AppAnimEventNotifier, Notify_AppAnimEvent);
FIELDS(Template_AnimEventNotifier);
METHODS(Template_AnimEventNotifier, CallBack);
