#pragma once

#include <string>
#include <string_view>
#include <vector>

/// The text form of notes and chords; docs/sound.md describes it. What cannot be read throws std::invalid_argument.
namespace Notation {

/// The words of each bar of `a b | c d`.
std::vector<std::vector<std::string>> SplitBars(std::string_view text);
std::vector<std::string> Split(std::string_view text, char separator);

/// "C4" is 60, "F#5" 78, "Bb2" 46.
int ParsePitch(std::string_view name);

class Chord {
public:
    /// From a name such as "Am7" or "G/B".
    explicit Chord(std::string_view name);

    /// The `number`th chord tone at or above `lowest`, counted from 1; number 0 is the bass note. Counting from a
    /// fixed pitch keeps an accompaniment in place while the chords change.
    int Tone(int number, int lowest) const;

private:
    std::vector<int> m_PitchClasses;
    int m_Bass = 0;
};

} // namespace Notation
