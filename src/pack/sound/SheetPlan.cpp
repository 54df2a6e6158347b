/*
 * Turns the written sources of cue sheets and voices into plans, in which cues point by index into
 * a list of waves that are not rendered yet. Names are checked and speech is parsed while a plan
 * is built, so mistakes surface there. Each wave is a closure that owns copies of what it needs,
 * and Render later runs the closures in order and hands the results to the sound bank encoder.
 */
#include "pack/sound/SheetPlan.h"

#include "assets/sound/SoundDefine.h"
#include "pack/sound/Speaker.h"

namespace {

struct SheetSource {
    RECORD(SheetSource);
    std::string category;
    bool builtin = false;
    bool streamed = false;
    uint32_t release = 0;
    /// Each is a score, or the name of a tune.
    OrderedMap<std::string, Value> cues;
};
FIELDS(SheetSource, category, builtin, streamed, release, cues);

struct Cast {
    RECORD(Cast);
    std::string script;
    Speaker voice;
    /// Other takes of every line, by the label that cards choose them with.
    OrderedMap<std::string, Speaker> versions;
};
FIELDS(Cast, script, voice, versions);

/// From a line to the cues that say it.
using Script = OrderedMap<std::string, std::vector<std::string>>;

struct VoicesSource {
    RECORD(VoicesSource);
    OrderedMap<std::string, Cast> speakers;
    OrderedMap<std::string, Script> scripts;
};
FIELDS(VoicesSource, speakers, scripts);

// The returned index is what a cue's track stores, so waves may be appended but not reordered or
// removed.
uint32_t AddWave(SheetPlan& plan, std::function<Signal()> render) {
    plan.waves.push_back(std::move(render));
    return static_cast<uint32_t>(plan.waves.size() - 1);
}

void AddLine(SheetPlan& plan, const Cast& cast, const std::vector<Mora>& line,
             const std::vector<std::string>& cueNames) {
    // The closure runs long after this call, so it takes the speaker and the line by value.
    const auto say = [&](const Speaker& speaker) {
        return AddWave(plan, [speaker, line] { return speaker.Say(line); });
    };
    // The main voice has a track without a selector, and each version adds one under its label.
    // With two versions a line makes three waves, which all the cue names of that line share.
    std::vector<CueTrack> tracks = {{{}, {}, say(cast.voice)}};
    for (const auto& [label, speaker] : cast.versions)
        tracks.push_back({SoundDefine::CV_SELECTOR, label, say(speaker)});
    for (const std::string& name : cueNames)
        plan.cues.push_back({name, SoundDefine::CATEGORY_VOICE, 0, tracks});
}

} // namespace

SheetPlan SheetPlan::FromSheet(std::string name, const Value& source, const Instruments& instruments,
                               const Tunes& tunes) {
    const auto sheet = ReadSoundSource<SheetSource>(source);
    if (!Contains(SoundDefine::CATEGORY_NAMES, sheet.category))
        source.Refuse(fmt::format("there is no category '{}'", sheet.category));

    SheetPlan plan{std::move(name), sheet.builtin, sheet.streamed, {}, {}};
    // Remembers the wave of each tune, so that two cues naming the same tune share one. A score
    // written in place gets a wave of its own.
    OrderedMap<std::string, uint32_t> tuneWaves;
    const auto add = [&](Score score) { return AddWave(plan, [score = std::move(score)] { return score.Render(); }); };
    const auto waveOf = [&](const Value& cue) {
        if (!cue.IsString())
            return add(ReadScore(cue, instruments));
        const std::string& tune = cue.AsString();
        if (!tunes.Contains(tune))
            cue.Refuse(fmt::format("there is no tune '{}'", tune));
        if (!tuneWaves.Contains(tune))
            tuneWaves.Add(tune, add(tunes.At(tune)));
        return tuneWaves.At(tune);
    };
    for (const auto& [cueName, cue] : sheet.cues)
        plan.cues.push_back({cueName, sheet.category, sheet.release, {{{}, {}, waveOf(cue)}}});
    return plan;
}

std::vector<SheetPlan> SheetPlan::FromVoices(const Value& source) {
    const auto voices = ReadSoundSource<VoicesSource>(source);
    std::vector<SheetPlan> plans;
    for (const auto& [name, cast] : voices.speakers) {
        // A refusal is raised through the raw value, as the record read from it holds no place in
        // the source.
        const Value& written = source["speakers"][name];
        if (!voices.scripts.Contains(cast.script))
            written.Refuse(fmt::format("there is no script '{}'", cast.script));
        if (cast.voice.speed <= 0)
            written.Refuse("the speed must be above 0");

        // The game asks for a wave file with every voice sheet.
        SheetPlan& plan = plans.emplace_back(SheetPlan{"Voice_" + name, false, true, {}, {}});
        for (const auto& [line, cueNames] : voices.scripts.At(cast.script)) {
            // ParseSpeech sees only the text, so its complaint is raised again at the line's entry
            // in the source.
            try {
                AddLine(plan, cast, ParseSpeech(line), cueNames);
            } catch (const std::invalid_argument& mistake) {
                source["scripts"][cast.script][line].Refuse(mistake.what());
            }
        }
    }
    return plans;
}

SoundBank::Encoded SheetPlan::Render() const {
    std::vector<SoundBank::Wave> rendered;
    // The waves must keep their order here, because the tracks refer to them by position.
    for (const std::function<Signal()>& render : waves)
        rendered.push_back(render().ToWave());
    return SoundBank::Encode(cues, rendered, isStreamed);
}
