#pragma once

/// The trade area's menu: so far its records, which hand the player's choice from state to state, and from other
/// scenes into the shop. The screen itself comes with the trade top state.
class ShopTradeTopUI {
public:
    enum class eMainButton { None = -1, Trade, Limit, Sale, Chest };

    /// A choice of the trade area: its main category and the integers chosen below it, in the order chosen.
    class ShopTradeTopUISelectData {
    public:
        virtual ~ShopTradeTopUISelectData() = default;

        void OnClickMainButton(eMainButton mainButton) { m_MainButton = mainButton; }
        eMainButton GetClickedMainButton() const { return m_MainButton; }
        /// Creates the parameter list when it is missing; true when a list exists.
        bool AcquireParameterList();
        void PushParameter(int parameter);
        int HowManyParameters() const;
        /// -1 outside the list.
        int GetParameter(int cursor) const;

    private:
        /// The main category chosen.
        eMainButton m_MainButton = eMainButton::Trade;
        /// Limit: the trade group id, when one group was chosen; Chest: the chest id. None until first used.
        std::optional<std::vector<int>> m_Parameter;
    };

    /// Straight to one limited trade group's list.
    class TransitLimitTradeData : public ShopTradeTopUISelectData {
    public:
        explicit TransitLimitTradeData(int groupId);
    };

    /// Straight to one chest.
    class TransitChestData : public ShopTradeTopUISelectData {
    public:
        explicit TransitChestData(int chestId);
    };
};
