/*
 * Shows the outcome of a draw as a row of cards with bonus items and draw points, and holds the
 * question asked before a redraw. Setup has to clone the card and item pools before Update reaches
 * its Prepare step, because PrepareIcons indexes both pools at full length. Open copies the
 * results, sets the texts and buttons and starts the steps; Update then fills the cards, waits for
 * the group to be idle, plays a voice and pops the cards in one after another. Close starts the
 * way out, and OnFinishPlayOut empties the cards but keeps them for the next opening.
 */
#include "gacha/play/GachaResult.h"

#include "assets/sound/VoiceController.h"
#include "character/detail/CharaDetailPlayer.h"
#include "character/tables/CharacterListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "gacha/bonus/GachaBonusScrollItem.h"
#include "gacha/play/GachaPlayUI.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/CustomWindow.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/layout/TemplateCloner.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/widgets/icons/CharaIconWithFrame.h"
#include "ui/widgets/pictures/GoodsPictures.h"
#include "ui/widgets/text/TextFieldValueChange.h"

FIELDS(GachaResultCharaIcon, m_CharaIconWithFrameCloner, m_Animation, m_ItemObj, m_ItemIcon, m_CanvasGroup, m_Button);
REQUIRED(GachaResultCharaIcon, m_CharaIconWithFrameCloner, m_ItemObj, m_ItemIcon);
METHODS(GachaResultCharaIcon, OnClickCallBack);
FIELDS(GachaResult, m_CharaIconTemplate, m_ItemIconTemplate, m_CharaIconParent, m_ItemIconParent, m_CutIn,
       m_DrawPointTitle, m_DrawPoint, m_RedrawButton, m_RedrawButtonText, m_ButtonGroup);
REQUIRED(GachaResult, m_CharaIconTemplate, m_ItemIconTemplate, m_CharaIconParent, m_ItemIconParent, m_CutIn,
         m_DrawPoint, m_RedrawButton, m_ButtonGroup);
METHODS(GachaResult, OnClickCloseButton, OnClickRedrawButton);
FIELDS(GachaRedrawConfirmGroup, m_TitleText, m_MainText, m_SubText, m_WarningText, m_DecideButtonText, m_CancelButton,
       m_CancelButtonText, m_Window);
REQUIRED(GachaRedrawConfirmGroup, m_MainText, m_SubText, m_WarningText, m_CancelButton, m_Window);
METHODS(GachaRedrawConfirmGroup, OnClickDecideButton, OnClickCancelButton);

namespace {

constexpr const char* RESULT_VOICE_CUE_SHEET = "Voice_Original_006";
constexpr const char* RESULT_VOICE_RARE = "voice_gacha_003";
constexpr const char* RESULT_VOICE = "voice_gacha_004";
constexpr int TUTORIAL_GACHA_ID = 1;

const DatabaseManager& Db() {
    return DatabaseManager::Current();
}

// An id without a row in the character list gives -1, which can never raise the running maximum in
// HighestRare.
int RareOf(int charaID) {
    const auto* param = CharacterListDB_Ext::GetParamNullable(Db().CharaListDB(), charaID);
    return param ? ToInt(param->m_Rare) : -1;
}

// An empty list, or one in which no id is known, gives -1 and so counts as not rare.
int HighestRare(const std::vector<Gacha::Result>& results) {
    int rare = -1;
    for (const Gacha::Result& result : results) {
        rare = std::max(rare, RareOf(result.m_CharaID));
    }
    return rare;
}

// Several text fields appear in FIELDS but not in REQUIRED, so a layout may leave them out; a
// missing one is skipped.
void SetText(const Handle<Text>& text, std::string_view value) {
    if (text) {
        text->SetText(value);
    }
}

} // namespace

// ---- A card of the list ----

void GachaResultCharaIcon::Apply(int charaID) {
    m_CharaId = charaID;
    const auto icon = m_CharaIconWithFrameCloner->GetInst<CharaIconWithFrame>();
    icon->ApplyCharaID(charaID);
    // Only provisional: SetItem, called right after Apply, sets the mark again according to
    // whether the card became an item.
    icon->SetNew(true);
}

// An itemID of -1 means the card stays a character: the item object is hidden, the new mark is on
// and the card can be tapped. Any other id turns all three the other way round. Call it after
// Apply, which would otherwise switch the new mark back on.
void GachaResultCharaIcon::SetItem(int itemID) {
    const bool isChara = itemID == -1;
    m_ItemObj->SetActive(!isChara);
    if (isChara) {
        m_ItemIcon->Destroy();
    } else {
        m_ItemIcon->Apply(itemID);
    }
    m_CharaIconWithFrameCloner->GetInst<CharaIconWithFrame>()->SetNew(isChara);
    m_IsTappable = isChara;
    // The button is optional, so m_IsTappable is kept beside it and OnClickCallBack tests that
    // flag itself.
    if (m_Button) {
        m_Button->SetInteractable(isChara);
    }
}

// PrepareIcons leaves the card active at alpha 0 to hold its place, so the alpha has to come back
// up before the animation can be seen.
void GachaResultCharaIcon::PopIn() {
    GetNode()->SetActive(true);
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(1);
    }
    if (m_Animation) {
        m_Animation->PlayIn();
    }
}

// Frees the contents only. The card's node stays in the pool, and the next Apply and SetItem fill
// it again.
void GachaResultCharaIcon::Release() {
    m_CharaIconWithFrameCloner->GetInst<CharaIconWithFrame>()->Destroy();
    m_ItemIcon->Destroy();
}

void GachaResultCharaIcon::OnClickCallBack() {
    // Item cards are not tappable, and m_CharaId is -1 until the first Apply, so neither reaches
    // the detail screen.
    if (!m_IsTappable || m_CharaId == -1) {
        return;
    }
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    header->SetBackButtonOnly(true);
    header->Open();
    header->HideSceneInfo();
    CharaDetailPlayer& detail = *CharaDetailPlayer::Inst();
    detail.Open(UIUtility::CreateUserCharacterDefaultData(m_CharaId), nullptr, nullptr, nullptr,
                CharaDetailPlayer::eMode::Normal, CharaDetailPlayer::eStatusCategoryType::Status, true);
    detail.SetPlayOutSceneInfo(false);
    // The detail player is shared by all cards, so the handler is added per opening and taken off
    // again in OnCloseCharaDetail; left on, it would also run when another card's detail closes.
    detail.OnClose.Add(Bind(this, &GachaResultCharaIcon::OnCloseCharaDetail));
}

void GachaResultCharaIcon::OnCloseCharaDetail() {
    CharaDetailPlayer::Inst()->OnClose.Remove(Bind(this, &GachaResultCharaIcon::OnCloseCharaDetail));
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    // Undoes the header changes made in OnClickCallBack and drops whatever back button callback is
    // set by then.
    header->SetBackButtonCallBack(nullptr);
    header->Close();
    header->SetBackButtonOnly(false);
}

// ---- The list ----

void GachaResult::Setup() {
    // The pools are built once. A second call would otherwise append another ten cards and five
    // item icons.
    if (!m_CharaIcons.empty()) {
        return;
    }
    for (int i = 0; i < ICON_MAX; ++i) {
        const Handle<Node> icon = m_CharaIconTemplate->Clone(m_CharaIconParent);
        icon->SetActive(false);
        m_CharaIcons.push_back(icon->GetComponent<GachaResultCharaIcon>());
    }
    for (int i = 0; i < ITEM_ICON_MAX; ++i) {
        const Handle<Node> icon = m_ItemIconTemplate->Clone(m_ItemIconParent);
        icon->SetActive(false);
        m_ItemIcons.push_back(icon->GetComponent<GachaBonusScrollItem>());
    }
    // The templates are hidden only after cloning; the clones were each switched off above and
    // wait for PrepareIcons.
    m_CharaIconTemplate->SetActive(false);
    m_ItemIconTemplate->SetActive(false);
}

void GachaResult::Open(const std::vector<Gacha::Result>& gachaResults,
                       const std::vector<Gacha::BonusItem>& gachaBonusItems, const Ref<GachaData>& gachaData) {
    const DatabaseManager& db = Db();
    // One card is enough: with Star3, Star5 and Star4 in the list the highest is Star5, and the
    // rare line is chosen.
    const bool isRare = HighestRare(gachaResults) >= ToInt(eRare::Star5);
    m_CutIn->OpenMessageOnly(db.GetTextCommon(isRare ? eText_CommonDB::GachaPlayResultWindowTalkMessageRare
                                                     : eText_CommonDB::GachaPlayResultWindowTalkMessage),
                             false);
    UIGroup::Open();
    // Copies are kept because the cards are filled on a later Update, not during this call.
    m_GachaResults = gachaResults;
    m_GachaBonusItems = gachaBonusItems;

    const GameSystem& game = *GameSystem::Inst();
    const Gacha& gacha = *game.GetGacha();
    // These defaults stand when no lottery data is given: no redraw button, and a draw point field
    // that shows the "no count" text because before and after stay at -1.
    bool isRedraw = false;
    bool isDrawPoint = true;
    int before = -1;
    int after = -1;
    int oneTime = -1;
    if (gachaData) {
        // A redraw needs all four: the lottery accepts the redraw item, the server time lies in
        // its period if it has one, it is not the tutorial lottery, and the draw was not a draw
        // point one.
        isRedraw = gachaData->CanUseReDrawItem() &&
                   (!gachaData->m_HasPeriod || game.IsInRangeServerTime(gachaData->m_StartAt, gachaData->m_EndAt)) &&
                   gachaData->m_ID != TUTORIAL_GACHA_ID && !gacha.GetPlayedDrawPointGacha();
        isDrawPoint = gachaData->m_ID != TUTORIAL_GACHA_ID;
        if (isDrawPoint) {
            oneTime = gachaData->GetDrawPointOneTime();
            gacha.GetDrawPointDelta(gachaData->m_ID, before, after);
        }
    }
    // Amounts that reach the cost of one exchange are marked as increased. With oneTime at 200,
    // 150 stays plain while 200 and 230 are marked.
    const auto pointText = [&](int value) {
        const std::string text = UIUtility::DrawPointValueToString(value, true);
        return value >= oneTime ? UIUtility::GetIncreaseString(text) : text;
    };
    // One negative value is enough to drop both numbers, so a half-known change is never shown.
    if (before < 0 || after < 0) {
        const std::string& none = db.GetTextCommon(eText_CommonDB::GachaPlayResultWindowDrawPointNoCount);
        m_DrawPoint->Apply(none, none, 0);
    } else {
        m_DrawPoint->Apply(pointText(before), pointText(after), 0);
    }
    m_DrawPoint->GetNode()->SetActive(isDrawPoint);
    SetText(m_DrawPointTitle, db.GetTextCommon(eText_CommonDB::GachaPlayResultWindowDrawPoint));
    const Vector2 size = m_ButtonGroup->SizeDelta();
    // Only the height changes: 78 when the draw points are shown, 134 when they are hidden.
    m_ButtonGroup->SetSizeDelta({size.x, m_ButtonGroupTransformHeight[isDrawPoint ? 0 : 1]});
    m_RedrawButton->GetNode()->SetActive(isRedraw);
    SetText(m_RedrawButtonText, db.GetTextCommon(eText_CommonDB::GachaPlayResultWindowRedrawButton));
    // Restarts the steps, so a list that had already reached End fills its cards afresh.
    m_Step = eStep::Prepare;
}

// Reads the node's own active flag, so the answer is what Open last set, whether or not a parent
// is hidden.
bool GachaResult::IsRedrawShown() const {
    return m_RedrawButton->GetNode()->IsActiveSelf();
}

bool GachaResult::IsDrawPointShown() const {
    return m_DrawPoint->GetNode()->IsActiveSelf();
}

// Walks both pools to their full length so that leftovers of an earlier opening are hidden too.
// With three valid results, cards 0 to 2 are filled and 3 to 9 stay off.
void GachaResult::PrepareIcons() {
    for (int i = 0; i < ICON_MAX; ++i) {
        const Handle<GachaResultCharaIcon>& icon = m_CharaIcons[i];
        const bool isShown = i < static_cast<int>(m_GachaResults.size()) && m_GachaResults[i].m_CharaID != -1;
        icon->GetNode()->SetActive(false);
        if (!isShown) {
            continue;
        }
        // Shown but clear, so that the row keeps its places while the cards pop in one by one.
        icon->GetNode()->SetActive(true);
        if (const auto alpha = icon->GetComponent<CanvasGroup>()) {
            alpha->SetAlpha(0);
        }
        icon->Apply(m_GachaResults[i].m_CharaID);
        icon->SetItem(m_GachaResults[i].m_ItemID);
    }
    for (int i = 0; i < ITEM_ICON_MAX; ++i) {
        const Handle<GachaBonusScrollItem>& icon = m_ItemIcons[i];
        // Bonus items have no pop-in: they are switched on here at once, and ids of -1 are left
        // out.
        const bool isShown = i < static_cast<int>(m_GachaBonusItems.size()) && m_GachaBonusItems[i].m_ID != -1;
        icon->GetNode()->SetActive(isShown);
        if (isShown) {
            icon->SetItemData(MakeRef<GachaBonusScrollItemData>(m_GachaBonusItems[i].m_ID, m_GachaBonusItems[i].m_Num));
        }
    }
}

void GachaResult::Update() {
    switch (m_Step) {
    case eStep::Prepare:
        PrepareIcons();
        KeepWindowInScreenOrder();
        m_Step = eStep::WaitOpen;
        break;
    case eStep::WaitOpen:
        // Voice and pop-in are held back until the group is idle; the counters are reset here so
        // that each opening starts from the first card.
        if (IsIdle()) {
            const bool isRare = HighestRare(m_GachaResults) > ToInt(eRare::Star4);
            GameSystem::Inst()->VoiceCtrl()->Request(RESULT_VOICE_CUE_SHEET, isRare ? RESULT_VOICE_RARE : RESULT_VOICE,
                                                     {}, {}, {}, {}, true);
            m_ResultCharaPlayInCount = 0;
            m_ResultCharaPlayInIdx = 0;
            m_Step = eStep::Main;
        }
        break;
    case eStep::Main: {
        // The count grows by 16 per unit of time, so a delta of 0.25 adds 4 and a slow frame pops
        // four cards together. The whole part is the number of cards due so far.
        m_ResultCharaPlayInCount += Time::Delta() * ICON_POP_SPEED;
        // The count keeps growing while the list is open; the clamp keeps the index inside the
        // pool and makes the loop idle after the last card.
        const int next = std::min(static_cast<int>(m_ResultCharaPlayInCount), ICON_MAX);
        for (int i = m_ResultCharaPlayInIdx; i < next; ++i) {
            // Cards that PrepareIcons left off stay off, though they still use up their turn.
            if (m_CharaIcons[i]->GetNode()->IsActiveSelf()) {
                m_CharaIcons[i]->PopIn();
            }
        }
        m_ResultCharaPlayInIdx = next;
        KeepWindowInScreenOrder();
        break;
    }
    case eStep::WaitClose:
        if (State() == eState::Hide) {
            m_Step = eStep::End;
        }
        break;
    case eStep::None:
    case eStep::End: break;
    }
    // Runs in every step, End included, so the base group keeps being updated.
    UIGroup::Update();
}

void GachaResult::KeepWindowInScreenOrder() {
    const Handle<CustomWindow>& window = Window();
    if (!window) {
        return;
    }
    // The frame's own canvases (the box and its backdrop) would stand over every overlay; each opening sets them so
    // again, so they are put back each frame.
    for (const Handle<Node>& part : {window->WindowRectTransform(), window->BGDark()}) {
        const Handle<Canvas> canvas = part ? part->GetComponent<Canvas>() : nullptr;
        if (canvas && canvas->OverrideSorting()) {
            canvas->SetOverrideSorting(false);
        }
    }
}

void GachaResult::Close() {
    UIGroup::Close();
    m_CutIn->Close();
    // Leaving Main also stops any cards still waiting to pop in; Update moves on to End once the
    // group is hidden.
    m_Step = eStep::WaitClose;
}

// The icons are released only after the play-out, so the list keeps its pictures while it closes.
void GachaResult::OnFinishPlayOut() {
    UIGroup::OnFinishPlayOut();
    for (const Handle<GachaResultCharaIcon>& icon : m_CharaIcons) {
        icon->Release();
    }
    for (const Handle<GachaBonusScrollItem>& icon : m_ItemIcons) {
        icon->Destroy();
    }
}

// ---- The redraw question ----

void GachaRedrawConfirmGroup::Setup(const std::string& title, const std::string& mainText, const std::string& subText,
                                    const std::string& warningText, Callback<> onClickDecideButtonCallback) {
    const DatabaseManager& db = Db();
    SetText(m_TitleText, title);
    SetText(m_MainText, mainText);
    SetText(m_SubText, subText);
    SetText(m_WarningText, warningText);
    SetText(m_DecideButtonText, db.GetTextCommon(eText_CommonDB::CommonOK));
    SetText(m_CancelButtonText, db.GetTextCommon(eText_CommonDB::CommonCancel));
    // Replaces the callback of an earlier question, so each Setup must pass the one it wants.
    m_OnClickDecideButtonCallback = std::move(onClickDecideButtonCallback);
    const bool hasWarning = !warningText.empty();
    const Vector2 size = m_Window->SizeDelta();
    // A warning needs the taller window, 480 against 340, and brings the cancel button with it.
    m_Window->SetSizeDelta({size.x, m_WindowHeight[hasWarning ? 0 : 1]});
    m_WarningText->GetNode()->SetActive(hasWarning);
    m_CancelButton->SetActive(hasWarning);
}

bool GachaRedrawConfirmGroup::HasCancel() const {
    return m_CancelButton->IsActiveSelf();
}

// Closes before calling back, so the callback runs with the close already under way. Without a
// callback the button just closes.
void GachaRedrawConfirmGroup::OnClickDecideButton() {
    Close();
    if (m_OnClickDecideButtonCallback) {
        m_OnClickDecideButtonCallback();
    }
}
