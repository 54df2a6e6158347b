#pragma once

#include "party/ui/PartyEditUIBase.h"

class UserSupportData;

/// The support party screen: the player's support parties, or in View one friend's lent characters as a single
/// read-only page.
class SupportEditUI : public PartyEditUIBase {
    COMPONENT(SupportEditUI, PartyEditUIBase);

public:
    static constexpr int PARTYPANEL_CHARA_ALL = 8;
    static constexpr int PARTYPANEL_CHARA_ENABLES = 8;

    /// The player's support parties.
    void Setup(eMode mode, int startPartyIndex, const Ref<EquipWeaponPartiesController>& parties) override;
    void Setup(eMode mode, int startPartyIndex, const Ref<EquipWeaponPartiesController>& parties,
               std::vector<Ref<UserSupportData>> supportDatas);
    /// A friend's lent characters; nothing without a list.
    void Setup(const std::vector<Ref<UserSupportData>>* supportDatas, const std::string& partyName, int supportLimit,
               eMode mode);

    void OnClickCharaCallBack() override;
    void OnClickOpenPartyDetailButton() override;

protected:
    void UpdateStepEnd() override { m_SupportDatas.reset(); }
    void RemoveMember(int partyIndex, int memberIndex) override;
    void OpenCharaDetailPlayer() override;
    std::string GetGlobalParamPartyName(int64_t partyMngId) const override;
    void OpenWeapon(int partyIndex, int slotIndex) override;

private:
    /// A friend's, when the screen shows a list rather than the player's parties.
    std::optional<std::vector<Ref<UserSupportData>>> m_SupportDatas;
};
