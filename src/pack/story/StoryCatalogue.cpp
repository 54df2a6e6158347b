/*
 * Checks the names, numbers and tags of story scripts against the tables and sound sources, and
 * encodes arguments into the form that is stored. The constructor gathers the known characters,
 * motions, emotions, effects, tag words and cues, and the const methods look words up in them. A
 * StoryContext travels along: a character argument sets the one whose poses, faces and voices are
 * checked next, so arguments must be handled in their written order. Expect turns a failed check
 * into a ValueError at the context's place.
 */
#include "pack/story/StoryCatalogue.h"

#include "pack/Packer.h"
#include "pack/TableStep.h"
#include "pack/sound/SheetPlan.h"
#include "story/ADVUtility.h"
#include "story/script/TagText.h"

namespace {

constexpr const char* MUSIC_SHEET = "BGM_adv";
constexpr const char* SOUND_SHEET = "ADV";

// The reason is formatted only on failure, but its arguments are evaluated on every call. They
// must therefore be valid even when the check fails.
template <class... Args>
void Expect(bool isRight, int place, fmt::format_string<Args...> reason, Args&&... args) {
    if (!isRight)
        throw ValueError(fmt::format(reason, std::forward<Args>(args)...), place);
}

/// A table's own mistakes are reported where it is packed.
void ReadStoryTable(const Packer& packer, std::string_view name, Asset& table) {
    const SourceFile* file =
        packer.GetSources().Find(fmt::format("bundles/adv/advdatabase/advdatabase.bundle/{}.yaml", name));
    if (!file)
        return;
    // A reader of sources refuses unknown keys, so `type` is taken out before the rest is read
    // into the table.
    Value fields = file->Yaml();
    fields.Remove("type");
    ValueReader reader;
    reader.isSource = true;
    reader.ReadObject(fields, table);
}

template <class Enum>
ADVParameter EnumParameter() {
    // The type information lets EnumValue look up the names of the enum at run time.
    return {eADVArgType::Int32, eADVArgKind::Enum, &typeid(Enum)};
}

/// The arguments of the tags that take any.
const std::map<std::string, std::vector<ADVParameter>>& TagParameters() {
    using enum eADVArgKind;
    const auto name = [](eADVArgKind kind) { return ADVParameter{eADVArgType::String, kind}; };
    const ADVParameter number{eADVArgType::Float, Number};
    // CheckTag encodes arguments from left to right, so the character has to stand before a voice,
    // face or pose that is checked against it.
    static const std::map<std::string, std::vector<ADVParameter>> parameters = {
        {"se", {name(Sound)}},
        {"voice", {name(Chara), name(Voice)}},
        {"fullvoice", {name(FullVoice)}},
        {"mot", {name(Chara), name(Motion)}},
        {"mov", {name(Chara), EnumParameter<eADVStandPosition>(), number, EnumParameter<eADVCurveType>()}},
        {"waitmov", {name(Chara)}},
        {"emo", {name(Chara), name(Emotion)}},
        {"face", {name(Chara), EnumParameter<eADVFace>()}},
        {"pose", {name(Chara), name(Pose)}},
        {"shake", {EnumParameter<eADVShakeType>(), number}},
        {"color", {name(Color)}},
        {"size", {number}},
        {"wait", {number}}};
    return parameters;
}

} // namespace

StoryCatalogue::StoryCatalogue(Packer& packer) : m_Packer(packer) {
    ReadStoryTable(packer, "ADVCharacterList", m_Characters);
    ReadStoryTable(packer, "ADVEmotionList", m_Emotions);
    ReadStoryTable(packer, "ADVMotionList", m_Motions);
    ReadStoryTable(packer, "ADVTextTagArg", m_TagWords);
    const Value effects = ReadTableRows(packer, "EffectList");
    for (const Value& row : effects.Items())
        m_Effects.insert(row["m_EffectID"].AsString());
    ReadCues();
}

// For the sheets the keys under `cues` are enough, so no score is read. The voice cues depend on
// speakers and scripts together, so they come from FromVoices, whose waves are not rendered here.
// A mistake in the voices file thus throws out of the constructor.
void StoryCatalogue::ReadCues() {
    for (const SourceFile* file : m_Packer.GetSources().Under("sounds/sheets/")) {
        for (const std::string& cue : file->Yaml()["cues"].Keys())
            m_Cues.emplace(file->Stem(), cue);
    }
    if (const SourceFile* voices = m_Packer.GetSources().Find("sounds/voices.yaml")) {
        for (const SheetPlan& plan : SheetPlan::FromVoices(voices->Yaml())) {
            for (const Cue& cue : plan.cues)
                m_Cues.emplace(plan.name, cue.name);
        }
    }
    // If two rows name the same cue, the later one decides its sheet.
    const Value sounds = ReadTableRows(m_Packer, "SoundCueList");
    for (const Value& row : sounds.Items())
        m_SheetBySound[row["m_CueName"].AsString()] = row["m_CueSheetName"].AsString();
    // The prefix has to match the one that FromVoices gives its sheets, or no voice cue of these
    // persons would be found.
    const Value persons = ReadTableRows(m_Packer, "NamedList");
    for (const Value& row : persons.Items())
        m_VoiceSheetByPerson[row["m_NamedType"].AsInt()] = "Voice_" + row["m_ResouceBaseName"].AsString();
}

const ADVCharacterListDB_Param& StoryCatalogue::Character(const std::string& id, int place) const {
    Expect(m_Characters.Find(id), place, "there is no story character \"{}\"", id);
    return m_Characters.Get(id);
}

// Numbers and names come back as written, "on" and "off" as "1" and "0", and an enum name as the
// digits of its value. A character also becomes the current one in the context.
std::string StoryCatalogue::Encode(const ADVParameter& parameter, const std::string& word,
                                   StoryContext& context) const {
    switch (parameter.kind) {
    case eADVArgKind::Number:
        // The word is tried with ReadArgument itself, so what passes here is what that function
        // can read as the parameter's type.
        Expect(ADVCommandTable::ReadArgument({ToInt(parameter.type), word}).has_value(), context.place,
               "\"{}\" is not a {}", word, parameter.type == eADVArgType::Float ? "number" : "whole number that fits");
        return word;
    case eADVArgKind::Flag:
        Expect(word == "on" || word == "off", context.place, "\"{}\" is neither on nor off", word);
        return word == "on" ? "1" : "0";
    case eADVArgKind::Enum: return std::to_string(EnumValue(*parameter.enumType, word, context));
    default:
        // Only a character or a picture can be left out with "-". This returns before CheckName,
        // so the context keeps the character it had.
        const bool mayBeNothing = parameter.kind == eADVArgKind::Chara || parameter.kind == eADVArgKind::Picture;
        if (mayBeNothing && word == "-")
            return std::string(ADVDefine::NOTHING);
        CheckName(parameter.kind, word, context);
        return word;
    }
}

int64_t StoryCatalogue::EnumValue(const std::type_info& type, const std::string& word,
                                  const StoryContext& context) const {
    std::optional<int64_t> value = EnumNames::Parse(type, word);
    // The tag words add the names that the cast's own faces go by.
    if (!value && type == typeid(eADVFace) && m_TagWords.Find(word))
        value = m_TagWords.Get(word).m_EnumID;
    Expect(value.has_value(), context.place, "\"{}\" does not fit here; it could be {} or {}, for example", word,
           EnumNames::NameOf(type, 0), EnumNames::NameOf(type, 1));
    // For voices and faces a name that parses is not enough. The voice must be a cue in the
    // current character's sheet, and the face needs a bundle for that character's face pattern.
    if (type == typeid(eSoundVoiceListDB))
        CheckCue(VoiceSheetOf(context), word, context.place);
    if (type == typeid(eADVFace)) {
        const ADVCharacterListDB_Param& chara = Character(context.chara, context.place);
        const int pattern = ADVCharacterListDB_Ext::GetNeededPose(chara, "").m_FacePattern;
        // The name is taken back from the value, since the word may come from the tag words and
        // differ from the enum's own name, which the path is built with.
        const std::string face = EnumNames::NameOf(type, *value);
        m_Packer.RequireBundle(ADVUtility::GetADVFaceResourcePath(chara.m_ResourceBaseName, pattern, face),
                               context.place);
    }
    return *value;
}

void StoryCatalogue::CheckName(eADVArgKind kind, const std::string& name, StoryContext& context) const {
    const int place = context.place;
    switch (kind) {
    case eADVArgKind::Color: return Expect(Color::Parse(name).has_value(), place, "\"{}\" is not a colour", name);
    // Stores the ID from the character's row; the checks of poses, faces and voices that follow
    // look the character up by it.
    case eADVArgKind::Chara: context.chara = Character(name, place).m_ADVCharaID; return;
    case eADVArgKind::Pose: return CheckPose(name, context);
    case eADVArgKind::Motion: return Expect(m_Motions.Find(name), place, "there is no motion \"{}\"", name);
    case eADVArgKind::Emotion: return Expect(m_Emotions.Find(name), place, "there is no emotion \"{}\"", name);
    case eADVArgKind::Effect: return Expect(m_Effects.contains(name), place, "there is no effect \"{}\"", name);
    case eADVArgKind::Background: return m_Packer.RequireBundle(ADVUtility::GetADVBackGroundPath(name), place);
    case eADVArgKind::Picture: return m_Packer.RequireBundle(ADVUtility::GetADVSpritePath(name), place);
    case eADVArgKind::Music: return CheckCue(MUSIC_SHEET, name, place);
    // A sound listed in SoundCueList is looked up in the sheet given there, and any other in the
    // sheet for story sounds.
    case eADVArgKind::Sound:
        return CheckCue(m_SheetBySound.contains(name) ? m_SheetBySound.at(name) : SOUND_SHEET, name, place);
    case eADVArgKind::Voice: return CheckCue(VoiceSheetOf(context), name, place);
    case eADVArgKind::FullVoice:
        Expect(!context.fullVoiceSheet.empty(), place, "the story has no @fullvoice sheet");
        return CheckCue(context.fullVoiceSheet, name, place);
    // Any other kind passes unchecked.
    default: return;
    }
}

// Poses belong to a character, so a name that is right for one can be wrong for another. The
// context must already hold the character meant.
void StoryCatalogue::CheckPose(const std::string& name, const StoryContext& context) const {
    const ADVCharacterListDB_Param& chara = Character(context.chara, context.place);
    const int pose = FindIndex(chara.m_Datas, [&](const auto& known) { return known.m_PoseName == name; });
    Expect(pose >= 0, context.place, "{} has no pose \"{}\"", context.chara, name);
}

void StoryCatalogue::CheckCue(const std::string& sheet, const std::string& cue, int place) const {
    Expect(m_Cues.contains({sheet, cue}), place, "the sheet \"{}\" has no cue \"{}\"", sheet, cue);
}

// A character tied to a person in NamedList speaks from that person's voice sheet, and any other
// from the cue sheet in the character's own row.
std::string StoryCatalogue::VoiceSheetOf(const StoryContext& context) const {
    const ADVCharacterListDB_Param& chara = Character(context.chara, context.place);
    const auto person = m_VoiceSheetByPerson.find(ToInt(chara.m_NamedType));
    return person == m_VoiceSheetByPerson.end() ? chara.m_CueSheet : person->second;
}

// The context is a copy, so a character named in one tag holds for the later tags of this text but
// does not reach the caller.
void StoryCatalogue::CheckTags(const std::string& text, StoryContext context) const {
    // The game matches a tag by the start of its word and shows an unknown one as text; either would be a slip here.
    for (size_t open = text.find('<'); open != std::string::npos; open = text.find('<', open + 1)) {
        const TagText tag(std::string_view(text).substr(open));
        // Drops the opening "<" or "</", so that `<size=3>` leaves `size=3>` and the word `size`.
        const std::string_view inside = tag.Whole().substr(tag.IsClosing() ? 2 : 1);
        // A "<" without a letter after it, as in "<3", is plain text.
        if (inside.empty() || !std::isalpha(static_cast<unsigned char>(inside.front())))
            continue;
        const std::string word(inside.substr(0, inside.find_first_of("=>")));
        // The whole word must equal the command that the tag was matched to, so a longer word with
        // the same beginning is refused. Without a ">" at the end the tag was not closed.
        Expect(word == ADVParser::GetTagCommand(tag.Kind()) && inside.ends_with('>'), context.place, "{} is not a tag",
               tag.Whole());
        if (!tag.IsClosing())
            CheckTag(word, tag.Argument() ? tag.List() : std::vector<std::string>(), context);
    }
}

// Tags that are not in TagParameters pass without a look at their arguments.
void StoryCatalogue::CheckTag(const std::string& word, const std::vector<std::string>& arguments,
                              StoryContext& context) const {
    const auto found = TagParameters().find(word);
    if (found == TagParameters().end())
        return;
    const std::vector<ADVParameter>& parameters = found->second;
    // The loop below indexes the arguments by parameter, so the counts must agree first.
    Expect(arguments.size() == parameters.size(), context.place, "<{}> takes {} arguments", word, parameters.size());
    for (size_t i = 0; i < parameters.size(); ++i) {
        // The encoded word is thrown away; the call is made for its checks and for the character
        // that it leaves in the context.
        Encode(parameters[i], arguments[i], context);
        // Encode also accepts names of the enum that the tag words lack, but inside a tag the word
        // must be in that table as well.
        Expect(parameters[i].kind != eADVArgKind::Enum || m_TagWords.Find(arguments[i]), context.place,
               "\"{}\" is missing from the table of tag words", arguments[i]);
    }
}
