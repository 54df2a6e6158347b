#pragma once

#include "story/script/ADVTextTag.h"

class ADVStandPic;

/// A tag that acts on the stage of the parser's story player. Without one, or with malformed arguments, it is only
/// removed.
class ADVTextStageTag : public ADVTextTag {
public:
    using ADVTextTag::ADVTextTag;

protected:
    bool IsExecuteAnalyzeGeneral(const TagContext& context) const override;
    ADVPlayer& Player() const;
    Handle<ADVStandPic> PicOf(const std::string& charaID) const;
    /// The value that a tag word stands for.
    int Resolve(const std::string& word) const;
};

/// <se=cue>
class ADVTextSeTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <voice=character,cue>
class ADVTextVoiceTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <fullvoice=cue>
class ADVTextFullVoiceTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <mot=character,motion>
class ADVTextMotionTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <waitmot>
class ADVTextWaitMotionTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <mov=character,position,seconds,curve>. After a tap the character arrives at once.
class ADVTextMoveTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool IsExecuteAnalyzeGeneral(const TagContext& context) const override;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <waitmov=character>
class ADVTextWaitMoveTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <emo=character,emotion>
class ADVTextEmotionTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <face=character,face>
class ADVTextFaceTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <pose=character,pose>
class ADVTextPoseTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};

/// <shake=kind,seconds>
class ADVTextShakeTag : public ADVTextStageTag {
    using ADVTextStageTag::ADVTextStageTag;
    bool AnalyzeProcess(TagContext& context) override;
};
