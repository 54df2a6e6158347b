/*
 * Binds the list to its player and ruby pool, and refreshes after base teardown.
 */
#include "story/ui/ADVBackLogScroll.h"

#include "story/player/ADVPlayer.h"
#include "story/ui/ADVRubyPool.h"

FIELDS(ADVBackLogScroll, m_Player, m_RubyPool);
REQUIRED(ADVBackLogScroll, m_Player, m_RubyPool);

void ADVBackLogScroll::Destroy() {
    Super::Destroy();
    Refresh();
}
