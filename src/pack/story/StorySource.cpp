/*
 * Cuts a story's text into statements. ReadStory skips blank lines and comments, lets Continue add
 * an indented line to the text of the last statement, and gives the others to ReadStatement, which
 * picks the kind by the first characters or a colon. The helpers throw ValueError with place 0;
 * ReadStory catches it, reports the line's real place and goes on, so one bad line does not stop
 * the rest.
 */
#include "pack/story/StorySource.h"

#include "pack/Sources.h"

namespace {

using Kind = StoryStatement::Kind;
constexpr size_t NOT_FOUND = std::string::npos;

/// "{灯守|ひもり}" becomes "<ruby=ひもり>灯守</ruby>".
std::string ExpandRubies(std::string_view source) {
    std::string text(Strings::Trim(source));
    for (size_t open = text.find('{'); open != NOT_FOUND; open = text.find('{', open + 1)) {
        const size_t bar = text.find('|', open);
        const size_t close = text.find('}', open);
        // A missing bar gives npos, the largest value, so the second test covers it as well as a
        // bar that stands after the closing brace.
        if (close == NOT_FOUND || bar > close)
            throw ValueError("a ruby is written {word|reading}", 0);
        text.replace(open, close - open + 1,
                     fmt::format("<ruby={}>{}</ruby>", text.substr(bar + 1, close - bar - 1),
                                 text.substr(open + 1, bar - open - 1)));
    }
    return text;
}

/// Takes the bracketed part out of `head` and gives what stood inside.
std::string TakeBracketed(std::string& head, char opening, char closing) {
    // The search starts at the last quote, so brackets inside a quoted name stay part of the name.
    const size_t nameEnd = head.rfind('"');
    const size_t open = head.find(opening, nameEnd == NOT_FOUND ? 0 : nameEnd);
    if (open == NOT_FOUND)
        return {};
    const size_t close = head.find(closing, open);
    if (close == NOT_FOUND)
        throw ValueError(fmt::format("a \"{}\" is left open", opening), 0);
    const std::string inside = head.substr(open + 1, close - open - 1);
    head.erase(open, close - open + 1);
    return inside;
}

StoryStatement ReadTalk(std::string head, std::string_view text) {
    StoryStatement talk;
    talk.kind = Kind::Talk;
    // Each call removes its part from head, so what is left afterwards is the talker's name.
    talk.words = SplitWords(TakeBracketed(head, '(', ')'));
    talk.voice = TakeBracketed(head, '[', ']');
    talk.name = Strings::Trim(head);
    talk.text = ExpandRubies(text);
    return talk;
}

StoryStatement ReadStatement(std::string_view line) {
    StoryStatement statement;
    // The marks are tested before the colon, so a heading or a narration may contain one without
    // turning into a talk.
    if (line.starts_with('@')) {
        // Without a blank, the key runs to the end of the line and the value is empty.
        const size_t keyEnd = std::min(line.find(' '), line.size());
        statement.kind = Kind::Heading;
        statement.name = line.substr(1, keyEnd - 1);
        statement.text = Strings::Trim(line.substr(keyEnd));
    } else if (line.starts_with("==")) {
        statement.kind = Kind::Section;
        statement.name = Strings::Trim(line.substr(2));
    } else if (line.starts_with('>') || line.starts_with('*')) {
        statement.kind = line.starts_with('>') ? Kind::Novel : Kind::Caption;
        statement.text = ExpandRubies(line.substr(1));
    } else if (const size_t colon = line.find(':'); colon != NOT_FOUND) {
        return ReadTalk(std::string(line.substr(0, colon)), line.substr(colon + 1));
    } else {
        statement.words = SplitWords(line);
        if (statement.words.empty())
            throw ValueError("a command starts with its name", 0);
        statement.name = statement.words.front();
        statement.words.erase(statement.words.begin());
    }
    return statement;
}

void Continue(std::vector<StoryStatement>& statements, std::string_view line) {
    // With no statement yet, Command stands in so that the check below refuses the line.
    const Kind kind = statements.empty() ? Kind::Command : statements.back().kind;
    if (kind != Kind::Talk && kind != Kind::Novel && kind != Kind::Caption)
        throw ValueError("only a text goes on in an indented line", 0);
    statements.back().text += "\n" + ExpandRubies(line);
}

} // namespace

std::vector<std::string> SplitWords(std::string_view text) {
    std::vector<std::string> words = Strings::Split(Strings::Replace(text, ",", " "), ' ');
    std::erase(words, "");
    return words;
}

std::vector<StoryStatement> ReadStory(const SourceFile& file,
                                      const std::function<void(int, const std::string&)>& refuse) {
    std::vector<StoryStatement> statements;
    int number = 0;
    for (const std::string& whole : Strings::Split(file.Text(), '\n')) {
        // Skipped lines are counted too, so that places match the file.
        const int place = file.Place(++number);
        const std::string_view line = Strings::Trim(whole);
        if (line.empty() || line.starts_with('#'))
            continue;
        try {
            // The indent is read from whole, since Trim has removed it from line.
            if (whole.starts_with(' '))
                Continue(statements, line);
            else
                statements.emplace_back(ReadStatement(line)).place = place;
        } catch (const ValueError& mistake) {
            refuse(place, mistake.what());
        }
    }
    return statements;
}
