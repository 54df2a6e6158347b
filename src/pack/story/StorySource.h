#pragma once

class SourceFile;

/// A story's source cut into statements; docs/stories.md has the grammar.
struct StoryStatement {
    enum class Kind { Heading, Section, Command, Talk, Novel, Caption };

    Kind kind = Kind::Command;
    int place = 0;
    /// The heading's key, the section's or command's name, or the talker as it is written.
    std::string name;
    /// A command's arguments, or what stands in a talker's round brackets.
    std::vector<std::string> words;
    /// What stands in a talker's square brackets.
    std::string voice;
    /// A heading's value, or the line with its rubies as tags.
    std::string text;
};

/// A line that cannot be read goes to `refuse` and is left out.
std::vector<StoryStatement> ReadStory(const SourceFile& file,
                                      const std::function<void(int place, const std::string& reason)>& refuse);

/// Split at blanks and commas.
std::vector<std::string> SplitWords(std::string_view text);
