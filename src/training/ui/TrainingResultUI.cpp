/*
 * Drives one panel with two views: the ready view, where a party is edited and previewed before an
 * order, and the result view, which plays back finished trainings. SetupReady fills the first; for
 * the second, StackResultData stores results by tab and PlayInResult then shows them. ChangeStep
 * and Update carry the panel through its in and out animations, and while it is idle UpdateSeq
 * advances the result sequence from gauges to messages, unlocks and first rewards. Both views
 * share the member rows, the item areas and m_Seq, so each setup resets what the other left.
 */
#include "training/ui/TrainingResultUI.h"

#include "assets/sound/SoundHandler.h"
#include "assets/sound/SoundManager.h"
#include "assets/sound/VoiceController.h"
#include "battle/result/ResultRewards.h"
#include "character/tables/CharacterExpDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/player/UserDataManager.h"
#include "growth/EditUtility.h"
#include "party/chara_list/CharaListWindow.h"
#include "platform/core/Random.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "training/TrainingUtility.h"
#include "training/ui/TrainingCharaIcon.h"
#include "training/ui/TrainingUI.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/select/TabGroup.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/gauges/ExpGauge.h"
#include "ui/widgets/gauges/FriendshipGauge.h"
#include "ui/widgets/icons/ItemIconWithFrame.h"
#include "ui/widgets/list/ScrollViewBase.h"

FIELDS(TrainingResultCharaPanel, m_CharaIcon, m_NameText, m_ExpGauge, m_FriendshipGauge, m_goInfo);
REQUIRED(TrainingResultCharaPanel, m_CharaIcon, m_NameText, m_ExpGauge, m_FriendshipGauge, m_goInfo);
FIELDS(TrainingRewardScrollItem, m_ItemIconCloner);
REQUIRED(TrainingRewardScrollItem, m_ItemIconCloner);
FIELDS(TrainingResultUI, m_AnimUIPlayerArray, m_TabGroup, m_CharasObj, m_ItemScrollResult, m_ItemScrollReady,
       m_GoldIcon, m_MPIcon, m_CurrencyText, m_goBtnAreaReady, m_goBtnAreaResult, m_btnClose, m_btnCancel, m_btnReStart,
       m_btnRecommend, m_btnDecide, m_TxtBtnReStart, m_charaListWindow, m_goSkipPanel, m_txtTitle);
REQUIRED(TrainingResultUI, m_TabGroup, m_CharasObj, m_ItemScrollResult, m_ItemScrollReady, m_GoldIcon, m_MPIcon,
         m_CurrencyText, m_goBtnAreaReady, m_goBtnAreaResult, m_btnClose, m_btnCancel, m_btnReStart, m_btnRecommend,
         m_btnDecide, m_TxtBtnReStart, m_charaListWindow, m_goSkipPanel, m_txtTitle);
METHODS(TrainingResultUI, OnClickNextButtonCallBack);

namespace {

using TrainingDefine::eOrderCheck;

TrainingManager& Manager() {
    return *GameSystem::Inst()->TrainingMng();
}

const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

// Gives null when the user data has no such character; the callers use that to fall back to blank
// names, default levels or table 0.
Ref<CharacterParam> OwnedChara(int64_t mngID) {
    const Ref<UserCharacterData> chara = UserDataManager::Current().GetUserCharaData(mngID);
    return chara ? chara->Param() : nullptr;
}

int8_t FriendshipTableOf(eCharaNamedType person) {
    return NamedListDB_Ext::GetFriendshipTableID(Db().GetNamedListDB(), person);
}

/// The texts of the failed checks, a line each.
std::string FailedChecksText(const TrainingUtility::OrderChecks& checks) {
    // Indexed by eOrderCheck, so the order must follow the enum. The first entry only fills a
    // place: the loop starts at Failed_EmptyCostGold and never reads it. A check added to the enum
    // without a text here would get a value-initialized entry.
    static constexpr std::array<eText_MessageDB, ToInt(eOrderCheck::Num)> TEXTS = {
        eText_MessageDB{},
        eText_MessageDB::TrainingOrderFailed_EmptyCostGold,
        eText_MessageDB::TrainingOrderFailed_EmptyCostMRLPoint,
        eText_MessageDB::TrainingOrderFailed_CharaLv,
        eText_MessageDB::TrainingOrderFailed_PartyNum,
        eText_MessageDB::TrainingOrderFailed_ExistSameNamedTypeOtherSlot,
        eText_MessageDB::TrainingOrderFailed_ExistSameNamedTypeCurrentSlot,
    };
    std::vector<std::string> lines;
    for (int check = ToInt(eOrderCheck::Failed_EmptyCostGold); check < ToInt(eOrderCheck::Num); ++check) {
        if (checks[check]) {
            lines.push_back(Db().GetTextMessage(TEXTS[check]));
        }
    }
    return Strings::Join(lines, "\n");
}

} // namespace

// Works out the state before and after the reward from the character as it is now, so it has to be
// built before the reward reaches the user data. If the character is not owned, only the ID is set
// and the levels keep their defaults.
TrainingResultCharaArg::TrainingResultCharaArg(int64_t mngID, const TrainingManager::TrainingData& training, int place)
    : m_CharaMngID(mngID) {
    const Ref<CharacterParam> chara = OwnedChara(mngID);
    if (!chara) {
        return;
    }
    m_BeforeLv = chara->Lv();
    m_BeforeExp = chara->Exp();
    if (const auto named = UserDataManager::Current().GetUserNamedData(chara->NamedType())) {
        m_BeforeFriendshipLv = named->FriendShip();
        m_BeforeFriendshipExp = named->FriendShipExp();
    }
    // SimulateCharaLv requires this output, but nothing here uses it; the level and experience
    // after the reward go straight into the members.
    int64_t gained = 0;
    EditUtility::SimulateCharaLv(chara->CharaID(), chara->MaxLv(), m_BeforeExp, training.m_RewardCharaExp, m_AfterLv,
                                 m_AfterExp, gained);
    // Friendship experience is a running total and the level is derived from it, so the sum comes
    // first: 100 before and a reward of 20 give 120, and the level is looked up for 120.
    m_AfterFriendshipExp = m_BeforeFriendshipExp + training.m_RewardFriendship;
    m_AfterFriendshipLv = EditUtility::CalcFriendshipLv(m_AfterFriendshipExp, FriendshipTableOf(chara->NamedType()));
}

// Keeps the order and any -1 of an empty place, so that a restart sends the members in the places
// they had.
std::vector<int64_t> TrainingResultUIData::GetCharaMngIDs() const {
    std::vector<int64_t> mngIDs;
    std::ranges::transform(m_charaArgs, std::back_inserter(mngIDs), &TrainingResultCharaArg::m_CharaMngID);
    return mngIDs;
}

// The member row.

int8_t TrainingResultCharaPanel::FriendshipTable() const {
    const Ref<CharacterParam> chara = m_Arg ? OwnedChara(m_Arg->m_CharaMngID) : nullptr;
    return chara ? FriendshipTableOf(chara->NamedType()) : 0;
}

// The part common to the result and the preview. It stores the argument for the later Play calls,
// turns the info area on, since SetEmpty may have hidden it, and prepares the experience gauge
// before the caller gives it values.
void TrainingResultCharaPanel::ShowChara(const TrainingResultCharaArg& arg, int index, int tag) {
    m_Arg = arg;
    const Ref<CharacterParam> chara = OwnedChara(arg.m_CharaMngID);
    m_NameText->SetText(chara ? CharacterListDB_Ext::GetParam(Db().CharaListDB(), chara->CharaID()).m_Name : "");
    m_CharaIcon->SetData(index, arg.m_CharaMngID, false);
    m_CharaIcon->SetTrainningTag(tag);
    m_goInfo->SetActive(true);
    m_ExpGauge->Setup();
}

// Shows a finished training at its starting values; PlayExp and PlayFriendship move the gauges
// from there. A null argument leaves the row as it was.
void TrainingResultCharaPanel::Setup(const TrainingResultCharaArg* arg, int index, int slotID) {
    if (!arg) {
        return;
    }
    // The manager answers with a slot ID, while the tag wants a place in the slot list, hence the
    // second lookup. A negative ID means no tag.
    const int otherSlot = Manager().GetTrainingSlotIDFromMngID(arg->m_CharaMngID, slotID);
    ShowChara(*arg, index, otherSlot < 0 ? -1 : Manager().GetSlotListIndexFromID(otherSlot));
    m_CharaIcon->RemoveBtnCallback();
    m_OnClickPanel = {};
    m_ExpGauge->SetSimulateOff();
    m_FriendshipGauge->SetSimulateOff();
    const Ref<CharacterParam> chara = OwnedChara(arg->m_CharaMngID);
    const int maxLv = chara ? chara->MaxLv() : arg->m_AfterLv;
    // The gain is the difference of the two totals, so 1500 before and 1800 after give 300. The
    // bar positions instead need the experience within a level, which GetCharaNowExp derives from
    // level and total.
    m_ExpGauge->SetExpData(arg->m_AfterExp - arg->m_BeforeExp, arg->m_BeforeLv,
                           EditUtility::GetCharaNowExp(arg->m_BeforeLv, arg->m_BeforeExp), arg->m_AfterLv,
                           EditUtility::GetCharaNowExp(arg->m_AfterLv, arg->m_AfterExp), maxLv,
                           CharacterExpDB_Ext::GetNextMaxExps(Db().CharaExpDB(), arg->m_BeforeLv, arg->m_AfterLv));
    m_FriendshipGauge->Apply(arg->m_BeforeFriendshipLv, arg->m_BeforeFriendshipExp, FriendshipTable());
}

// Shows the current state with the expected gain laid over it, and makes the icon clickable.
// Unlike Setup, it takes a place in the slot list, not a slot ID, and gives the gauges nothing to
// play.
void TrainingResultCharaPanel::SetSimulate(const TrainingResultCharaArg& arg, int index, int partyIndex,
                                           Callback<int> panelCallback) {
    ShowChara(arg, index, Manager().GetTrainingPartyIndexFromMngID(arg.m_CharaMngID, partyIndex));
    m_OnClickPanel = std::move(panelCallback);
    m_CharaIcon->SetBtnCallback(Bind(this, &TrainingResultCharaPanel::OnClickIcon));
    const Ref<CharacterParam> chara = OwnedChara(arg.m_CharaMngID);
    const int maxLv = chara ? chara->MaxLv() : arg.m_BeforeLv;
    m_ExpGauge->SetExpData(arg.m_BeforeLv, EditUtility::GetCharaNowExp(arg.m_BeforeLv, arg.m_BeforeExp), maxLv,
                           EditUtility::GetCharaNextMaxExp(arg.m_BeforeLv));
    // The last argument is the number of levels gained: going from 12 to 14 passes 2.
    m_ExpGauge->SetSimulateGauge(EditUtility::GetCharaNowExp(arg.m_AfterLv, arg.m_AfterExp),
                                 EditUtility::GetCharaNextMaxExp(arg.m_AfterLv), arg.m_AfterLv - arg.m_BeforeLv);
    m_ExpGauge->SkipSimulate();
    m_FriendshipGauge->Apply(arg.m_BeforeFriendshipLv, arg.m_BeforeFriendshipExp, FriendshipTable());
    m_FriendshipGauge->SetSimulateGauge(arg.m_AfterFriendshipLv, arg.m_AfterFriendshipExp);
}

// Hiding the info area also turns the Play and Skip calls into no-ops, so callers can loop over
// all rows without asking which are empty.
void TrainingResultCharaPanel::SetEmpty(int index, Callback<int> panelCallback) {
    m_Arg.reset();
    m_NameText->SetText("");
    m_CharaIcon->SetData(index, -1, false);
    m_CharaIcon->SetTrainningTag(-1);
    m_OnClickPanel = std::move(panelCallback);
    // Tests the member because the parameter has been moved from. The result view passes an empty
    // callback, which leaves the icon without a click.
    if (m_OnClickPanel) {
        m_CharaIcon->SetBtnCallback(Bind(this, &TrainingResultCharaPanel::OnClickIcon));
    } else {
        m_CharaIcon->RemoveBtnCallback();
    }
    m_goInfo->SetActive(false);
}

bool TrainingResultCharaPanel::IsInfoShown() const {
    return m_goInfo->IsActiveSelf();
}

// Stricter than IsInfoShown: a row whose info area is on but which was never given a member does
// not count.
bool TrainingResultCharaPanel::IsShown() const {
    return IsInfoShown() && m_Arg.has_value();
}

void TrainingResultCharaPanel::PlayExp() {
    if (IsInfoShown()) {
        m_ExpGauge->Play(false);
    }
}

void TrainingResultCharaPanel::SkipExp(bool popup) {
    if (IsInfoShown()) {
        m_ExpGauge->SkipUpdateExp(popup);
    }
}

bool TrainingResultCharaPanel::IsPlayingExp() const {
    return IsInfoShown() && m_ExpGauge->IsPlaying();
}

// Needs both ends from the stored argument, as Setup gave the gauge just the values before the
// reward.
void TrainingResultCharaPanel::PlayFriendship() {
    if (!IsInfoShown() || !m_Arg) {
        return;
    }
    m_FriendshipGauge->SetSimulateOff();
    m_FriendshipGauge->Play(m_Arg->m_BeforeFriendshipLv, m_Arg->m_BeforeFriendshipExp, m_Arg->m_AfterFriendshipLv,
                            m_Arg->m_AfterFriendshipExp, FriendshipTable());
}

void TrainingResultCharaPanel::SkipFriendship(bool popup) {
    if (IsInfoShown()) {
        m_FriendshipGauge->Skip(popup);
    }
}

bool TrainingResultCharaPanel::IsPlayingFriendship() const {
    return IsInfoShown() && m_FriendshipGauge->IsPlaying();
}

// A reward of the ready view.

void TrainingRewardScrollItem::TrainingRewardScrollItemData::OnClickItemCallBack() {
    GameSystem::Inst()->GetItemDetailWindow()->OpenItem(m_ItemID);
}

void TrainingRewardScrollItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    // Data of another type leaves the icon as the base class set it.
    if (const auto* entry = dynamic_cast<const TrainingRewardScrollItemData*>(m_Data.Get())) {
        m_ItemIconCloner->GetInst<ItemIconWithFrame>()->Apply(entry->m_ItemID, false, true);
    }
}

// The panel.

void TrainingResultUI::Init() {
    const std::pair<Handle<CustomButton>, void (TrainingResultUI::*)()> buttons[] = {
        {m_btnCancel, &TrainingResultUI::OnClickCancelButton},
        {m_btnDecide, &TrainingResultUI::OnClickDecideButton},
        {m_btnRecommend, &TrainingResultUI::OnClickPartyRecommend},
        {m_btnClose, &TrainingResultUI::OnClickCloseButton},
        {m_btnReStart, &TrainingResultUI::OnClickReStartButton},
    };
    for (const auto& [button, handler] : buttons) {
        button->OnClick().Clear();
        button->AddListerner(Bind(this, handler));
    }
    std::vector<std::string> tabs;
    // Labels count from 1 while tab indices count from 0, so tab 0 carries the number 1.
    for (int party = 1; party <= TrainingDefine::TRAINING_PARTY_MAX; ++party) {
        tabs.push_back(Db().GetTextCommon(eText_CommonDB::TrainingResultTabName, party));
    }
    m_TabGroup->Setup(tabs);
    m_TabGroup->OnChangeIdx() += Bind(this, &TrainingResultUI::CallbackChangeTab);
    // Inactive children are included, as a row may be switched off at this moment and would
    // otherwise be missing from the list.
    m_CharaPanels = m_CharasObj->GetComponentsInChildren<TrainingResultCharaPanel>(Inactive::Include);
    m_ItemScrollResult->Setup();
    m_ItemScrollReady->Setup();
    m_dicResultUIData.Clear();
    ChangeStep(eStep::Hide);
}

void TrainingResultUI::ClearResultUIData() {
    m_dicResultUIData.Clear();
    m_FirstRewardList.clear();
}

// Sets the step together with the node's visibility and input. Idle is the one step that accepts
// input, so buttons cannot be pressed during the animations. End leaves the node's active state
// alone.
void TrainingResultUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide:
        SetEnableInput(false);
        GetNode()->SetActive(false);
        break;
    case eStep::Idle:
        GetNode()->SetActive(true);
        SetEnableInput(true);
        break;
    case eStep::InNpc:
    case eStep::In:
    case eStep::Out:
        GetNode()->SetActive(true);
        SetEnableInput(false);
        break;
    case eStep::End: SetEnableInput(false); break;
    }
}

// Empty entries in the array are skipped; with no players at all the answer is false and the step
// goes on at once.
bool TrainingResultUI::IsAnyAnimIn(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray,
                               [&](const auto& player) { return player && player->State() == state; });
}

// Entering takes two waits: the animation players must leave STATE_IN, then the group itself must
// become idle. The result sequence runs in Idle alone, so gauges and sounds do not start while the
// panel is still coming in.
void TrainingResultUI::Update() {
    UIGroup::Update();
    switch (m_Step) {
    case eStep::InNpc:
        if (!IsAnyAnimIn(AnimUIPlayer::STATE_IN)) {
            ChangeStep(eStep::In);
        }
        break;
    case eStep::In:
        if (IsIdle()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle: UpdateSeq(); break;
    case eStep::Out:
        // Both the players and the group's own closing must be done, whichever takes longer.
        if (!IsAnyAnimIn(AnimUIPlayer::STATE_OUT) && IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    case eStep::Hide:
    case eStep::End: break;
    }
}

void TrainingResultUI::PlayIn() {
    // Comes first because it activates the node, which Hide switched off, before the players
    // start.
    ChangeStep(eStep::InNpc);
    for (const auto& player : m_AnimUIPlayerArray) {
        player->PlayIn();
    }
    Open();
}

void TrainingResultUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const auto& player : m_AnimUIPlayerArray) {
        player->PlayOut();
    }
    Close();
}

void TrainingResultUI::Open() {
    UIGroup::Open();
    // Forgets the button of the previous showing. The handlers set it before PlayOut, so the
    // choice stays readable until the panel is opened again.
    m_DecidedBtn = eBtn::None;
}

void TrainingResultUI::ShowButtons(bool isReady) {
    m_goBtnAreaReady->SetActive(isReady);
    m_goBtnAreaResult->SetActive(!isReady);
}

// Shows one currency at a time: the flag picks both the icon and the number format.
void TrainingResultUI::ShowCurrency(bool isMRLPoint, int64_t amount) {
    m_MPIcon->GetNode()->SetActive(isMRLPoint);
    m_GoldIcon->GetNode()->SetActive(!isMRLPoint);
    m_CurrencyText->SetText(
        "+" + (isMRLPoint ? UIUtility::MPValueToString(amount, false) : UIUtility::GoldValueToString(amount, false)));
}

// The ready view.

void TrainingResultUI::SetupReady(int index, int trainningID) {
    const Ref<TrainingManager::SlotData> slot = Manager().GetSlotDataAt(index);
    const Ref<TrainingManager::TrainingData> training = Manager().GetTrainingData(trainningID);
    if (!slot || !training) {
        return;
    }
    m_goSkipPanel->SetActive(false);
    m_TabGroup->GetNode()->SetActive(false);
    ShowButtons(true);
    m_selectedPartyIndex = index;
    m_selectedSlotID = slot->m_ID;
    m_selectedTrainingID = trainningID;
    m_txtTitle->SetServedText(training->m_TrainingName);
    // A working copy: picks, removals and recommendations change this list and not the slot. It
    // must be set, like the selected IDs above, before DrawReadyMembers and UpdateDecideButton
    // read them.
    m_charaMngIDs = slot->m_CharaMngIDs;
    DrawReadyMembers();
    m_ItemScrollResult->GetNode()->SetActive(false);
    m_ItemScrollReady->GetNode()->SetActive(true);
    m_ItemScrollResult->RemoveAll();
    m_ItemScrollReady->RemoveAll();
    for (const auto& reward : training->m_RewardItems) {
        m_ItemScrollReady->AddItem(MakeRef<TrainingRewardScrollItem::TrainingRewardScrollItemData>(reward.m_ItemID));
    }
    m_ItemScrollReady->SetScrollNormalizedPosition(1);
    ShowCurrency(training->m_RewardCurrencyType == TrainingDefine::eRewardCurrencyType::MRLPoint,
                 training->m_RewardCurrencyAmount);
    UpdateDecideButton();
    m_OverMP = 0;
    // The ready view has nothing to play, and End keeps UpdateSeq from starting the result
    // sequence when the panel becomes idle.
    m_Seq = eSequence::End;
}

// Redraws every row from m_charaMngIDs. Rows beyond the list, and places holding -1, are drawn
// empty but stay clickable, so a member can be added there.
void TrainingResultUI::DrawReadyMembers() {
    const Ref<TrainingManager::TrainingData> training = Manager().GetTrainingData(m_selectedTrainingID);
    for (int place = 0; place < Count(m_CharaPanels); ++place) {
        const int64_t member = HasIndex(m_charaMngIDs, place) ? m_charaMngIDs[place] : -1;
        if (member == -1 || !training) {
            m_CharaPanels[place]->SetEmpty(place, Bind(this, &TrainingResultUI::OnClickPanelCharaIcon));
            continue;
        }
        m_CharaPanels[place]->SetSimulate(TrainingResultCharaArg(member, *training, place), place, m_selectedPartyIndex,
                                          Bind(this, &TrainingResultUI::OnClickPanelCharaIcon));
    }
}

void TrainingResultUI::UpdateDecideButton() {
    const Ref<TrainingManager::TrainingData> training = Manager().GetTrainingData(m_selectedTrainingID);
    // The null test guards the dereference; without a training the button is simply off.
    const bool isOrderable = training && TrainingUtility::CheckOrder(*training, m_selectedSlotID,
                                                                     m_charaMngIDs)[ToInt(eOrderCheck::Success)];
    m_btnDecide->SetInteractable(isOrderable);
}

// Opens the picker for one place. The range check comes before the subscriptions, so a bad place
// adds no handlers that OnCharaListClose would have to remove.
void TrainingResultUI::OnClickPanelCharaIcon(int iconIndex) {
    std::vector<std::vector<int64_t>> lists = Manager().GetAllSlotCharaIDs(m_selectedPartyIndex);
    if (!HasIndex(lists, m_selectedPartyIndex) || !HasIndex(lists[m_selectedPartyIndex], iconIndex)) {
        return;
    }
    m_selectedCharaIndex = iconIndex;
    m_charaListWindow->OnClickChara() += Bind(this, &TrainingResultUI::OnClickChara);
    m_charaListWindow->OnClickRemove() += Bind(this, &TrainingResultUI::OnClickRemove);
    m_charaListWindow->OnEnd() += Bind(this, &TrainingResultUI::OnCharaListClose);
    // Replaces the saved members with the edited ones, so the picker starts from the party on
    // screen.
    lists[m_selectedPartyIndex] = m_charaMngIDs;
    m_charaListWindow->OpenTraining(lists, m_selectedPartyIndex, iconIndex, 0);
    TrainingUI::ShowWithScreen(*this, false);
}

// Changes the list and the row at the same place, as the order is sent from the list and the
// player sees the row. An ID of -1 empties the place. Only this row is redrawn, but the button is
// checked again because the order rules look at the whole party.
void TrainingResultUI::OnClickChara(int64_t mngID) {
    if (HasIndex(m_charaMngIDs, m_selectedCharaIndex)) {
        m_charaMngIDs[m_selectedCharaIndex] = mngID;
        const Ref<TrainingManager::TrainingData> training = Manager().GetTrainingData(m_selectedTrainingID);
        const auto& panel = m_CharaPanels[m_selectedCharaIndex];
        if (mngID == -1 || !training) {
            panel->SetEmpty(m_selectedCharaIndex, Bind(this, &TrainingResultUI::OnClickPanelCharaIcon));
        } else {
            panel->SetSimulate(TrainingResultCharaArg(mngID, *training, m_selectedCharaIndex), m_selectedCharaIndex,
                               m_selectedPartyIndex, Bind(this, &TrainingResultUI::OnClickPanelCharaIcon));
        }
    }
    UpdateDecideButton();
    m_selectedCharaIndex = -1;
}

void TrainingResultUI::OnClickRemove() {
    if (HasIndex(m_charaMngIDs, m_selectedCharaIndex)) {
        m_charaMngIDs[m_selectedCharaIndex] = -1;
        m_CharaPanels[m_selectedCharaIndex]->SetEmpty(m_selectedCharaIndex,
                                                      Bind(this, &TrainingResultUI::OnClickPanelCharaIcon));
    }
    UpdateDecideButton();
    // Ends the choice: at -1 a repeated event finds no place to change.
    m_selectedCharaIndex = -1;
}

// Removes the handlers added for this opening, so the next one does not run them twice. This
// happens before the shortcut test because that branch returns early.
void TrainingResultUI::OnCharaListClose() {
    m_charaListWindow->OnClickChara() -= Bind(this, &TrainingResultUI::OnClickChara);
    m_charaListWindow->OnClickRemove() -= Bind(this, &TrainingResultUI::OnClickRemove);
    m_charaListWindow->OnEnd() -= Bind(this, &TrainingResultUI::OnCharaListClose);
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    // The player is leaving by a header shortcut, so the panel is not brought back on screen.
    if (header->IsSelectedShortCut()) {
        header->ClearSceneInfoStack();
        return;
    }
    TrainingUI::ShowWithScreen(*this, true);
}

// The recommendation is based on the current members and replaces the working list, so all rows
// and the button must be refreshed; the slot itself is not touched.
void TrainingResultUI::OnClickPartyRecommend() {
    m_charaMngIDs = TrainingUtility::CalcRecommendParty(m_selectedSlotID, m_charaMngIDs);
    DrawReadyMembers();
    UpdateDecideButton();
}

// Checks the order again at the click and sends it as a list of one request. The panel does not
// play out here, unlike on Cancel. If a check fails, one message lists every failed reason.
void TrainingResultUI::OnClickDecideButton() {
    if (!m_OnClickOrderCallback) {
        return;
    }
    const Ref<TrainingManager::TrainingData> training = Manager().GetTrainingData(m_selectedTrainingID);
    if (!training) {
        return;
    }
    const TrainingUtility::OrderChecks checks = TrainingUtility::CheckOrder(*training, m_selectedSlotID, m_charaMngIDs);
    if (checks[ToInt(eOrderCheck::Success)]) {
        // Set before the callback runs, so the callback can already see which button was pressed.
        m_DecidedBtn = eBtn::Ready_Decide;
        m_OnClickOrderCallback({{m_selectedSlotID, m_selectedTrainingID, m_charaMngIDs}});
        return;
    }
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::OK, Db().GetTextMessage(eText_MessageDB::TrainingOrderFailedTitle),
        Db().GetTextMessage(eText_MessageDB::TrainingOrderFailedMessage), FailedChecksText(checks));
}

void TrainingResultUI::OnClickCancelButton() {
    m_DecidedBtn = eBtn::Ready_Cancel;
    PlayOut();
}

void TrainingResultUI::OnClickCloseButton() {
    m_DecidedBtn = eBtn::Result_Close;
    PlayOut();
}

// Orders again what each stored result ran, with the same slot, training and members, not only the
// tab on screen. Results under tabs 0 and 2 give two requests in that order, passed in a single
// call.
void TrainingResultUI::OnClickReStartButton() {
    if (!m_OnClickOrderCallback) {
        return;
    }
    m_DecidedBtn = eBtn::Result_ReStart;
    RequestList requests;
    for (int tab = 0; tab < TrainingDefine::TRAINING_PARTY_MAX; ++tab) {
        if (const TrainingResultUIData* data = m_dicResultUIData.Find(tab)) {
            requests.push_back({data->m_slotID, data->m_trainingID, data->GetCharaMngIDs()});
        }
    }
    m_OnClickOrderCallback(requests);
}

// The result view.

void TrainingResultUI::StackResultData(int slotID, int trainingID, std::vector<TrainingResultCharaArg> charaArgs,
                                       std::vector<TrainingResultItemArg> itemArgs, int64_t rewardExp,
                                       int64_t rewardFriendship, int64_t rewardGold, int64_t rewardMP, int64_t overMP,
                                       int firstGem) {
    // The slot's place in the list serves as the key, which is also its tab index. An unknown slot
    // is dropped.
    const int key = Manager().GetSlotListIndexFromID(slotID);
    if (key < 0) {
        return;
    }
    const Handle<CharaUnlockWindow>& unlock = GameSystem::Inst()->GetCharaUnlockWindow();
    for (const TrainingResultCharaArg& arg : charaArgs) {
        const Ref<CharacterParam> chara = arg.m_CharaMngID == -1 ? nullptr : OwnedChara(arg.m_CharaMngID);
        // Only a rise in friendship level is queued: 2 to 3 is, 3 to 3 is not. The queue is opened
        // later by SeqCheckUnlock. This loop must stay ahead of the assignment below, which moves
        // the arguments away.
        if (chara && arg.m_BeforeFriendshipLv < arg.m_AfterFriendshipLv) {
            unlock->AddPopParam(chara->CharaID(), arg.m_BeforeFriendshipLv, arg.m_AfterFriendshipLv);
        }
    }
    m_dicResultUIData[key] = {slotID,    trainingID,       std::move(charaArgs), std::move(itemArgs),
                              rewardExp, rewardFriendship, rewardGold,           rewardMP,
                              overMP,    firstGem};
}

// Shows the stacked results, starting at the lowest tab that has one; tabs without a result cannot
// be chosen. With nothing stacked the panel is not opened. The flag selects only the wording of
// the title and the restart button.
void TrainingResultUI::PlayInResult(bool flgComplete) {
    int first = -1;
    for (int tab = 0; tab < TrainingDefine::TRAINING_PARTY_MAX; ++tab) {
        const bool hasData = m_dicResultUIData.Contains(tab);
        m_TabGroup->SetIntaractable(hasData, tab);
        if (hasData && first < 0) {
            first = tab;
        }
    }
    if (first < 0) {
        return;
    }
    m_txtTitle->SetText(Db().GetTextMessage(flgComplete ? eText_MessageDB::TrainingResultAllTitle
                                                        : eText_MessageDB::TrainingResultTitle));
    m_TxtBtnReStart->SetText(GameSystem::Inst()->DbMng()->GetTextCommon(
        flgComplete ? eText_CommonDB::TrainingBtnRestartAll : eText_CommonDB::TrainingBtnRestart));
    // The tab's handler shows the tab at its end; the first is then shown to be played, and that wins.
    m_TabGroup->ChangeIdx(first);
    SetupResult(m_dicResultUIData.At(first), false);
    // Stays on through the gauges and any unlock windows; the sequence turns it off once the
    // unlocks are done.
    m_goSkipPanel->SetActive(true);
    PlayIn();
}

void TrainingResultUI::CallbackChangeTab(int tabIndex) {
    // Changing tabs shows the final state at once, and SetupResult then puts the sequence at End,
    // so nothing is replayed.
    if (const TrainingResultUIData* data = m_dicResultUIData.Find(tabIndex)) {
        SetupResult(*data, true);
    }
}

// Fills the result view from one stored result. With `skip` the gauges stand at their end values
// and the sequence is over; without it they stand at the start and UpdateSeq plays them.
void TrainingResultUI::SetupResult(const TrainingResultUIData& data, bool skip) {
    m_selectedSlotID = data.m_slotID;
    m_TabGroup->GetNode()->SetActive(true);
    ShowButtons(false);
    std::vector<eCharaNamedType> persons;
    for (int place = 0; place < Count(m_CharaPanels); ++place) {
        const TrainingResultCharaArg* arg = HasIndex(data.m_charaArgs, place) ? &data.m_charaArgs[place] : nullptr;
        const auto& panel = m_CharaPanels[place];
        if (!arg || arg->m_CharaMngID == -1) {
            panel->SetEmpty(place, {});
            continue;
        }
        panel->Setup(arg, place, data.m_slotID);
        if (const Ref<CharacterParam> chara = OwnedChara(arg->m_CharaMngID)) {
            persons.push_back(chara->NamedType());
        }
        if (skip) {
            panel->SkipExp(false);
            // The gauge learns its end values from Play alone, so it has to be started before it
            // can be skipped to them.
            panel->PlayFriendship();
            panel->SkipFriendship(false);
        }
    }
    // One of the owned members is picked at random to speak. The value -1 means no voice, used
    // when skipping or when no member was found.
    m_VoiceNamed = skip || persons.empty() ? eCharaNamedType{-1} : persons[Random::Range(0, Count(persons))];
    m_ItemScrollResult->GetNode()->SetActive(true);
    m_ItemScrollReady->GetNode()->SetActive(false);
    m_ItemScrollResult->RemoveAll();
    m_ItemScrollReady->RemoveAll();
    for (const TrainingResultItemArg& item : data.m_itemArgs) {
        m_ItemScrollResult->AddItem(
            MakeRef<ResultItemScrollItemData>(item.m_ItemID, item.m_ItemNum, 0, false, nullptr));
    }
    m_ItemScrollResult->SetScrollNormalizedPosition(1);
    // A single reward is shown, and points win: with 0 points and 500 gold the text is for 500
    // gold, with 1 point or more the gold is not shown.
    const bool isMRLPoint = data.m_rewardMP >= 1;
    ShowCurrency(isMRLPoint, isMRLPoint ? data.m_rewardMP : data.m_rewardGold);
    m_OverMP = data.m_overMP;
    // Set last; None makes the next idle update start the gauges.
    m_Seq = skip ? eSequence::End : eSequence::None;
}

// Runs at most one step per update. MPOver and WaitClearFirst do nothing here because a window's
// callback moves them on, whereas UnlockWait asks the window each time.
void TrainingResultUI::UpdateSeq() {
    switch (m_Seq) {
    case eSequence::None: SeqNone(); break;
    case eSequence::Exp_Friendship: SeqExpFriendship(); break;
    case eSequence::Stop:
        StopGaugeSound();
        m_Seq = eSequence::TapWait;
        break;
    case eSequence::TapWait: SeqTapWait(); break;
    case eSequence::CheckUnlock: SeqCheckUnlock(); break;
    case eSequence::UnlockWait: SeqUnlockWait(); break;
    case eSequence::ClearFirst: SeqClearFirst(); break;
    case eSequence::MPOver:
    case eSequence::WaitClearFirst:
    case eSequence::End: break;
    }
}

void TrainingResultUI::SeqNone() {
    if (m_VoiceNamed != eCharaNamedType{-1}) {
        m_VoiceReqID =
            GameSystem::Inst()->VoiceCtrl()->Request(m_VoiceNamed, eSoundVoiceListDB::voice_010, {}, {}, true);
    }
    // Empty rows ignore both calls. The sound is requested for each shown row, but PlayGaugeSound
    // starts it just once.
    for (const auto& panel : m_CharaPanels) {
        panel->PlayExp();
        panel->PlayFriendship();
        if (panel->IsShown()) {
            PlayGaugeSound();
        }
    }
    m_Seq = eSequence::Exp_Friendship;
}

// Waits until no row has a gauge moving. Empty rows report false, so a result without members
// passes straight through.
void TrainingResultUI::SeqExpFriendship() {
    const bool isPlaying = std::ranges::any_of(
        m_CharaPanels, [](const auto& panel) { return panel->IsPlayingExp() || panel->IsPlayingFriendship(); });
    if (!isPlaying) {
        m_Seq = eSequence::Stop;
    }
}

// Jumps the gauges to their end, and only while they are playing. The step is not changed here:
// SeqExpFriendship notices that they have stopped and goes on as usual, which also stops the
// sound.
void TrainingResultUI::OnClickNextButtonCallBack() {
    if (m_Seq != eSequence::Exp_Friendship) {
        return;
    }
    for (const auto& panel : m_CharaPanels) {
        panel->SkipExp(true);
        panel->SkipFriendship(true);
    }
}

// Does not wait for a tap. If points went over the limit it opens a message and lets its callback
// continue; with m_OverMP at 0 it goes directly to the unlocks.
void TrainingResultUI::SeqTapWait() {
    if (m_OverMP < 1) {
        m_Seq = eSequence::CheckUnlock;
        return;
    }
    // Set before the window opens, so the next updates idle and do not open it again.
    m_Seq = eSequence::MPOver;
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::OK, Db().GetTextMessage(eText_MessageDB::PresentMPOverTitle),
        Db().GetTextMessage(eText_MessageDB::PresentMPOver, UIUtility::MPValueToString(m_OverMP)), "",
        Bind(this, [this](int) { m_Seq = eSequence::CheckUnlock; }));
}

void TrainingResultUI::SeqCheckUnlock() {
    // True means a window was opened for a queued friendship rise, and the sequence waits for it
    // to close. Otherwise it goes on to the first rewards in the same call.
    if (GameSystem::Inst()->GetCharaUnlockWindow()->OpenStackPop()) {
        m_Seq = eSequence::UnlockWait;
        return;
    }
    m_goSkipPanel->SetActive(false);
    BuildFirstRewardList();
    m_Seq = eSequence::ClearFirst;
}

void TrainingResultUI::SeqUnlockWait() {
    if (GameSystem::Inst()->GetCharaUnlockWindow()->IsOpen()) {
        return;
    }
    m_goSkipPanel->SetActive(false);
    BuildFirstRewardList();
    m_Seq = eSequence::ClearFirst;
}

// Collects from all stored results, not just the tab on screen. Gems of 0, 10 and 0 over three
// tabs give a single entry; a training the manager does not know is left out, as its name is
// needed.
void TrainingResultUI::BuildFirstRewardList() {
    m_FirstRewardList.clear();
    for (const TrainingResultUIData& data : m_dicResultUIData.Values()) {
        const Ref<TrainingManager::TrainingData> training = Manager().GetTrainingData(data.m_trainingID);
        if (data.m_firstGem >= 1 && training) {
            m_FirstRewardList.push_back(MakeRef<RewardPlayer::TrainingReward>(
                RewardPlayer::TrainingReward{data.m_firstGem, training->m_TrainingName}));
        }
    }
}

// Shows the entry at the front and waits. OnEndFirstRewardInfo removes it and comes back here
// while entries remain, so they appear one after another.
void TrainingResultUI::SeqClearFirst() {
    if (m_FirstRewardList.empty()) {
        m_Seq = eSequence::End;
        return;
    }
    RewardPlayer::Inst()->SetReserveOpen(true);
    RewardPlayer::Inst()->OpenTraining(m_FirstRewardList.front(), Bind(this, &TrainingResultUI::OnEndFirstRewardInfo));
    // Written after OpenTraining, so the end callback must arrive later than that call returns, or
    // its step would be overwritten.
    m_Seq = eSequence::WaitClearFirst;
}

void TrainingResultUI::OnEndFirstRewardInfo() {
    if (!m_FirstRewardList.empty()) {
        m_FirstRewardList.erase(m_FirstRewardList.begin());
    }
    // With two entries, the first end leads back to ClearFirst and the second to End.
    m_Seq = m_FirstRewardList.empty() ? eSequence::End : eSequence::ClearFirst;
}

void TrainingResultUI::PlayGaugeSound() {
    // The handler doubles as the sign that the sound is already running.
    if (m_SoundHandler) {
        return;
    }
    m_SoundHandler = MakeRef<SoundHandler>();
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::SYS_EXP_GAUGE, m_SoundHandler, 1.0f);
}

void TrainingResultUI::StopGaugeSound() {
    // The member is emptied before the stop, so a second call does nothing. GameSystem is tested
    // because OnDestroy also comes here, possibly when the system is already gone.
    if (const Ref<SoundHandler> sound = std::exchange(m_SoundHandler, nullptr); sound && GameSystem::Inst()) {
        sound->Stop();
        GameSystem::Inst()->SoundMng()->RemoveHndl(sound);
    }
}

void TrainingResultUI::StopVoice() {
    // The value -1 stands for no request; the exchange restores it, so one request is stopped only
    // once.
    if (m_VoiceReqID != -1) {
        GameSystem::Inst()->VoiceCtrl()->StopRequest(std::exchange(m_VoiceReqID, -1));
    }
}

// Stops the gauge sound too, as the panel may be destroyed while the gauges are still playing and
// the Stop step would then never run.
void TrainingResultUI::OnDestroy() {
    m_OnClickOrderCallback = {};
    StopGaugeSound();
    UIGroup::OnDestroy();
}
