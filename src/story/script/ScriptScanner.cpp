/*
 * Works out what a script row will need from its command name, and reports each find through the
 * virtual Need methods that a subclass fills in. Scan deals with the simple commands itself,
 * passes lines of text to ScanLine, and tries the rest as character and effect commands. ScanLine
 * looks the line up in the text table and reads its voice, the row's arguments and the inline
 * tags. Rows should come in script order, as a caption uses the image set before it.
 */
#include "story/script/ScriptScanner.h"

#include "story/ADVDefine.h"
#include "story/script/ADVCommandTable.h"
#include "story/script/ADVDataBase.h"
#include "story/script/TagText.h"
#include "story/tables/ADVTextDB.h"

using EventType = ADVParser::EventType;

void ScriptScanner::Scan(const ADVCommand& row) {
    const std::string& name = row.param.FuncName;
    if (name == "PlaySE") {
        NeedSE(row.Arg(0));
    } else if (name == "PlayVOICE" || name == "PlayVOICECueName") {
        NeedVoice(row.Arg(0));
    } else if (name == "SpriteSet") {
        // The instance id must be a number; otherwise the row is passed over.
        if (const std::optional<int> instId = Strings::ParseInt(row.Arg(0))) {
            NeedSprite(*instId, row.Arg(1));
        }
    } else if (name == "BGVisible") {
        NeedBackGround(row.Arg(1));
    } else if (name == "SetCaptionBGSprite") {
        // The script's word for no image becomes the empty name that SetCaptionSprite expects.
        SetCaptionSprite(row.Arg(0) == ADVDefine::NOTHING ? "" : row.Arg(0));
    } else if (name == "SetCaptionDefault") {
        SetCaptionSprite("");
    } else if (name == "PlayCaption") {
        PlayCaption();
    } else if (name == "CharaTalk" || name == "CharaTalkFullVoice" || name == "AddNovelText") {
        ScanLine(row);
    } else {
        // One goes by name and the other by signature, so both may report something for the same
        // row.
        ScanCharacters(row);
        ScanEffects(row);
    }
}

void ScriptScanner::ScanCharacters(const ADVCommand& row) {
    const std::string& name = row.param.FuncName;
    if (name == "CharaShot" || name == "SetTarget" || name == "CharaShotFade") {
        // The count is capped at the arguments a row can hold. The last argument of CharaShotFade
        // is not a character: with 3 arguments, only 0 and 1 are reported.
        const int charaNum = std::min(row.param.ArgNum, ADVCommand::ARG_MAX) - (name == "CharaShotFade" ? 1 : 0);
        for (int i = 0; i < charaNum; ++i) {
            NeedStandPic(row.Arg(i), "");
        }
    } else if (name == "CharaIn" || name == "CharaInFade") {
        NeedStandPic(row.Arg(0), "");
    } else if (name == "CharaPose") {
        NeedStandPic(row.Arg(0), row.Arg(1));
    } else if (name == "CharaFace") {
        ScanFace(row.Arg(0), row.Arg(1));
    } else if (name == "CharaEmotion") {
        NeedEmotion(row.Arg(1));
    }
}

void ScriptScanner::ScanEffects(const ADVCommand& row) {
    const std::string& name = row.param.FuncName;
    // The signature, found by name and argument count, tells which arguments are effects, so
    // effect commands need no list of names here. A signature with two effect parameters reports
    // both.
    const ADVSignature* signature = ADVCommandTable::Find(name, row.param.ArgNum);
    // Ending an effect or waiting for it does not play it.
    if (!signature || name.ends_with("End") || name.starts_with("Wait")) {
        return;
    }
    for (int i = 0; i < Count(signature->parameters); ++i) {
        if (signature->parameters[i].kind == eADVArgKind::Effect) {
            NeedEffect(row.Arg(i));
        }
    }
}

void ScriptScanner::ScanLine(const ADVCommand& row) {
    // An unreadable id becomes -1, which the index check rejects together with ids beyond the
    // table.
    const int textID = Strings::ParseInt(row.Arg(0)).value_or(-1);
    if (!HasIndex(m_TextDB.m_Params, textID)) {
        return;
    }
    const std::string& name = row.param.FuncName;
    const ADVTextDB_Param& line = m_TextDB.m_Params[textID];
    const std::optional<std::string> talker = m_Tables.ParseTalker(line.m_charaName).charaID;
    // Argument 1 is the face and argument 2 the emotion, but not for AddNovelText. A face also
    // needs a talker with a character id, since it is reported for that character.
    if (name != "AddNovelText" && row.param.ArgNum > 1 && talker) {
        ScanFace(*talker, row.Arg(1));
    }
    if (name != "AddNovelText" && row.param.ArgNum > 2) {
        NeedEmotion(row.Arg(2));
    }
    // A voiced line without a known talker is still reported, with an empty character id.
    if (name != "CharaTalkFullVoice" && line.HasVoice()) {
        NeedVoice(talker.value_or(""));
    }
    // Sound tags are gathered apart from the others, because ScanTags passes over tags whose
    // argument has no comma.
    for (const std::string& cueName : GetTagSEList(line.m_text)) {
        NeedSE(cueName);
    }
    ScanTags(line.m_text);
}

// Handles opening tags that hold a pair: "<face=koharu,Joy>" gives the character "koharu" and the
// value "Joy".
void ScriptScanner::ScanTags(std::string_view text) {
    for (const TagText& tag : TagText::ListIn(text)) {
        const auto arguments = tag.Pair();
        if (!arguments || tag.IsClosing()) {
            continue;
        }
        const auto& [charaID, value] = *arguments;
        switch (tag.Kind()) {
        case EventType::event_voice: NeedVoice(charaID); break;
        case EventType::event_emo: NeedEmotion(value); break;
        case EventType::event_pose: NeedStandPic(charaID, value); break;
        case EventType::event_face:
            // The tag names the face by a word, which the table turns into a number. It goes on as
            // text so that ScanFace applies the same range check as for a row's argument.
            ScanFace(charaID, std::to_string(m_Tables.TextTagArgList().Get(value).m_EnumID));
            break;
        default: break;
        }
    }
}

// Accepts 0 up to one below eADVFace::Num. Text that is not a number becomes -1 and is dropped.
void ScriptScanner::ScanFace(const std::string& charaID, const std::string& face) {
    const int number = Strings::ParseInt(face).value_or(-1);
    if (number >= 0 && number < ToInt(eADVFace::Num)) {
        NeedFace(charaID, number);
    }
}

std::vector<std::string> ScriptScanner::GetTagSEList(std::string_view text) {
    std::vector<std::string> cueNames;
    for (const TagText& tag : TagText::ListIn(text)) {
        // A sound tag without "=" or without its ">" has no argument and adds nothing.
        if (tag.Kind() == EventType::event_se && !tag.IsClosing() && tag.Argument()) {
            cueNames.push_back(*tag.Argument());
        }
    }
    return cueNames;
}
