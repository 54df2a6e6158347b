#pragma once

#include "assets/sound/SoundIds.h"
#include "story/StoryEnums.h"

/// What a command's argument stands for. The packer checks a story's source by it.
enum class eADVArgKind {
    Number,
    Flag,
    Enum,
    Color,
    Chara,
    Pose,
    Motion,
    Emotion,
    Effect,
    Background,
    Picture,
    Music,
    Sound,
    Voice,
    FullVoice,
};

/// A text argument that names something of one kind.
template <eADVArgKind Kind>
struct ADVName : std::string {
    static constexpr eADVArgKind KIND = Kind;
    ADVName(std::string text) : std::string(std::move(text)) {}
};

/// The vocabulary of story scripts: a row calls the method of its name. Here each does nothing.
class ADVScriptCommand {
public:
    using Chara = const ADVName<eADVArgKind::Chara>&;
    using Pose = const ADVName<eADVArgKind::Pose>&;
    using Motion = const ADVName<eADVArgKind::Motion>&;
    using Emotion = const ADVName<eADVArgKind::Emotion>&;
    using EffectID = const ADVName<eADVArgKind::Effect>&;
    using Background = const ADVName<eADVArgKind::Background>&;
    using Picture = const ADVName<eADVArgKind::Picture>&;
    using Music = const ADVName<eADVArgKind::Music>&;
    using Sound = const ADVName<eADVArgKind::Sound>&;
    using Voice = const ADVName<eADVArgKind::Voice>&;
    using FullVoice = const ADVName<eADVArgKind::FullVoice>&;
    using Stand = eADVStandPosition;

    virtual ~ADVScriptCommand() = default;

#define COMMAND(name, parameters)                                                                                      \
    virtual void name parameters {}
#include "story/script/ADVCommandList.inc"
#undef COMMAND
};
