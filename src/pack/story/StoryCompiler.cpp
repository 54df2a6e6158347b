/*
 * Compiles one parsed story into a script of sections and command rows, a table of text lines, and
 * the story's row for the list. The constructor does the whole job: it reads the statements,
 * gathers the section names, then compiles the statements in file order. Spoken and narrated text
 * goes through AddLine, which stores it and gives an id that becomes the first argument of a
 * script row. Names and arguments are checked against the shared StoryCatalogue with m_Context,
 * which is set anew for each statement.
 */
#include "pack/story/StoryCompiler.h"

#include "pack/Packer.h"

namespace {

using Kind = StoryStatement::Kind;

/// The commands whose first argument is a text id, which only the compiler knows.
constexpr std::string_view TEXT_COMMANDS[] = {"CharaTalk", "CharaTalkFullVoice", "AddNovelText", "PlayCaption"};
// The blank belongs to the mark, so [fullmoon] is an ordinary cue while [full moon] is the
// full-voice cue "moon".
constexpr std::string_view FULL_VOICE_MARK = "full ";

constexpr std::pair<std::string_view, int ADVListDB_Param::*> NUMBER_HEADINGS[] = {
    {"id", &ADVListDB_Param::m_AdvID},           {"library", &ADVListDB_Param::m_LibraryID},
    {"card", &ADVListDB_Param::m_CharaID},       {"friendship", &ADVListDB_Param::m_LimitFriendShipLv},
    {"gems", &ADVListDB_Param::m_PresentGemNum}, {"message", &ADVListDB_Param::m_PresentMessageID}};
constexpr std::pair<std::string_view, std::string ADVListDB_Param::*> TEXT_HEADINGS[] = {
    {"title", &ADVListDB_Param::m_Title},
    {"fullvoice", &ADVListDB_Param::m_CueSheet},
    {"movie", &ADVListDB_Param::m_MovieFileName}};

template <class T>
T Required(const std::optional<T>& value, const StoryStatement& heading) {
    if (!value)
        throw ValueError(fmt::format("@{} cannot be \"{}\"", heading.name, heading.text), heading.place);
    return *value;
}

std::string DescribeForms(const std::string& name) {
    std::vector<std::string> forms;
    for (const ADVSignature& signature : ADVCommandTable::All()) {
        if (signature.name == name)
            forms.emplace_back(signature.declaration);
    }
    return forms.empty() ? fmt::format("there is no command \"{}\"", name)
                         : fmt::format("{} takes {}", name, Strings::Join(forms, " or "));
}

} // namespace

StoryCompiler::StoryCompiler(Packer& packer, const SourceFile& file) : m_Catalogue(packer.Shared<StoryCatalogue>()) {
    m_Row.m_AdvID = m_Row.m_LibraryID = m_Row.m_CharaID = -1;
    m_Row.m_Category = eADVCategory::Other;
    m_Row.m_ScriptName = m_Row.m_ScriptTextName = file.Stem();

    std::vector<StoryStatement> statements =
        ReadStory(file, [&](int place, const std::string& reason) { packer.Refuse(place, reason); });
    // AddRow writes into the last section, so one must exist before the first row. A story whose
    // body starts without a "==" line, or that has headings alone, gets a section with an empty
    // name here.
    const auto body = std::ranges::find_if(statements, [](const auto& first) { return first.kind != Kind::Heading; });
    if (body == statements.end() || body->kind != Kind::Section)
        statements.emplace(body)->kind = Kind::Section;
    // Names are gathered before anything is compiled so that a GoTo can point to a section further
    // down. A repeated name is refused but still added, which keeps the positions here equal to
    // the ids that Compile gives the sections.
    for (const StoryStatement& statement : statements) {
        if (statement.kind != Kind::Section)
            continue;
        if (Contains(m_SectionNames, statement.name))
            packer.Refuse(statement.place, fmt::format("there is a section \"{}\" already", statement.name));
        m_SectionNames.push_back(statement.name);
    }

    for (const StoryStatement& statement : statements)
        packer.Attempt(statement.place, [&] { Compile(statement); });
    // The id starts at -1, so this catches a missing or unreadable @id as well as a negative one.
    if (m_Row.m_AdvID < 0)
        packer.Refuse(file.Place(), "a story needs an @id");
    // Done after the headings are read, so @friendship and @persons may stand in either order.
    if (m_Row.m_LimitFriendShipLv > 0)
        m_Row.m_LimitNamedType = m_Row.m_NamedType;
}

void StoryCompiler::Compile(const StoryStatement& statement) {
    // A character named in one statement does not carry over to the next. The cue sheet comes from
    // the row as read so far, so @fullvoice has to stand above the lines that use it.
    m_Context = {statement.place, "", m_Row.m_CueSheet};
    switch (statement.kind) {
    case Kind::Heading: return ReadHeading(statement);
    case Kind::Section: return m_Script.m_Params.push_back({Count(m_Script.m_Params), statement.name, {}});
    case Kind::Command: return AddCommand(statement);
    case Kind::Talk: return AddTalk(statement);
    case Kind::Novel:
        return statement.text.empty() ? AddRow("NovelInsertLine", {}) : AddRow("AddNovelText", {AddLine(statement)});
    case Kind::Caption: return AddRow("PlayCaption", {AddLine(statement)});
    }
}

void StoryCompiler::ReadHeading(const StoryStatement& heading) {
    const auto isKey = [&](const auto& known) { return known.first == heading.name; };
    if (const int number = FindIndex(NUMBER_HEADINGS, isKey); number >= 0) {
        m_Row.*NUMBER_HEADINGS[number].second = Required(Strings::ParseInt(heading.text), heading);
    } else if (const int text = FindIndex(TEXT_HEADINGS, isKey); text >= 0) {
        m_Row.*TEXT_HEADINGS[text].second = heading.text;
    } else if (heading.name == "category") {
        m_Row.m_Category = Required(ParseEnum<eADVCategory>(heading.text), heading);
    } else if (heading.name == "persons") {
        for (const std::string& id : SplitWords(heading.text))
            m_Row.m_NamedType.push_back(m_Catalogue.Character(id, heading.place).m_NamedType);
    } else {
        throw ValueError(fmt::format("there is no heading @{}", heading.name), heading.place);
    }
}

void StoryCompiler::AddTalk(const StoryStatement& talk) {
    // The talker is `id`, `"name"` or `"name" id`.
    const size_t nameEnd = talk.name.starts_with('"') ? talk.name.find('"', 1) : std::string::npos;
    const bool isNamed = nameEnd != std::string::npos;
    const std::string id(Strings::Trim(std::string_view(talk.name).substr(isNamed ? nameEnd + 1 : 0)));
    if (!id.empty())
        m_Catalogue.CheckName(eADVArgKind::Chara, id, m_Context);
    const std::string shownName = isNamed ? talk.name.substr(1, nameEnd - 1) : "";
    // For "Old man" x the closing quote is at index 8, which gives the shown name Old man, the id
    // x and the talker Old man$x. With one part alone, the other is empty and no "$" is added.
    const std::string talker = isNamed && !id.empty() ? shownName + "$" + id : shownName + id;

    std::vector<std::string> words = talk.words;
    words.insert(words.begin(), AddLine(talk, talker));
    const bool isFullVoice = talk.voice.starts_with(FULL_VOICE_MARK);
    const std::string cue = talk.voice.substr(isFullVoice ? FULL_VOICE_MARK.size() : 0);
    if (!cue.empty())
        m_Catalogue.CheckName(isFullVoice ? eADVArgKind::FullVoice : eADVArgKind::Voice, cue, m_Context);
    // AddLine has just put this talk's line at the end of m_Lines.
    m_Lines.m_Params.back().m_voiceLabel = cue;
    AddRow(isFullVoice ? "CharaTalkFullVoice" : "CharaTalk", words);
}

std::string StoryCompiler::AddLine(const StoryStatement& statement, std::string talker) {
    // CheckTags takes the context by value, so a character named in a tag does not replace the
    // talker before the voice is checked.
    m_Catalogue.CheckTags(statement.text, m_Context);
    const auto id = static_cast<uint32_t>(m_Lines.m_Params.size());
    m_Lines.m_Params.push_back({id, std::move(talker), statement.text, ""});
    return std::to_string(id);
}

void StoryCompiler::AddCommand(const StoryStatement& command) {
    if (Contains(TEXT_COMMANDS, command.name))
        throw ValueError(fmt::format("write the text itself in place of {}", command.name), command.place);
    if (command.name != "GoTo" || command.words.size() != 1)
        return AddRow(command.name, command.words);
    const int section = IndexOf(m_SectionNames, command.words.front());
    if (section < 0)
        throw ValueError(fmt::format("there is no section \"{}\"", command.words.front()), command.place);
    AddRow(command.name, {std::to_string(section)});
}

void StoryCompiler::AddRow(const std::string& name, const std::vector<std::string>& words) {
    const ADVSignature* signature = ADVCommandTable::Find(name, Count(words));
    if (!signature)
        throw ValueError(DescribeForms(name), m_Context.place);
    ADVCommand row;
    row.param.FuncName = name;
    row.param.ArgNum = Count(words);
    // Arguments are encoded from left to right with one shared context, since a pose or a face
    // belongs to the character named before it. The row is added only after the last one, so a bad
    // argument leaves no partial row.
    for (int i = 0; i < Count(words); ++i) {
        const ADVParameter& parameter = signature->parameters[i];
        row.param.argParam[i] = {ToInt(parameter.type), m_Catalogue.Encode(parameter, words[i], m_Context)};
    }
    m_Script.m_Params.back().FuncParam.push_back(row.ToRow());
}
