#pragma once

#include <string_view>
#include <vector>

#include "pack/sound/Signal.h"
#include "platform/core/Reflection.h"

/// One beat of Japanese speech.
struct Mora {
    /// The first letter of the consonant, or 0.
    char consonant = 0;
    /// One of "aiueo", 'n' for the syllabic n, or 0 for a pause.
    char vowel = 0;
    /// Semitones above the speaker's own pitch.
    float tone = 0;
    float beats = 1;
};

/// Reads a line written in lower-case romaji. A space begins a new word, a comma is a breath, and a closing '!', '?'
/// or '~' makes the line lively, rising or drawn out. Throws std::invalid_argument on any other character.
std::vector<Mora> ParseSpeech(std::string_view romaji);

/// A stand-in for a voice actor: sings the vowels of a line in the rhythm and melody of speech.
struct Speaker {
    RECORD(Speaker);

    /// In semitones; middle C is 60.
    float pitch = 62;
    /// Scales the resonances of the mouth: a child's lie higher.
    float formants = 1.15f;
    /// Moras a second.
    float speed = 8;
    /// Scales the melody: 0 is a monotone.
    float liveliness = 1;
    float breath = 0.05f;

    Signal Say(const std::vector<Mora>& line) const;
};
