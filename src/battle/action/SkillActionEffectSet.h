#pragma once

#include "battle/BattleEnums.h"
#include "battle/tables/SkillContentAndEffectCombiDB.h"
#include "character/CharacterEnums.h"
#include "data/master/StateIconTypes.h"
#include "platform/core/Routine.h"
#include "platform/core/Vector.h"

#include <array>
#include <optional>

class Camera;
class CharacterHandler;
class EffectHandler;
class Node;

class BattlePopUpIconView;

/// The pop-up of one result of a solved skill content on one battler: the effects played around it and the icons the
/// interface raises over it, stronger changes stacking more rings.
class SkillActionEffectSet {
public:
    static constexpr float EFFECT_PLAY_OVERLAY_OFFSET_Z = -1.5f;
    static constexpr int BUFFEFFECT_THRESHOLDS_NUM = 4;
    static constexpr int BUFFEFFECT_THRESHOLDS_ALLNUM = 12;
    static constexpr int EFFECT_THRESHOLDS_NUM = 4;

    struct EffectData {
        /// Set once the entry was started, also when no instance could be had.
        bool m_IsPlayed = false;
        std::string m_EffectID;
        /// Play speed of the effect's clip.
        float m_AnimSpeed = 1;
        /// Seconds to wait from the start of the play; counts down while waiting.
        float m_DelaySec = 0;
        /// x, y from the anchor in the parent's scale; z along the camera's forward axis.
        Vector3 m_Offset;
        Vector3 m_Scale = Vector3::One();
        /// Starting this entry raises the set's icons.
        bool m_IsPopupIcon = false;
        /// Control parameters to apply; -1 for none.
        int m_ArgIndexCtrlParam_Visible = -1;
        int m_ArgIndexCtrlParam_Color = -1;
    };

    struct IconData {
        ePopUpStateIconType m_IconType = ePopUpStateIconType::None;
        /// -1 shows the row's last text.
        int m_Grade = -1;
        /// Shows the miss pop-up instead of an icon.
        bool m_IsMiss = false;
    };

    /// Which result the set shows, by the operation that built it.
    enum class eKind {
        None,
        DrainRecover,
        Recover,
        AbnormalMiss,
        StatusChange_Up,
        StatusChange_Down,
        StatusChangeReset,
        Abnormal,
        AbnormalRecover,
        AbnormalAdditionalProbability,
        ElementResist_Up,
        ElementResist_Down,
        ElementChange,
        WeakElementBonus,
        NextAttackUp,
        NextAttackCritical,
        Barrier,
        RecastChange,
        MireloJumpGaugeChange,
        HateChange,
        ChargeChange,
        ChainCoefChange,
        StunRecover,
        Regene,
        LoadFactorReduce,
        CriticalDamageUp,
        CriticalDamageDown,
        MireloJumpGaugeUpOnDamage,
        StatusChangeDisable,
    };

    explicit SkillActionEffectSet(Handle<CharacterHandler> targetCharaHndl);

    // Each builds the set for one result and gives it back.
    SkillActionEffectSet& SetupTo_UpDownEffect(bool isMinus, ePopUpStateIconType popUpIcon, int grade);
    SkillActionEffectSet& SetupTo_UpDownEffectCombi(bool isMinus, eSkillContentAndEffectCombiDB efCombi,
                                                    ePopUpStateIconType popUpIcon, float opt_value);
    SkillActionEffectSet& SetupTo_Recover(int opt_power);
    SkillActionEffectSet& SetupTo_DrainRecover();
    /// The values by stat, Atk, Mgc, Def, MDef, Spd, Luck; Spd as a ratio.
    SkillActionEffectSet& SetupTo_StatusChange_Up(const std::vector<float>& opt_values);
    SkillActionEffectSet& SetupTo_StatusChange_Down(const std::vector<float>& opt_values);
    SkillActionEffectSet& SetupTo_StatusChangeReset(bool isBoth, bool isBuff);
    SkillActionEffectSet& SetupTo_StatusChangeDisable(bool isBuff);
    SkillActionEffectSet& SetupTo_Abnormal(eStateAbnormal opt_stateAbnormal);
    SkillActionEffectSet& SetupTo_AbnormalMiss();
    SkillActionEffectSet& SetupTo_AbnormalRecover();
    SkillActionEffectSet& SetupTo_AbnormalAdditionalProbability(bool opt_isUp);
    SkillActionEffectSet& SetupTo_ElementResist_Up(eElementType opt_elementType, float opt_value);
    SkillActionEffectSet& SetupTo_ElementResist_Down(eElementType opt_elementType, float opt_value);
    SkillActionEffectSet& SetupTo_ElementChange(eElementType opt_elementType);
    SkillActionEffectSet& SetupTo_WeakElementBonus(float opt_value);
    SkillActionEffectSet& SetupTo_CriticalDamageUp(float opt_value);
    SkillActionEffectSet& SetupTo_CriticalDamageDown(float opt_value);
    SkillActionEffectSet& SetupTo_NextAttackUp(bool opt_isAtk, float opt_value);
    SkillActionEffectSet& SetupTo_NextAttackCritical();
    /// cutRatio in percent.
    SkillActionEffectSet& SetupTo_Barrier(bool isPlayerReceived, float cutRatio);
    SkillActionEffectSet& SetupTo_RecastChange(bool opt_isUp);
    SkillActionEffectSet& SetupTo_MireloJumpGaugeChange(float value);
    SkillActionEffectSet& SetupTo_MireloJumpGaugeUpOnDamage();
    SkillActionEffectSet& SetupTo_HateChange(bool opt_isUp, float opt_value);
    SkillActionEffectSet& SetupTo_ChargeChange(bool opt_isUp);
    SkillActionEffectSet& SetupTo_ChainCoefChange(float value);
    SkillActionEffectSet& SetupTo_StunRecover();
    SkillActionEffectSet& SetupTo_Regene();
    SkillActionEffectSet& SetupTo_LoadFactorReduce();

    /// Starts the entries by their delays and raises the icons; `parent` is the acting character's parent node.
    Routine Play(Handle<Camera> camera, Handle<Node> parent, BattlePopUpIconView* battleUI);
    /// With isCheckTime, also while an effect has played less than its clip's length.
    bool IsPlaying(bool isCheckTime) const;
    /// Gives back the effects that have ended.
    void Update();
    /// Gives back every effect.
    void Destroy();

    const Handle<CharacterHandler>& TargetCharaHndl() const { return m_TargetCharaHndl; }
    const Handle<CharacterHandler>& Target() const { return m_TargetCharaHndl; }
    eKind Kind() const { return m_Kind; }
    /// Absent for a result without effects.
    const std::optional<std::vector<EffectData>>& EffectDatas() const { return m_EffectDatas; }
    const std::optional<std::vector<IconData>>& IconDatas() const { return m_IconDatas; }
    int OverlayNum() const { return m_OverlayNum; }
    bool IsDoneEffectDatas() const { return m_IsDoneEffectDatas; }
    /// The scale applied to every effect: 1 on a battler, else the character's display scale.
    float DispScale() const { return m_dispScale; }
    void SetDispScale(float scale) { m_dispScale = scale; }

    static int CalcGrade(float src, std::span<const float> thresholds);
    static int ClampOverlay(int overlayNum);

    /// Effect ids of an element resist change, one row per element.
    static const std::array<std::array<std::string, 4>, 6> EffectID_ElementUp;
    static const std::array<std::array<std::string, 3>, 6> EffectID_ElementDown;

private:
    using EffectList = std::vector<EffectData>;

    SkillActionEffectSet& Build(int overlayNum, std::optional<std::vector<IconData>> icons,
                                std::optional<EffectList> effects);
    SkillActionEffectSet& BuildOne(ePopUpStateIconType icon, int grade, int overlayNum, EffectList effects);
    static std::span<const float> Row(eSkillContentAndEffectCombiDB type);
    static int GradeIn(eSkillContentAndEffectCombiDB type, float value);
    SkillActionEffectSet& SetupTo_StatusChange(bool isMinus, const std::vector<float>& opt_values);

    EffectList CreateEffectDatas_Buff(int overlayNum) const;
    EffectList CreateEffectDatas_Debuff(int overlayNum) const;
    EffectList CreateEffectDatas_Rings(const char* lineID, const char* ringID, int overlayNum) const;
    EffectList CreateEffectDatas_ElementUp(int overlayNum, eElementType elementType) const;
    EffectList CreateEffectDatas_ElementDown(int overlayNum, eElementType elementType) const;
    EffectList CreateEffectDatas_Recover(int grade) const;
    EffectList CreateEffectDatas_StatusChangeReset() const;
    EffectList CreateEffectDatas_StatusChangeDisable(bool isBuff) const;
    EffectList CreateEffectDatas_Abnormal(int stateAbnormal) const;
    EffectList CreateEffectDatas_AbnormalRecover() const;
    EffectList CreateEffectDatas_Barrier(bool isPlayerReceived, float cutRatio) const;
    EffectList CreateEffectDatas_HateUp() const;
    EffectList CreateEffectDatas_HateDown() const;
    EffectList CreateEffectDatas_LoadFactorReduce() const;
    EffectList Single(std::string effectID, float speed, Vector3 offset = {}) const;

    void StartEntry(EffectData& entry, const Camera& camera, const Node* parent);
    void PopUpIcons();

    eKind m_Kind = eKind::None;
    std::optional<EffectList> m_EffectDatas;
    std::optional<std::vector<IconData>> m_IconDatas;
    Handle<CharacterHandler> m_TargetCharaHndl;
    Handle<Node> m_EffectTo;
    int m_OverlayNum = 1;
    bool m_IsDoneEffectDatas = false;
    std::vector<Handle<EffectHandler>> m_ActiveEffectList;
    BattlePopUpIconView* m_UI = nullptr;
    float m_dispScale = 1;
    Handle<Node> m_IconLocator;
    float m_IconOffsetY = 0;
};

/// What a result pop-up needs of the battle interface: the icons rising over a battler and whether any still shows.
class BattlePopUpIconView {
public:
    virtual ~BattlePopUpIconView() = default;
    virtual void PopUpIcon(const std::vector<SkillActionEffectSet::IconData>& icons, const Handle<Node>& locator,
                           float offsetY) = 0;
    /// The display is shared by every battler.
    virtual bool IsPlayingPopUpIcon() const = 0;
};
