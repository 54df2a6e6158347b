/*
 * Compiles the line-based source of a comic into its script, sprite list and story list row,
 * checking names against what the other sources provide. ComicCatalogue gathers those names once
 * and is shared by the compilers of all comics. ComicCompiler does its work in the constructor:
 * each line is a heading, a picture or a command, and fills one of the three results. Lines are
 * read in order, so a picture has to stand above the commands that use it. The checks throw
 * ValueError with the line's place, and each line is attempted separately.
 */
#include "pack/comic/ComicCompiler.h"

#include "comic/ComicDBManager.h"
#include "comic/ComicDefine.h"
#include "comic/player/ComicCommandParser.h"
#include "pack/Packer.h"
#include "pack/TableStep.h"
#include "pack/sound/SheetPlan.h"
#include "pack/story/StoryCatalogue.h"
#include "pack/story/StorySource.h"

namespace {

using K = eComicArgKind;

constexpr const char* ACTIONS_SOURCE = "bundles/comic/comicactionlist.yaml";
constexpr const char* MUSIC_SHEET = "BGM_adv";
constexpr const char* SOUND_SHEET = "ADV";
constexpr const char* PICTURE_WORD = "picture";

// Throws the formatted reason at `place` unless the condition holds. The arguments are evaluated
// even when it does, so they must be valid in both cases: a call cannot pass the content of an
// optional that may be empty.
template <class... Args>
void Expect(bool isRight, int place, fmt::format_string<Args...> reason, Args&&... args) {
    if (!isRight)
        throw ValueError(fmt::format(reason, std::forward<Args>(args)...), place);
}

std::string PictureOut(const std::string& comic, const std::string& resource) {
    return fmt::format("bundles/{}{}.bundle/{}", ComicDefine::COMIC_RESOURCE_PATH_BASE, comic, resource);
}

std::string CurveNames() {
    return Strings::Join(
        std::vector<std::string>(std::begin(ComicDefine::CURVE_NAME), std::end(ComicDefine::CURVE_NAME)), ", ");
}

} // namespace

// Reads everything that a command may name into sets, so that checking a word is a lookup. Cues
// come from two places, the sheet files and the sheets planned from the voices, and both are
// stored as pairs of sheet and cue name.
ComicCatalogue::ComicCatalogue(Packer& packer) : m_Packer(packer) {
    for (const SourceFile* file : packer.GetSources().Under("")) {
        if (!file->Path().ends_with(".pictures.yaml"))
            continue;
        for (const Value& recipe : file->Yaml().Items()) {
            // Kept in lower case, because IsPicture compares recipe outputs without regard to
            // case. Recipes whose "out" is no text are passed over.
            if (const Value& out = recipe["out"]; out.IsString())
                m_RecipeOuts.insert(Strings::ToLower(out.AsString()));
        }
    }
    // Without this source the set stays empty, and CheckAction then refuses every name but
    // INVALID_ACTION_NAME.
    if (const SourceFile* actions = packer.GetSources().Find(ACTIONS_SOURCE)) {
        for (const Value& action : actions->Yaml()["m_Params"].Items())
            m_Actions.insert(action["m_ActionName"].AsString());
    }
    const Value effects = ReadTableRows(packer, "EffectList");
    for (const Value& row : effects.Items())
        m_Effects.insert(row["m_EffectID"].AsString());
    for (const SourceFile* file : packer.GetSources().Under("sounds/sheets/")) {
        // The file's stem is the sheet's name, so the cues of "sounds/sheets/ADV.yaml" belong to
        // the sheet "ADV".
        for (const std::string& cue : file->Yaml()["cues"].Keys())
            m_Cues.emplace(file->Stem(), cue);
    }
    if (const SourceFile* voices = packer.GetSources().Find("sounds/voices.yaml")) {
        for (const SheetPlan& plan : SheetPlan::FromVoices(voices->Yaml())) {
            for (const Cue& cue : plan.cues)
                m_Cues.emplace(plan.name, cue.name);
        }
    }
    const Value sounds = ReadTableRows(packer, "SoundCueList");
    // If a cue is listed more than once, the last row decides its sheet.
    for (const Value& row : sounds.Items())
        m_SheetBySound[row["m_CueName"].AsString()] = row["m_CueSheetName"].AsString();
}

void ComicCatalogue::CheckAction(const std::string& name, int place) const {
    // INVALID_ACTION_NAME is accepted although no action row has to list it.
    Expect(name == ComicDefine::INVALID_ACTION_NAME || m_Actions.contains(name), place,
           "there is no comic action \"{}\" in {}", name, ACTIONS_SOURCE);
}

void ComicCatalogue::CheckCue(const std::string& sheet, const std::string& cue, int place) const {
    Expect(m_Cues.contains({sheet, cue}), place, "the sheet \"{}\" has no cue \"{}\"", sheet, cue);
}

bool ComicCatalogue::IsPicture(const std::string& out) const {
    // An SVG source must match the path as given, while a recipe's output matches in any case.
    return m_Packer.GetSources().Find(out + ".svg") || m_RecipeOuts.contains(Strings::ToLower(out));
}

std::string ComicCatalogue::SheetOfSound(const std::string& cue) const {
    const auto found = m_SheetBySound.find(cue);
    // A sound that the cue list does not have is looked for in the "ADV" sheet. CheckCue still has
    // to find it there.
    return found == m_SheetBySound.end() ? SOUND_SHEET : found->second;
}

ComicCompiler::ComicCompiler(Packer& packer, const SourceFile& file)
    : m_Packer(packer), m_Catalogue(packer.Shared<ComicCatalogue>()) {
    const std::string& path = file.Path();
    // The group is the folder that holds the file: "bundles/comic/Main/one.txt" gives "main". With
    // only one slash in the path, folderStart is npos, and adding 1 wraps it to 0, so the group
    // starts at the beginning of the path.
    const size_t folderEnd = path.rfind('/');
    const size_t folderStart = path.rfind('/', folderEnd - 1);
    m_Group = Strings::ToLower(path.substr(folderStart + 1, folderEnd - folderStart - 1));
    m_Script.m_ComicName = m_Sprites.m_ComicName = Strings::ToLower(file.Stem());
    // -1 stands for "not given". The check after the loop relies on it to notice a missing @id.
    m_Row.m_AdvID = m_Row.m_LibraryID = m_Row.m_CharaID = -1;
    m_Row.m_Category = eADVCategory::Other;
    m_Row.m_ComicGroupName = m_Group;
    m_Row.m_ComicName = m_Script.m_ComicName;

    int number = 0;
    for (const std::string& whole : Strings::Split(file.Text(), '\n')) {
        // Counts blank lines and comments too, so that places agree with the source file.
        const int place = file.Place(++number);
        const std::string line(Strings::Trim(whole));
        if (!line.empty() && !line.starts_with('#'))
            packer.Attempt(place, [&] { ReadLine(line, place); });
    }
    // Can only be judged after the last line, since headings may stand anywhere. A negative @id is
    // refused here as well.
    if (m_Row.m_AdvID < 0)
        packer.Refuse(file.Place(), "a comic needs an @id");
    // The persons become a condition only if a friendship level is asked for. Done after the loop,
    // so that @persons and @friendship may come in either order.
    if (m_Row.m_LimitFriendShipLv > 0)
        m_Row.m_LimitNamedType = m_Row.m_NamedType;
    packer.RequireBundle(fmt::format("{}{}.cuast", ComicDefine::COMIC_RESOURCE_PATH_BASE, m_Row.m_ComicName),
                         file.Place());
    packer.RequireBundle(ComicDBManager::ACTIONDB_PATH, file.Place());
}

void ComicCompiler::ReadLine(const std::string& line, int place) {
    if (line.starts_with('@')) {
        // For "@title My day" keyEnd is 6, which gives the key "title" and the value "My day". A
        // heading without a space has an empty value.
        const size_t keyEnd = std::min(line.find(' '), line.size());
        return ReadHeading(line.substr(1, keyEnd - 1), std::string(Strings::Trim(line.substr(keyEnd))), place);
    }
    std::vector<std::string> words = SplitWords(line);
    // The constructor skips empty lines, so there is a first word to look at.
    if (words.front() == PICTURE_WORD)
        return ReadPicture({words.begin() + 1, words.end()}, place);
    ReadCommand(words, place);
}

void ComicCompiler::ReadHeading(const std::string& key, const std::string& value, int place) {
    // Called only by the headings that take a number, so a title or category is not parsed as one.
    // Expect throws before an empty result could be read.
    const auto number = [&] {
        const std::optional<int> parsed = Strings::ParseInt(value);
        Expect(parsed.has_value(), place, "@{} takes a whole number, not \"{}\"", key, value);
        return *parsed;
    };
    if (key == "id") {
        m_Row.m_AdvID = number();
    } else if (key == "title") {
        m_Row.m_Title = value;
    } else if (key == "category") {
        const std::optional<eADVCategory> category = ParseEnum<eADVCategory>(value);
        Expect(category.has_value(), place, "@category cannot be \"{}\"", value);
        m_Row.m_Category = *category;
    } else if (key == "library") {
        m_Row.m_LibraryID = number();
    } else if (key == "friendship") {
        m_Row.m_LimitFriendShipLv = number();
    } else if (key == "gems") {
        m_Row.m_PresentGemNum = number();
    } else if (key == "persons") {
        // Persons add up over repeated headings, whereas for the other headings the last one
        // holds. The place goes along with each id so that the lookup can name the line.
        for (const std::string& id : SplitWords(value))
            m_Row.m_NamedType.push_back(m_Packer.Shared<StoryCatalogue>().Character(id, place).m_NamedType);
    } else {
        throw ValueError(fmt::format("there is no heading @{}", key), place);
    }
}

void ComicCompiler::ReadPicture(const std::vector<std::string>& words, int place) {
    // Two words name the picture and its resource, and four also place it. One coordinate alone is
    // refused.
    Expect(words.size() == 2 || words.size() == 4, place,
           "a picture is written: picture NAME RESOURCE, and for a placed one its X Y in the cell");
    const std::string out = PictureOut(m_Row.m_ComicName, words[1]);
    Expect(m_Catalogue.IsPicture(out), place, "no SVG and no picture recipe makes {}", out);
    // Commands refer to a picture by its first word, so that name must be unique within the comic.
    // Two names may share one resource.
    const bool isTaken =
        std::ranges::any_of(m_Sprites.m_Datas, [&](const auto& row) { return row.m_RefName == words[0]; });
    Expect(!isTaken, place, "there is a picture \"{}\" already", words[0]);
    ComicSpriteListDB_Data row{words[0], words[1]};
    if (words.size() == 4) {
        const std::optional<float> x = ComicCommandParser::ParseNumber(words[2]);
        const std::optional<float> y = ComicCommandParser::ParseNumber(words[3]);
        Expect(x && y, place, "\"{} {}\" is not a place in the cell", words[2], words[3]);
        row.m_X = *x;
        row.m_Y = *y;
    }
    m_Sprites.m_Datas.push_back(row);
}

// Each argument is checked by the kind of the parameter at the same position. Too many arguments
// are refused, while fewer are accepted here and stored as they are. The script gets the command
// only after all its words have passed.
void ComicCompiler::ReadCommand(const std::vector<std::string>& words, int place) {
    const ComicCommandForm* form = ComicCommandParser::Find(words.front());
    Expect(form != nullptr, place, "there is no comic command \"{}\"", words.front());
    const std::vector<std::string> args(words.begin() + 1, words.end());
    Expect(args.size() <= form->parameters.size(), place, "{} takes at most {} arguments", form->name,
           form->parameters.size());
    // The word before goes along because a voice cue can only be looked up together with its
    // sheet. The first argument has none and gets an empty text.
    for (size_t i = 0; i < args.size(); ++i)
        CheckWord(ToInt(form->parameters[i].kind), args[i], i > 0 ? args[i - 1] : "", place);
    m_Script.m_Datas.push_back({form->name, args});
}

// `kind` is an eComicArgKind passed as an int and cast back for the switch. A word that does not
// fit its kind throws ValueError, and a return means that it was accepted.
void ComicCompiler::CheckWord(int kind, const std::string& word, const std::string& previous, int place) const {
    const auto isPicture = [&] {
        return std::ranges::any_of(m_Sprites.m_Datas, [&](const auto& row) { return row.m_RefName == word; });
    };
    switch (static_cast<K>(kind)) {
    case K::Number:
        return Expect(ComicCommandParser::ParseNumber(word).has_value(), place, "\"{}\" is not a number", word);
    case K::Text: return;
    case K::Picture:
    // m_Sprites holds only the pictures read so far, so one declared further down does not count.
    case K::Sprite: return Expect(isPicture(), place, "the comic has no picture \"{}\" yet", word);
    case K::Action: return m_Catalogue.CheckAction(word, place);
    case K::Curve:
        return Expect(Contains(ComicDefine::CURVE_NAME, word), place, "\"{}\" is not a curve; say {}", word,
                      CurveNames());
    case K::Color: return Expect(Color::Parse(word).has_value(), place, "\"{}\" is not a colour", word);
    case K::Effect: return Expect(m_Catalogue.IsEffect(word), place, "there is no effect \"{}\"", word);
    case K::Music: return m_Catalogue.CheckCue(MUSIC_SHEET, word, place);
    // The command names only the cue. Its sheet comes from the cue list, or is "ADV" if the list
    // does not have it.
    case K::Sound: return m_Catalogue.CheckCue(m_Catalogue.SheetOfSound(word), word, place);
    case K::VoiceSheet: return;
    // The sheet is the argument just before this one, so the pair is checked here and the
    // VoiceSheet case has nothing to do.
    case K::Voice: return m_Catalogue.CheckCue(previous, word, place);
    }
}
