/*
 * Synthesises speech from romaji with a sawtooth voice, noise and three formant filters.
 * ParseSpeech turns the text into moras, and Say gives them to a Mouth as poses to hold for a
 * time. The Mouth carries its pitch, levels and filters over from one pose to the next, so the
 * sounds of a line melt together and have to pass through one Mouth in order. Say then trims and
 * levels the line as a whole.
 */
#include "pack/sound/Speaker.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

FIELDS(Speaker, pitch, formants, speed, liveliness, breath);

namespace {

// The position of a letter is its row in VOWEL_FORMANTS, so both must keep the same order.
constexpr std::string_view VOWELS = "aiueon";
using Formants = std::array<float, 3>;
constexpr std::array<Formants, VOWELS.size()> VOWEL_FORMANTS = {{
    {800, 1300, 2700},
    {330, 2400, 3100},
    {370, 1400, 2500},
    {520, 2050, 2700},
    {520, 880, 2700},
    {270, 1100, 2400},
}};
// Level and sharpness of the three formant filters, from the lowest formant up.
constexpr Formants FORMANT_LEVELS = {1, 1.3f, 0.9f};
constexpr Formants FORMANT_Q = {5, 9, 11};
// The Mouth moves once in this many frames: every 0.5 ms at 32000 frames a second.
constexpr size_t CONTROL_FRAMES = 16;
constexpr float SPEECH_RMS = 0.11f;
constexpr float SPEECH_PEAK = 0.6f;

/// What the mouth does before the vowel.
struct Consonant {
    std::string_view letters;
    /// Part of the mora that it takes.
    float share;
    // Level that the voice glides to during the consonant; 0 makes it voiceless.
    float voicing;
    // A letter of VOWELS whose formants it leans to, or 0 to move to the coming vowel at once.
    char shape;
    float hissHertz;
    float hiss;
};
constexpr Consonant CONSONANTS[] = {
    {"kp", 0.35f, 0, 0, 2200, 0.03f},      {"tc", 0.35f, 0, 0, 4500, 0.04f},     {"s", 0.45f, 0, 0, 6500, 0.09f},
    {"zj", 0.35f, 0.3f, 'n', 5000, 0.05f}, {"hf", 0.35f, 0.05f, 0, 1700, 0.06f}, {"gdb", 0.25f, 0.15f, 'n', 2000, 0},
    {"mn", 0.35f, 0.6f, 'n', 2000, 0},     {"r", 0.18f, 0.4f, 'u', 2000, 0},     {"y", 0.3f, 0.8f, 'i', 2000, 0},
    {"w", 0.3f, 0.7f, 'u', 2000, 0},
};

// Null for any other letter, and also for the 0 of a mora without a consonant, which Say relies
// on.
const Consonant* FindConsonant(char letter) {
    const auto found = std::ranges::find_if(CONSONANTS, [&](const Consonant& consonant) {
        return consonant.letters.find(letter) != std::string_view::npos;
    });
    return found == std::end(CONSONANTS) ? nullptr : found;
}

// Leaves out 'n', which is in VOWELS but can also begin a mora; ParseSpeech tells the two apart by
// the next letter.
bool IsVowel(char letter) {
    return letter != 'n' && VOWELS.find(letter) != std::string_view::npos;
}

/// A word starts low, leaps up and sinks again.
float ToneInWord(int index) {
    // Gives -1, 3, 1.9, 0.8 and so on, falling by 1.1 semitones a mora.
    return index == 0 ? -1 : 3 - 1.1f * static_cast<float>(index - 1);
}

// Stretches and bends the last mora, then adds a pause that keeps its tone. A mark with no mora
// before it has nothing to act on and is dropped.
void Punctuate(std::vector<Mora>& line, char mark) {
    if (line.empty())
        return;
    Mora& last = line.back();
    last.beats = mark == '~' ? 2.8f : 1.5f;
    if (mark == '?')
        last.tone = 6;
    if (mark == '!')
        last.tone += 3.5f;
    line.push_back({.tone = last.tone, .beats = 1.2f});
}

/// Glides toward the pose that it is given, as a real mouth does.
class Mouth {
public:
    struct Pose {
        float pitch = 0;
        float voicing = 0;
        /// A vowel, or 0 to stay as it is.
        char shape = 0;
        float hissHertz = 2000;
        float hiss = 0;
    };

    explicit Mouth(const Speaker& speaker) : m_Speaker(speaker), m_Pitch(speaker.pitch) {}

    // Appends whole blocks only, so up to 15 frames of the time are dropped; 0.125 seconds are
    // 4000 frames, or 250 blocks. The time must not be negative, as ToFrames would turn it into a
    // huge count.
    void Hold(const Pose& pose, float seconds, std::vector<float>& output) {
        m_HissFilter.Tune(pose.hissHertz, 2);
        for (size_t left = ToFrames(seconds) / CONTROL_FRAMES; left > 0; --left) {
            Approach(pose);
            const float step = PitchToHertz(m_Pitch) / SYNTH_RATE;
            for (size_t i = 0; i < CONTROL_FRAMES; ++i)
                output.push_back(NextSample(step));
        }
    }

private:
    // Each call covers a fixed part of the distance left, so the speeds hold per block: at 0.035 a
    // formant is halfway after about 20 blocks, or 10 ms. Another CONTROL_FRAMES would change
    // these times too.
    void Approach(const Pose& pose) {
        constexpr float PITCH_SPEED = 0.014f;
        constexpr float SHAPE_SPEED = 0.035f;
        constexpr float LEVEL_SPEED = 0.05f;
        m_Pitch += PITCH_SPEED * (pose.pitch - m_Pitch) + 0.02f * m_Noise.Next();
        m_Voicing += LEVEL_SPEED * (pose.voicing - m_Voicing);
        m_Hiss += LEVEL_SPEED * (pose.hiss - m_Hiss);
        for (size_t i = 0; i < m_Formants.size(); ++i) {
            // The shape has to be a letter of VOWELS, since the result of `find` is used as an
            // index without a check.
            if (pose.shape)
                m_Formants[i] += SHAPE_SPEED * (VOWEL_FORMANTS[VOWELS.find(pose.shape)][i] - m_Formants[i]);
            m_Filters[i].Tune(m_Formants[i] * m_Speaker.formants, FORMANT_Q[i]);
        }
    }

    // The voice with its breath runs through the formant filters side by side, and the hiss
    // through a filter of its own. A single subtraction wraps the phase, which holds as long as
    // the step is below 1.
    float NextSample(float step) {
        m_Phase += step;
        if (m_Phase >= 1)
            m_Phase -= 1;
        const float noise = m_Noise.Next();
        const float source = m_Voicing * (Sawtooth(step) + m_Speaker.breath * noise);
        // Some of the bare fundamental rounds the voice off.
        float sample = m_Hiss * m_HissFilter.Next(noise) - 0.16f * m_Voicing * std::sin(TWO_PI * m_Phase);
        for (size_t i = 0; i < m_Filters.size(); ++i)
            sample += FORMANT_LEVELS[i] * m_Filters[i].Next(source);
        return sample;
    }

    /// With its edge rounded over two samples, against aliasing.
    float Sawtooth(float step) const {
        // Each correction acts only within one step of the jump. With a step of 0.01, a phase of
        // 0.005 gives 0.5 for `after` and so adds 0.25, and a phase of 0.995 takes 0.25 away.
        const float after = std::max(1 - m_Phase / step, 0.0f);
        const float before = std::max(1 - (1 - m_Phase) / step, 0.0f);
        return 2 * m_Phase - 1 + after * after - before * before;
    }

    const Speaker& m_Speaker;
    Noise m_Noise{1};
    // Starts in the shape of 'u'.
    Formants m_Formants = VOWEL_FORMANTS[2];
    std::array<BandPass, 3> m_Filters;
    BandPass m_HissFilter;
    float m_Pitch;
    float m_Phase = 0;
    float m_Voicing = 0;
    float m_Hiss = 0;
};

} // namespace

std::vector<Mora> ParseSpeech(std::string_view romaji) {
    std::vector<Mora> line;
    char consonant = 0;
    int inWord = 0;
    for (size_t i = 0; i < romaji.size(); ++i) {
        const char letter = romaji[i];
        const char next = i + 1 < romaji.size() ? romaji[i + 1] : ' ';
        // An 'n' is syllabic unless a vowel or 'y' follows: "kona" has two moras and "kon" has two
        // as well, the second being the 'n'. The end of the text counts as a space.
        if (IsVowel(letter) || (letter == 'n' && !IsVowel(next) && next != 'y')) {
            line.push_back({consonant, letter, ToneInWord(inWord++)});
            consonant = 0;
        } else if (FindConsonant(letter)) {
            // A doubled consonant is a short silence before the mora, as in "kitte".
            if (letter == next)
                line.push_back({.beats = 0.7f});
            // Only the first letter of a cluster counts, so "shi" keeps the 's' and "kya" the 'k'.
            if (!consonant)
                consonant = letter;
        } else if (letter == ' ') {
            inWord = 0;
        } else if (std::string_view(",.!?~").find(letter) != std::string_view::npos) {
            Punctuate(line, letter);
        } else {
            throw std::invalid_argument("'" + std::string(romaji) + "' is not lower-case romaji");
        }
    }
    return line;
}

// A consonant takes its share out of the mora's own time, which keeps the rhythm even. At speed 8
// a mora of one beat lasts 0.125 seconds, of which an 's' takes 0.45, about 0.056.
Signal Speaker::Say(const std::vector<Mora>& line) const {
    constexpr float FADE_SECONDS = 0.1f;
    Signal signal;
    Mouth mouth(*this);
    for (const Mora& mora : line) {
        const float tone = pitch + liveliness * mora.tone;
        float seconds = mora.beats / speed;
        if (const Consonant* consonant = FindConsonant(mora.consonant)) {
            const float lead = consonant->share / speed;
            const char shape = consonant->shape ? consonant->shape : mora.vowel;
            mouth.Hold({tone, consonant->voicing, shape, consonant->hissHertz, consonant->hiss}, lead, signal.samples);
            seconds -= lead;
        }
        const float voicing = mora.vowel == 0 ? 0 : mora.vowel == 'n' ? 0.6f : 1;
        mouth.Hold({tone, voicing, mora.vowel}, seconds, signal.samples);
    }
    // A pose without voice or hiss lets the sound die away instead of breaking off.
    mouth.Hold({pitch}, FADE_SECONDS, signal.samples);
    signal.TrimTail();
    // Trimming comes first, so that the faded end does not lower the RMS, and it empties a silent
    // line, which leaves no level of 0 to divide by. The smaller gain wins: an RMS of 0.1 and a
    // peak of 1 allow 1.1 and 0.6, so 0.6 is used.
    if (!signal.samples.empty())
        signal.Scale(std::min(SPEECH_RMS / signal.Rms(), SPEECH_PEAK / signal.Peak()));
    return signal;
}
