/*
 * Decides after a turn which main step comes next, and handles the ways out of a battle. The
 * retire and continue windows work through callbacks that set m_MainStep, so the battle stays in
 * its step until the player answers. A continue goes from the window to the server request, and
 * only a successful answer leads to the retry, where ExecRetry rebuilds party, order and input and
 * IsDonePrepareOnRetry is polled until the members are ready. The counts kept in m_BSD on the way,
 * such as the continues, end up in the battle result and its clear rank.
 */
#include "assets/sound/SoundManager.h"
#include "battle/BattleResult.h"
#include "battle/BattleSystem.h"
#include "battle/BattleSystemData.h"
#include "battle/action/BattleCamera.h"
#include "battle/battler/CharacterBattle.h"
#include "battle/param/CharacterBattleParam.h"
#include "battle/parser/BattleCommandParser.h"
#include "battle/party/BattlePartyData.h"
#include "battle/ui/BattleUI.h"
#include "character/runtime/CharacterHandler.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserData.h"
#include "data/player/UserDataManager.h"
#include "net/APIUtility.h"
#include "net/endpoints/QuestLogEndpoints.h"
#include "quest/model/QuestManager.h"
#include "quest/model/QuestRecords.h"
#include "quest/tables/QuestListDB.h"
#include "shop/store/gem/GemShopPlayer.h"
#include "system/GameSystem.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/UIUtility.h"

// After every turn: whether the battle goes on, the wave is won, or the battle is won or lost; the retire, and the
// continue of a lost battle for gems.

using eJoinMember = BattleDefine::eJoinMember;
using eWindow = CommonMessageWindow::eType;

namespace {

constexpr int ANSWER_YES = 0;
// The bench is left out: only members in these positions get a frame in the order.
constexpr std::array FIELD_POSITIONS{eJoinMember::Join_1, eJoinMember::Join_2, eJoinMember::Join_3};

CommonMessageWindow& Window() {
    return *GameSystem::Inst()->CmnMsgWindow();
}

} // namespace

// Returns true when the battle or the wave has ended, false when it goes on. The tests run from
// the most final to the least: a defeat counts even if the enemies are gone too, and the last wave
// ends the battle rather than just the wave.
bool BattleSystem::CheckAndShiftBattlePhase(bool isWaveIn) {
    if (CheckGameOver()) {
        m_MainStep = eMainStep::GameOver;
        return true;
    }
    if (CheckClearAllWave()) {
        m_MainStep = eMainStep::BattleClear;
        return true;
    }
    if (CheckClearCurrentWave()) {
        m_MainStep = eMainStep::WaveOut;
        return true;
    }
    // The order normally slides on to the next battler. Only while the together data is available,
    // and not on a wave's entry, does the battle go to the order check without a slide.
    if (isWaveIn || !m_Order->GetTogetherData().IsAvailable()) {
        m_MainStep = eMainStep::OrderSlide;
        return false;
    }
    if (m_BattleUI) {
        m_BattleUI->PlayInTopUI();
    }
    m_MainStep = eMainStep::OrderCheck;
    return false;
}

void BattleSystem::OnClickRetireButton() {
    Window().Open(eWindow::YES_NO, eText_MessageDB::BattleRetireTitle, eText_MessageDB::BattleRetire,
                  Bind(this, &BattleSystem::OnClosedWindow_BattleRetire));
}

void BattleSystem::OnClosedWindow_BattleRetire(int answer) {
    if (answer == ANSWER_YES) {
        m_MainStep = eMainStep::Retire;
        return;
    }
    // A No goes back to the battle menu, or to the command input when the back key asked.
    if (!m_BattleUI) {
        return;
    }
    if (m_BattleUI->IsExectuteRetireFromDirect()) {
        m_BattleUI->OnCancelBattleMenuWindowCallBack();
        // Cleared once used, so that the next refusal, asked from the menu, returns to the menu.
        m_BattleUI->SetIsExectuteRetireFromDirect(false);
        return;
    }
    m_BattleUI->OpenBattleMenuWindow();
}

// Also the way back from the gem shop, so price and balance are read anew at each opening and the
// text shows what was bought meanwhile. With a price of 100 and 250 gems it is given 100, 250 and
// 150.
void BattleSystem::OpenRetryWindow() {
    const GameSystem& game = *GameSystem::Inst();
    const int price =
        TruncToInt(VelkaDefineDB_Ext::GetValue(game.DbMng()->GetVelkaDefineDB(), eVelkaDefineDB::BattleContinueAmount));
    const int64_t gems = game.UserDataMng()->GetUserData()->Gem();
    const DatabaseManager& db = *game.DbMng();
    // The window opens also when the gems are too few: the server decides.
    Window().Open(eWindow::YES_NO, db.GetTextMessage(eText_MessageDB::BattleRetryTitle),
                  db.GetTextMessage(eText_MessageDB::BattleRetry, price, UIUtility::GemValueToString(gems, true),
                                    UIUtility::GemValueToString(gems - price, true)),
                  "", Bind(this, &BattleSystem::OnClosedWindow_BattleRetry));
}

void BattleSystem::OnClosedWindow_BattleRetry(int answer) {
    m_MainStep = answer == ANSWER_YES ? eMainStep::RetryRequest : eMainStep::RetryCancel;
}

// Sets keepsWaiting when there is no usable answer, and leaves it alone when the request is
// settled, be it by success or by a shortage of gems.
void BattleSystem::OnResponse_QuestRetry(const Ref<CorvelwwwParam>& request,
                                         const Ref<PlayerResponseTypes::Questlogretry>& response, bool& keepsWaiting) {
    if (!response) {
        keepsWaiting = true;
        return;
    }
    switch (response->GetResult()) {
    case WWWTypes::ResultCode::SUCCESS:
        // Counted only once the server has accepted, since each continue weighs on the clear rank.
        ++m_BSD->ContCount;
        m_MainStep = eMainStep::Retry;
        return;
    case WWWTypes::ResultCode::UNLIMITED_GEM_IS_SHORT:
    case WWWTypes::ResultCode::GEM_IS_SHORT:
        // The step is left as it is here: the answer leads through OnConfirmPurchaseGem back to
        // the retry window, which sets it.
        Window().Open(eWindow::YES_NO, eText_MessageDB::BattleRetryGemIsShortTitle,
                      eText_MessageDB::BattleRetryGemIsShort, Bind(this, &BattleSystem::OnConfirmPurchaseGem));
        return;
    default:
        APIUtility::ShowErrorWindowRetry(request);
        keepsWaiting = true;
        return;
    }
}

// Both answers end at the retry window. After a Yes the shop gets it as its callback, so the
// player is asked again with the new balance.
void BattleSystem::OnConfirmPurchaseGem(int answer) {
    if (answer == ANSWER_YES) {
        GemShopPlayer::Inst()->Open(0, Bind(this, &BattleSystem::OpenRetryWindow), GemShopCommon::eCategory::Gem);
        return;
    }
    OpenRetryWindow();
}

void BattleSystem::ExecRetry() {
    BattlePartyData& party = *PlayerParty();
    // Runs before the order is rebuilt, because only members that are not dead get a frame there.
    party.ResetOnRetry();
    for (int slot = 0; slot < BattlePartyData::MEMBER_NUM; ++slot) {
        // Puts each member back into the slot of its own index, which undoes the changes made
        // during the battle, the support character's included.
        party.SetJoinMemberIndex(static_cast<eJoinMember>(slot), slot);
    }
    m_Order->Reset();
    // Both sides are entered afresh with the value of a wave's start. Only the player's party was
    // reset above, so enemies already beaten get no frame.
    for (const Ref<BattlePartyData>& side : m_Parties) {
        for (const eJoinMember join : FIELD_POSITIONS) {
            const Handle<CharacterHandler> member = side->GetMember(join);
            if (member && member->CharaBattle() && !member->CharaBattle()->Param()->IsDead()) {
                m_Order->AddFrameData(BattleOrder::eFrameType::Chara, member,
                                      BattleCommandParser::CalcWaveStartOrderValue(member), nullptr);
            }
        }
    }
    m_Order->SortOrder();
    const bool executable = CanBeTogehterAttack();
    m_Order->GetTogetherData().SetupOnTurnStart(executable);
    m_Order->SetTogetherAttackExecutable(executable);
    if (m_BattleUI) {
        m_BattleUI->SetOrderFrames(*m_Order, 0, BattleUI::eOrderFrameMode::Immediate);
    }
    m_InputData.Reset();
    ClearExecCommand();
    m_BSD->ResetMasterSkillFlg();
    // The support character may be called again after a continue. FrdUseCount and ContCount stay,
    // as the result reports them for the whole battle.
    m_BSD->FrdUsed = false;
    m_ExecutedMemberChange = false;
    m_Option.SetIsAuto(false);
    if (m_BattleUI) {
        m_BattleUI->SetAutoFlag(false);
        m_BattleUI->PlayIn();
    }
    if (m_BattleCamera) {
        m_BattleCamera->ToDefault(0);
    }
    GameSystem::Inst()->SoundMng()->ResumeBGM();
    for (int slot = 0; slot < BattlePartyData::MEMBER_NUM; ++slot) {
        const Handle<CharacterHandler> member = party.GetMemberAt(slot);
        if (member && !member->IsDonePreparePerfect()) {
            // Only starts the loading; IsDonePrepareOnRetry tells when it is over.
            member->PrepareWithoutResourceSetup(false);
        }
    }
}

// Meant to be polled after ExecRetry, which starts the preparations this waits for. Empty slots do
// not hold it up.
bool BattleSystem::IsDonePrepareOnRetry() const {
    for (int slot = 0; slot < BattlePartyData::MEMBER_NUM; ++slot) {
        const Handle<CharacterHandler> member = PlayerParty()->GetMemberAt(slot);
        // A member whose resources failed to load will not load them on a retry either; it fights without them, as
        // it did before.
        if (member && !member->IsDonePreparePerfect() && !member->IsErroPrepare()) {
            return false;
        }
    }
    return true;
}

// Fills the result from the battle's counters. The status must be set before, as kills are added
// only for a cleared battle.
void BattleSystem::CalcResultPreRequest() {
    const Ref<QuestData> quest = GameSystem::Inst()->QuestMng()->GetQuestData(m_BSD->QuestID);
    if (!quest || !m_Result) {
        return;
    }
    BattleResult& result = *m_Result;
    result.m_QuestID = quest->m_Param.m_ID;
    result.m_InterruptFriendUseNum = m_BSD->FrdUseCount;
    result.m_MasterSkillUseNum = m_BSD->MstSkillCount;
    if (result.m_Status == BattleResult::eStatus::Clear && m_BSD->Enemies) {
        // Every enemy drawn for the quest counts as killed.
        for (const CommonLogic::BattleOccurEnemy::OneWave& wave : m_BSD->Enemies->m_Waves) {
            for (const CommonLogic::BattleOccurEnemy::OneEnemy& enemy : wave.m_Enemies) {
                // An entry with the ID -1 is no enemy. The others are added one by one, so an ID
                // drawn twice is reported twice.
                if (enemy.m_EnemyID != -1) {
                    result.AddKilledEnemy(enemy.m_EnemyID);
                }
            }
        }
    }
    // Relies on the quest still carrying its earlier rank, so it has to be read before the new
    // result is entered there.
    result.m_IsFirstClear = quest->m_ClearRank == QuestDefine::eClearRank::None;
    int dead = 0;
    // Goes over every position, bench included, so a fallen member counts even after another has
    // taken its place on the field.
    for (int position = 0; position < BattlePartyData::MEMBER_NUM; ++position) {
        const Handle<CharacterHandler> member = PlayerParty()->GetMember(static_cast<eJoinMember>(position));
        if (member && member->CharaBattle() && member->CharaBattle()->Param()->IsDead()) {
            ++dead;
        }
    }
    result.m_DeadCount = dead;
    result.m_ContinueCount = m_BSD->ContCount;
    result.m_ClearRank = ClearRankOf(m_QuestParam->m_IsLoserBattle == 1, result.m_ContinueCount, dead);
}

// The first rule that fits decides. A loser battle gives StarMax whatever happened; one continue
// gives Star1 even with nobody dead; without a continue, 0 dead give StarMax, 1 gives Star2, and 2
// or more give Star1.
QuestDefine::eClearRank BattleSystem::ClearRankOf(bool isLoserBattle, int continueCount, int deadCount) {
    using eRank = QuestDefine::eClearRank;
    if (isLoserBattle) {
        return eRank::StarMax;
    }
    if (continueCount > 0) {
        return eRank::Star1;
    }
    return deadCount == 0 ? eRank::StarMax : (deadCount == 1 ? eRank::Star2 : eRank::Star1);
}
