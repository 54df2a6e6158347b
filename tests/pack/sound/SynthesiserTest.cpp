/*
 * Checks the way from a score in JSON to sound: ReadScore lays out each track's notes in seconds,
 * and Render turns the score into samples. The tests compare note times and pitches as text, the
 * reasons of refused scores, the pitch of a rendered note, and a loop against the same music
 * written out in full.
 */
#include "pack/sound/Notation.h"
#include "pack/sound/ScoreReader.h"
#include "pack/sound/Speaker.h"
#include "platform/core/Json.h"

#include <gmock/gmock.h>

namespace {

// Knows the instrument "sine" alone, which is why "kazoo" is refused. The text must be valid JSON,
// as the parsed result is dereferenced unchecked.
Score Read(const std::string& json) {
    Instruments instruments;
    instruments["sine"].partials = {{1, 1, 0}};
    return ReadScore(*Json::Parse(json), instruments);
}

std::string Describe(const Score::Track& track) {
    std::string text;
    for (const Score::Note& note : track.notes)
        text += fmt::format("{}@{}+{} ", note.pitch, note.start, note.seconds);
    return text;
}

TEST(Synthesiser, NotesShareTheirBarAndChordTonesFollowTheHarmony) {
    // At tempo 60 a bar lasts 4 seconds, shared evenly by its entries: four of 1 second, then two
    // of 2. "-" prolongs what sounds, even across the bar, so Bb4+D5 lasts 1 + 2 = 3 seconds; "."
    // is a rest. In "0+3", 0 is the bass and 3 the third chord tone upwards from C3: for F/A these
    // are C, F, A, so both give 57. The pattern is struck anew at each chord, at 0, 4 and 6.
    const Score score = Read(R"({"tempo": 60, "chords": "C | F/A G7", "tracks": [
        {"play": "sine", "notes": "C4 - . Bb4+D5 | - F#4"},
        {"play": "sine", "low": "C3", "notes": "0+3"},
        {"play": "sine", "from": 2, "transpose": -12, "notes": "A4"}]})");
    EXPECT_EQ(score.seconds, 8);
    EXPECT_EQ(Describe(score.tracks[0]), "60@0+2 70@3+3 74@3+3 66@6+2 ");
    EXPECT_EQ(Describe(score.tracks[1]), "48@0+4 55@0+4 57@4+2 57@4+2 55@6+2 55@6+2 ");
    EXPECT_EQ(Describe(score.tracks[2]), "57@4+4 ");
}

TEST(Synthesiser, MistakesAreRefusedWithTheirReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"tracks": [{"play": "kazoo", "step": 1, "notes": "C4"}]})", "no instrument 'kazoo'"},
        {R"({"tracks": [{"play": "sine", "step": 1, "notes": "H4"}]})", "'H4' is not a note"},
        {R"({"tracks": [{"play": "sine", "notes": "C4"}]})", "needs a step"},
        {R"({"tempo": 90, "chords": "Cx", "tracks": []})", "'Cx' is not a chord"},
        {R"({"tempo": 90, "tracks": [{"play": "sine", "from": 2, "notes": "C4"}]})", "no such bars"},
        {R"({"loop": true, "tracks": []})", "no notes"},
    };
    for (const auto& [json, reason] : cases) {
        EXPECT_THAT([&] { Read(json); }, testing::ThrowsMessage<ValueError>(testing::HasSubstr(reason)));
    }
    // Speech is parsed apart from scores, and only the kind of its exception is checked.
    EXPECT_THROW(ParseSpeech("Hello"), std::invalid_argument);
}

TEST(Synthesiser, ANoteIsInTune) {
    const Signal signal = Read(R"({"tracks": [{"play": "sine", "step": 1, "notes": "A4"}]})").Render();
    // A wave rises through zero once a period, so one second of A4 has 440 rises; one may be cut
    // off at the edge.
    int rises = 0;
    for (int i = 1; i < SYNTH_RATE; ++i)
        rises += signal.samples[i - 1] <= 0 && signal.samples[i] > 0;
    EXPECT_NEAR(rises, 440, 1);
}

TEST(Synthesiser, ALoopSoundsLikeTheScorePlayedAgainAndAgain) {
    // The tail is longer than the loop, so several rounds ring at once.
    const std::string round = "C5 . G5 ";
    const auto render = [](bool loop, const std::string& notes) {
        Signal signal =
            Read(fmt::format(
                     R"({{"loop": {}, "reverb": 0.2, "tracks": [{{"play": "sine", "step": 0.125, "notes": "{}"}}]}})",
                     loop, notes))
                .Render();
        // Brings both signals to 1 at the same sample, so a different overall level does not count
        // as a difference.
        signal.Scale(1 / signal.samples[200]);
        return signal;
    };
    std::string rounds;
    for (int i = 0; i < 8; ++i)
        rounds += round;
    const Signal straight = render(false, rounds);
    const Signal looped = render(true, round);

    size_t cursor = 0;
    for (size_t i = 0; i < ToFrames(3) * 2; ++i, ++cursor) {
        // Plays on as a looping player would: at the end it goes back to loopStart, not to the
        // beginning. That is a frame number, and a frame holds two samples here.
        if (cursor == looped.samples.size())
            cursor = looped.loopStart * 2;
        ASSERT_NEAR(looped.samples[cursor], straight.samples[i], 0.02f) << i;
    }
}

} // namespace
