#include "ui/widgets/party/EnumerationPanel.h"

#include "data/player/UserSupportData.h"
#include "party/view/PartyControllers.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/party/EnumerationCharaPanelAdapter.h"

using eIconMode = WeaponIconWithFrame::eMode;

class SlotInfoProbe : public CharaSlotInfo {
    COMPONENT(SlotInfoProbe, CharaSlotInfo);

public:
    void Setup() override {}
    void Destroy() override {}
    void SetStateWeaponIconMode(eIconMode mode) override { iconMode = mode; }
    void Apply(const Ref<EquipWeaponPartyMemberController>&) override {}
    void ApplyGachaDetailDropListCharacter(const Ref<GachaDetailDropListItemDataController>&) override {}

    eIconMode iconMode = eIconMode::Normal;
};

FIELDS(SlotInfoProbe);

namespace {

/// Eight places, of which the first `limit` are open and the first `lentNum` hold a character.
Ref<EnumerationPanelData> SupportParty(int lentNum, int limit) {
    std::vector<Ref<UserSupportData>> lent;
    for (int i = 0; i < lentNum; ++i) {
        lent.push_back(MakeRef<UserSupportData>());
        lent.back()->SetCharaID(10000);
    }
    const auto data = MakeRef<EnumerationPanelData>();
    data->m_Party = MakeRef<EquipWeaponUnmanagedSupportPartyController>()->Setup(0, lent, "", limit);
    return data;
}

Handle<Node> SlotTemplate() {
    const Handle<Node> slot = Node::CreateDormant("Slot");
    slot->AddComponent<CustomButton>();
    EnumerationCharaPanelBase::SharedInstance parts;
    parts.m_DataContent = Node::Create("Content", slot);
    parts.m_FriendObj = Node::Create("Locked", slot);
    parts.m_CharaInfo = slot->AddComponent<SlotInfoProbe>();
    Field<decltype(parts)>(*slot->AddComponent<EnumerationCharaPanelAdapter>(), "m_SerializedConstructInstances") = parts;
    return slot;
}

TEST(EnumerationPanelTest, MakesSixSlotsAFrameAndReusesALockedOne) {
    StartGameRoot();
    const auto page = Node::Create("Page")->AddComponent<EnumerationPanelBase>();
    Field<Handle<Node>>(*page, "m_CharaPanelTemplate") = SlotTemplate();
    const auto slots = [&] { return page->GetComponentsInChildren<EnumerationCharaPanelAdapter>(); };
    page->Setup();
    page->Apply(SupportParty(1, 1));
    World::RunFrame(Time::FIXED_STEP);
    EXPECT_EQ(Count(slots()), 6);
    World::RunFrame(Time::FIXED_STEP);
    ASSERT_EQ(Count(slots()), 8);

    const auto second = slots()[1];
    EXPECT_EQ(second->GetSlotIndex(), 1);
    EXPECT_TRUE(second->GetNode()->Find("Locked")->IsActiveSelf());
    EXPECT_FALSE(second->GetComponent<CustomButton>()->IsEnableInput());
    EXPECT_EQ(second->GetComponent<SlotInfoProbe>()->iconMode, eIconMode::Disable);

    page->Apply(SupportParty(2, 8));
    EXPECT_TRUE(second->GetNode()->Find("Content")->IsActiveSelf());
    EXPECT_TRUE(second->GetComponent<CustomButton>()->IsEnableInput());
    EXPECT_EQ(second->GetComponent<SlotInfoProbe>()->iconMode, eIconMode::Add);
}

} // namespace
