/*
 * Fills the window that shows the rewards for a total number of login days. Open sets the day
 * text, then walks the panels in step with the reward lists and has Fill pass each reward to the
 * panel call for its kind. The number of panels shown then picks the window's width, and only
 * after that does the base class open the group.
 */
#include "goals/loginbonus/TotalLoginGroup.h"

#include "data/master/DatabaseManager.h"
#include "data/master/Table.h"
#include "data/master/TextIds.h"
#include "platform/ui/Text.h"
#include "ui/framework/overlays/reward/RewardPanel.h"

FIELDS(TotalLoginGroup, m_DayText, m_Panels, m_WindowRect);
REQUIRED(TotalLoginGroup, m_DayText, m_Panels, m_WindowRect);

bool TotalLoginGroup::Fill(RewardPanel& panel, ePresentType type, int id, int amount) {
    switch (type) {
    case ePresentType::Chara: panel.ApplyChara(id); return true;
    case ePresentType::Item: panel.ApplyItem(id, amount); return true;
    case ePresentType::Weapon: panel.ApplyWeapon(id, amount); return true;
    case ePresentType::TownFacility: panel.ApplyTownObj(id, amount); return true;
    case ePresentType::RoomObject: panel.ApplyRoomObj(id, amount); return true;
    case ePresentType::MRLPoint: panel.ApplyMRL(amount); return true;
    case ePresentType::Gold: panel.ApplyGold(amount); return true;
    case ePresentType::LimitedGem: panel.ApplyGem(amount); return true;
    default: return false;
    }
}

void TotalLoginGroup::Open(const TotalLoginUIData& data) {
    m_DayText->SetText(DatabaseManager::Current().GetTextCommon(eText_CommonDB::TotalLoginText, data.m_Day));
    int shown = 0;
    for (int index = 0; index < Count(m_Panels); ++index) {
        const Handle<RewardPanel>& panel = m_Panels[index];
        // A panel beyond the rewards, or of a kind that it cannot show, is hidden rather than left as it was.
        const bool isShown =
            index < Count(data.m_Amount) && data.m_Amount[index] >= 1 &&
            Fill(*panel, ElementOrZero(data.m_Type, index), ElementOrZero(data.m_ID, index), data.m_Amount[index]);
        panel->GetNode()->SetActive(isShown);
        shown += isShown;
    }
    const std::optional<float> width = LoginBonusPages::TotalWindowWidth(shown, WINDOW_WIDTH);
    // Without a width the group is not opened, though the text and panels have already been set.
    if (!width) {
        return;
    }
    m_WindowRect->SetSizeDelta({*width, m_WindowRect->SizeDelta().y});
    UIGroup::Open();
}
