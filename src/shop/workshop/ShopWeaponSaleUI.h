#pragma once

// The ShopWeaponSaleUI family: ShopWeaponSaleUI and ShopWeaponSaleConfirmGroup.

#include "platform/core/Event.h"
#include "ui/framework/MenuUIBase.h"
#include "ui/framework/UIGroup.h"

class AnimUIPlayer;
enum class eText_MessageDB;
class Text;
class WeaponIconWithFrame;

/// The weapons of one sale and the gold they bring. Valuable weapons ask once more before they go.
class ShopWeaponSaleConfirmGroup : public UIGroup {
    COMPONENT(ShopWeaponSaleConfirmGroup, UIGroup);

public:
    using UIGroup::Open;
    void Open(const std::vector<int64_t>& weaponMngIDs);
    void OnClickExecuteButtonCallBack();
    void OnCancelButtonCallBack() { m_OnCancel(); }
    void OnConfirmRareWeapon(int answer);
    int IconCount() const { return Count(m_IconList); }

    Event<const std::vector<int64_t>&>& OnExecute() { return m_OnExecute; }
    Event<>& OnCancel() { return m_OnCancel; }

    /// The text of the extra question for a sale of such weapons; none when the sale needs none.
    static std::optional<eText_MessageDB> WarningOf(bool isRare, bool isRaised);

private:
    Handle<Node> m_IconParent;
    Handle<WeaponIconWithFrame> m_IconTemplate;
    /// Made as needed and kept for the next sale.
    std::vector<Handle<WeaponIconWithFrame>> m_IconList;
    Event<const std::vector<int64_t>&> m_OnExecute;
    Event<> m_OnCancel;
    Handle<Text> m_GetAmountText;
    std::vector<int64_t> m_WeaponMngIDs;
};

/// The overlay of a sale, over the weapon list. It plays out by itself once its confirmation has closed.
class ShopWeaponSaleUI : public MenuUIBase {
    COMPONENT(ShopWeaponSaleUI, MenuUIBase);

public:
    /// The list holds no more marks than this.
    static constexpr int MAX_SELECT = 20;

    enum class eStep { Hide, In, Idle, Out, End };

    void Setup();
    void PlayIn(const std::vector<int64_t>& weaponMngIDs);
    void PlayIn() override { PlayIn({}); }
    void PlayOut() override;
    bool IsMenuEnd() override { return m_Step == eStep::End; }
    void CloseConfirm();
    eStep Step() const { return m_Step; }

    Event<const std::vector<int64_t>&>& OnClickExecuteButton() { return m_OnClickExecuteButton; }

private:
    void Update() override;
    void ChangeStep(eStep step);

    eStep m_Step = eStep::Hide;
    std::vector<Handle<AnimUIPlayer>> m_AnimUIPlayerArray;
    Handle<ShopWeaponSaleConfirmGroup> m_ConfirmGroup;
    Handle<Text> m_SaleAmountText;
    Handle<Text> m_HaveNumText;
    Event<const std::vector<int64_t>&> m_OnClickExecuteButton;
};
