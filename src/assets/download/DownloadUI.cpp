/*
 * Shows the download's progress as a gauge and a text, over slides that are loaded one after
 * another or over a movie. Setup picks between the two and must come before PlayIn; after that
 * Update drives the steps, from In to Idle once the opening animations end, and from Out through
 * Unload to End once the closing ones do. The owner feeds in progress and the size-check mode from
 * outside. m_LoadIdx and m_ResReq together tell which slide is next and whether its load is under
 * way.
 */
#include "assets/download/DownloadUI.h"

#include "assets/download/DownloadImageItem.h"
#include "data/master/DatabaseManager.h"
#include "data/master/TextIds.h"
#include "platform/assets/Resources.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "ui/framework/AnimUIPlayer.h"
#include "ui/framework/UIGroup.h"

FIELDS(DownloadUI, m_AnimList, m_MainGroup, m_BG, m_MovieObject, m_InvisibleOnPlayMoive, m_VisibleOnPlayMovie, m_Scroll,
       m_Gauge, m_Text);
REQUIRED(DownloadUI, m_MainGroup, m_BG, m_MovieObject, m_InvisibleOnPlayMoive, m_VisibleOnPlayMovie, m_Scroll, m_Gauge,
         m_Text);

namespace {

// Built-in wording for when the text database cannot be reached. Its length also sets the length
// of the animation, so the database needs as many consecutive texts.
constexpr const char* FILE_DLSIZE_CHECKING_STRINGS[] = {"ファイル更新確認中", "ファイル更新確認中.",
                                                        "ファイル更新確認中..", "ファイル更新確認中..."};
constexpr float DOTS_PER_SECOND = 4;
constexpr float SECONDS_SHOWN_OVER_MOVIE = 5;
/// From here on, another slide would hardly be seen.
constexpr float PROGRESS_TOO_LATE_FOR_SLIDES = 0.9f;

} // namespace

void DownloadUI::Setup(bool isPlayMovie) {
    m_IsPlayMovie = isPlayMovie;
    m_Gauge->SetFillAmount(0);
    m_Text->SetText("");
    m_Scroll->Setup();
    // -1 is no valid index of m_ItemList, so LoadSlides returns at once while a movie plays.
    m_LoadIdx = isPlayMovie ? -1 : 0;
    if (isPlayMovie) {
        // The progress display starts hidden too, and TouchDisplay brings it back for a few
        // seconds.
        for (const Handle<Node>& hidden : {m_VisibleOnPlayMovie, m_InvisibleOnPlayMoive, m_BG})
            hidden->SetActive(false);
        return;
    }
    // The items enter the scroll without pictures. m_ItemList keeps a reference to each, through
    // which LoadSlides fills in the sprite later.
    for (int slide = 0; slide < SPRITE_MAX; ++slide)
        m_Scroll->AddItem(m_ItemList.emplace_back(MakeRef<DownloadImageItemData>()));
    m_MovieObject->SetActive(false);
}

void DownloadUI::PlayIn() {
    ChangeStep(eStep::In);
    for (const Handle<AnimUIPlayer>& anim : m_AnimList)
        anim->PlayIn();
}

void DownloadUI::PlayOut() {
    ChangeStep(eStep::Out);
    for (const Handle<AnimUIPlayer>& anim : m_AnimList)
        anim->PlayOut();
}

void DownloadUI::ChangeStep(eStep step) {
    m_Step = step;
    // Input is on in Idle alone, so Unload turns it off too: after Out that changes nothing, but a screen that is
    // being taken down takes no touch whoever turned its input on.
    SetEnableInput(step == eStep::Idle);
    // Unload and End leave the node's active state alone; Hide is the step that switches it off.
    if (step < eStep::Unload)
        GetNode()->SetActive(step != eStep::Hide);
    if (step == eStep::In)
        m_MainGroup->Open();
    else if (step == eStep::Out)
        m_MainGroup->Close();
}

void DownloadUI::Update() {
    LoadSlides();
    // Both the separate animations and the main group must have finished, since input goes on with
    // Idle.
    if (m_Step == eStep::In && AreAnimsEnded() && m_MainGroup->IsDonePlayIn())
        ChangeStep(eStep::Idle);
    else if (m_Step == eStep::Idle && m_IsDLSizeChecking)
        AnimateCheckingText();
    else if (m_Step == eStep::Out && AreAnimsEnded() && !m_MainGroup->IsPlayingInOut())
        ChangeStep(eStep::Unload);
    else if (m_Step == eStep::Unload && !m_ResReq)
        UnloadSlides();
}

bool DownloadUI::AreAnimsEnded() const {
    // True for an empty list, so without animations the main group alone decides when a step ends.
    return std::ranges::all_of(m_AnimList, &AnimUIPlayer::IsEnd);
}

void DownloadUI::LoadSlides() {
    // Stops the loading once m_LoadIdx has passed the last slide, and also after UnloadSlides has
    // emptied the list.
    if (!HasIndex(m_ItemList, m_LoadIdx))
        return;
    // One request runs at a time. The gauge is checked just before a new one starts, so a slide
    // already loading at 0.9 is still finished and shown.
    if (!m_ResReq && m_Gauge->FillAmount() < PROGRESS_TOO_LATE_FOR_SLIDES)
        m_ResReq = Resources::LoadAsync(Format("Texture/Download/Download{0}", m_LoadIdx));
    if (!m_ResReq || !m_ResReq->IsDone())
        return;
    // Emptying m_ResReq lets the next update request the following slide, and lets Unload go
    // ahead, as it waits for a pending request.
    m_ItemList[m_LoadIdx++]->m_Sprite = AssetAs<Sprite>(std::exchange(m_ResReq, nullptr)->GetAsset());
    m_Scroll->ForceApply();
}

void DownloadUI::UnloadSlides() {
    m_Scroll->Destroy();
    // The list goes with its pictures, so that no slide starts loading into the scroll just destroyed when the
    // gauge reads low again after the end.
    for (const Ref<DownloadImageItemData>& slide : std::exchange(m_ItemList, {}))
        slide->m_Sprite = nullptr;
    ChangeStep(eStep::End);
}

void DownloadUI::UpdateDownloadStatus(float progress) {
    progress = std::clamp(progress, 0.0f, 1.0f);
    // Skips the redraw for an unchanged value. m_Progress starts at -1, outside the clamped range,
    // so even a first report of 0 is drawn.
    if (std::exchange(m_Progress, progress) == progress)
        return;
    m_Gauge->SetFillAmount(progress);
    // One decimal is shown: 0.256 gives 25.6％.
    m_Text->SetText(Format("{0:F1}％", progress * 100));
}

void DownloadUI::SetDLSizeChecking(bool isChecking) {
    m_IsDLSizeChecking = isChecking;
    m_DLSizeCheckCounter = 0;
    m_Text->SetText(isChecking ? GetDLSizeCheckingString(0) : "");
    // Left alignment keeps the words in place while the dots behind them grow and vanish.
    m_Text->SetAlignment(isChecking ? Alignment::Left : Alignment::Right);
}

std::string DownloadUI::GetDLSizeCheckingString(int index) {
    if (!GameSystem::Inst() || !GameSystem::Inst()->DbMng())
        return FILE_DLSIZE_CHECKING_STRINGS[index];
    // Relies on the ids of the checking texts following one another: index 2 reads the id two
    // after DownloadSizeChecking_0.
    const int id = ToInt(eText_CommonDB::DownloadSizeChecking_0) + index;
    return GameSystem::Inst()->DbMng()->GetTextCommon(static_cast<eText_CommonDB>(id));
}

void DownloadUI::AnimateCheckingText() {
    m_DLSizeCheckCounter += Time::Delta() * DOTS_PER_SECOND;
    // With 4 steps a second and 4 texts, a round takes one second. After 1.3 seconds the counter
    // is 5.2, cut to 5, and 5 % 4 shows the text with one dot.
    m_Text->SetText(GetDLSizeCheckingString(TruncToInt(m_DLSizeCheckCounter) % Count(FILE_DLSIZE_CHECKING_STRINGS)));
}

void DownloadUI::TouchDisplay() {
    if (!m_IsPlayMovie)
        return;
    m_VisibleOnPlayMovie->SetActive(true);
    // A new touch restarts the full five seconds; without the stop, the earlier timer would hide
    // the display too soon.
    m_HideTimer.Stop();
    m_HideTimer = StartRoutine(HideAfterAWhile());
}

Routine DownloadUI::HideAfterAWhile() {
    co_await WaitSeconds(SECONDS_SHOWN_OVER_MOVIE);
    m_VisibleOnPlayMovie->SetActive(false);
}
