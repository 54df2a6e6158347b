/*
 * Builds small party screens from probe types and checks which slots they make and what each slot
 * shows. A page hands its party data to its core, slots are cloned from a template as frames run,
 * and each slot switches its parts on or off and passes its member to a SlotInfoProbe, which
 * records the call. One family of probes uses the ordinary core and the other the const core. The
 * later tests drive a list cell and the mode conversions without a page.
 */
#include "ui/widgets/party/EnumerationPanel.h"

#include "data/player/UserSupportData.h"
#include "gacha/GachaDetailDropList.h"
#include "party/view/PartyControllers.h"
#include "platform/ui/CanvasGroup.h"
#include "support/Fields.h"
#include "support/GameRoot.h"
#include "ui/framework/CustomButton.h"
#include "ui/widgets/party/EnumerationCharaPanelAdapter.h"

using eIconMode = WeaponIconWithFrame::eMode;

// Takes the place of the character display in a slot and keeps only what the tests ask for: the
// last icon mode and the number of Apply calls. The other overrides are empty because nothing is
// drawn.
class SlotInfoProbe : public CharaSlotInfo {
    COMPONENT(SlotInfoProbe, CharaSlotInfo);

public:
    void Setup() override {}
    void Destroy() override {}
    void SetStateWeaponIconMode(eIconMode mode) override { iconMode = mode; }
    void Apply(const Ref<EquipWeaponPartyMemberController>&) override { ++applied; }
    void ApplyGachaDetailDropListCharacter(const Ref<GachaDetailDropListItemDataController>&) override {}

    // Starts at a mode that no check on this field expects, so a match proves that the slot really
    // set it.
    eIconMode iconMode = eIconMode::Normal;
    int applied = 0;
};

// A screen's four layers, as the party screens write them.
class ProbePage;

class ProbeSlot : public EnumerationCharaPanelAdapterExGen<ProbePage> {
    COMPONENT(ProbeSlot, EnumerationCharaPanelAdapterExGen<ProbePage>);
};

struct ProbePageRecord : EnumerationPanelCoreGenBaseSharedInstanceEx<ProbePageRecord, ProbePage, ProbeSlot> {};

// Gives the generic core a place to keep the shared parts, which it reaches only through these two
// overrides. The reference is null until SetSharedIntance is called.
class ProbeCore : public EnumerationPanelCoreGen<ProbePage, ProbeSlot, EnumerationPanelData, ProbePageRecord> {
public:
    Ref<ProbePageRecord> GetSharedIntance() const override { return m_Parts; }
    void SetSharedIntance(const Ref<ProbePageRecord>& parts) override { m_Parts = parts; }

private:
    Ref<ProbePageRecord> m_Parts;
};

using ProbePageBase = EnumerationPanelBaseExGen<ProbePage, ProbeSlot, EnumerationPanelData, ProbeCore, ProbePageRecord>;

class ProbePage : public ProbePageBase {
    COMPONENT(ProbePage, ProbePageBase);

private:
    Ref<ProbeCore> CreateCore() override { return MakeRef<ProbeCore>(); }
};

// The same with slots that are given their members at Setup.
class ConstProbePage;

class ConstProbeSlot : public EnumerationCharaPanelAdapterConstExGen<ConstProbePage> {
    COMPONENT(ConstProbeSlot, EnumerationCharaPanelAdapterConstExGen<ConstProbePage>);
};

struct ConstProbeRecord
    : EnumerationPanelCoreGenBaseSharedInstanceEx<ConstProbeRecord, ConstProbePage, ConstProbeSlot> {};

using ConstProbeCore =
    EnumerationPanelConstCoreGen<ConstProbePage, ConstProbeSlot, EnumerationPanelData, ConstProbeRecord>;
using ConstProbePageBase =
    EnumerationPanelBaseExGen<ConstProbePage, ConstProbeSlot, EnumerationPanelData, ConstProbeCore, ConstProbeRecord>;

class ConstProbePage : public ConstProbePageBase {
    COMPONENT(ConstProbePage, ConstProbePageBase);

private:
    // The const core is created directly from its template, with no subclass like ProbeCore,
    // because it needs no accessors from the screen.
    Ref<ConstProbeCore> CreateCore() override { return MakeRef<ConstProbeCore>(); }
};

FIELDS(SlotInfoProbe);
FIELDS(ConstProbeSlot);
FIELDS(ConstProbePage);
FIELDS(ProbeSlot);
FIELDS(ProbePage);

namespace {

/// Places of which the first `limit` are open and the first `lentNum` hold a character.
Ref<EnumerationPanelData> SupportParty(int lentNum, int limit) {
    std::vector<Ref<UserSupportData>> lent;
    for (int i = 0; i < lentNum; ++i) {
        lent.push_back(MakeRef<UserSupportData>());
        lent.back()->SetCharaID(10000);
    }
    const auto data = MakeRef<EnumerationPanelData>();
    // The limit counts open places from the front, whether held or not. With one character and a
    // limit of 2, place 0 is held, place 1 is free and the rest are locked.
    data->m_Party = MakeRef<EquipWeaponUnmanagedSupportPartyController>()->Setup(0, lent, "", limit);
    return data;
}

template <class Slot = ProbeSlot>
Handle<Node> SlotTemplate() {
    // Has no parent, so a search below a page finds the slots made from it and not the template
    // itself.
    const Handle<Node> slot = Node::CreateDormant("Slot");
    slot->AddComponent<CustomButton>();
    EnumerationCharaPanelBase::SharedInstance parts;
    parts.m_DataContent = Node::Create("Content", slot);
    // The node names say what a test sees: Locked for a closed place, Free for an open one without
    // a character, Content for a held one.
    parts.m_FriendObj = Node::Create("Locked", slot);
    parts.m_EmptyObj = Node::Create("Free", slot);
    parts.m_CharaInfo = slot->AddComponent<SlotInfoProbe>();
    // Written before the template is cloned, so each copy carries the parts. The tests look at the
    // copy's own children, so these handles have to point into the copy and not back to the
    // template.
    Field<decltype(parts)>(*slot->AddComponent<Slot>(), "m_SerializedConstructInstances") = parts;
    return slot;
}

class EnumerationPanelTest : public testing::Test {
protected:
    // Leaves the page without a party, so that a test can also look at it before any data arrives.
    void SetUp() override {
        StartGameRoot();
        page = Node::Create("Page")->AddComponent<ProbePage>();
        page->GetNode()->AddComponent<CanvasGroup>();
        Field<Handle<Node>>(*page, "m_CharaPanelTemplate") = SlotTemplate();
        page->Setup();
    }

    // Searches afresh on each call, since slots appear over several frames and a kept list would
    // miss the later ones.
    std::vector<Handle<ProbeSlot>> Slots() const { return page->GetComponentsInChildren<ProbeSlot>(); }

    Handle<ProbePage> page;
};

TEST_F(EnumerationPanelTest, MakesSixSlotsAFrameAndReusesALockedOne) {
    page->Apply(SupportParty(1, 1));
    World::RunFrame(Time::FIXED_STEP);
    // The work is spread out: six slots in the first frame, the remaining two of the eight in the
    // second.
    EXPECT_EQ(Count(Slots()), 6);
    World::RunFrame(Time::FIXED_STEP);
    // Stops the test on a wrong count, because the lines below index up to slot 7.
    ASSERT_EQ(Count(Slots()), 8);
    EXPECT_EQ(Slots()[7]->GetComponent<SlotInfoProbe>()->applied, 1);

    // Kept across the next Apply: the checks on this same handle show that the slot was reused and
    // not replaced.
    const auto second = Slots()[1];
    EXPECT_EQ(second->GetSlotIndex(), 1);
    EXPECT_TRUE(second->GetNode()->Find("Locked")->IsActiveSelf());
    EXPECT_FALSE(second->GetNode()->Find("Free")->IsActiveSelf());
    EXPECT_FALSE(second->GetComponent<CustomButton>()->IsEnableInput());
    EXPECT_EQ(second->GetComponent<SlotInfoProbe>()->iconMode, eIconMode::Disable);

    // A new party keeps the slots and shows itself in all of them at once.
    page->Apply(SupportParty(2, 8));
    // No frame runs between Apply and these checks, so existing slots must be updated within the
    // call.
    EXPECT_EQ(Count(Slots()), 8);
    EXPECT_TRUE(second->GetNode()->Find("Content")->IsActiveSelf());
    EXPECT_TRUE(second->GetComponent<CustomButton>()->IsEnableInput());
    EXPECT_EQ(second->GetComponent<SlotInfoProbe>()->iconMode, eIconMode::Add);
    // Index 2 is past the two characters but within the limit of 8, so it is open and empty.
    const auto third = Slots()[2];
    EXPECT_TRUE(third->GetNode()->Find("Free")->IsActiveSelf());
    EXPECT_FALSE(third->GetNode()->Find("Locked")->IsActiveSelf());
    EXPECT_TRUE(third->GetComponent<CustomButton>()->IsEnableInput());
}

TEST_F(EnumerationPanelTest, WithoutDataThereAreNoSlotsAndEveryModeTakesTouches) {
    const Ref<ProbeCore>& core = page->GetCore();
    // Without data both counts are -1, not 0.
    EXPECT_EQ(core->HowManyAllChildren(), -1);
    EXPECT_EQ(core->HowManyEnableChildren(), -1);
    World::RunFrame(Time::FIXED_STEP);
    EXPECT_TRUE(Slots().empty());

    page->SetEditMode(EnumerationPanelCoreBase::eMode::View);
    EXPECT_TRUE(page->GetComponent<CanvasGroup>()->BlocksRaycasts());

    const auto data = SupportParty(0, 8);
    // An index of -1 selects nothing, and the lookup must give an empty result instead of reading
    // the party at -1.
    data->m_NowSelectedCharaSlotIndex = -1;
    EXPECT_FALSE(data->GetSelectedMember());
}

TEST(EnumerationConstPanelTest, EachSlotShowsTheMemberItWasGiven) {
    StartGameRoot();
    const auto page = Node::Create("Page")->AddComponent<ConstProbePage>();
    Field<Handle<Node>>(*page, "m_CharaPanelTemplate") = SlotTemplate<ConstProbeSlot>();
    page->Setup();
    page->Apply(SupportParty(1, 2));
    World::RunFrame(Time::FIXED_STEP);
    const auto slots = page->GetComponentsInChildren<ConstProbeSlot>();
    // One frame gives the first six slots, enough for the held, free and locked places checked
    // here.
    ASSERT_EQ(Count(slots), 6);
    EXPECT_EQ(slots[1]->GetSlotIndex(), 1);
    EXPECT_TRUE(slots[1]->GetNode()->Find("Free")->IsActiveSelf());
    EXPECT_TRUE(slots[2]->GetNode()->Find("Locked")->IsActiveSelf());
}

struct DropRow : GachaDetailDropListItemDataController {
    explicit DropRow(eGachaDetailDropListItemDataType kind) : row(MakeRef<GachaDetailDropListItemData>(kind)) {}
    Ref<GachaDetailDropListItemData> GetGachaDetailDropListItemData() const override { return row; }
    Ref<GachaDetailDropListItemData> row;
};

TEST(EnumerationCharaPanelTest, AListCellShowsEachKindOfDropRow) {
    StartGameRoot();
    const Handle<Node> cell = SlotTemplate<EnumerationCharaPanelScrollItemIconAdapter>()->Clone(Node::Create("List"));
    const auto slot = cell->GetComponent<EnumerationCharaPanelScrollItemIconAdapter>();
    // The cell works without a page behind it, so null is passed here.
    slot->Setup(nullptr);
    const auto button = cell->GetComponent<CustomButton>();
    const auto shows = [&](const char* part) { return cell->Find(part)->IsActiveSelf(); };
    using eKind = eGachaDetailDropListItemDataType;

    // A title borrows the Locked part and takes no input.
    slot->ApplyGachaDetailDropListCharacter(MakeRef<DropRow>(eKind::Title));
    EXPECT_TRUE(shows("Locked"));
    EXPECT_FALSE(shows("Content"));
    EXPECT_FALSE(button->IsEnableInput());
    // Running after the title, these rows also prove that Locked is switched off and input comes
    // back on.
    for (const eKind kind : {eKind::Message, eKind::Empty}) {
        slot->ApplyGachaDetailDropListCharacter(MakeRef<DropRow>(kind));
        EXPECT_TRUE(shows("Free"));
        EXPECT_FALSE(shows("Locked"));
        EXPECT_TRUE(button->IsEnableInput());
    }
    // Set before the row is applied, since the mode decides the icon that the character row gets.
    slot->SetMode(EnumerationCharaPanelBase::eMode::QuestStart);
    slot->ApplyGachaDetailDropListCharacter(MakeRef<DropRow>(eKind::Character));
    EXPECT_TRUE(shows("Content"));
    EXPECT_EQ(cell->GetComponent<SlotInfoProbe>()->iconMode, eIconMode::NakedBGOnly);
}

TEST(EnumerationCharaPanelTest, SlotModesChooseTheWeaponIconMode) {
    using eMode = EnumerationCharaPanelBase::eMode;
    // The last row is a number outside the listed modes and falls back to Normal.
    const std::pair<eMode, eIconMode> cases[] = {{eMode::Edit, eIconMode::Add},
                                                 {eMode::Quest, eIconMode::Add},
                                                 {eMode::QuestStart, eIconMode::NakedBGOnly},
                                                 {eMode::View, eIconMode::Disable},
                                                 {eMode::PartyDetail, eIconMode::Normal},
                                                 {eMode(9), eIconMode::Normal}};
    for (const auto& [mode, icon] : cases) {
        EXPECT_EQ(EnumerationCharaPanelBase::ConvertEnumerationCharaPanelBaseeModeToWeaponIconWithFrameeMode(mode),
                  icon);
    }
    // An unlisted panel mode falls back to Edit, not to Normal, so passed through both conversions
    // 7 would end as Add.
    EXPECT_EQ(EnumerationPanelCoreBase::ConvertEnumerationPanelCoreBaseeModeToEnumerationCharaPanelBaseeMode(
                  EnumerationPanelCoreBase::eMode(7)),
              eMode::Edit);
}

} // namespace
