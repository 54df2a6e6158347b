/*
 * Looks up the row for a rarity and level, then shows the duplicates still missing and fills the
 * bar in proportion.
 */
#include "ui/widgets/gauges/ArousalLvGauge.h"

#include "character/tables/ArousalLevelsDB.h"
#include "data/master/DatabaseManager.h"
#include "platform/ui/Image.h"
#include "ui/widgets/OptionalPart.h"
#include "ui/widgets/gauges/GaugeBar.h"

FIELDS(ArousalLvGauge, m_Gauge, m_TextValue);
REQUIRED(ArousalLvGauge, m_Gauge);

void ArousalLvGauge::Apply(eRare rare, int arousalLv, int duplicatedCount) {
    const ArousalLevelsDB& levels = DatabaseManager::Current().GetArousalLevelsDB();
    const ArousalLevelsDB_Param* level = ArousalLevelsDB_Ext::GetParam(levels, rare, arousalLv);
    if (!level) {
        return;
    }
    const int need = level->m_DuplicatedCountForNextLv;
    // No next level to work for: Rate would give 0 here, so the bar is filled outright.
    if (need < 1) {
        OptionalPart::Write(m_TextValue, GaugeBar::NO_REMAIN);
        m_Gauge->SetFillAmount(1);
        return;
    }
    const int current = ArousalLevelsDB_Ext::GetCurrentDuplicatedCount(levels, rare, arousalLv, duplicatedCount);
    // With current at 2 and need at 5, the text reads 3 and the bar fills to 0.4.
    OptionalPart::Write(m_TextValue, ToText(need - current));
    m_Gauge->SetFillAmount(GaugeBar::Rate(current, need));
}
