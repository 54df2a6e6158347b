/*
 * Keeps one flag behind a getter and a setter.
 */
#include "system/Version.h"

static PerRun<bool> s_IsApplying;

bool Version::IsApplying() {
    return *s_IsApplying;
}
void Version::SetIsApplying(bool isApplying) {
    *s_IsApplying = isApplying;
}
