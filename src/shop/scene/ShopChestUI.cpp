/*
 * Shows a chest of limited prizes, the list of its contents and the results of a draw, filled from
 * the chest data that GameSystem holds. ShopChestUI runs as a step machine: ChangeStep does what a
 * step begins with, and Update polls until its loads or animations are finished, from the
 * backgrounds through the effects to play-in, idle and play-out. Drawn prizes pop up one after
 * another by a timer in the result list, with input blocked until the last. Press records a button
 * choice and raises one event for it.
 */
#include "shop/scene/ShopChestUI.h"

#include "assets/ABResourceLoader.h"
#include "assets/sound/SoundManager.h"
#include "assets/sprites/SpriteHandler.h"
#include "assets/sprites/SpriteManager.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "data/master/tables/VelkaDefineDB.h"
#include "data/player/UserDataManager.h"
#include "engine/core/animation/CorvelAnimCtrl.h"
#include "engine/effects/EffectHandler.h"
#include "engine/effects/EffectManager.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Layers.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/controls/Scrollbar.h"
#include "quest/model/QuestUtility.h"
#include "shop/ChestUtility.h"
#include "shop/scene/ShopScreenAnims.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CommonMessageWindow.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/UIBackGroundManager.h"
#include "ui/framework/tint/ColorGroup.h"
#include "ui/widgets/details/ItemDetailWindow.h"
#include "ui/widgets/icons/VariableIconWithFrame.h"
#include "ui/widgets/marks/Badge.h"

FIELDS(ChestBoxScrollItem, m_VariableIconWithFrameCloner, m_Text, m_LabelText, m_CountText, m_IsSpecialBG,
       m_IsSpecialObj, m_ColorGroup);
REQUIRED(ChestBoxScrollItem, m_VariableIconWithFrameCloner, m_Text, m_LabelText, m_CountText);
FIELDS(ChestResultScrollItem, m_VariableIconWithFrameCloner, m_Text, m_IsSpecialBG, m_IsSpecialObj, m_AnimationTarget);
REQUIRED(ChestResultScrollItem, m_VariableIconWithFrameCloner, m_Text, m_AnimationTarget);
FIELDS(ChestResultScrollView);
FIELDS(ChestDisplayGroup, m_MainPrizeCG, m_MainPrizeCloner, m_HitBG, m_HitBand, m_ResetButton, m_ResetButtonText,
       m_CheckContentButtonText, m_DrawButtonSingle, m_DrawButtonMulti, m_DrawButtonSingleText, m_DrawButtonMultiText,
       m_DrawButtonSinglePurchaseText, m_DrawButtonMultiPurchaseText, m_RequiredItemCountLabel, m_RequiredItemCountText,
       m_MainPrizeItemNameText, m_BoxCountText, m_CountText, m_GotoQuestButton, m_GotoTradeButton, m_ChestBackGround,
       m_GetLabel, m_ItemIconSingle, m_ItemIconMulti, m_ItemIconHave, m_ChestBadge);
// m_HitBG, m_HitBand, the three item icons and m_ChestBadge are left out here, so the code that
// uses them has to check for null.
REQUIRED(ChestDisplayGroup, m_MainPrizeCG, m_MainPrizeCloner, m_ResetButton, m_ResetButtonText,
         m_CheckContentButtonText, m_DrawButtonSingle, m_DrawButtonMulti, m_DrawButtonSingleText, m_DrawButtonMultiText,
         m_DrawButtonSinglePurchaseText, m_DrawButtonMultiPurchaseText, m_RequiredItemCountLabel,
         m_RequiredItemCountText, m_MainPrizeItemNameText, m_BoxCountText, m_CountText, m_GotoQuestButton,
         m_GotoTradeButton, m_ChestBackGround, m_GetLabel);
FIELDS(ChestBoxGroup, m_Scroll, m_TitleText, m_LabelText, m_CountText, m_ResetButton, m_ResetButtonText);
REQUIRED(ChestBoxGroup, m_Scroll, m_LabelText, m_CountText, m_ResetButton, m_ResetButtonText);
FIELDS(ChestResultGroup, m_Scroll, m_TitleText);
REQUIRED(ChestResultGroup, m_Scroll);
FIELDS(ShopChestUI, m_AnimUIPlayerArray, m_MainGroup, m_BoxGroup, m_ResultGroup, m_effectRoot);
// m_effectRoot may be absent; PlayEffect then does nothing.
REQUIRED(ShopChestUI, m_MainGroup, m_BoxGroup, m_ResultGroup);
METHODS(ShopChestUI, OnClickDrawButtonCallBack, OnClickDrawMultiButtonCallBack, OnClickResetButtonCallBack,
        OnClickResetButtonCallBackBoxGroup, OnClickQuestButtonCallBack, OnClickTradeButtonCallBack,
        OnClickHelpButtonCallBack, OnClickCheckBoxButtonCallBack);
ENUM(ShopChestUI::eStep, Hide, BGLoad, ChestBGLoad, EffectLoad, In, Idle, Out, End);
ENUM(ShopChestUI::eMainButton, None, Draw, DrawMulti, Reset, Quest, Trade, Help, CheckStep);

namespace {

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

std::string Common(eText_CommonDB id) {
    return Db().GetTextCommon(id);
}

/// A count that is shown red when nothing is left.
std::string RedBelowOne(int value, std::string text) {
    return value < 1 ? UIUtility::GetNotEnoughString(text) : text;
}

std::string DateOf(const DateTime& date) {
    return Format(Common(eText_CommonDB::ShopChestDateFormat), date.Year(), date.Month(), date.Day());
}

/// Whether a tapped prize has anything to show in the detail window.
bool HasDetail(ePresentType type, int id, int amount) {
    // An ID of -1 is accepted for points and gold, while the other kinds need a real one.
    return amount > 0 && (id != -1 || type == ePresentType::MRLPoint || type == ePresentType::Gold);
}

// Takes the nodes that are not in the REQUIRED lists, so a layout may leave them out.
void SetShown(const Handle<Node>& node, bool shown) {
    if (node) {
        node->SetActive(shown);
    }
}

} // namespace

void ChestBoxScrollItemData::OnClickItemCallBack() {
    if (HasDetail(m_PresentType, m_ID, m_Amount)) {
        GameSystem::Inst()->GetItemDetailWindow()->OpenPresent(m_PresentType, m_ID);
    }
}

void ChestBoxScrollItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    const auto& entry = *m_Data.As<ChestBoxScrollItemData>();
    m_VariableIconWithFrameCloner->GetInst<VariableIconWithFrame>()->ApplyPresent(entry.m_PresentType, entry.m_ID);
    m_Text->SetText(Format(Common(eText_CommonDB::ShopChestPrizeFormatMulti),
                           UIUtility::GetPresentTypeToName(entry.m_PresentType, entry.m_ID),
                           UIUtility::GetPresentValueToString(entry.m_PresentType, entry.m_Amount, false)));
    m_LabelText->SetText(Common(eText_CommonDB::ShopChestFieldLabelRemain));
    m_CountText->SetText(RedBelowOne(
        entry.m_Remain, Format(Common(eText_CommonDB::ShopChestFieldTextRemain), entry.m_Remain, entry.m_Max)));
    if (m_ColorGroup) {
        if (entry.m_Remain < 1) {
            m_ColorGroup->ChangeColor(Color(0.5f, 0.5f, 0.5f, 1), ColorGroup::eColorBlendMode::Mul, 1);
        } else {
            // ApplyData can run again on the same cell, so the tint has to be undone; otherwise a
            // cell greyed for a used-up prize would stay grey for the next one.
            m_ColorGroup->RevertColor();
        }
    }
    SetShown(m_IsSpecialBG, entry.m_IsSpecial);
    SetShown(m_IsSpecialObj, entry.m_IsSpecial);
}

void ChestResultScrollItemData::OnClickItemCallBack() {
    // The same test as HasDetail but without the amount, so a result opens its detail window
    // whatever number was drawn.
    if (m_ID != -1 || m_PresentType == ePresentType::MRLPoint || m_PresentType == ePresentType::Gold) {
        GameSystem::Inst()->GetItemDetailWindow()->OpenPresent(m_PresentType, m_ID);
    }
}

void ChestResultScrollItem::ApplyData() {
    ScrollItemIcon::ApplyData();
    // Kept so that PlayShow can write the shown flag back into the list's data, not just into this
    // cell.
    m_ItemData = m_Data.As<ChestResultScrollItemData>();
    const auto& entry = *m_ItemData;
    m_VariableIconWithFrameCloner->GetInst<VariableIconWithFrame>()->ApplyPresent(entry.m_PresentType, entry.m_ID);
    m_Text->SetText(Format(Common(eText_CommonDB::ShopChestResultIconCountFormat),
                           UIUtility::GetPresentValueToString(entry.m_PresentType, entry.m_Amount, true)));
    SetShown(m_IsSpecialBG, entry.m_IsSpecial);
    SetShown(m_IsSpecialObj, entry.m_IsSpecial);
    // Visibility comes from the data, so a cell applied again, for instance after scrolling, keeps
    // a prize that has popped visible and one that has not popped hidden.
    m_AnimationTarget->GetNode()->SetActive(entry.m_IsShown);
}

// Called by the pop animation when this cell's turn comes. The flag goes into the data as well,
// because the next ApplyData would otherwise hide the prize again.
void ChestResultScrollItem::PlayShow() {
    if (m_ItemData) {
        m_ItemData->m_IsShown = true;
    }
    m_AnimationTarget->GetNode()->SetActive(true);
    m_AnimationTarget->PlayIn();
}

// Rewinds the animation for the prizes now in the list. Call it after the items have been added,
// since the count is taken here. The callbacks are called without a check and must therefore be
// set, even if they do nothing.
void ChestResultScrollView::SetupPopAnimation(float speed, CellCallback showItem, CellCallback popSound,
                                              Callback<> popComplete) {
    m_PopSpeed = speed;
    m_Elapsed = 0;
    m_PrizeCount = Count(m_ItemDataList);
    m_AnimationIconIndex = 0;
    m_FinishPopAnimation = false;
    m_FirstProcess = true;
    m_LastProcess = true;
    m_ShowItemCallback = std::move(showItem);
    m_PopSoundCallback = std::move(popSound);
    m_PopCompleteCallback = std::move(popComplete);
}

// Pops at most one prize per call and returns true once there is none left to pop. m_Elapsed
// counts in prizes, not seconds, because the time is multiplied by the speed. An empty list is
// finished at the first call, without the completion callback.
bool ChestResultScrollView::ExecPopAnimation(float deltaSec) {
    if (m_AnimationIconIndex < m_PrizeCount) {
        m_Elapsed += deltaSec * m_PopSpeed;
        // Prize 0 pops when m_Elapsed reaches 1, prize 1 when it reaches 2, and so on. After a
        // long frame the pops catch up one per call: at 3.2 with index 0, three calls in a row pop
        // prizes 0, 1 and 2, and then 3 equals the index and the wait goes on.
        if (TruncToInt(m_Elapsed) != m_AnimationIconIndex) {
            // The list lays out cells only for what it shows: the pops end at its last cell rather than waiting
            // for one that never comes, and the prizes after it are shown at once when scrolled to.
            const auto cell = GetItemInst(m_AnimationIconIndex).As<ChestResultScrollItem>();
            if (!cell) {
                for (int rest = m_AnimationIconIndex; rest < Count(m_ItemDataList); ++rest) {
                    static_cast<ChestResultScrollItemData&>(*m_ItemDataList[rest]).m_IsShown = true;
                }
                m_AnimationIconIndex = m_PrizeCount;
            } else {
                m_ShowItemCallback(cell);
                m_PopSoundCallback(cell);
                ++m_AnimationIconIndex;
            }
            if (m_AnimationIconIndex >= m_PrizeCount) {
                // Reached once per setup, because the index has now arrived at the count and the
                // outer condition keeps later calls out.
                m_PopCompleteCallback();
            }
        }
    }
    if (m_AnimationIconIndex >= m_PrizeCount) {
        m_FinishPopAnimation = true;
    }
    return m_FinishPopAnimation;
}

// Runs the base update once to lay out the cells, then holds it back while the prizes pop, so the
// list does not scroll or rearrange under the animation. When ExecPopAnimation has finished, the
// base update runs every frame again.
void ChestResultScrollView::LateUpdate() {
    if (!m_FirstProcess && !m_FinishPopAnimation) {
        return;
    }
    ScrollViewBase::LateUpdate();
    if (m_FirstProcess) {
        m_FirstProcess = false;
        // The flags are cleared first and the cells applied afterwards, because ApplyData reads
        // the flag to hide the prize. This waits for the base update above, which lays out the
        // cells.
        for (const auto& entry : m_ItemDataList) {
            static_cast<ChestResultScrollItemData&>(*entry).m_IsShown = false;
        }
        for (const Handle<ScrollItemIcon>& cell : GetItemInstAll()) {
            cell->ApplyData();
        }
        if (m_VerticalBar) {
            // The bar's own state is remembered after the layout, so that a bar that was off stays
            // off when it is put back at the end of the pops.
            m_ScrollBarFlag = m_VerticalBar->GetNode()->IsActiveSelf();
            m_VerticalBar->GetNode()->SetActive(false);
        }
    } else if (m_LastProcess) {
        m_LastProcess = false;
        if (m_VerticalBar) {
            m_VerticalBar->GetNode()->SetActive(m_ScrollBarFlag);
        }
    }
}

void ChestDisplayGroup::Setup(const Chest::ChestData& chestData, bool enableQuestButton, bool enableTradeButton) {
    if (m_ChestBadge) {
        m_ChestBadge->Apply(0);
    }
    m_GotoQuestButton->SetActive(enableQuestButton);
    m_GotoTradeButton->SetActive(enableTradeButton);
    // Reload takes a reference-counted chest, so it is looked up again by its ID. If none is
    // found, the texts and buttons that Reload fills stay as they were.
    Reload(GameSystem::Inst()->GetChest()->GetChestData(chestData.m_ID));
}

// Puts the cost item's icon on the single, multi and owned-count images. A null or dummy sprite
// hides them, which is also how OnDestroy clears them.
void ChestDisplayGroup::SetItemIcon(const Ref<Sprite>& sprite, bool isDummy) {
    for (const Handle<Image>& image : {m_ItemIconSingle, m_ItemIconMulti, m_ItemIconHave}) {
        if (image) {
            image->SetSprite(sprite);
            image->GetNode()->SetActive(sprite && !isDummy);
        }
    }
}

void ChestDisplayGroup::OnDestroy() {
    // The sprites come from loads that ShopChestUI owns and releases, so the images give up their
    // references before the group goes.
    SetItemIcon(nullptr, true);
    if (m_ChestBackGround) {
        m_ChestBackGround->SetSprite(nullptr);
    }
    UIGroup::OnDestroy();
}

// Redraws the main view from the chest's present state and the player's items. It can be called
// repeatedly, so both outcomes of a condition are set explicitly instead of relying on what was
// shown before. A null chest leaves the view untouched.
void ChestDisplayGroup::Reload(const Ref<Chest::ChestData>& chestData) {
    if (!chestData) {
        return;
    }
    const Chest::ChestData& chest = *chestData;
    m_MainPrizeItemNameText->SetText(
        Format(Common(eText_CommonDB::ShopChestAvailableTerm), DateOf(chest.m_DispStartAt), DateOf(chest.m_DispEndAt)));

    const ChestUtility::Prizes mainPrizes = ChestUtility::GetMainPrizeList(chestData);
    // The list itself may be null as well as empty. When there are several main prizes, the first
    // one stands for them in the icon.
    const bool hasMainPrize = mainPrizes && !mainPrizes->empty();
    const auto icon = m_MainPrizeCloner->GetInst<VariableIconWithFrame>();
    if (hasMainPrize) {
        icon->GetNode()->SetActive(true);
        icon->ApplyPresent(mainPrizes->front().m_Type, mainPrizes->front().m_ID);
        const bool remains = ChestUtility::IsRemainMainPrize(chestData);
        // Once no main prize remains, the label appears and the picture is dimmed; a chest that
        // has one again gets its full colour back.
        m_GetLabel->SetActive(!remains);
        if (remains) {
            m_MainPrizeCG->RevertColor();
        } else {
            m_MainPrizeCG->ChangeColor(Color(0.45f, 0.45f, 0.45f, 1), ColorGroup::eColorBlendMode::Mul, 1);
        }
    } else {
        icon->GetNode()->SetActive(false);
        m_GetLabel->SetActive(false);
        // Undoes the dimming that an earlier Reload may have left.
        m_MainPrizeCG->RevertColor();
    }
    SetShown(m_HitBG, hasMainPrize);
    SetShown(m_HitBand, hasMainPrize);

    m_BoxCountText->SetText(Format(Common(eText_CommonDB::ShopChestCurrentChest), chest.m_CurrentChest));
    m_CountText->SetText(
        Format(Common(eText_CommonDB::ShopChestRemainingCount), chest.m_CurrentStock, chest.m_TotalStock));
    m_ResetButton->SetInteractable(chest.m_EnableReset);
    m_ResetButtonText->SetText(Common(eText_CommonDB::ShopChestResetButtonText));
    m_CheckContentButtonText->SetText(Common(eText_CommonDB::ShopChestCheckContentText));

    // byItems is what the player's items pay for. The multi draw is cut down further, first to the
    // system limit and then to the chest's stock, so it does not offer more than can be drawn.
    const int byItems = ChestUtility::GetDrawableCount(chest.m_CostItemId, chest.m_CostItemAmount);
    const int multi =
        ChestUtility::ClampDrawableCountChestStock(ChestUtility::ClampDrawableCountSystemLimit(byItems), chest);
    const int systemMax =
        TruncToInt(VelkaDefineDB_Ext::GetValue(Db().GetVelkaDefineDB(), eVelkaDefineDB::ChestDrawCountMax));
    // With 0 or 1 possible draws the multi button is disabled, yet its label and cost still need a
    // number, so they show the system maximum. With 7 possible draws they show 7 and the button is
    // enabled.
    const int multiShown = multi <= 1 ? systemMax : multi;
    m_DrawButtonMulti->SetInteractable(multi > 1);

    // The single draw is judged from the items and the stock directly, so it stays open when
    // exactly one draw is possible and the multi button is not.
    m_DrawButtonSingle->SetInteractable(byItems > 0 && chest.m_CurrentStock > 0);
    m_DrawButtonSingleText->SetText(Format(Common(eText_CommonDB::ShopChestTradeRequestCount), 1));
    m_DrawButtonSinglePurchaseText->SetText(
        Format(Common(eText_CommonDB::ShopChestTradeNeedItemCount), chest.m_CostItemAmount));
    m_DrawButtonMultiText->SetText(Format(Common(eText_CommonDB::ShopChestTradeRequestCount), multiShown));
    // Worked in 64 bits: a large cost times the draws would wrap before the display cap.
    const int64_t multiCost = int64_t{chest.m_CostItemAmount} * multiShown;
    // A cost of 300000000 for 10 draws gives 3000000000, which is shown as 2147483647, the largest
    // int.
    m_DrawButtonMultiPurchaseText->SetText(
        Format(Common(eText_CommonDB::ShopChestTradeNeedItemCount),
               UIUtility::ItemHaveNumToString(
                   static_cast<int>(std::min<int64_t>(multiCost, std::numeric_limits<int>::max())), true)));

    const int owned = UserDataManager::Current().GetItemNum(chest.m_CostItemId);
    m_RequiredItemCountLabel->SetText(Common(eText_CommonDB::ShopChestFieldLabelHaveCount));
    m_RequiredItemCountText->SetText(RedBelowOne(owned, Format(Common(eText_CommonDB::ShopChestFieldTextHaveCount),
                                                               UIUtility::ItemHaveNumToString(owned, true))));
    // Judged anew at each Reload from the chest's event type.
    m_GotoQuestButton->SetActive(QuestUtility::IsAvailableEventType(chest.m_EventType));
}

void ChestBoxGroup::Open(const Chest::ChestData& chestData, const std::vector<Chest::ChestContent>& contents) {
    // The window may be opened again for changed contents, as ReloadCurrentContents does; without
    // this the new rows would follow the old ones.
    m_Scroll->RemoveAllData();
    if (m_TitleText) {
        m_TitleText->SetText(Common(eText_CommonDB::ShopChestCheckWindowTitle));
    }
    m_LabelText->SetText(Common(eText_CommonDB::ShopChestFieldLabelRemain));
    // The chest's total stock, whereas the rows below carry the remaining count of their own
    // prize.
    m_CountText->SetText(
        RedBelowOne(chestData.m_CurrentStock, Format(Common(eText_CommonDB::ShopChestFieldTextRemain),
                                                     chestData.m_CurrentStock, chestData.m_TotalStock)));
    m_ResetButton->SetInteractable(chestData.m_EnableReset);
    m_ResetButtonText->SetText(Common(eText_CommonDB::ShopChestResetButtonText));
    for (const Chest::ChestContent& content : contents) {
        // The rows hold copies of the contents, so a change in the chest shows after the next Open
        // and not before.
        auto entry = MakeRef<ChestBoxScrollItemData>();
        entry->m_PresentType = content.m_Type;
        entry->m_ID = content.m_ID;
        entry->m_Amount = content.m_Amount;
        entry->m_Remain = content.m_Remain;
        entry->m_Max = content.m_Max;
        entry->m_IsSpecial = content.m_Flg;
        m_Scroll->AddItem(entry);
    }
    UIGroup::Open();
}

void ChestResultGroup::Setup() {
    m_Scroll->Setup();
    // Setup can run more than once and keeps the node it made first. The same node is passed to
    // the input block to set and to lift it, so it has to exist before Reload.
    if (!m_LockObject) {
        m_LockObject = Node::Create("LockObject", GetNode());
        m_LockObject->SetLocalPosition(Vector3());
        m_LockObject->SetLocalRotation(Quaternion());
        m_LockObject->SetLocalScale(Vector3::One());
    }
}

void ChestResultGroup::Open(const std::vector<Chest::Result>& results) {
    Reload(results);
    UIGroup::Open();
}

// Replaces the list with new results and starts the pops from the beginning. Input stays blocked
// from here until Update sees the pops finished.
void ChestResultGroup::Reload(const std::vector<Chest::Result>& results) {
    if (m_TitleText) {
        m_TitleText->SetText(Common(eText_CommonDB::ShopChestResultWindowTitle));
    }
    m_Scroll->RemoveAllData();
    for (const Chest::Result& result : results) {
        auto entry = MakeRef<ChestResultScrollItemData>();
        entry->m_PresentType = result.m_PresentType;
        entry->m_ID = result.m_ItemID;
        entry->m_Amount = result.m_ItemNum;
        // This mark also decides which sound the prize makes when it pops.
        entry->m_IsSpecial = result.m_IsResetTarget;
        m_Scroll->AddItem(entry);
    }
    // Follows the loop above because the number of prizes is counted inside. Completion needs no
    // action here, since Update learns of it from the return value of ExecPopAnimation.
    m_Scroll->SetupPopAnimation(ICON_POP_SPEED,
                                Unowned([](const Handle<ChestResultScrollItem>& cell) { cell->PlayShow(); }),
                                Unowned([](const Handle<ChestResultScrollItem>& cell) {
                                    const bool rare = cell->ItemData() && cell->ItemData()->m_IsSpecial;
                                    GameSystem::Inst()->SoundMng()->PlaySE(rare ? eSoundSeListDB::SHOP_CHEST_RARE
                                                                                : eSoundSeListDB::SHOP_CHEST_COMMON);
                                }),
                                Unowned([] {}));
    GameSystem::Inst()->InputBlock()->SetBlockObj(m_LockObject, true);
    // Armed again for this set of results, so that Update lifts the block set above.
    m_PopFinishTrigger = false;
}

void ChestResultGroup::Update() {
    UIGroup::Update();
    // The pops wait until the window has settled, so the first prizes do not appear while it is
    // still moving.
    if (!IsIdle()) {
        return;
    }
    // ExecPopAnimation stands first so that it runs each idle frame. It goes on returning true
    // after the end, and the trigger keeps the block from being lifted more than once.
    if (m_Scroll->ExecPopAnimation(Time::Delta()) && !m_PopFinishTrigger) {
        m_PopFinishTrigger = true;
        GameSystem::Inst()->InputBlock()->SetBlockObj(m_LockObject, false);
    }
}

// Looked up by ID at each call instead of being kept here. The result can be null, for which the
// callers below are prepared.
Ref<Chest::ChestData> ShopChestUI::ChestData() const {
    return GameSystem::Inst()->GetChest()->GetChestData(m_ChestID);
}

// Chooses the chest and prepares the three groups; the loads wait for the BGLoad step. Nothing is
// changed while the game system is not available.
void ShopChestUI::Setup(int chestID, bool enableQuestButton, bool enableTradeButton) {
    const auto game = GameSystem::Inst();
    if (!game || !game->IsAvailable()) {
        return;
    }
    // Has to be stored before ChestData is called, which looks the chest up by this ID.
    m_ChestID = chestID;
    if (const Ref<Chest::ChestData> chest = ChestData()) {
        m_MainGroup->Setup(*chest, enableQuestButton, enableTradeButton);
    }
    m_BoxGroup->Setup();
    m_ResultGroup->Setup();
}

// The players are started in the same call as the step because Update ends the step once none of
// them is in STATE_OUT and the main group has played out.
void ShopChestUI::PlayOut() {
    ChangeStep(eStep::Out);
    ShopScreenAnims::PlayOut(m_AnimUIPlayerArray);
}

// Refreshes the main view and, when the chest now names another background, swaps the picture. The
// sprite is picked from those already loaded, so no new load is started.
void ShopChestUI::Reload() {
    const Ref<Chest::ChestData> chest = ChestData();
    m_MainGroup->Reload(chest);
    if (!chest) {
        return;
    }
    const std::string name = BG_OBJ_BASENAME + chest->m_BGBaseName;
    if (name != m_CurrentChestBGName) {
        m_CurrentChestBGName = name;
        m_MainGroup->ChestBackGround()->SetSprite(FindBGSprite(name));
    }
}

// Opens the contents window, or refills it, with the prizes of the chest's current step. Without a
// chest it stays as it is.
void ShopChestUI::ReloadCurrentContents() {
    if (const Ref<Chest::ChestData> chest = ChestData()) {
        m_BoxGroup->Open(*chest, GameSystem::Inst()->GetChest()->GetCurrentStepContentList());
    }
}

void ShopChestUI::OpenResult() {
    m_ResultGroup->Open(GameSystem::Inst()->GetChest()->GetResults());
}

bool ShopChestUI::IsClosedResult() const {
    return m_ResultGroup->State() == UIGroup::eState::Hide;
}

// Plays the box-opening effect for a rare or a normal result. An effect still held from before
// goes back to the cache first, so one handle is enough to track it. UpdateEffect returns the new
// one when it ends.
void ShopChestUI::PlayEffect(bool isRare) {
    if (!m_effectRoot) {
        return;
    }
    EffectManager& effects = *GameSystem::Inst()->EffectMng();
    if (m_ChestOpenEffHandler) {
        effects.DestroyToCache(std::exchange(m_ChestOpenEffHandler, nullptr));
    }
    m_ChestOpenEffHandler = effects.PlayUnManaged(isRare ? CHEST_EFFECT_RARE_NAME : CHEST_EFFECT_NORMAL_NAME,
                                                  Vector3(0, 0, -240), Quaternion::Euler(0, 180, 0), m_effectRoot, true,
                                                  WrapMode::ClampForever, 0, 1.0f, true, 200);
    if (m_ChestOpenEffHandler) {
        m_ChestOpenEffHandler->SetLayer(Layers::IndexOf("UI"));
    }
}

// False again once the effect has ended or a tap has cut it short, because the handle is then
// given back.
bool ShopChestUI::isPlayEffect() const {
    return m_ChestOpenEffHandler && m_ChestOpenEffHandler->IsPlaying();
}

// Ends the box-opening, either when it has run out or when the player taps. The tap is looked for
// while an effect is held, and input may be absent.
void ShopChestUI::UpdateEffect() {
    if (!m_ChestOpenEffHandler) {
        return;
    }
    Vector2 position;
    const auto& input = InputTouch::Inst();
    const bool tapped = input && input->DetectTriggerOfSingleTouch(position, 0);
    if (tapped && m_ChestOpenEffHandler->IsPlaying()) {
        // A tap ends the box-opening at once: at the end of its clip, so that it has ended for its sounds as well.
        m_ChestOpenEffHandler->GetAnimCtrl()->UpdateAnimation(std::numeric_limits<float>::infinity());
    }
    if (!m_ChestOpenEffHandler->IsPlaying() || tapped) {
        // The effect goes back to the cache either way.
        GameSystem::Inst()->EffectMng()->DestroyToCache(std::exchange(m_ChestOpenEffHandler, nullptr));
    }
}

// The list holds no null sprites, since the load adds just those objects that turn out to be
// sprites.
Ref<Sprite> ShopChestUI::FindBGSprite(const std::string& name) const {
    return FindFirst(m_BGSpriteList, [&](const Ref<Sprite>& sprite) { return sprite->Name() == name; });
}

// Lets go of the backgrounds and the item icon. Parts that are not held are skipped, so it can run
// before anything has been loaded, as on the first play-in.
void ShopChestUI::ReleaseLoads() {
    m_BGSpriteList.clear();
    m_ResourceHandler = nullptr;
    if (m_Loader) {
        m_Loader->UnloadAll();
        // The loader is driven by hand, and after the reset below nothing would update it again,
        // so it gets one more update following the unload.
        m_Loader->Update();
        m_Loader = nullptr;
    }
    if (m_SpriteHandlerItemIcon) {
        GameSystem::Inst()->SpriteMng()->Unload(std::exchange(m_SpriteHandlerItemIcon, nullptr));
    }
}

// Moves the screen on when the current step has what it waits for. Hide, Idle and End have nothing
// to wait for and are left by calls from elsewhere.
void ShopChestUI::Update() {
    const auto game = GameSystem::Inst();
    switch (m_Step) {
    case eStep::BGLoad:
        if (!game->BackGroundManager()->IsLoadingAny()) {
            // Each play-in loads again; what the last one loaded is let go first.
            ReleaseLoads();
            m_Loader = MakeRef<ABResourceLoader>(-1);
            m_ResourceHandler = m_Loader->Load(BG_RESOURCE_PATH);
            // Without a chest there is no icon to load; the handler stays null, which the next
            // step takes as ready.
            if (const Ref<Chest::ChestData> chest = ChestData()) {
                m_SpriteHandlerItemIcon = game->SpriteMng()->LoadAsyncItemIcon(chest->m_CostItemId);
            }
            ChangeStep(eStep::ChestBGLoad);
        }
        break;
    case eStep::ChestBGLoad:
        // This loader makes progress through its own Update, so the step has to call it each
        // frame.
        m_Loader->Update();
        if (m_ResourceHandler && m_ResourceHandler->IsDone()) {
            // A bundle that failed leaves the background empty rather than holding the screen back.
            if (!m_ResourceHandler->IsError()) {
                for (const Ref<Asset>& object : m_ResourceHandler->Objs()) {
                    if (const Ref<Sprite> sprite = AssetAs<Sprite>(object)) {
                        m_BGSpriteList.push_back(sprite);
                    }
                }
            }
            // A null handler marks the bundle as dealt with. While the icon is still loading,
            // later frames skip the block above and do not add the sprites a second time.
            m_ResourceHandler = nullptr;
        }
        if (!m_ResourceHandler && (!m_SpriteHandlerItemIcon || m_SpriteHandlerItemIcon->IsAvailable())) {
            // Requested before the step changes, so that EffectLoad finds the load under way when
            // it starts asking whether one is running.
            game->EffectMng()->LoadPack(CHEST_EFFECT_PACK_NAME);
            ChangeStep(eStep::EffectLoad);
        }
        break;
    case eStep::EffectLoad:
        if (!game->EffectMng()->IsLoadingAny()) {
            const Ref<Chest::ChestData> chest = ChestData();
            // The name is stored as well as used, so that Reload can tell later whether the
            // background has changed.
            m_CurrentChestBGName = BG_OBJ_BASENAME + (chest ? chest->m_BGBaseName : std::string());
            m_MainGroup->ChestBackGround()->SetSprite(FindBGSprite(m_CurrentChestBGName));
            if (m_SpriteHandlerItemIcon) {
                m_MainGroup->SetItemIcon(m_SpriteHandlerItemIcon->Obj(), m_SpriteHandlerItemIcon->IsDummySprite());
            }
            ChangeStep(eStep::In);
        }
        break;
    case eStep::In:
        // Waits for the screen's own players and for the main group, since either may take longer.
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_IN) && m_MainGroup->IsDonePlayIn()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Out:
        if (!ShopScreenAnims::IsAnyIn(m_AnimUIPlayerArray, AnimUIPlayer::STATE_OUT) && m_MainGroup->IsDonePlayOut()) {
            ChangeStep(eStep::End);
        }
        break;
    default: break;
    }
    // Runs in every step, so that an effect begun earlier is still given back while the screen
    // plays out.
    UpdateEffect();
}

// Sets the step and does its one-time work; Update does the waiting. The showing state is Moving
// during loads and animations, so a screen still loading does not yet count as idle.
void ShopChestUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::BGLoad:
        ApplyShowing(eShowing::Moving);
        // Starts the background load whose end the BGLoad case in Update waits for.
        GameSystem::Inst()->BackGroundManager()->Change(UIBackGroundManager::eBackGroundOrderID::Low,
                                                        UIBackGroundManager::eBackGroundID::Trade, true);
        break;
    // Their loads are started by Update before it comes here, and the showing state stays at the
    // Moving set by BGLoad.
    case eStep::ChestBGLoad:
    case eStep::EffectLoad: break;
    case eStep::In:
        ApplyShowing(eShowing::Moving);
        ShopScreenAnims::PlayIn(m_AnimUIPlayerArray);
        m_MainGroup->Open();
        break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Out:
        ApplyShowing(eShowing::Moving);
        m_MainGroup->Close();
        // The contents window goes along with the screen when it is open and settled; in other
        // states it is left alone.
        if (m_BoxGroup->IsIdle()) {
            m_BoxGroup->Close();
        }
        break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

void ShopChestUI::Press(eMainButton button) {
    // Stored before the event is raised, so that a listener can read which button it was.
    m_SelectButton = button;
    m_OnClickMainButton();
}

// Asks before a reset. Answer 0 passes the reset on as a button press; another answer changes
// nothing.
void ShopChestUI::ConfirmReset() {
    GameSystem::Inst()->CmnMsgWindow()->Open(
        CommonMessageWindow::eType::YES_NO, Common(eText_CommonDB::ShopChestResetWindowTitle),
        Common(eText_CommonDB::ShopChestResetWindowMessage), "", Bind(this, [this](int answer) {
            if (answer == 0) {
                Press(eMainButton::Reset);
            }
        }));
}

void ShopChestUI::Destroy() {
    const auto game = GameSystem::Inst();
    // A running effect goes back before its pack is unloaded, because it was made from that pack.
    // The sprites and the loader follow, and the base class is torn down last.
    if (m_ChestOpenEffHandler) {
        game->EffectMng()->DestroyToCache(std::exchange(m_ChestOpenEffHandler, nullptr));
    }
    game->EffectMng()->UnloadPack(CHEST_EFFECT_PACK_NAME);
    ReleaseLoads();
    MenuUIBase::Destroy();
}
