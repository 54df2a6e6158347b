/*
 * Runs the result screen after a battle. Setup hands the battle's result to the four reward
 * panels, and PlayIn starts the show with the player panel. Two states work together: m_State
 * tells whether the whole screen slides in, waits or slides out, and m_Sequence tells which panel
 * has its turn while it waits. Taps act on the current panel, and UpdateWait moves on once that
 * panel has closed, from player to characters, offer points and items. The offer step is left out
 * when no title qualifies, and the next button on the item panel starts the way out. BattleReward,
 * at the end, shows a treasure box with a number.
 */
#include "battle/result/BattleResultUI.h"

#include "assets/sound/SoundManager.h"
#include "battle/BattleResult.h"
#include "battle/scene/BattleState.h"
#include "character/tables/NamedListDB.h"
#include "character/tables/eTitleTypeConverter.h"
#include "data/master/DatabaseManager.h"
#include "data/master/tables/MasterRankDB.h"
#include "data/player/UserCharacterData.h"
#include "data/player/UserDataManager.h"
#include "goals/OfferUtility.h"
#include "growth/EditUtility.h"
#include "quest/model/QuestManager.h"
#include "system/GameSystem.h"
#include "ui/framework/overlays/CharaQuestUnlockWindow.h"
#include "ui/framework/overlays/CharaUnlockWindow.h"
#include "ui/framework/overlays/reward/RewardPlayer.h"
#include "ui/widgets/list/UIItemSortUtility.h"

FIELDS(BattleResultUI, m_AnimUIPlayerArray, m_PlayerRewardUI, m_CharaRewardUI, m_OfferPtRewardUI, m_ItemRewardUI,
       m_TouchNext, m_Button, m_StoreReviewController, m_ProposeGroup, m_ReorderButton, m_MasterIllust);
// The panels, buttons and illustration named here are used below without a null check. m_TouchNext
// is not among them, which is why SetTouchNext tests it.
REQUIRED(BattleResultUI, m_StoreReviewController, m_PlayerRewardUI, m_CharaRewardUI, m_OfferPtRewardUI, m_ItemRewardUI,
         m_Button, m_ReorderButton, m_MasterIllust);
METHODS(BattleResultUI, OnTapNext, OnClickNextButtonCallBack, OnClickReorderButtonCallBack);
FIELDS(BattleReward, m_TreasureBoxImage, m_TreasureBox, m_NumTextObj, m_Animation, m_TreasureSprites);
REQUIRED(BattleReward, m_TreasureBoxImage, m_TreasureBox, m_NumTextObj);

namespace {

void PlayDecision() {
    GameSystem::Inst()->SoundMng()->PlaySE(eSoundSeListDB::BTL_DECISION);
}

// Does not check for a missing game system; Setup does so before its first call.
const DatabaseManager& Db() {
    return *GameSystem::Inst()->DbMng();
}

} // namespace

// An orthographic view is twice its size high, so a canvas height maps to orthographicSize * 2.
// With height 1000 and size 5, (200, 500) becomes (2, 5). x is divided by the height too, which
// keeps the scale equal on both axes.
Vector3 BattleResultRules::ConvertPositionTo3D(Vector2 pos, float canvasHeight, float orthographicSize) {
    if (canvasHeight <= 0) {
        return {};
    }
    return {pos.x / canvasHeight * orthographicSize * 2, pos.y / canvasHeight * orthographicSize * 2, 0};
}

void BattleResultUI::Setup(const Ref<BattleResult>& result, int orbID, const Handle<Camera>& renderCamera,
                           float planeDistance, BattleState_Result* stateResult) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable() || !result) {
        return;
    }
    m_MasterIllust->Apply(orbID);
    m_Camera = renderCamera;
    // Without a camera this stays empty, and SetCameraPosition then does nothing.
    m_CameraTransform = renderCamera ? renderCamera->GetNode() : Handle<Node>();
    m_Canvas = GetComponent<Canvas>();
    if (m_Canvas) {
        m_Canvas->SetCamera(renderCamera);
        m_Canvas->SetPlaneDistance(planeDistance);
    }
    m_BattleResult = result;
    // May be null; the steps that show or hide the battle characters are then skipped.
    m_StateResult = stateResult;
    m_ItemRewardUI->SetOwner(Handle<BattleResultUI>(this));
    m_OfferPtRewardUI->SetOwner(Handle<BattleResultUI>(this));

    const MasterRankDB& rankDB = Db().GetMasterRankDB();
    m_PlayerRewardUI->Prepare();
    m_PlayerRewardUI->SetRank(result->m_ClearRank, result->m_ContinueCount, result->m_DeadCount);
    m_PlayerRewardUI->SetOfferCompPopup(*result);
    // Each exp value goes through GetCurrentExp together with its own level, so the before and
    // after pairs must not be mixed.
    m_PlayerRewardUI->SetExpData(
        result->m_RewardUserExp, result->m_BeforeUserLv,
        MasterRankDB_Ext::GetCurrentExp(rankDB, result->m_BeforeUserLv, result->m_BeforeUserExp), result->m_AfterUserLv,
        MasterRankDB_Ext::GetCurrentExp(rankDB, result->m_AfterUserLv, result->m_AfterUserExp), Count(rankDB.m_Params),
        result->m_UserNextExps);

    const UserDataManager& player = *game->UserDataMng();
    m_CharaRewardUI->Setup();
    m_CharaRewardUI->SetRewardExp(result->m_RewardCharaExp);
    m_CharaRewardUI->SetRewardFriendshipExp(result->m_RewardFriendshipExp);
    // idx is the panel slot, not a running count, so an entry that is skipped does not shift the
    // ones after it.
    for (int idx = 0; idx < Count(result->m_CharaDatas); ++idx) {
        const BattleResult::CharaData& entry = result->m_CharaDatas[idx];
        if (!entry.m_IsAvailable || entry.m_MngID == -1) {
            continue;
        }
        // A character that the player no longer holds (sold between battle and answer) leaves its slot empty.
        const auto chara = player.GetUserCharaData(entry.m_MngID);
        if (!chara) {
            continue;
        }
        const CharacterParam& param = *chara->Param();
        m_CharaRewardUI->SetCharaData(idx, param.LimitBreak());
        m_CharaRewardUI->SetCharaExpData(
            idx, entry.m_AddExp, entry.m_BeforeLv, EditUtility::GetCharaNowExp(entry.m_BeforeLv, entry.m_BeforeExp),
            entry.m_AfterLv, EditUtility::GetCharaNowExp(entry.m_AfterLv, entry.m_AfterExp), param.MaxLv(),
            entry.m_NextExps);
        const int8_t tableID = NamedListDB_Ext::GetParam(Db().GetNamedListDB(), param.NamedType()).m_FriendshipTableID;
        m_CharaRewardUI->SetCharaFriendshipData(idx, entry.m_BeforeFriendship, entry.m_BeforeFriendshipExp,
                                                entry.m_AfterFriendship, entry.m_AfterFriendshipExp, tableID);
        // Only a rise adds a pop: from 3 to 5 adds one with both ends, from 3 to 3 adds none.
        if (entry.m_AfterFriendship > entry.m_BeforeFriendship) {
            game->GetCharaUnlockWindow()->AddPopParam(param.CharaID(), entry.m_BeforeFriendship,
                                                      entry.m_AfterFriendship);
        }
    }

    m_ItemRewardUI->SetupScroll();
    // -1 in either field means that there are no points to show; a gain of 0 still gets its entry.
    if (result->m_TotalPoint != -1 && result->m_GainPoint != -1) {
        // A quest whose point event is no longer known shows no point entry.
        if (const auto pointEvent = game->QuestMng()->GetPointEventDataFromQuestID(result->m_QuestID)) {
            m_ItemRewardUI->SetEventPointData(pointEvent->m_PointEventID, result->m_GainPoint);
        }
    }
    // The drops are first gathered into one flat list, so the sort runs across all of them and not
    // within each drop entry.
    std::vector<CommonLogic::BattleDropItem::DropData> drops;
    for (const auto& drop : result->m_DropItems) {
        drops.insert(drops.end(), drop.Datas.begin(), drop.Datas.end());
    }
    for (const auto& drop : UIItemSortUtility::SortBy(drops, &CommonLogic::BattleDropItem::DropData::ID,
                                                      UIItemSortUtility::ItemSortComparision_Appeal)) {
        m_ItemRewardUI->AddItemData(ResultItemReward::eResultItemType::Item, drop.ID, drop.Num, drop.ExtNum, true);
    }
    m_ItemRewardUI->SetGoldData(result->m_RewardGold, result->m_AfterGold);

    eTitleTypeConverter converter;
    converter.Setup();
    m_OfferPtRewardUI->Setup();
    // Skipping is assumed until one title passes the checks in the loop. UpdateWait reads this to
    // choose the step after the characters.
    m_IsSkipOfferPt = true;
    for (const BattleResult::CharaData& entry : result->m_CharaDatas) {
        const auto chara = player.GetUserCharaData(entry.m_MngID);
        if (!chara) {
            continue;
        }
        const eTitleType title = NamedListDB_Ext::GetTitleType(Db().GetNamedListDB(), chara->Param()->NamedType());
        if (title == eTitleType::None) {
            continue;
        }
        const auto before = result->GetBeforeTitleData(title);
        // Judged by the state before the battle: a title that was not yet released and unlocked
        // then gets no panel here.
        if (!before || !before->m_IsReleased || !before->m_IsUnlocked) {
            continue;
        }
        // Characters who share a title get the same order, so their icons go to the same panel.
        // SetOfferPopup receives the same converter below, which keeps its orders in line with
        // these.
        const int order = converter.ConvertFromTitleTypeToOrder(title);
        m_OfferPtRewardUI->SetTitle(*result, title, order);
        m_OfferPtRewardUI->SetIcon(order, entry.m_MngID, *chara->Param());
        m_IsSkipOfferPt = false;
    }
    m_OfferPtRewardUI->SetupPanels();
    m_OfferPtRewardUI->SetOfferPopup(converter);

    // Stays hidden until Update sees the slide-in finished.
    SetTouchNext(false);
}

void BattleResultUI::SetReorderParam(bool isFirstClear, bool isContinuous, Callback<> onClickReorder, int itemID,
                                     int useNum) {
    const ResultItemReward::ReorderParam param(isFirstClear, isContinuous, itemID, useNum);
    m_ReorderButton->SetInteractable(param.IsInteractable());
    // Kept even if the button is not interactable.
    m_OnClickReorder = std::move(onClickReorder);
    m_ItemRewardUI->SetReorderData(param);
}

// Stores the step and passes on its coarser form: sliding in and sliding out both count as Moving.
// An unknown value is stored but leaves the showing as it was.
void BattleResultUI::SetState(int state) {
    m_State = state;
    switch (state) {
    case STATE_HIDE: ApplyShowing(eShowing::Hidden); break;
    case STATE_IN:
    case STATE_OUT: ApplyShowing(eShowing::Moving); break;
    case STATE_WAIT: ApplyShowing(eShowing::Idle); break;
    case STATE_END: ApplyShowing(eShowing::Ended); break;
    default: break;
    }
}

void BattleResultUI::PlayIn() {
    SetState(STATE_IN);
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayIn();
    }
    // Has to open before the screen reaches STATE_WAIT, because UpdateWait takes a panel that is
    // neither open nor opening as finished and would go straight to the characters.
    m_PlayerRewardUI->Open();
    PlayMasterIllust(true);
}

void BattleResultUI::PlayOut() {
    // Set first, so that taps find no matching case any more and a second press of the next button
    // cannot start the slide-out again.
    m_Sequence = eSequence::End;
    m_PlayerRewardUI->Close();
    m_CharaRewardUI->Close();
    m_OfferPtRewardUI->Close();
    m_ItemRewardUI->Close();
    SetTouchNext(false);
    SetState(STATE_OUT);
    for (const auto& anim : m_AnimUIPlayerArray) {
        anim->PlayOut();
    }
    // The illustration goes at once and does not wait for the players to finish sliding out.
    m_MasterIllust->Destroy();
}

void BattleResultUI::Destroy() {
    m_MasterIllust->Destroy();
}

void BattleResultUI::SetTouchNext(bool isShown) {
    // The indicator is a plate with its words below it: the whole node goes, not only the plate's picture.
    if (m_TouchNext) {
        m_TouchNext->GetNode()->SetActive(isShown);
    }
}

void BattleResultUI::PlayMasterIllust(bool isIn) {
    if (const auto anim = m_MasterIllust->GetComponent<AnimUIPlayer>()) {
        isIn ? anim->PlayIn() : anim->PlayOut();
    }
}

// False for an empty list, so a screen without players leaves STATE_IN and STATE_OUT on the next
// Update.
bool BattleResultUI::IsAnyAnim(int state) const {
    return std::ranges::any_of(m_AnimUIPlayerArray, [state](const auto& anim) { return anim->State() == state; });
}

void BattleResultUI::HideCharacters() {
    if (m_StateResult) {
        m_StateResult->HideCharactersForResult();
    }
}

void BattleResultUI::Update() {
    switch (m_State) {
    case STATE_IN:
        // The reward steps begin only when no player is still sliding in.
        if (!IsAnyAnim(AnimUIPlayer::STATE_IN)) {
            SetTouchNext(true);
            HideCharacters();
            SetState(STATE_WAIT);
        }
        break;
    case STATE_OUT:
        if (!IsAnyAnim(AnimUIPlayer::STATE_OUT)) {
            SetState(STATE_END);
        }
        break;
    case STATE_WAIT: UpdateWait(); break;
    default: break;
    }
}

// Polls the current panel. Each step changes m_Sequence and opens the next panel together; if the
// opening came later, the next poll would find that panel closed and skip it.
void BattleResultUI::UpdateWait() {
    switch (m_Sequence) {
    case eSequence::PlayerReward:
        if (!m_PlayerRewardUI->IsOpenOrIn()) {
            m_Sequence = eSequence::CharaReward;
            m_CharaRewardUI->Open();
            SetTouchNext(true);
        }
        break;
    case eSequence::CharaReward:
        // Runs once, guarded by m_IsShowChara, and waits until the panel is idle. The canvas goes
        // to camera mode and the camera is placed in the same pass as the characters appear.
        if (!m_IsShowChara && m_CharaRewardUI->IsIdle() && m_StateResult) {
            if (m_Canvas) {
                m_Canvas->SetMode(CanvasMode::Camera);
            }
            m_StateResult->ShowCharactersForResult();
            SetCameraPosition(m_CharaRewardUI->GetCharaPosition());
            m_IsShowChara = true;
        }
        if (!m_CharaRewardUI->IsOpenOrIn()) {
            m_CharaRewardUI->HideLevelUpPop();
            HideCharacters();
            if (m_IsSkipOfferPt) {
                GoToItemReward();
            } else {
                m_Sequence = eSequence::OfferPtReward;
                m_OfferPtRewardUI->Open();
                m_OfferPtRewardUI->ApplyCountup();
            }
        }
        break;
    case eSequence::OfferPtReward:
        if (!m_OfferPtRewardUI->IsOpenOrIn()) {
            HideCharacters();
            GoToItemReward();
        }
        break;
    default: break;
    }
}

// OnTapNext has no case for this step, so the tap button and its indicator go away; the item panel
// is left through the next button's callback.
void BattleResultUI::GoToItemReward() {
    m_Sequence = eSequence::ItemReward;
    m_ItemRewardUI->Open();
    m_Button->GetNode()->SetActive(false);
    SetTouchNext(false);
}

void BattleResultUI::LateUpdate() {
    if (m_Sequence == eSequence::CharaReward && m_CharaRewardUI->IsOpenOrIn()) {
        // Repeated for as long as the panel is open or opening, so the camera keeps up with a
        // panel that is still moving.
        SetCameraPosition(m_CharaRewardUI->GetCharaPosition());
    }
}

Vector3 BattleResultUI::ConvertPositionTo3D(Vector2 pos) const {
    // Without a canvas the height is 0, and the conversion then returns the origin.
    const float height = m_Canvas ? m_Canvas->GetNode()->SizeDelta().y : 0;
    return BattleResultRules::ConvertPositionTo3D(pos, height, m_Camera ? m_Camera->OrthographicSize() : 0);
}

void BattleResultUI::SetCameraPosition(Vector2 pos) {
    if (!m_CameraTransform) {
        return;
    }
    // Negated because moving the camera one way shifts the picture the other way. With height 1000
    // and size 5, a panel at x 200 puts the camera at -2, and the characters appear moved to the
    // right along with it. The camera's depth is kept.
    const Vector3 position = ConvertPositionTo3D(-pos);
    m_CameraTransform->SetLocalPosition({position.x, position.y, m_CameraTransform->LocalPosition().z});
}

void BattleResultUI::OnTapNext() {
    switch (m_Sequence) {
    case eSequence::OfferPtReward:
        PlayDecision();
        // The sound answers every tap, but the panel gets the tap only when idle.
        if (m_OfferPtRewardUI->IsIdle()) {
            m_OfferPtRewardUI->Tap();
        }
        break;
    case eSequence::CharaReward:
        PlayDecision();
        if (m_CharaRewardUI->IsIdle()) {
            m_CharaRewardUI->Tap();
        }
        break;
    case eSequence::PlayerReward:
        // While the panel is still opening or already closing, the tap is dropped without a sound.
        if (!m_PlayerRewardUI->IsOpen()) {
            break;
        }
        if (!m_IsGotRewards) {
            PlayDecision();
            // The first tap cuts the exp count short and a later one opens the rewards, so the
            // final numbers are in place before the reward window appears.
            if (!m_PlayerRewardUI->IsDoneStartExp() || m_PlayerRewardUI->IsPlayingGaugeProgress()) {
                m_PlayerRewardUI->ForceUpdateExp();
            } else {
                RewardPlayer::Inst()->OpenQuest(m_BattleResult, Bind(this, &BattleResultUI::FinishPlayerReward), false);
                // Hidden while the reward player is up; FinishedFunc_ShowTapNext brings it back at
                // the end of the chain.
                SetTouchNext(false);
            }
            break;
        }
        // Reached once the rewards have been taken. A window that opens carries the chain on
        // through its callback, so the tap ends here; only when neither opens does the code go on
        // by itself.
        if (GameSystem::Inst()->GetCharaUnlockWindow()->OpenOfferCompPopOnPlayerResult(
                Bind(this, &BattleResultUI::FinishedFunc_OnOfferComp))) {
            break;
        }
        if (GameSystem::Inst()->GetCharaQuestUnlockWindow()->OpenSubOffer(
                OfferUtility::PopSubOfferNoticeCharaIDs(), Bind(this, &BattleResultUI::FinishedFunc_ShowTapNext))) {
            break;
        }
        FinishPlayerReward();
        break;
    default: break;
    }
}

// Starts the chain of offer pop, sub offer notice and closing of the panel. Each link either opens
// a window, whose callback runs the next link, or calls the next link directly. With nothing to
// show, the whole chain runs within this one call.
void BattleResultUI::FinishPlayerReward() {
    m_IsGotRewards = true;
    if (!GameSystem::Inst()->GetCharaUnlockWindow()->OpenOfferCompPopOnPlayerResult(
            Bind(this, &BattleResultUI::FinishedFunc_OnOfferComp))) {
        FinishedFunc_OnOfferComp();
    }
}

void BattleResultUI::FinishedFunc_OnOfferComp() {
    if (!GameSystem::Inst()->GetCharaQuestUnlockWindow()->OpenSubOffer(
            OfferUtility::PopSubOfferNoticeCharaIDs(), Bind(this, &BattleResultUI::FinishedFunc_ShowTapNext))) {
        FinishedFunc_ShowTapNext(false);
    }
}

void BattleResultUI::FinishedFunc_ShowTapNext(bool /*isGoto*/) {
    SetTouchNext(true);
    // This close is what lets UpdateWait leave the player step for the characters.
    m_PlayerRewardUI->Close();
    PlayMasterIllust(false);
}

void BattleResultUI::OnClickNextButtonCallBack() {
    // Ignored in the earlier steps, and after PlayOut has moved the sequence to End.
    if (m_Sequence == eSequence::ItemReward) {
        PlayOut();
    }
}

void BattleResultUI::OnClickReorderButtonCallBack() {
    // Only calls the callback; the screen does not close itself here.
    if (m_OnClickReorder) {
        m_OnClickReorder();
    }
}

// The box picture only climbs, since m_Rank holds the highest rank seen: after rank 2, a call with
// rank 1 keeps the picture but still updates the number.
void BattleReward::SetRewardNum(int rank, int value, bool isAnim) {
    if (rank > m_Rank) {
        m_Rank = rank;
        // A rank without a sprite leaves the old picture but has already raised m_Rank. With three
        // sprites, rank 3 changes nothing visible, and a later rank 2 is ignored.
        if (rank >= 0 && rank < Count(m_TreasureSprites)) {
            m_TreasureBoxImage->SetSprite(m_TreasureSprites[rank]);
        }
    }
    m_NumTextObj->SetText(std::to_string(value));
    // The animation is optional, as it is not in the REQUIRED list; without it the number simply
    // changes.
    if (isAnim && m_Animation) {
        m_Animation->PlayIn();
    }
}
