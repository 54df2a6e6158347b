/*
 * Runs a flavor text as a chain of states kept in m_state. Setup finds the row for a condition,
 * asks for the scenery and fills the widgets; Update then carries the state from loading the
 * scenery to loading the picture and fading it in. The chain rests at Ready2Play until Play is
 * called, so the owner decides when the line starts. From there SimpleTextPlayer says how much of
 * the line to show, and taps gathered in m_stateTouch complete the line and then end it, which
 * leads through the fade-out to Finish.
 */
#include "comic/flavor/FlavorPlayer.h"

#include "assets/sound/VoiceController.h"
#include "character/CharacterUtility.h"
#include "character/tables/CharacterListDB.h"
#include "character/tables/TitleListDB.h"
#include "comic/flavor/FlavorTextWaitIcon.h"
#include "data/master/DatabaseManager.h"
#include "data/player/UserDataManager.h"
#include "growth/tables/CharacterEvolutionListDB.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "system/GameSystem.h"
#include "system/InputTouch.h"
#include "ui/framework/UIGroup.h"
#include "ui/framework/overlays/UIBackGroundHandler.h"
#include "ui/widgets/pictures/CharaPictures.h"

// The order matters: IsPrepare compares with Loaded, so a state placed before Loaded counts as
// still preparing.
ENUM(FlavorPlayer::eState, Stay, BGPrepare, BGLoaded, CharaPrepare, Loaded, Ready2Play, PlayDisplayChar, WaitFinish,
     FadeOut, Finish);
FIELDS(FlavorPlayer, m_charaIllust, m_txtCharaName, m_txtMessage, m_goNextPen, m_FlavorTxtWindow);
REQUIRED(FlavorPlayer, m_charaIllust, m_txtCharaName, m_txtMessage, m_goNextPen, m_FlavorTxtWindow);

namespace {

// Setup, the load check and the closing have to name the same layer, or the player would wait for
// or close another scenery.
constexpr auto SCENERY_LAYER = UIBackGroundManager::eBackGroundOrderID::OverlayUI;

constexpr int TOUCH_IDLE = 0;
constexpr int TOUCH_PRESSED = 1;
// A tap stays in m_stateTouch until a state handler resets it or a new press begins.
constexpr int TOUCH_TAPPED = 2;

UIBackGroundManager& Backgrounds() {
    return *GameSystem::Inst()->BackGroundManager();
}

/// The card that the player would recognise: the speaker, or the form of it that the player owns.
int ShownCard(int speaker) {
    const UserDataManager& player = UserDataManager::Current();
    if (player.GetUserCharaDataByCharaID(speaker))
        return speaker;
    const int partner =
        CharacterEvolutionListDB_Ext::FindPairCharaID(DatabaseManager::Current().CharaEvolutionListDB(), speaker);
    // With neither form owned, the speaker's own card is shown.
    return player.GetUserCharaDataByCharaID(partner) ? partner : speaker;
}

} // namespace

bool FlavorPlayer::Setup(eFlavorConditionType type, int conditionId) {
    const DatabaseManager& db = DatabaseManager::Current();
    const FlavorsDB_Param& row = FlavorsDB_Ext::GetParamFromCondition(db.GetFlavorsDB(), type, conditionId);
    // This comes before the first change, so a refused call leaves the state, the widgets and the
    // scenery as they were.
    if (row.m_CharaID < 1)
        return false;
    const CharacterListDB_Param& speaker = CharacterListDB_Ext::GetParam(db.CharaListDB(), row.m_CharaID);
    const eTitleType work = CharacterUtility::GetTitleType(speaker.m_NamedType);
    const std::string& scenery = TitleListDB_Ext::GetParam(db.GetTitleListDB(), work).m_BGName;
    // A work without a scenery name starts no load here, and the background states then pass as
    // soon as nothing else is loading.
    if (!scenery.empty()) {
        Backgrounds().Change(SCENERY_LAYER, UIBackGroundManager::eBGResourceType::ADVBackGround, scenery, true);
        if (const Handle<UIBackGroundHandler> handler = Backgrounds().GetHandler(SCENERY_LAYER))
            handler->SetRetryOnError(true);
    }
    // The picture may be of the partner card, while the name and the voice below still come from
    // the speaker in the row.
    m_CharaID = ShownCard(row.m_CharaID);
    m_txtCharaName->SetText(speaker.m_Name);
    m_txtMessage->SetText("");
    m_textPlayer.Setup(row.m_Body, row.m_VoiceCueName, speaker.m_NamedType);
    m_goNextPen->GetNode()->SetActive(false);
    m_state = eState::BGPrepare;
    return true;
}

void FlavorPlayer::Play() {
    // A call during loading does nothing, and a second call cannot restart a line that is being
    // typed.
    if (m_state != eState::Ready2Play)
        return;
    m_FlavorTxtWindow->Open();
    m_textPlayer.Play();
    // A finger already down at this moment makes no tap, because UpdateTouch needs to see the
    // touch begin after this reset.
    m_stateTouch = TOUCH_IDLE;
    m_state = eState::PlayDisplayChar;
}

void FlavorPlayer::Update() {
    switch (m_state) {
    case eState::BGPrepare:
        // This waits for the loads of the other background layers too; UpdateBGLoaded then looks
        // at this layer's own handler.
        if (!Backgrounds().IsLoadingAny())
            m_state = eState::BGLoaded;
        break;
    case eState::BGLoaded: UpdateBGLoaded(); break;
    case eState::CharaPrepare:
        if (m_charaIllust->IsDoneLoad())
            StartCharaFade();
        break;
    case eState::Loaded: UpdateFadeIn(); break;
    case eState::PlayDisplayChar: UpdateDisplayChar(); break;
    case eState::WaitFinish: UpdateWaitFinish(); break;
    case eState::FadeOut: UpdateFadeOut(); break;
    case eState::Stay:
    case eState::Ready2Play:
    case eState::Finish: break;
    }
}

void FlavorPlayer::OnDestroy() {
    m_textPlayer.StopVoice();
    if (m_charaIllust)
        m_charaIllust->Destroy();
}

void FlavorPlayer::UpdateBGLoaded() {
    const Handle<UIBackGroundHandler> handler = Backgrounds().GetHandler(SCENERY_LAYER);
    if (handler && !handler->IsIdle())
        return;
    m_charaIllust->Apply(m_CharaID, false, CharaIllust::eCharaIllustType::Bust);
    // A picture that is ready at once skips CharaPrepare and starts its fade in this frame.
    if (m_charaIllust->IsDoneLoad())
        StartCharaFade();
    else
        m_state = eState::CharaPrepare;
}

void FlavorPlayer::StartCharaFade() {
    // The picture has to be clear before Loaded begins, or it would show at full strength until
    // the first fade step.
    m_charaIllust->GetImage()->SetColor(Color::White().WithAlpha(0));
    m_CharaFadeTimer = 0;
    m_state = eState::Loaded;
}

void FlavorPlayer::UpdateFadeIn() {
    // The cap keeps the alpha at 1 or below: 0.15 s plus a frame of 0.1 s gives 0.2 s, not 0.25 s,
    // and the player is ready in that same frame.
    m_CharaFadeTimer = std::min(m_CharaFadeTimer + Time::Delta(), CHARA_FADE_TIME);
    SetCharaAlpha();
    if (m_CharaFadeTimer >= CHARA_FADE_TIME)
        m_state = eState::Ready2Play;
}

void FlavorPlayer::UpdateDisplayChar() {
    UpdateTouch();
    m_txtMessage->SetText(m_textPlayer.Update());
    if (m_textPlayer.IsFinished()) {
        m_goNextPen->GetNode()->SetActive(true);
        m_goNextPen->FadeIn();
        // Drops the tap that completed the line. Left in place, it would end the text in the next
        // frame, before the player could read it.
        m_stateTouch = TOUCH_IDLE;
        m_state = eState::WaitFinish;
    } else if (m_stateTouch == TOUCH_TAPPED) {
        // The tap only completes the line; ending it takes another.
        m_textPlayer.ForceFinish();
    }
}

void FlavorPlayer::UpdateWaitFinish() {
    UpdateTouch();
    if (m_stateTouch != TOUCH_TAPPED)
        return;
    m_stateTouch = TOUCH_IDLE;
    m_FlavorTxtWindow->Close();
    // The fade-out counts the same timer down, so it has to start from the full time.
    m_CharaFadeTimer = CHARA_FADE_TIME;
    Backgrounds().Close(SCENERY_LAYER);
    m_state = eState::FadeOut;
}

void FlavorPlayer::UpdateFadeOut() {
    m_CharaFadeTimer = std::max(m_CharaFadeTimer - Time::Delta(), 0.0f);
    SetCharaAlpha();
    if (m_CharaFadeTimer > 0)
        return;
    // The voice may outlast the typing, and it goes on through the fade until it is cut here.
    m_textPlayer.StopVoice();
    m_state = eState::Finish;
}

void FlavorPlayer::SetCharaAlpha() {
    m_charaIllust->GetImage()->SetAlpha(m_CharaFadeTimer / CHARA_FADE_TIME);
}

void FlavorPlayer::UpdateTouch() {
    const Ref<InputTouch>& input = InputTouch::Inst();
    if (!input || !input->IsAvailable(0))
        return;
    const TOUCH_INFO touch = input->GetInfo(0);
    switch (touch.m_TouchPhase) {
    case TouchPhase::Began:
        m_stateTouch = TOUCH_PRESSED;
        // Held time adds up from here while the finger moves or rests. Frames of 0.3 s and 0.25 s
        // make 0.55 s, which passes HOLD_THRESHOLD, so the press turns idle and its release is
        // ignored. A shorter drag still counts as a tap.
        m_holdTimer = 0;
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (m_stateTouch != TOUCH_PRESSED)
            break;
        m_holdTimer += Time::Delta();
        if (m_holdTimer >= HOLD_THRESHOLD)
            m_stateTouch = TOUCH_IDLE;
        break;
    case TouchPhase::Ended:
        if (m_stateTouch == TOUCH_PRESSED)
            m_stateTouch = TOUCH_TAPPED;
        break;
    case TouchPhase::Canceled: break;
    }
}

void FlavorPlayer::SimpleTextPlayer::Setup(std::string message, std::string voice, eCharaNamedType namedType) {
    m_Message = std::move(message);
    m_VoiceCueName = std::move(voice);
    m_namedType = namedType;
}

void FlavorPlayer::SimpleTextPlayer::Play() {
    m_Timer = 0;
    m_MsgCharNum = 0;
    // Counted in the units that Utf16::Substring cuts by, so the full count gives the whole
    // message.
    m_TotalCharNum = Utf16::Length(m_Message);
    // Without a cue no request is made, and an ID of -1 leaves StopVoice nothing to do.
    if (!m_VoiceCueName.empty())
        m_voiveReqID = GameSystem::Inst()->VoiceCtrl()->RequestByNamedAndCueName(m_namedType, m_VoiceCueName);
}

std::string FlavorPlayer::SimpleTextPlayer::Update() {
    // A speed of 0 would otherwise be divided by below.
    if (m_TextSpd == 0 || m_Message.empty())
        return {};
    // After ForceFinish the timer still lags behind, and counting from it again would shorten the
    // text.
    if (IsFinished())
        return m_Message;
    m_Timer += Time::Delta();
    // The speed is in seconds per unit: after 0.26 s, 0.26 / 0.016666668 is about 15.6, so 15
    // units show.
    m_MsgCharNum = std::min(TruncToInt(m_Timer / m_TextSpd), m_TotalCharNum);
    return Utf16::Substring(m_Message, 0, m_MsgCharNum);
}

void FlavorPlayer::SimpleTextPlayer::StopVoice() {
    if (m_voiveReqID < 0)
        return;
    // The game may be closing down.
    if (const auto system = GameSystem::Inst())
        system->VoiceCtrl()->StopRequest(m_voiveReqID);
    // Lets OnDestroy stop the voice again after the fade-out has done so, without a second
    // request.
    m_voiveReqID = -1;
}
