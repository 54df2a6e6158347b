/*
 * Carries out the stage tags by handing their arguments to the story player, its sound manager or
 * a character's picture. ADVTextTag::Analyze first asks IsExecuteAnalyzeGeneral, then runs
 * AnalyzeProcess if allowed, and deletes the tag either way. The result of AnalyzeProcess says
 * whether the step ends there: sounds let the text run on, while a well-formed motion, pose or
 * face ends it.
 */
#include "story/script/ADVTextStageTags.h"

#include "story/ADVUtility.h"
#include "story/player/ADVPlayer.h"
#include "story/stage/ADVSoundManager.h"
#include "story/stage/ADVStandPic.h"
#include "story/stage/StandPicManager.h"

// Player() dereferences the handle without a test, so this check must come before it is used.
bool ADVTextStageTag::IsExecuteAnalyzeGeneral(const TagContext& context) const {
    return context.execTag && m_ParentParser.GetADVPlayer();
}

ADVPlayer& ADVTextStageTag::Player() const {
    return *m_ParentParser.GetADVPlayer();
}

Handle<ADVStandPic> ADVTextStageTag::PicOf(const std::string& charaID) const {
    return Player().GetStandPicManager()->GetStandPic(charaID);
}

// Positions, curves, faces and shake kinds share this lookup; the caller casts the number to its
// enum.
int ADVTextStageTag::Resolve(const std::string& word) const {
    return Player().GetADVTextTagParam(word).m_EnumID;
}

bool ADVTextSeTag::AnalyzeProcess(TagContext&) {
    if (const auto cue = Tag().Argument()) {
        Player().GetSoundManager()->PlaySE(*cue, -1, -1);
    }
    return false;
}

bool ADVTextVoiceTag::AnalyzeProcess(TagContext&) {
    if (const auto arguments = Tag().Pair()) {
        Player().PlayCharaVoice(arguments->first, arguments->second, false);
    }
    return false;
}

bool ADVTextFullVoiceTag::AnalyzeProcess(TagContext&) {
    if (const auto cue = Tag().Argument()) {
        Player().GetSoundManager()->PlayVOICEFullVoice(*cue, false);
    }
    return false;
}

bool ADVTextMotionTag::AnalyzeProcess(TagContext&) {
    const auto arguments = Tag().Pair();
    // Without arguments no picture is looked up. A character without a picture plays nothing, yet
    // the well-formed tag still ends the step.
    if (const Handle<ADVStandPic> pic = arguments ? PicOf(arguments->first) : nullptr) {
        pic->PlayMotion(arguments->second);
    }
    return arguments.has_value();
}

bool ADVTextWaitMotionTag::AnalyzeProcess(TagContext&) {
    Player().WaitMotion();
    return true;
}

// The tap flag is enough by itself, so a move reached after a tap still puts the character at its
// destination.
bool ADVTextMoveTag::IsExecuteAnalyzeGeneral(const TagContext& context) const {
    return (context.execTag || context.isTapWaitWithTap) && m_ParentParser.GetADVPlayer();
}

bool ADVTextMoveTag::AnalyzeProcess(TagContext& context) {
    enum { CHARA, POSITION, SECONDS, CURVE, ARGUMENT_NUM };
    const std::vector<std::string> arguments = Tag().List();
    if (arguments.size() < ARGUMENT_NUM) {
        return false;
    }
    const Handle<ADVStandPic> pic = PicOf(arguments[CHARA]);
    const auto position = static_cast<eADVStandPosition>(Resolve(arguments[POSITION]));
    const std::optional<float> seconds = ReadSeconds(arguments[SECONDS]);
    // The seconds must be readable even after a tap, which does not use them. Unlike with a
    // motion, a missing picture lets the text run on.
    if (!pic || !seconds || !ADVUtility::IsStandPosition(position)) {
        return false;
    }
    const Vector2 destination = ADVUtility::GetStandPosition(position).XY();
    // Tested before the timed move, so a tap wins even when execTag is set.
    if (context.isTapWaitWithTap) {
        pic->SetPosition(destination);
        return false;
    }
    pic->MoveTo(destination, *seconds, static_cast<eADVCurveType>(Resolve(arguments[CURVE])), false);
    return true;
}

bool ADVTextWaitMoveTag::AnalyzeProcess(TagContext&) {
    const std::vector<std::string> arguments = Tag().List();
    if (!arguments.empty()) {
        Player().WaitCharaMove(arguments.front());
    }
    return !arguments.empty();
}

bool ADVTextEmotionTag::AnalyzeProcess(TagContext&) {
    const auto arguments = Tag().Pair();
    // The picture is just a test here; the player is given the character's ID.
    if (arguments && PicOf(arguments->first)) {
        Player().PlayEmotion(arguments->first, arguments->second, eADVEmotionPosition::CharaDefault, false);
    }
    return arguments.has_value();
}

bool ADVTextFaceTag::AnalyzeProcess(TagContext&) {
    const auto arguments = Tag().Pair();
    if (const Handle<ADVStandPic> pic = arguments ? PicOf(arguments->first) : nullptr) {
        pic->ApplyFace(static_cast<eADVFace>(Resolve(arguments->second)));
    }
    return arguments.has_value();
}

bool ADVTextPoseTag::AnalyzeProcess(TagContext&) {
    const auto arguments = Tag().Pair();
    if (const Handle<ADVStandPic> pic = arguments ? PicOf(arguments->first) : nullptr) {
        pic->ApplyPose(arguments->second);
    }
    return arguments.has_value();
}

bool ADVTextShakeTag::AnalyzeProcess(TagContext&) {
    const auto arguments = Tag().Pair();
    // The second part must be a number: with 0.5 the stage shakes for half a second and the step
    // ends, without one neither happens.
    const std::optional<float> seconds = arguments ? ReadSeconds(arguments->second) : std::nullopt;
    if (seconds) {
        Player().ShakeAll(static_cast<eADVShakeType>(Resolve(arguments->first)), *seconds);
    }
    return seconds.has_value();
}
