#pragma once

/// The steps of the opening tutorial; the server calls them step codes.
enum class eTutorialSeq {
    Finish = -1,
    Unplayed,
    SignupComplete_NextIsPresentGet,
    PresentGot_NextIsADVGachaPrevPlay,
    ADVGachaPrevPlayed_NextIsGachaPlay,
    MissingNumber_GachaPlayed_NextIsGachaDecide,
    GachaDecided_NextIsADVGachaAfterPlay,
    ADVGachaAfterPlayed_NextIsADVPrologueIntro1Play,
    ADVPrologueIntro1Played_NextIsADVPrologueIntro2Play,
    ADVPrologueIntro2Played_NextIsQuestLogSet,
    QuestLogSeted_NextIsADVPrologueEnd,
    ADVPrologueEndPlayed
};

/// How far the player has come with the tutorials.
class TutorialManager : public Tracked {
public:
    bool IsFinishedTutorialSeq() const { return m_TutorialSeq == eTutorialSeq::Finish; }
    eTutorialSeq GetTutoarialSeq() const { return m_TutorialSeq; }
    void SetTutoarialSeq(eTutorialSeq seq) { m_TutorialSeq = seq; }
    void SetTutoarialSeq(int seq) { m_TutorialSeq = static_cast<eTutorialSeq>(seq); }
    /// Gives the new step.
    eTutorialSeq ApplyNextTutorialSeq() {
        SetTutoarialSeq(ToInt(m_TutorialSeq) + 1);
        return m_TutorialSeq;
    }
    void Request_TutorialQuest(Callback<> onComplete);

private:
    eTutorialSeq m_TutorialSeq = eTutorialSeq::Finish;
};
