#pragma once

#include "comic/ComicCommand.h"

class ComicPlayer;

/// What a parameter of a comic command stands for; the packer checks each word by it.
enum class eComicArgKind {
    Number,
    Text,
    Picture,
    Sprite,
    Action,
    Curve,
    Color,
    Effect,
    Music,
    Sound,
    VoiceSheet,
    Voice
};

struct ComicParameter {
    eComicArgKind kind = eComicArgKind::Number;
    /// What a missing number takes; without one it is 0. A missing text is none.
    float fallback = 0;
};

class ComicCommandParser;

/// The arguments of one command, converted for its parameters.
class ComicArguments {
public:
    std::optional<std::string> Text(int index) const {
        return HasIndex(m_Texts, index) ? m_Texts[index] : std::nullopt;
    }
    /// Empty for a missing text.
    std::string TextOrEmpty(int index) const { return Text(index).value_or(""); }
    float Number(int index) const { return HasIndex(m_Numbers, index) ? m_Numbers[index] : 0.0f; }

private:
    friend class ComicCommandParser;
    std::vector<std::optional<std::string>> m_Texts;
    std::vector<float> m_Numbers;
};

/// One command that scripts may name: the list is fixed, and nothing else can be called.
struct ComicCommandForm {
    const char* name;
    std::vector<ComicParameter> parameters;
    void (ComicCommandParser::*run)(const ComicArguments& args);
};

/// Runs one command of a comic's script on its player.
class ComicCommandParser {
public:
    static const std::vector<ComicCommandForm>& Forms();
    static const ComicCommandForm* Find(std::string_view name);
    /// Numbers are written with a point, whatever the device's settings.
    static std::optional<float> ParseNumber(std::string_view text);
    /// Seconds as whole milliseconds, taken in single precision; -1 for a negative time.
    static int ToMilliSeconds(float sec) { return sec < 0 ? -1 : TruncToInt(sec * 1000.0f); }

    /// A name that no command has, or a number that does not read, leaves the command out.
    void Exec(const ComicCommand& cmd, ComicPlayer& player);

    void BG(const ComicArguments& a);
    void Sprite(const ComicArguments& a);
    void BGAction(const ComicArguments& a);
    void SpriteAction(const ComicArguments& a);
    void BGActionSpeed(const ComicArguments& a);
    void SpriteActionSpeed(const ComicArguments& a);
    void SpritePivot(const ComicArguments& a);
    void BGZoom(const ComicArguments& a);
    void SpritePosition(const ComicArguments& a);
    void SpriteRotate(const ComicArguments& a);
    void SpriteScale(const ComicArguments& a);
    void SpritePriorityTop(const ComicArguments& a);
    void FadeOut(const ComicArguments& a);
    void FadeIn(const ComicArguments& a);
    void Effect(const ComicArguments& a);
    void EffectLoop(const ComicArguments& a);
    void EffectScreen(const ComicArguments& a);
    void EffectScreenLoop(const ComicArguments& a);
    void StopEffect(const ComicArguments& a);
    void WaitTap(const ComicArguments& a);
    void Wait(const ComicArguments& a);
    void WaitAction(const ComicArguments& a);
    void WaitFade(const ComicArguments& a);
    void WaitEffect(const ComicArguments& a);
    void WaitSE(const ComicArguments& a);
    void WaitVoice(const ComicArguments& a);
    void PlayBGM(const ComicArguments& a);
    void StopBGM(const ComicArguments& a);
    void PlaySE(const ComicArguments& a);
    void StopSE(const ComicArguments& a);
    void PlayVoice(const ComicArguments& a);
    void StopVoice(const ComicArguments& a);

private:
    void PlayEffect(const ComicArguments& a, bool isScreen, bool isLoop);
    void Fade(const ComicArguments& a, float fromAlpha, float toAlpha);

    /// The player of the command being run.
    ComicPlayer* m_Player = nullptr;
};
