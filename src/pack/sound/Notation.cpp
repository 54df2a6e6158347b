/*
 * Reads the text form of bars, pitches and chords. SplitBars cuts its text twice with Split, while
 * ParsePitch and Chord share TakeNoteName, which takes the letter and accidental off the front of
 * a view and leaves the rest to its caller. A chord is kept as pitch classes from 0 to 11, so that
 * Tone can place it at any height.
 */
#include "pack/sound/Notation.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace Notation {
namespace {

constexpr int OCTAVE = 12;

const std::map<std::string_view, std::vector<int>> CHORD_KINDS = {
    {"", {0, 4, 7}},     {"m", {0, 3, 7}},        {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}},
    {"sus4", {0, 5, 7}}, {"maj7", {0, 4, 7, 11}}, {"dim", {0, 3, 6}},
};

[[noreturn]] void Refuse(std::string_view word, const char* kind) {
    throw std::invalid_argument("'" + std::string(word) + "' is not a " + kind);
}

/// Takes a letter and its accidental off the front of `rest`; gives the semitones above C.
int TakeNoteName(std::string_view& rest, std::string_view word, const char* kind) {
    // The position of a letter is its semitone, with a space for each black key: F stands at 5, B
    // at 11.
    constexpr std::string_view LETTERS = "C D EF G A B";
    const size_t letter = rest.empty() ? std::string_view::npos : LETTERS.find(rest.front());
    if (letter == std::string_view::npos)
        Refuse(word, kind);
    rest.remove_prefix(1);
    const int accidental = rest.starts_with('#') ? 1 : rest.starts_with('b') ? -1 : 0;
    if (accidental != 0)
        rest.remove_prefix(1);
    return static_cast<int>(letter) + accidental;
}

} // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    while (!text.empty()) {
        const size_t end = std::min(text.find(separator), text.size());
        if (end > 0)
            parts.emplace_back(text.substr(0, end));
        // Drops the separator too; the last part may have none, hence the limit.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return parts;
}

std::vector<std::vector<std::string>> SplitBars(std::string_view text) {
    std::vector<std::vector<std::string>> bars;
    for (const std::string& bar : Split(text, '|')) {
        if (bars.emplace_back(Split(bar, ' ')).empty())
            throw std::invalid_argument("a bar is empty; '.' is a rest");
    }
    if (bars.empty())
        throw std::invalid_argument("there are no bars");
    return bars;
}

int ParsePitch(std::string_view name) {
    std::string_view rest = name;
    const int semitones = TakeNoteName(rest, name, "note");
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '9')
        Refuse(name, "note");
    // The accidental may cross the octave: Cb4 is 60 - 1 = 59.
    return (rest[0] - '0' + 1) * OCTAVE + semitones;
}

Chord::Chord(std::string_view name) {
    const size_t slash = name.find('/');
    std::string_view rest = name.substr(0, slash);
    const int root = TakeNoteName(rest, name, "chord");
    const auto kind = CHORD_KINDS.find(rest);
    if (kind == CHORD_KINDS.end())
        Refuse(name, "chord");
    // A root of Cb is -1; the added octave keeps the remainder from being negative.
    for (const int interval : kind->second)
        m_PitchClasses.push_back((root + interval + OCTAVE) % OCTAVE);

    m_Bass = m_PitchClasses.front();
    if (slash == std::string_view::npos)
        return;
    rest = name.substr(slash + 1);
    m_Bass = (TakeNoteName(rest, name, "chord") + OCTAVE) % OCTAVE;
    if (!rest.empty())
        Refuse(name, "chord");
}

// For Am7 from 60, the classes 9, 0, 4 and 7 are met at 60, 64, 67 and 69, so tone 2 is 64 and the
// bass is 69. `number` must not be negative, or the search would find no end.
int Chord::Tone(int number, int lowest) const {
    if (number == 0)
        return lowest + (m_Bass - lowest % OCTAVE + OCTAVE) % OCTAVE;
    for (int pitch = lowest;; ++pitch) {
        if (std::ranges::count(m_PitchClasses, pitch % OCTAVE) > 0 && --number == 0)
            return pitch;
    }
}

} // namespace Notation
