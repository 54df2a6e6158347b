/*
 * Turns a line of a comic's script into a call on the comic's player. Exec looks the command up by
 * name in a fixed table, converts its words by the parameters listed there, and calls the handler
 * of that row. The handlers read their arguments by position, so a row of the table and its
 * handler have to change together. They work on m_Player, which Exec sets first, and mostly pass
 * the values on to the cell, a sprite, or the effect and sound players.
 */
#include "comic/player/ComicCommandParser.h"

#include "comic/ComicDBManager.h"
#include "comic/ComicDefine.h"
#include "comic/player/ComicPlayer.h"
#include "comic/stage/ComicCell.h"
#include "comic/stage/ComicSprite.h"

namespace {

using K = eComicArgKind;
using P = ComicParameter;
using Parser = ComicCommandParser;
using Wait = ComicPlayer::eWaitFlagType;

const P NUMBER{K::Number};
// For speeds and scales, where a missing word should leave the value at its normal 1 rather than
// 0.
const P ONE{K::Number, 1};
// A pivot left out of the script falls at one half on both axes.
const P HALF{K::Number, 0.5f};
const P SPRITE{K::Sprite};
const P ACTION{K::Action};
const P CURVE{K::Curve};
const P EFFECT{K::Effect};

} // namespace

// The table is built at the first call and then kept, so the pointers that Find returns stay
// valid. A parameter's place in the braces is the index its handler reads: in the BGZoom row the
// scale comes fourth and is read as Number(3).
const std::vector<ComicCommandForm>& ComicCommandParser::Forms() {
    static const std::vector<ComicCommandForm> forms = {
        {"BG", {{K::Picture}, ACTION, ACTION, NUMBER}, &Parser::BG},
        {"Sprite", {SPRITE, ACTION, NUMBER}, &Parser::Sprite},
        {"BGAction", {ACTION}, &Parser::BGAction},
        {"SpriteAction", {SPRITE, ACTION}, &Parser::SpriteAction},
        {"BGActionSpeed", {ONE}, &Parser::BGActionSpeed},
        {"SpriteActionSpeed", {SPRITE, ONE}, &Parser::SpriteActionSpeed},
        {"SpritePivot", {SPRITE, HALF, HALF}, &Parser::SpritePivot},
        {"BGZoom", {NUMBER, NUMBER, NUMBER, ONE}, &Parser::BGZoom},
        {"SpritePosition", {SPRITE, NUMBER, NUMBER, NUMBER, CURVE}, &Parser::SpritePosition},
        {"SpriteRotate", {SPRITE, NUMBER, NUMBER, CURVE}, &Parser::SpriteRotate},
        {"SpriteScale", {SPRITE, NUMBER, NUMBER, NUMBER, CURVE}, &Parser::SpriteScale},
        {"SpritePriorityTop", {SPRITE}, &Parser::SpritePriorityTop},
        {"FadeOut", {NUMBER, {K::Color}}, &Parser::FadeOut},
        {"FadeIn", {NUMBER, {K::Color}}, &Parser::FadeIn},
        {"Effect", {EFFECT, NUMBER, NUMBER, NUMBER, ONE}, &Parser::Effect},
        {"EffectLoop", {EFFECT, NUMBER, NUMBER, NUMBER, ONE}, &Parser::EffectLoop},
        {"EffectScreen", {EFFECT, NUMBER, NUMBER, NUMBER, ONE}, &Parser::EffectScreen},
        {"EffectScreenLoop", {EFFECT, NUMBER, NUMBER, NUMBER, ONE}, &Parser::EffectScreenLoop},
        {"StopEffect", {EFFECT}, &Parser::StopEffect},
        {"WaitTap", {}, &Parser::WaitTap},
        {"Wait", {NUMBER}, &Parser::Wait},
        {"WaitAction", {}, &Parser::WaitAction},
        {"WaitFade", {}, &Parser::WaitFade},
        {"WaitEffect", {}, &Parser::WaitEffect},
        {"WaitSE", {}, &Parser::WaitSE},
        {"WaitVoice", {}, &Parser::WaitVoice},
        {"PlayBGM", {{K::Music}, NUMBER, NUMBER}, &Parser::PlayBGM},
        {"StopBGM", {}, &Parser::StopBGM},
        {"PlaySE", {{K::Sound}}, &Parser::PlaySE},
        {"StopSE", {}, &Parser::StopSE},
        {"PlayVoice", {{K::VoiceSheet}, {K::Voice}}, &Parser::PlayVoice},
        {"StopVoice", {}, &Parser::StopVoice},
    };
    return forms;
}

const ComicCommandForm* ComicCommandParser::Find(std::string_view name) {
    const auto& forms = Forms();
    // The match is exact, including upper and lower case.
    const auto found = std::ranges::find_if(forms, [&](const ComicCommandForm& form) { return form.name == name; });
    return found == forms.end() ? nullptr : &*found;
}

std::optional<float> ComicCommandParser::ParseNumber(std::string_view text) {
    return Strings::ParseFloat(Strings::Trim(text));
}

void ComicCommandParser::Exec(const ComicCommand& cmd, ComicPlayer& player) {
    // Handlers use this pointer without a check, so they are to be reached through Exec.
    m_Player = &player;
    const ComicCommandForm* form = Find(cmd.Name());
    if (!form)
        return;
    ComicArguments args;
    // The loop follows the parameters and not the words, so surplus words are ignored. Both lists
    // grow by one entry per parameter, which keeps an index the same for Text and Number.
    // SpriteActionSpeed with just the word "a" gives the texts "a" and none, and the numbers 0 and
    // 1.
    for (int i = 0; i < Count(form->parameters); ++i) {
        const ComicParameter& parameter = form->parameters[i];
        const std::optional<std::string> word = cmd.GetArg(i);
        if (parameter.kind != K::Number) {
            args.m_Texts.push_back(word);
            args.m_Numbers.push_back(0);
            continue;
        }
        const std::optional<float> number = word ? ParseNumber(*word) : parameter.fallback;
        // A fallback is a plain float and so has a value; getting here without a number means that
        // a word was there and did not read, which is why the log may use it.
        if (!number) {
            Log::Warning("the comic command {} has \"{}\" for a number, and is left out", cmd.Name(), *word);
            // Leaving before the handler runs means that a bad number cannot carry out half a
            // command.
            return;
        }
        args.m_Texts.emplace_back();
        args.m_Numbers.push_back(*number);
    }
    (this->*form->run)(args);
}

// The cell change takes a command of its own, made of words, so the converted number is written
// back as text and missing words become empty ones.
void ComicCommandParser::BG(const ComicArguments& a) {
    m_Player->ChangeBG(ComicCommand(ComicDefine::COMMAND_CELLCHANGE, {a.TextOrEmpty(0), a.TextOrEmpty(1),
                                                                      a.TextOrEmpty(2), Format("{0}", a.Number(3))}));
}

// The action is passed as an optional, so that the player can tell a missing word from an empty
// one.
void ComicCommandParser::Sprite(const ComicArguments& a) {
    m_Player->PlaySprite(a.TextOrEmpty(0), a.Text(1), a.Number(2));
}

void ComicCommandParser::BGAction(const ComicArguments& a) {
    m_Player->GetCell()->PlayAction(m_Player->GetDBMng()->GetComicAction(a.Text(0)));
}

void ComicCommandParser::SpriteAction(const ComicArguments& a) {
    // A sprite that is not active makes the command do nothing; the other commands that fetch a
    // sprite this way act alike.
    if (const auto sprite = m_Player->GetActiveSprite(a.TextOrEmpty(0)))
        sprite->PlayAction(m_Player->GetDBMng()->GetComicAction(a.Text(1)), 0);
}

void ComicCommandParser::BGActionSpeed(const ComicArguments& a) {
    m_Player->GetCell()->SetActionSpeed(a.Number(0));
}

void ComicCommandParser::SpriteActionSpeed(const ComicArguments& a) {
    if (const auto sprite = m_Player->GetActiveSprite(a.TextOrEmpty(0)))
        sprite->SetActionSpeed(a.Number(1));
}

void ComicCommandParser::SpritePivot(const ComicArguments& a) {
    if (const auto sprite = m_Player->GetActiveSprite(a.TextOrEmpty(0)))
        sprite->SetActionPivot(a.Number(1), a.Number(2));
}

void ComicCommandParser::BGZoom(const ComicArguments& a) {
    // One word scales both axes, and without it the scale is 1.
    const float scale = a.Number(3);
    m_Player->GetCell()->PlayZoom(a.Number(0), {a.Number(1), a.Number(2)}, {scale, scale});
}

// The script's order differs from the call's: the first number after the sprite goes in behind the
// coordinates. The numbers 0.5, 10, 20 become SetLerpPosition(10, 20, 0.5, ...).
void ComicCommandParser::SpritePosition(const ComicArguments& a) {
    if (const auto sprite = m_Player->GetActiveSprite(a.TextOrEmpty(0)))
        sprite->SetLerpPosition(a.Number(2), a.Number(3), a.Number(1), ComicPlayer::CurveNameStringToEnum(a.Text(4)));
}

// As with the position, the first number goes in after the second.
void ComicCommandParser::SpriteRotate(const ComicArguments& a) {
    if (const auto sprite = m_Player->GetActiveSprite(a.TextOrEmpty(0)))
        sprite->SetLerpRotate(a.Number(2), a.Number(1), ComicPlayer::CurveNameStringToEnum(a.Text(3)));
}

// The axes have a number each. A missing one is 0 and not 1, unlike the scale of BGZoom, so a
// script should give both.
void ComicCommandParser::SpriteScale(const ComicArguments& a) {
    if (const auto sprite = m_Player->GetActiveSprite(a.TextOrEmpty(0)))
        sprite->SetLerpScale(a.Number(2), a.Number(3), a.Number(1), ComicPlayer::CurveNameStringToEnum(a.Text(4)));
}

void ComicCommandParser::SpritePriorityTop(const ComicArguments& a) {
    m_Player->SetSpritePriorityTop(a.TextOrEmpty(0));
}

void ComicCommandParser::Fade(const ComicArguments& a, float fromAlpha, float toAlpha) {
    // A missing color, or one that does not parse, becomes black. Any alpha in the word is
    // replaced by the two ends of the fade.
    const std::optional<Color> parsed = Color::Parse(a.TextOrEmpty(1));
    const Color color = parsed.value_or(Color::Black());
    m_Player->SetFade(color.WithAlpha(fromAlpha), color.WithAlpha(toAlpha), a.Number(0));
}

// The color goes from clear to solid and covers the picture; FadeIn runs the same fade backwards.
void ComicCommandParser::FadeOut(const ComicArguments& a) {
    Fade(a, 0, 1);
}

void ComicCommandParser::FadeIn(const ComicArguments& a) {
    Fade(a, 1, 0);
}

// Screen effects differ from the others in two arguments of the call, and isScreen sets both. The
// four effect commands share one parameter layout, so they can all come through here.
void ComicCommandParser::PlayEffect(const ComicArguments& a, bool isScreen, bool isLoop) {
    m_Player->PlayEffect(a.TextOrEmpty(0), isScreen, {a.Number(1), a.Number(2)}, a.Number(3), a.Number(4), isScreen,
                         isLoop);
}

void ComicCommandParser::Effect(const ComicArguments& a) {
    PlayEffect(a, false, false);
}

void ComicCommandParser::EffectLoop(const ComicArguments& a) {
    PlayEffect(a, false, true);
}

void ComicCommandParser::EffectScreen(const ComicArguments& a) {
    PlayEffect(a, true, false);
}

void ComicCommandParser::EffectScreenLoop(const ComicArguments& a) {
    PlayEffect(a, true, true);
}

void ComicCommandParser::StopEffect(const ComicArguments& a) {
    m_Player->GetEffectPlayer().StopEffect(a.TextOrEmpty(0));
}

// The wait commands just raise a flag and return at once. Holding the script back, and clearing
// the flag, is left to the player.
void ComicCommandParser::WaitTap(const ComicArguments&) {
    m_Player->SetWaitFlag(Wait::Tap, true);
}

// Takes a length of time in place of a flag.
void ComicCommandParser::Wait(const ComicArguments& a) {
    m_Player->SetWaitSec(a.Number(0));
}

void ComicCommandParser::WaitAction(const ComicArguments&) {
    m_Player->SetWaitFlag(Wait::Action, true);
}

void ComicCommandParser::WaitFade(const ComicArguments&) {
    m_Player->SetWaitFlag(Wait::Fade, true);
}

void ComicCommandParser::WaitEffect(const ComicArguments&) {
    m_Player->SetWaitFlag(Wait::Effect, true);
}

void ComicCommandParser::WaitSE(const ComicArguments&) {
    m_Player->SetWaitFlag(Wait::SE, true);
}

void ComicCommandParser::WaitVoice(const ComicArguments&) {
    m_Player->SetWaitFlag(Wait::Voice, true);
}

// The two times are written in seconds and passed in milliseconds: 1.5 becomes 1500, a missing one
// 0, and a negative one -1. The command's index goes along with the request, as it does for
// StopBGM.
void ComicCommandParser::PlayBGM(const ComicArguments& a) {
    m_Player->GetSoundPlayer().PlayBGM(m_Player->GetCurrentCommandIdx(), a.TextOrEmpty(0), ToMilliSeconds(a.Number(1)),
                                       ToMilliSeconds(a.Number(2)));
}

void ComicCommandParser::StopBGM(const ComicArguments&) {
    m_Player->GetSoundPlayer().StopBGM(m_Player->GetCurrentCommandIdx());
}

void ComicCommandParser::PlaySE(const ComicArguments& a) {
    m_Player->GetSoundPlayer().PlaySE(a.TextOrEmpty(0));
}

void ComicCommandParser::StopSE(const ComicArguments&) {
    m_Player->GetSoundPlayer().StopSE();
}

// The sheet comes before the voice, as in the table.
void ComicCommandParser::PlayVoice(const ComicArguments& a) {
    m_Player->GetSoundPlayer().PlayVoice(a.TextOrEmpty(0), a.TextOrEmpty(1));
}

void ComicCommandParser::StopVoice(const ComicArguments&) {
    m_Player->GetSoundPlayer().StopVoice();
}
