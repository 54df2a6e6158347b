/*
 * Builds the support list for the chosen quest and keeps what the player picks. Setup refreshes
 * the friends' supports, sets the buttons and calls Apply, which rebuilds the list from the
 * quest's own supports and the filtered friends. A click on a cell comes back through
 * OnClickFriendButtonCallBack, which stores the choice before calling OnClickButton. The event
 * bonus filter lives in its button while the screen is open and goes to the local save in PlayOut.
 */
#include "quest/scene/friend/QuestFriendSelectUI.h"

#include "data/master/TextIds.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "data/player/UserSupportData.h"
#include "data/save/LocalSaveData.h"
#include "growth/EditUtility.h"
#include "party/friends/FriendManager.h"
#include "quest/model/QuestManager.h"
#include "quest/scene/friend/QuestFriendSelectItem.h"
#include "system/GameGlobalParameter.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/OverlayUIPlayerManager.h"
#include "ui/widgets/filter/FilterSortArgs.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(QuestFriendSelectUI, m_Scroll, m_EventFilterButton, m_NpcOnlyObj, m_ReloadButton, m_FilterButton, m_SortButton);
REQUIRED(QuestFriendSelectUI, m_Scroll, m_EventFilterButton, m_NpcOnlyObj, m_ReloadButton, m_FilterButton,
         m_SortButton);
METHODS(QuestFriendSelectUI, OnClickBackButtonCallBack, OnClickReloadButtonCallBack, OpenFilterWindow, OpenSortWindow,
        OnClickEventFilterButtonCallBack);
ENUM(QuestFriendSelectUI::eButton, None, Back, Friend);

namespace {

QuestManager& Quests() {
    return *GameSystem::Inst()->QuestMng();
}

FriendManager& Friends() {
    return *GameSystem::Inst()->FriendMng();
}

/// The party that the support joins: the one last chosen.
Ref<UserBattlePartyData> ChosenParty() {
    const auto& parties = UserDataManager::Current().UserBattlePartyDatas();
    const int index = LocalSaveData::Inst()->SelectedPartyIndex();
    return HasIndex(parties, index) ? parties[index] : nullptr;
}

/// Whether a character of the family of `charaID` stands in the party.
bool IsFamilyInParty(const UserBattlePartyData& party, int charaID) {
    // The list holds the character along with its forms before and after evolution, so an evolved
    // member still blocks its earlier form.
    const std::vector<int> family = EditUtility::GetCharaIDListEvolutionBeforeAfterIncluding(charaID);
    return std::ranges::any_of(party.CharaMngIDs(), [&](int64_t mngID) {
        // An ID of -1 is an empty slot. A member whose record is not found counts as absent.
        if (mngID == -1) {
            return false;
        }
        const Ref<UserCharacterData> member = UserDataManager::Current().GetUserCharaData(mngID);
        return member && Contains(family, member->Param()->CharaID());
    });
}

} // namespace

void QuestFriendSelectUI::Setup() {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    Friends().RefreshFriendSupportList();
    const Ref<QuestData> quest = Quests().GetQuestData(Quests().GetSelectQuest().QuestID());
    // A quest that is not found counts as open to friends. Otherwise the flag disables the four
    // buttons below, as they act on the friends that Apply then leaves out.
    m_IsNpcOnly = quest && quest->m_Param.m_IsNpcOnly != 0;
    m_NpcOnlyObj->SetActive(m_IsNpcOnly);
    for (const auto& button : {m_ReloadButton, m_FilterButton, m_SortButton, m_EventFilterButton}) {
        button->SetInteractable(!m_IsNpcOnly);
    }
    const bool hasBonus = Quests().GetSelectQuest().IsExistDropExt();
    m_EventFilterButton->GetNode()->SetActive(hasBonus);
    if (hasBonus) {
        // The saved choice must be on the button before Apply reads IsDecided further down.
        m_EventFilterButton->SetIsDecided(LocalSaveData::Inst()->EventBonusFilterSupport());
    }
    m_Scroll->Setup();
    Apply();
    // The wait counts from the last support request, not from the opening of the screen: 10
    // seconds after it, RELOAD_WAIT less 10 remain. Leaving and coming back therefore does not get
    // round the wait.
    const double passed = (game->ServerTime() - game->GlobalParam()->LastSupportRequest()).TotalSeconds();
    m_ReloadWaitTime = passed > RELOAD_WAIT ? 0 : RELOAD_WAIT - static_cast<float>(passed);
}

bool QuestFriendSelectUI::IsEventFilterShown() const {
    return m_EventFilterButton->GetNode()->IsActiveSelf();
}

// Rebuilds from nothing in a fixed order: enabled quest supports, disabled ones, friends, then
// perhaps the empty choice. With supports A, B and C where B's family is in the party, the list
// starts A, C, B.
void QuestFriendSelectUI::Apply() {
    m_Scroll->RemoveAllData();
    const Ref<UserBattlePartyData> party = ChosenParty();
    const int64_t partyMngID = party ? party->MngID() : -1;
    const int questID = Quests().GetSelectQuest().QuestID();
    const auto npcs = Quests().GetNpcSupportDatas(questID);
    const auto onClick = Bind(this, &QuestFriendSelectUI::OnClickFriendButtonCallBack);

    std::vector<Ref<QuestFriendSelectItemData>> choices;
    bool hasEnabledNpc = false;
    const Ref<UserBattlePartyData> partyRecord = UserDataManager::Current().GetUserBattlePartyData(partyMngID);
    // Without a party record the family test cannot be made, so the quest's supports are left out.
    if (npcs && partyRecord) {
        std::vector<Ref<QuestFriendSelectItemData>> disabled;
        for (const auto& [npcID, support] : *npcs) {
            const bool isEnable = !IsFamilyInParty(*partyRecord, support->CharaID());
            auto choice = MakeRef<QuestFriendSelectItemData>(npcID, isEnable, support, onClick);
            (isEnable ? choices : disabled).push_back(choice);
            hasEnabledNpc = hasEnabledNpc || isEnable;
        }
        std::ranges::copy(disabled, std::back_inserter(choices));
    }
    bool hasFriends = false;
    if (!m_IsNpcOnly) {
        const bool bonusFilter = IsEventFilterShown() && m_EventFilterButton->IsDecided();
        FriendManager::FriendDatas friends;
        std::vector<Ref<UserSupportData>> supports;
        Friends().FilterFriendList(partyMngID, bonusFilter, friends, supports);
        hasFriends = !friends.empty();
        // Friends and supports are matched by index, so the shorter list sets the limit.
        for (int i = 0; i < std::min(Count(friends), Count(supports)); ++i) {
            choices.push_back(MakeRef<QuestFriendSelectItemData>(friends[i], supports[i], onClick));
        }
    }
    // The empty choice appears when nothing else can be picked: no friend is listed and no quest
    // support is enabled. If the party clashes with A, B and C alike and no friend is listed, it
    // follows the three disabled cells.
    if (!hasFriends && (!npcs || !hasEnabledNpc)) {
        choices.push_back(MakeRef<QuestFriendSelectItemData>(onClick));
    }
    for (const auto& choice : choices) {
        m_Scroll->AddItem(choice);
    }
}

// The empty choice arrives here as well, with null data and an ID of -1, and still counts as
// eButton::Friend.
void QuestFriendSelectUI::OnClickFriendButtonCallBack(const Ref<FriendData>& friendData, int64_t npcID,
                                                      const Ref<UserSupportData>& supportData) {
    m_SelectButton = eButton::Friend;
    m_SelectFriendData = friendData;
    m_NpcID = npcID;
    m_SelectSupport = supportData;
    OnClickButton();
}

// An earlier pick is not cleared, so m_SelectButton has to be read before the other selection
// fields.
void QuestFriendSelectUI::OnClickBackButtonCallBack() {
    m_SelectButton = eButton::Back;
    OnClickButton();
}

// A refused reload leaves the remaining wait as it is; an accepted one restarts it in full before
// OnClickReloadButton runs.
void QuestFriendSelectUI::OnClickReloadButtonCallBack() {
    if (m_ReloadWaitTime > 0) {
        GameSystem::Inst()->CmnMsgWindow()->Open(CommonMessageWindow::eType::OK,
                                                 eText_MessageDB::QuestFriendListReloadTitle,
                                                 eText_MessageDB::QuestFriendListReloadMessageErr);
        return;
    }
    Friends().RefreshFriendSupportList();
    m_ReloadWaitTime = RELOAD_WAIT;
    OnClickReloadButton();
}

void QuestFriendSelectUI::OpenFilterWindow() {
    GameSystem::Inst()->OverlayUIMng()->Open(eOverlaySceneID::Filter,
                                             MakeRef<FilterUIArg>(UISettings::eUsingType_Filter::SupportSelect,
                                                                  Bind(this, &QuestFriendSelectUI::OnExecuteFilter)));
}

void QuestFriendSelectUI::OpenSortWindow() {
    GameSystem::Inst()->OverlayUIMng()->Open(eOverlaySceneID::Sort,
                                             MakeRef<SortUIArg>(UISettings::eUsingType_Sort::SupportSelect,
                                                                Bind(this, &QuestFriendSelectUI::OnExecuteSort)));
}

void QuestFriendSelectUI::OnClickEventFilterButtonCallBack() {
    m_EventFilterButton->SetIsDecided(!m_EventFilterButton->IsDecided());
    Apply();
}

void QuestFriendSelectUI::PlayIn() {
    ChangeStep(eStep::In);
    PlayAnims(true);
}

void QuestFriendSelectUI::PlayOut() {
    ChangeStep(eStep::Out);
    PlayAnims(false);
    LocalSaveData& settings = *LocalSaveData::Inst();
    // For a quest without bonuses the button is hidden and its state was not loaded from the save,
    // so the saved filter must be left alone. An unchanged value is not written again.
    if (IsEventFilterShown() && m_EventFilterButton->IsDecided() != settings.EventBonusFilterSupport()) {
        settings.SetEventBonusFilterSupport(m_EventFilterButton->IsDecided());
        settings.Save();
    }
}

void QuestFriendSelectUI::Destroy() {
    m_Scroll->Destroy();
}

void QuestFriendSelectUI::Update() {
    // May end slightly below zero, which the reload test for more than 0 takes as over.
    if (m_ReloadWaitTime > 0) {
        m_ReloadWaitTime -= Time::Delta();
    }
    UpdateSteps();
}
