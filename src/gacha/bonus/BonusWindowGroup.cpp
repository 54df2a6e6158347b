/*
 * Shows the bonus items of the last draw, one list entry each; every opening clears the list
 * before filling it, so that entries from an earlier draw do not remain.
 */
#include "gacha/bonus/BonusWindowGroup.h"

#include "gacha/Gacha.h"
#include "gacha/bonus/GachaBonusScrollItem.h"
#include "system/GameSystem.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(BonusWindowGroup, m_Scroll);
REQUIRED(BonusWindowGroup, m_Scroll);

void BonusWindowGroup::Setup() {
    m_Scroll->Setup();
}

void BonusWindowGroup::Open() {
    UIGroup::Open();
    m_Scroll->RemoveAllData();
    for (const Gacha::BonusItem& bonus : GameSystem::Inst()->GetGacha()->GetBonusItems()) {
        m_Scroll->AddItem(MakeRef<GachaBonusScrollItemData>(bonus.m_ID, bonus.m_Num));
    }
}
