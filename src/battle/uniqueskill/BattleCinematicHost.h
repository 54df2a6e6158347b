#pragma once

class SkillActionPlayer;

/// What the battle's cinematics ask of the battle's driver: its transit fade, handing the stage over and back, the
/// draw order, the skill action player and the interface's windows. The driver answers; tests answer with a stand-in.
class BattleCinematicHost {
public:
    virtual ~BattleCinematicHost() = default;

    // The interface's transit fade.
    virtual void TransitFadePlayIn(Color color) = 0;
    virtual void TransitFadePlayInQuick(Color color) = 0;
    virtual void TransitFadePlayOut() = 0;
    /// True while the transit fade still moves.
    virtual bool IsTransitFadeAnimating() const = 0;

    /// Hides the background and holds the battle camera still for a cinematic, and undoes it, placing both parties
    /// again.
    virtual void UniqueSkillScenePreProcess() = 0;
    virtual void RevertUniqueSkillSceneToSystem() = 0;
    virtual void MireloJumpScenePreProcess() = 0;
    virtual void RevertMireloJumpSceneToSystem() = 0;
    /// Sorts the draw order again at the end of the frame.
    virtual void RequestSort() = 0;

    virtual SkillActionPlayer* CinematicSkillActionPlayer() = 0;
    /// The unique skill's name window.
    virtual void SetUniqueSkillName(const std::string& skillName, int skillLv) = 0;
    /// Ends the together attack's cut-in of the interface.
    virtual void FinishTogetherCutIn() = 0;
};
