#pragma once

#include "ui/widgets/marks/FadeCycle.h"

class CanvasGroup;
class ItemIcon;
class Text;
enum class eEventQuestDropExtPlusType;

/// The extra items that a character brings from an event quest, one after another. A default part, if there is one,
/// takes the first turn.
class ItemDropExtDisplay : public Component {
    COMPONENT(ItemDropExtDisplay, Component);

public:
    static constexpr float QUICK_FADESPEED_SCALE = 3;

    /// The extra amount by item id.
    void SetFromDropExtTable(const std::optional<OrderedMap<int, int>>& table);
    /// For the selected quest; nothing unless that is an event's.
    void SetFromCharaID(int charaID, eEventQuestDropExtPlusType plusType);
    void Clear() { SetFromDropExtTable(std::nullopt); }
    /// Hurries on to the next turn.
    void NextDisp();
    void Hide();
    int GetSwitchNum() const { return Count(m_ItemIDs) + (m_DefaultTarget ? 1 : 0); }

private:
    void Update() override;
    void UpdateObjs();
    void ApplyAlpha(int idx, float alpha);

    Handle<ItemIcon> m_ItemIcon;
    Handle<Text> m_Text;
    Handle<CanvasGroup> m_FadeTarget;
    Handle<CanvasGroup> m_DefaultTarget;
    float m_DispTimeSec = -1;
    float m_FadeTimeSec = -1;
    /// Follows the scene's clock.
    bool m_Sync = true;

    /// A display that was cleared rests; a new one, which has no items either, still shows its default part.
    bool m_HasTable = true;
    std::vector<int> m_ItemIDs;
    std::vector<int> m_ItemNums;
    FadeCycle m_Cycle;
    bool m_IsQuickFade = false;
};
