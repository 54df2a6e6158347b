#pragma once

#include "support/GameJourney.h"

class ADVPlayer;

/// A journey that begins in the story scene, and returns to the title from it.
class StoryJourney : public GameJourney {
public:
    /// Until the story plays.
    void StartStory(int advID, Line line = Line::current());
    ADVPlayer& Player() const;

    /// Waits until a spoken line, a paragraph or a caption is complete and waits for a tap. Gives it without markup.
    std::string WaitForLine(Line line = Line::current());
    /// Taps through the lines until one that holds `piece` waits.
    void ReadTo(std::string_view piece, Line line = Line::current());

private:
    std::optional<std::string> WaitingLine() const;
};
