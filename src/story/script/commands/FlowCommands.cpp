/*
 * Connects the script to the player and its managers, and handles waiting, jumps, sound and screen
 * fades. Setup must come first, because the commands use the pointers it stores. Music goes to the
 * game-wide sound manager in milliseconds, while voices and sound effects use the story's own
 * manager. Starting a tune also looks ahead in the script for the row that will stop it, so the
 * two rows depend on each other.
 */
#include "assets/sound/SoundManager.h"
#include "assets/sound/tables/SoundCueSheetDB.h"
#include "data/master/DatabaseManager.h"
#include "story/player/ADVPlayer.h"
#include "story/script/ADVScriptCommandInherited.h"
#include "story/script/ScriptPlayer.h"
#include "story/stage/ADVSoundManager.h"
#include "system/GameSystem.h"

namespace {

// Marks a missing fade time. It is handed on as it is and not through ToMilliseconds, which would
// turn it into -1000.
constexpr int NO_FADE = -1;

/// The product is taken in 32 bits before it is cut.
int ToMilliseconds(float seconds) {
    return TruncToInt(seconds * 1000.0f);
}

} // namespace

void ADVScriptCommandInherited::Setup(const Handle<ADVPlayer>& player) {
    m_Player = player;
    // With a null player, m_Player becomes null but the manager pointers keep what they held
    // before, so commands must not run until Setup gets a valid player.
    if (player) {
        m_StandPicManager = player->GetStandPicManager();
        m_SpriteManager = player->GetSpriteManager();
        m_BackGroundManager = player->BackGroundManager();
        m_SoundManager = player->GetSoundManager();
    }
}

/// A tune's fade-out is fixed when it starts, by the next row that stops one.
int ADVScriptCommandInherited::FindBGMFadeOutMs() const {
    const ScriptPlayer& script = *m_Player->GetScriptPlayer();
    // The search begins at the current row index, which must not exceed the length of the list.
    // The first StopBGM found decides, even if it has no argument; later ones are not looked at.
    const auto rows = std::span(script.CommandList()).subspan(script.NowCommandIdx());
    const auto stop = std::ranges::find_if(rows, [](const ADVCommand& row) { return row.param.FuncName == "StopBGM"; });
    if (stop == rows.end() || stop->param.ArgNum < 1) {
        return NO_FADE;
    }
    // Text that is not a number becomes -1 and fails the test below, just like a negative time. An
    // argument of 1.5 gives 1500, and 0 gives 0, which stays distinct from NO_FADE.
    const float seconds = Strings::ParseFloat(stop->Arg(0)).value_or(NO_FADE);
    return seconds >= 0 ? ToMilliseconds(seconds) : NO_FADE;
}

void ADVScriptCommandInherited::PlayStoryBGM(const std::string& cueName, int fadeInMs) {
    const SoundCueSheetDB& sheets = DatabaseManager::Current().GetSoundCueSheetDB();
    const std::string& cueSheet = SoundCueSheetDB_Ext::GetParam(sheets, eSoundCueSheetDB::BGM_adv).m_CueSheet;
    GameSystem::Inst()->SoundMng()->PlayBGM(cueSheet, cueName, 1, 0, fadeInMs, FindBGMFadeOutMs());
}

void ADVScriptCommandInherited::Wait(float sec) {
    m_Player->SetWait(sec);
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::GoTo(uint32_t scriptID) {
    // The id becomes a signed int, so it keeps its value only up to 2147483647.
    m_Player->GoTo(static_cast<int>(scriptID));
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::PlayBGM(Music cueName, float fadeInSec) {
    PlayStoryBGM(cueName, ToMilliseconds(fadeInSec));
}

void ADVScriptCommandInherited::PlayBGM(Music cueName) {
    PlayStoryBGM(cueName, NO_FADE);
}

void ADVScriptCommandInherited::StopBGM(float fadeOutSec) {
    // PlayBGM has read the time already.
    StopBGM();
}

void ADVScriptCommandInherited::StopBGM() {
    GameSystem::Inst()->SoundMng()->StopBGM();
}

void ADVScriptCommandInherited::PlayVOICE(Chara chara, eSoundVoiceListDB cue) {
    m_SoundManager->PlayVOICE(m_Player->GetADVCharacterParam(chara).m_NamedType, cue, false);
}

void ADVScriptCommandInherited::PlayVOICECueName(Chara chara, Voice cueName) {
    m_Player->PlayCharaVoice(chara, cueName, false);
}

void ADVScriptCommandInherited::PlayFULLVOICE(FullVoice cueName) {
    m_SoundManager->PlayVOICEFullVoice(cueName, false);
}

void ADVScriptCommandInherited::StopVOICE() {
    m_SoundManager->StopAllVOICE();
}

void ADVScriptCommandInherited::WaitVOICE() {
    m_Player->WaitVOICE();
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::PlaySE(Sound cueName) {
    m_SoundManager->PlaySE(cueName, NO_FADE, NO_FADE);
}

void ADVScriptCommandInherited::PlaySE(Sound cueName, float fadeInSec, float fadeOutSec) {
    // These times stay in seconds, unlike those for music.
    m_SoundManager->PlaySE(cueName, fadeInSec, fadeOutSec);
}

void ADVScriptCommandInherited::StopSE() {
    m_SoundManager->StopAllSE();
}

void ADVScriptCommandInherited::WaitSE() {
    m_Player->WaitSE();
    m_Player->EndBatch();
}

void ADVScriptCommandInherited::FadeIn(Color color, float sec) {
    // The fill sets the starting colour and has to come first, since Fade is given only the end
    // colour. Both use the same colour, so only the alpha moves, here from 1 to 0.
    m_Player->FillScreen(color.WithAlpha(1));
    m_Player->Fade(color.WithAlpha(0), sec);
}

void ADVScriptCommandInherited::FadeOut(Color color, float sec) {
    m_Player->FillScreen(color.WithAlpha(0));
    m_Player->Fade(color.WithAlpha(1), sec);
    // The resets are issued right after the fade is started, without waiting for it to finish.
    CharaHighlightResetAll();
    m_Player->CharaHighlightTalkerResetAll();
}

void ADVScriptCommandInherited::FillScreen(Color color) {
    m_Player->FillScreen(color);
}

void ADVScriptCommandInherited::Fade(Color start, Color end, float sec, eADVCurveType curve) {
    // The panel only fades linearly.
    m_Player->FillScreen(start);
    m_Player->Fade(end, sec);
}

void ADVScriptCommandInherited::WaitFade() {
    m_Player->WaitFade();
    m_Player->EndBatch();
}
