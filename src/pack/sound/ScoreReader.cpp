/*
 * Turns a written score into timed notes. ReadScore reads the chords first, since tracks may name
 * their notes as chord tones, then sends each track through a NoteWriter. With a tempo, WriteBars
 * spreads the words over bars and chords; without one, WriteEffect gives each word a fixed step.
 * Mistakes in the notation arrive as std::invalid_argument and are reported against the value
 * being read at that moment.
 */
#include "pack/sound/ScoreReader.h"

#include "pack/sound/Notation.h"

namespace {

constexpr float SOFT_VELOCITY = 0.62f;

struct TrackSource {
    RECORD(TrackSource);
    std::string play;
    std::string notes;
    float volume = 1;
    float pan = 0;
    int transpose = 0;
    /// Where chord tones are counted from.
    std::string low = "C4";
    /// The first and last bar, counted from 1. The notes repeat until the last.
    int from = 1;
    std::optional<int> to;
    /// For effects: the seconds that each word of the notes takes.
    double step = 0;
};
FIELDS(TrackSource, play, notes, volume, pan, transpose, low, from, to, step);

struct ScoreSource {
    RECORD(ScoreSource);
    /// Beats a minute. An effect has none.
    double tempo = 0;
    int beats = 4;
    /// By default, as many as there are bars of chords.
    std::optional<int> bars;
    std::string chords = "C";
    bool loop = false;
    float reverb = 0;
    float loudness = 1;
    std::vector<Value> tracks;
};
FIELDS(ScoreSource, tempo, beats, bars, chords, loop, reverb, loudness, tracks);

/// The chords of each bar, which share it equally.
using Harmony = std::vector<std::vector<Notation::Chord>>;

// SplitBars refuses text without bars and bars without words, so each bar here has a chord; later
// code indexes and divides on that ground.
Harmony ReadHarmony(const std::string& text) {
    Harmony harmony;
    for (const std::vector<std::string>& names : Notation::SplitBars(text))
        harmony.emplace_back(names.begin(), names.end());
    return harmony;
}

/// Turns the words of one track into notes, one after another.
class NoteWriter {
public:
    // Copies of a writer append to the same notes, but each keeps its own m_FirstSounding.
    NoteWriter(const TrackSource& source, std::vector<Score::Note>& notes)
        : m_Transpose(source.transpose), m_Low(Notation::ParsePitch(source.low)), m_Notes(notes) {}

    void Write(std::string_view word, double start, double seconds, const Notation::Chord& chord) {
        // Lengthens each note of the last word: `1+3 -` with words of 0.5 s gives two notes of 1
        // s.
        if (word == "-") {
            for (size_t i = m_FirstSounding; i < m_Notes.size(); ++i)
                m_Notes[i].seconds += seconds;
            return;
        }
        // Set before the rest is handled, so that a '-' after a '.' finds no notes to lengthen.
        m_FirstSounding = m_Notes.size();
        if (word == ".")
            return;

        const bool isSoft = word.ends_with('\'');
        if (isSoft)
            word.remove_suffix(1);
        // One word can hold several voices, each with its own glide: `C4+E4>G4` starts two notes
        // together, and the second slides from 64 to 67.
        for (const std::string& voice : Notation::Split(word, '+')) {
            const size_t arrow = voice.find('>');
            const int pitch = PitchOf(voice.substr(0, arrow), chord);
            const int endPitch = arrow == std::string::npos ? pitch : PitchOf(voice.substr(arrow + 1), chord);
            m_Notes.push_back({start, seconds, pitch, endPitch, isSoft ? SOFT_VELOCITY : 1});
        }
    }

private:
    int PitchOf(const std::string& name, const Notation::Chord& chord) const {
        // A lone digit is a chord tone; a note name has at least two characters.
        const bool isChordTone = name.size() == 1 && name[0] >= '0' && name[0] <= '9';
        return m_Transpose + (isChordTone ? chord.Tone(name[0] - '0', m_Low) : Notation::ParsePitch(name));
    }

    int m_Transpose;
    int m_Low;
    std::vector<Score::Note>& m_Notes;
    size_t m_FirstSounding = 0;
};

/// These two give the time at which the track ends.
double WriteEffect(const TrackSource& track, const Harmony& harmony, NoteWriter writer) {
    if (track.step <= 0)
        throw std::invalid_argument("a track needs a step when the score has no tempo");
    double time = 0;
    for (const std::string& word : Notation::Split(track.notes, ' ')) {
        writer.Write(word, time, track.step, harmony[0][0]);
        time += track.step;
    }
    return time;
}

double WriteBars(const TrackSource& track, const ScoreSource& score, const Harmony& harmony, NoteWriter writer) {
    const int barCount = score.bars.value_or(Count(harmony));
    const int last = track.to.value_or(barCount);
    // After this check each bar index below lies within the score, and at least one bar is
    // written.
    if (track.from < 1 || track.from > last || last > barCount)
        throw std::invalid_argument("the score has no such bars");

    const double barSeconds = score.beats * 60 / score.tempo;
    const std::vector<std::vector<std::string>> pattern = Notation::SplitBars(track.notes);
    for (int bar = track.from - 1; bar < last; ++bar) {
        // The pattern counts from the track's first bar, the harmony from the score's. For a track
        // from bar 3, `bar` starts at 2 and takes pattern bar 0 but, given four bars of chords,
        // harmony bar 2.
        const std::vector<std::string>& words = pattern[(bar + 1 - track.from) % pattern.size()];
        const std::vector<Notation::Chord>& chords = harmony[bar % harmony.size()];
        // A bar of one word is played once for each of its chords, so that a held chord follows the harmony.
        const bool followsChords = words.size() == 1 && std::isdigit(static_cast<unsigned char>(words[0][0]));
        const int count = followsChords ? Count(chords) : Count(words);
        const double seconds = barSeconds / count;
        for (int i = 0; i < count; ++i) {
            // Four words over two chords take chords 0, 0, 1 and 1.
            writer.Write(words[i % words.size()], bar * barSeconds + i * seconds, seconds,
                         chords[i * chords.size() / count]);
        }
    }
    // The length of the whole score, even if the track stops earlier, so that a loop keeps its
    // last bars.
    return barCount * barSeconds;
}

} // namespace

Score ReadScore(const Value& source, const Instruments& instruments) {
    const auto written = ReadSoundSource<ScoreSource>(source);
    Score score{{}, 0, written.loop, written.tempo > 0, written.reverb, written.loudness};
    // Follows the reading, so that the handler below blames the value at fault.
    const Value* reading = &source["chords"];
    try {
        const Harmony harmony = ReadHarmony(written.chords);
        for (const Value& value : source["tracks"].Items()) {
            reading = &value;
            const auto track = ReadSoundSource<TrackSource>(value);
            const Instrument* instrument = instruments.Find(track.play);
            if (!instrument)
                value.Refuse(fmt::format("there is no instrument '{}'", track.play));

            score.tracks.push_back({*instrument, track.volume, track.pan, {}});
            // Refers into score.tracks, where adding another track may move the notes, so a writer
            // must not outlive its round of the loop.
            const NoteWriter writer(track, score.tracks.back().notes);
            const double end =
                score.isMusic ? WriteBars(track, written, harmony, writer) : WriteEffect(track, harmony, writer);
            score.seconds = std::max(score.seconds, end);
        }
    } catch (const std::invalid_argument& mistake) {
        reading->Refuse(mistake.what());
    }
    if (ToFrames(score.seconds) == 0)
        source.Refuse("the score has no notes");
    return score;
}
