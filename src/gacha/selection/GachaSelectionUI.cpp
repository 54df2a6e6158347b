/*
 * Runs the screen on which the player picks one character of a lottery and confirms the pick.
 * Setup fills the list, PlayIn only enters Prepare, and Update moves on through In to Idle as
 * pictures and animations become ready; PlayOut leads through Out to End. A press on another
 * character is reported through m_OnClickSelection, and the choice is then read back from
 * m_OwnerState. During Idle a second, smaller state machine swaps the large picture between the
 * slots and opens the detail view, with input blocked from BeginChange to EndChange.
 */
#include "gacha/selection/GachaSelectionUI.h"

#include "assets/sound/SoundIds.h"
#include "assets/sound/SoundManager.h"
#include "character/detail/CharaDetailPlayer.h"
#include "character/tables/CharacterIllustOffsetDB.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/NamedListDB.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "gacha/Gacha.h"
#include "gacha/scene/GachaState_Main.h"
#include "gacha/selection/GachaSelectionScrollView.h"
#include "growth/EditUtility.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/CustomButton.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/UIInputBlock.h"
#include "ui/framework/UIUtility.h"
#include "ui/framework/anim/TweenAnimParts.h"
#include "ui/framework/overlays/GlobalUI.h"
#include "ui/framework/overlays/LoadingUI.h"
#include "ui/widgets/pictures/BannerPictures.h"
#include "ui/widgets/pictures/CharaPictures.h"

FIELDS(GachaSelectionUI, m_AnimList, m_MainGroup, m_Scroll, m_CharaIllust, m_CharaIllustAnim, m_CharaMoveAnim,
       m_CharaInfoAnim, m_CharacterName, m_CharacterVoice, m_ContentTitleLogo, m_WindowMessage, m_DecideButton,
       m_CharaIconSelectSE, m_NamePlateSubGO);
// These three are used without a test. The lists with one entry per slot may be short or empty,
// because they are read through At.
REQUIRED(GachaSelectionUI, m_MainGroup, m_Scroll, m_DecideButton);
ENUM(GachaSelectionUI::eStep, Hide, Prepare, In, Idle, Out, End);
METHODS(GachaSelectionUI, OnClickSelectionDecideButton);

namespace {

// A missing animation counts as ended, and so does an empty list, so neither can hold up a step.
bool IsEnd(const std::vector<Handle<AnimUIPlayer>>& players) {
    return std::ranges::all_of(players, [](const auto& anim) { return !anim || anim->IsEnd(); });
}

// Gives an empty handle for an index outside the list, so callers test the handle and need not
// know how many slots the layout filled.
template <class T>
Handle<T> At(const std::vector<Handle<T>>& slots, int index) {
    return HasIndex(slots, index) ? slots[index] : Handle<T>();
}

} // namespace

GachaSelectionUI::GachaSelectionUI() : m_CharaIconSelectSE(eSoundSeListDB::SYS_DECISION_2) {}

// Asked anew each time and never cached here. Without an owner state the answer is -1, the same as
// for no choice.
int GachaSelectionUI::CurrentChoice() const {
    return m_OwnerState ? m_OwnerState->SelectionCurrentCharacterID() : -1;
}

void GachaSelectionUI::Setup(int gachaID, Gacha& gacha, GachaDefine::ePlayType /*playType*/,
                             Handle<GachaState_Main> ownerState) {
    m_Scroll->Setup();
    // Clears the rows of an earlier Setup, which would otherwise stay in front of the new ones.
    m_Scroll->RemoveAll();
    // Must be stored before CurrentChoice is asked below, or the answer would come from the former
    // owner.
    m_OwnerState = std::move(ownerState);
    if (const Ref<GachaData> data = gacha.GetGachaData(gachaID)) {
        for (const int charaID : data->m_SelectionCharaIDs) {
            m_Scroll->AddItem(MakeRef<GachaSelectionScrollItemData>(
                charaID, Bind(this, &GachaSelectionUI::OnClickCharaCallBack),
                Bind(this, &GachaSelectionUI::OnHoldCharaCallBack), EditUtility::IsHaveCharaOrEvolutionChara(charaID)));
        }
    }
    m_CurrentIllustIndex = 0;
    const int current = CurrentChoice();
    m_DecideButton->SetInteractable(current != -1);
    if (current == -1) {
        return;
    }
    m_Scroll->SetCurrentCursor(current);
    // Slot 0 matches the index reset above. The picture is applied this early so that Prepare can
    // wait for it to load.
    if (const auto illust = At(m_CharaIllust, 0)) {
        illust->Apply(current, false, CharaIllust::eCharaIllustType::Bust);
    }
}

// Sets the step and the matching showing state together, so the step should not be assigned
// directly. Prepare already counts as moving, although no animation plays yet.
void GachaSelectionUI::ChangeStep(eStep step) {
    m_Step = step;
    switch (step) {
    case eStep::Hide: ApplyShowing(eShowing::Hidden); break;
    case eStep::Idle: ApplyShowing(eShowing::Idle); break;
    case eStep::Prepare:
    case eStep::In:
    case eStep::Out: ApplyShowing(eShowing::Moving); break;
    case eStep::End: ApplyShowing(eShowing::Ended); break;
    }
}

bool GachaSelectionUI::IsPlayEnd() const {
    if (!IsEnd(m_AnimList) || m_MainGroup->IsPlayingInOut()) {
        return false;
    }
    const auto illust = At(m_CharaIllustAnim, m_CurrentIllustIndex);
    const auto info = At(m_CharaInfoAnim, m_CurrentIllustIndex);
    return (!illust || illust->IsEnd()) && (!info || info->IsEnd());
}

void GachaSelectionUI::Update() {
    switch (m_Step) {
    case eStep::Prepare: {
        const auto illust = At(m_CharaIllust, m_CurrentIllustIndex);
        // Holds the entry animation back until the picture is loaded. Without a choice Setup
        // applied no picture, so there is nothing to wait for.
        if (CurrentChoice() == -1 || !illust || illust->IsDoneLoad()) {
            ExecPlayIn();
        }
        break;
    }
    case eStep::In:
        if (IsPlayEnd()) {
            ChangeStep(eStep::Idle);
        }
        break;
    case eStep::Idle:
        // Handles one phase per call and only in Idle, so a change begun during the entry
        // animation waits until that has ended.
        switch (m_ChangeBustupPhase) {
        case eChangeBustupPhase::None: break;
        case eChangeBustupPhase::Change: UpdateChange(); break;
        case eChangeBustupPhase::ChangeWait: UpdateChangeWait(); break;
        case eChangeBustupPhase::OpenDetail:
            // Resets the phase first, so that the detail view opens once and not on each Update,
            // and releases the input block before that view appears.
            EndChange();
            OpenCharacterDetail(CurrentChoice());
            break;
        }
        break;
    case eStep::Out:
        if (IsPlayEnd()) {
            ChangeStep(eStep::End);
        }
        break;
    case eStep::Hide:
    case eStep::End: break;
    }
}

// Works on the slot in m_CurrentIllustIndex. The caller must have applied the picture to that slot
// already; only its position, texts and animations are handled here.
void GachaSelectionUI::ShowCharacter(int charaID) {
    const int slot = m_CurrentIllustIndex;
    if (const auto move = At(m_CharaMoveAnim, slot)) {
        const auto& offset =
            CharacterIllustOffsetDB_Ext::GetParam(DatabaseManager::Current().CharaIllustOffsetDB(), charaID);
        // Set before PlayIn, so that the animation starts with this character's own offset.
        move->SetShowPosOffset(Vector2(offset.m_SelectionX, offset.m_SelectionY));
    }
    if (const auto anim = At(m_CharaIllustAnim, slot)) {
        anim->PlayIn();
    }
    RefreshCharacterInfo(charaID);
    if (const auto anim = At(m_CharaInfoAnim, slot)) {
        anim->PlayIn();
    }
}

void GachaSelectionUI::ExecPlayIn() {
    for (const auto& anim : m_AnimList) {
        anim->PlayIn();
    }
    m_MainGroup->Open();
    if (const int current = CurrentChoice(); current != -1) {
        ShowCharacter(current);
    }
    ChangeStep(eStep::In);
}

void GachaSelectionUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const auto& anim : m_AnimList) {
        anim->PlayOut();
    }
    m_MainGroup->Close();
    // Without a choice no character was played in, so there is none to play out.
    if (CurrentChoice() == -1) {
        return;
    }
    for (const auto& anim : {At(m_CharaIllustAnim, m_CurrentIllustIndex), At(m_CharaInfoAnim, m_CurrentIllustIndex)}) {
        if (anim) {
            anim->PlayOut();
        }
    }
}

// Name, voice and work belong to the person and not to the card: the card's m_NamedType leads to
// the row that holds them. Two cards with the same m_NamedType thus show the same texts.
void GachaSelectionUI::RefreshCharacterInfo(int charaId) {
    const DatabaseManager& db = DatabaseManager::Current();
    const auto& card = CharacterListDB_Ext::GetParam(db.CharaListDB(), charaId);
    const auto& person = NamedListDB_Ext::GetParam(db.GetNamedListDB(), card.m_NamedType);
    if (const auto name = At(m_CharacterName, m_CurrentIllustIndex)) {
        name->SetText(person.m_FullName);
    }
    if (const auto voice = At(m_CharacterVoice, m_CurrentIllustIndex)) {
        voice->SetText(db.GetTextCommon(eText_CommonDB::GachaSelectCVFormat,
                                        db.GetTextCommon(eText_CommonDB::ProfileProfileCharacterVoiceTextHead),
                                        person.m_CVText));
    }
    if (const auto logo = At(m_ContentTitleLogo, m_CurrentIllustIndex)) {
        logo->Apply(person.m_TitleType);
    }
}

// A click on the current character does nothing, and a hold on it opens the detail view directly.
// Any other character becomes the choice first. With 5 chosen, holding 7 reports 7, passes through
// Change and ChangeWait, and then opens the detail view for 7. Presses during a running change are
// dropped.
void GachaSelectionUI::OnActionCharaCallBackImpl(int charaID, eChangeBustupType type) {
    if (m_ChangeBustupCharacter) {
        return;
    }
    const bool isCurrent = charaID == CurrentChoice();
    if (type == eChangeBustupType::Click && isCurrent) {
        return;
    }
    if (!isCurrent) {
        // The handler must have stored the ID in the owner state by the time UpdateChange runs,
        // because that method asks CurrentChoice and is not handed the ID.
        m_OnClickSelection(charaID);
    }
    BeginChange(isCurrent ? eChangeBustupPhase::OpenDetail : eChangeBustupPhase::Change, type);
}

void GachaSelectionUI::BeginChange(eChangeBustupPhase phase, eChangeBustupType type) {
    m_ChangeBustupCharacter = true;
    m_ChangeBustupPhase = phase;
    m_ChangeBustupType = type;
    // The block is registered under this screen's node, so EndChange has to release it with the
    // same node.
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), true);
}

void GachaSelectionUI::EndChange() {
    m_ChangeBustupCharacter = false;
    m_ChangeBustupPhase = eChangeBustupPhase::None;
    GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), false);
}

void GachaSelectionUI::UpdateChange() {
    // The old slot has to start leaving before the index moves on, since both animations are
    // looked up by that index.
    for (const auto& anim : {At(m_CharaIllustAnim, m_CurrentIllustIndex), At(m_CharaInfoAnim, m_CurrentIllustIndex)}) {
        if (anim) {
            anim->PlayOut();
        }
    }
    const int slots = std::max(Count(m_CharaIllust), 1);
    // With two slots the index runs 0, 1, 0, so the old picture can leave while the new one
    // enters. With one slot it stays 0, and the minimum of 1 avoids a division by zero when there
    // are none.
    m_CurrentIllustIndex = (m_CurrentIllustIndex + 1) % slots;
    const int choice = CurrentChoice();
    if (const auto illust = At(m_CharaIllust, m_CurrentIllustIndex)) {
        illust->Apply(choice, false, CharaIllust::eCharaIllustType::Bust);
    }
    ShowCharacter(choice);
    m_Scroll->SetCurrentCursor(choice);
    GameSystem::Inst()->SoundMng()->PlaySE(m_CharaIconSelectSE, {}, 1.0f, 0, -1, -1);
    const auto& loading = GameSystem::Inst()->GetLoadingUI();
    loading->Open(LoadingUI::eDisplayMode::NowLoadingOnly);
    loading->EnableDelay();
    m_ChangeBustupPhase = eChangeBustupPhase::ChangeWait;
}

void GachaSelectionUI::UpdateChangeWait() {
    const auto& loading = GameSystem::Inst()->GetLoadingUI();
    const auto illust = At(m_CharaIllust, m_CurrentIllustIndex);
    if (loading->IsOverlay() && (!illust || illust->IsDoneLoad())) {
        loading->Close();
    }
    // Looks at all slots and not just the current one, because the former character is still
    // playing out in another.
    if (!IsEnd(m_CharaInfoAnim) || !IsEnd(m_CharaIllustAnim)) {
        return;
    }
    // The detail view opens on the next Update. The input block stays on until then, as EndChange
    // is left to that phase.
    if (m_ChangeBustupType == eChangeBustupType::Hold) {
        m_ChangeBustupPhase = eChangeBustupPhase::OpenDetail;
        return;
    }
    EndChange();
}

void GachaSelectionUI::OpenCharacterDetail(int charaID) {
    // The list also offers characters that the player does not own, so the view gets default data
    // made from the ID alone.
    const Ref<UserCharacterData> card = UIUtility::CreateUserCharacterDefaultData(charaID);
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    // Remembers whether the header was closed before. Only then is it set up here and restored on
    // closing; a header that was already open is left as it was.
    const bool openedHere = !header->IsOpen();
    if (openedHere) {
        header->SetBackButtonOnly(true);
        header->Open();
        header->HideSceneInfo();
    }
    CharaDetailPlayer& detail = *CharaDetailPlayer::Inst();
    detail.Open(card, nullptr, nullptr, nullptr, CharaDetailPlayer::eMode::Normal,
                CharaDetailPlayer::eStatusCategoryType::Status, true);
    if (openedHere) {
        detail.SetPlayOutSceneInfo(false);
        detail.OnClose.Add(Bind(this, &GachaSelectionUI::OnCloseCharaDetailPlayer));
    }
}

// Undoes the header changes of OpenCharacterDetail, and is bound only when that method opened the
// header itself.
void GachaSelectionUI::OnCloseCharaDetailPlayer() {
    const Handle<GlobalUI>& header = GameSystem::Inst()->GetGlobalUI();
    header->SetBackButtonCallBack(nullptr);
    header->Close();
    header->SetBackButtonOnly(false);
}

void GachaSelectionUI::Destroy() {
    for (const auto& illust : m_CharaIllust) {
        if (illust) {
            illust->Destroy();
        }
    }
    for (const auto& logo : m_ContentTitleLogo) {
        if (logo) {
            logo->Destroy();
        }
    }
}

void GachaSelectionUI::OnDestroy() {
    Destroy();
    // A screen destroyed in the middle of a change never reaches EndChange, and its input block
    // would remain. GameSystem may already be gone at this point, hence the test.
    if (m_ChangeBustupCharacter && GameSystem::Inst()) {
        GameSystem::Inst()->InputBlock()->SetBlockObj(GetNode(), false);
    }
    MenuUIBase::OnDestroy();
}
