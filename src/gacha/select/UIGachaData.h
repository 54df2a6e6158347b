#pragma once

#include "gacha/GachaData.h"

/// The draw buttons of the select screen, in the order of its slots.
enum class eCostPattern { None = -1, Day, Single, Multi, DrawPoint, Num };

/// One lottery as the select screen shows it, with what each of its four draw buttons offers.
struct UIGachaData {
    enum class eExCondition { None, First10 };

    /// What one draw button offers.
    struct UIGachaButtonData {
        GachaDefine::ePlayType m_PlayType = GachaDefine::ePlayType::Gem1;
        GachaDefine::eFreeDrawType m_FreeType = GachaDefine::eFreeDrawType::None;
        /// The lottery offers this way of drawing; otherwise the button is hidden.
        bool m_Exist = false;
        /// The player can use it now; otherwise the button is greyed out.
        bool m_Interactable = false;
        /// The price is taken from paid gems only.
        bool m_IsUnlimited = false;
        /// The ticket that pays the draw; -1 for gems.
        int m_ItemID = -1;
        /// In gems, or in tickets; 0 for a free draw.
        int m_CostNum = 0;
        /// Characters drawn by one press.
        int m_DrawNum = 1;
        eExCondition m_ExCondition = eExCondition::None;
    };

    UIGachaData() = default;
    explicit UIGachaData(const GachaData& src);

    bool ContainUnlimitedGemVariable() const { return m_ContainUnlimitedGemVariable; }
    const UIGachaButtonData& Slot(eCostPattern pattern) const { return m_ButtonDatas[static_cast<size_t>(pattern)]; }

    bool m_IsStep = false;
    std::string m_GachaName;
    int m_GachaID = -1;
    std::string m_GachaBannerID;
    /// The lottery's rate page.
    std::string m_Url;
    /// Of a step-up lottery; 0 otherwise.
    int m_CurrentStep = 0;
    int m_MaxStep = 0;
    int m_PlayerDrawPoint = 0;
    std::vector<DrawPointReward> m_DrawPointReward;
    /// The period shown to the player.
    DateTime m_StartAt;
    DateTime m_EndAt;
    int m_Sort = 0;
    GachaDefine::eFreeDrawType m_FreeType = GachaDefine::eFreeDrawType::None;
    /// The paid-gem draw draws more than one character.
    bool m_ContainUnlimitedGemVariable = false;
    bool m_HasPeriod = false;
    /// Indexed by `eCostPattern`, `Day` to `DrawPoint`.
    std::array<UIGachaButtonData, static_cast<size_t>(eCostPattern::Num)> m_ButtonDatas{};

private:
    UIGachaButtonData& SlotOf(eCostPattern pattern) { return m_ButtonDatas[static_cast<size_t>(pattern)]; }
    void SetupDay(const GachaData& src);
    void SetupSingle(const GachaData& src);
    void SetupMulti(const GachaData& src);
    void SetupTicket(const GachaData& src);
    void SetupFree(const GachaData& src);
};
