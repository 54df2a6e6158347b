/*
 * Ties the stage, the interface, the story tables, the parser and the script player together
 * behind one object that script commands and the scene can call. The scene prepares the tables,
 * the script and the resources in turn, polls until each is done, calls Play, and ends with
 * Destroy and UpdateDestroy. Commands leave their waits in the m_Wait members, which later frames
 * ask and clear. The text state joins the line being shown to the reader's taps and to auto mode.
 * Shakes and filters keep their own state next to these.
 */
#pragma once

#include "story/StoryEnums.h"
#include "story/player/LevelChange.h"
#include "story/script/ADVDataBase.h"
#include "story/script/ADVParser.h"

// Declared only, so whoever calls into one of these classes has to include its header. The headers
// above are needed in full, because inline methods here call the parser and the tables, and the
// LevelChange members are held by value.
class ADVBackGroundManager;
class ADVCaption;
class ADVEffectManager;
class ADVShake;
class ADVSoundManager;
class ADVSpriteManager;
class ADVStandPic;
class ADVUI;
class Camera;
class CanvasScaler;
class FilterRendererBase;
class MultiCameraPostProcessFilter;
class PixelCrashWrapper;
class ScriptPlayer;
class ScrollDistortionRenderer;
class ShadeOffRenderer;
class StandPicManager;
class Texture;
struct ADVTextDB_Param;

/// Plays one story. Each frame it holds the script while anything awaited still runs or a line is shown, and otherwise
/// runs rows back to back until one of them ends the batch.
class ADVPlayer : public Component {
    COMPONENT(ADVPlayer, Component);

public:
    // A line is revealed in Progress. In VoiceWait it stands until the talk voice ends, which
    // leads to TapWait, where a tap or auto mode flushes it. None means that no text holds the
    // script.
    enum class eNovelTextState { None, Progress, VoiceWait, TapWait };

    /// A wait for a sprite or a background layer that is met by any of them.
    static constexpr int ANY_TARGET = -1;

    // Defined in the source file, where ADVSoundManager is complete and can be made.
    ADVPlayer();

    // Preparation, in the order of the calls. Each Update is polled once a frame.
    void PrepareDB();
    void UpdatePrepareDB();
    bool IsDonePrepareDB() const;
    // Looks up the story's row in the master list, which has to be loaded by then, and goes on
    // with the category and names found there.
    void Prepare(int advID);
    // Makes a new script player and resets the waits, auto mode and the done flag, so the steps
    // below have to be gone through again. AdvID() keeps its value.
    void Prepare(eADVCategory category, const std::string& scriptName, const std::string& textName);
    // Needs an earlier Prepare, as it uses the script player without a check.
    bool UpdatePrepareScript();
    bool IsDonePrepareScript() const;
    void LoadFullVoiceCueSheet(const std::string& cueSheet);
    void LoadFirstNeedResource();
    // Carries on the script first and then waits for the stage, effects and sounds. The call that
    // finds all of them ready sets up the filters and sets the done flag.
    void UpdatePrepare();
    // Can turn false again while the story plays, when a jump brings new needs.
    bool IsDonePrepare() const { return m_IsDonePrepare; }
    // Has no effect before IsDonePrepare() is true, and does not remember the request, so it has
    // to be called after that.
    void Play();
    void Destroy();
    // Goes on with what Destroy began; true once the tables and the script player, if there is
    // one, are done.
    bool UpdateDestroy();

    // Stays true when the script runs out of rows, and turns false on SkipScript or Destroy. The
    // end of the story is therefore to be read from IsEnd().
    bool IsPlay() const { return m_IsPlay; }
    // Set when the rows run out or the story is skipped. Tap does nothing from then on.
    bool IsEnd() const { return m_IsEnd; }
    // -1 until a story has been prepared by its id.
    int AdvID() const { return m_AdvID; }
    const Handle<ADVUI>& UI() const { return m_UI; }
    const Handle<StandPicManager>& GetStandPicManager() const { return m_StandPicManager; }
    const Handle<ADVEffectManager>& GetADVEffectManager() const { return m_ADVEffectManager; }
    const Handle<ADVSpriteManager>& GetSpriteManager() const { return m_SpriteManager; }
    const Handle<ADVCaption>& Caption() const { return m_Caption; }
    const Handle<ADVBackGroundManager>& BackGroundManager() const { return m_BackGroundManager; }
    const Ref<ADVSoundManager>& GetSoundManager() const { return m_SoundManager; }
    // Null until Prepare has been called.
    const Ref<ScriptPlayer>& GetScriptPlayer() const { return m_ScriptPlayer; }
    /// The next row to run; -1 without a script.
    int GetCurrentCommandIdx() const;
    std::string_view GetTagCommand(ADVParser::EventType eventType) const { return ADVParser::GetTagCommand(eventType); }
    int GetCommandsCount() const { return ADVParser::GetCommandsCount(); }

    // The reader's controls.
    void Tap();
    void ToggleShowUI();
    void EnableAuto(bool flag, bool anim);
    bool IsEnableAuto() const { return m_IsAuto; }
    void SetIsEnableAuto(bool flag) { EnableAuto(flag, true); }
    void SkipScript();

    // Flow. A wait holds the script from the end of the batch; it does not end the batch.
    void UpdateWork();
    // The row that calls this is the last of its batch, as RunBatch tests the flag after each
    // command.
    void EndBatch() { m_BreakFlag = true; }
    // If the script player refuses the id, nothing is loaded and the done flag stays as it is.
    // Otherwise the new section's needs are loaded, and rows wait until they are there.
    void GoTo(int scriptId);
    // A later call replaces what is left of an earlier one: SetWait(2) and then SetWait(0.5f) in
    // one batch hold the script for 0.5 s, not 2.5 s.
    void SetWait(float time) { m_WaitTimer = time; }
    // A wait for something that does not run is cleared when its turn comes and holds nothing, so
    // a command need not find out first whether anything moves.
    void WaitFade() { m_WaitFade = true; }
    void WaitCharaFade() { m_WaitCharaFade = true; }
    void WaitMotion() { m_WaitMotion = true; }
    void WaitMove() { m_WaitMove = true; }
    void WaitRotate() { m_WaitRot = true; }
    void WaitSE() { m_WaitSE = true; }
    void WaitVOICE() { m_WaitVOICE = true; }
    // There is one place for an effect id, shared with WaitEmotion, so the last call of either
    // counts.
    void WaitEffect(const std::string& id) { m_WaitEffectId = id; }
    // Asks about the named character alone, while WaitMove asks the whole cast.
    void WaitCharaMove(const std::string& id) { m_WaitMoveCharaId = id; }
    void WaitCharaRotate(const std::string& id) { m_WaitRotCharaId = id; }
    void WaitEmotion(const std::string& emotionId);
    // Takes a sprite's id or ANY_TARGET. Fade, position, scale and colour have a place each, so
    // all four can be awaited together, but for each of them the last id counts.
    void WaitSpriteFade(int id) { m_WaitSpriteFadeTarget = id; }
    void WaitSpritePos(int id) { m_WaitSpritePosTarget = id; }
    void WaitSpriteScale(int id) { m_WaitSpriteScaleTarget = id; }
    void WaitSpriteColor(int id) { m_WaitSpriteColorTarget = id; }
    // Scroll and scale are kept apart in the same way, so a layer can be awaited for both.
    void WaitBGScroll(int id) { m_WaitBGScrollTarget = id; }
    void WaitBGScale(int id) { m_WaitBGScaleTarget = id; }

    // Handed on to the stage and the interface.
    void FillScreen(Color color);
    void Fade(Color color, float time);
    void CharaHighlight(const std::string& id);
    void CharaHighlightAll();
    void CharaHighlightDefault(const std::string& id);
    void CharaHighlightDefaultAll();
    void CharaShading(const std::string& id);
    void CharaShadingAll();
    void CharaHighlightTalker(const std::string& id);
    void CharaHighlightTalkerResetAll();
    void OpenTalk();
    void CloseTalk();
    void NovelInsertLine();
    void ClearNovelText();
    void SetNovelAnchor(eADVAnchor anchor, float x, float y);
    void SetNovelAnchorDefault();
    void CloseNovel();
    void SetRuby(const RubyData& ruby);
    void SetRubyNovel(const RubyData& ruby);

    // Lines. A text id that the story does not have changes nothing.
    ADVTalker ParseTalker(const std::string& charaName) const { return m_DB->ParseTalker(charaName); }
    /// Also makes the row the current line.
    std::optional<std::string> GetTalkerADVCharaID(uint32_t textID);
    void CharaTalk(uint32_t textID, bool fullVoice);
    void AddNovelText(uint32_t textID);
    void PlayCaption(uint32_t textID);
    void FlushText();
    void SkipTextProgress();
    void AddBackLogText();
    /// The id is empty for a line without a story character.
    void AddBackLogText(const std::string& charaID, const std::string& talker, const std::string& text,
                        const std::vector<RubyData>& rubyList);
    void CreateSkipLogText();
    /// From the cue sheet of the character's person, or else from its own.
    void PlayCharaVoice(const std::string& charaID, const std::string& cueName, bool isTalkText);
    eNovelTextState NovelTextState() const { return m_NovelTextState; }

    // What a section will need, told before it plays.
    void ClearNeedStandPic();
    void ClearNeedEffect();
    void ClearNeedSprite();
    void AddNeedStandPic(int idx, const std::string& charaID, const std::string& poseName);
    void AddNeedFace(const std::string& charaID, int face);
    void AddNeedEffect(const std::string& effectID);
    void AddNeedEmo(const std::string& emotionID);
    void AddNeedSprite(int instId, const std::string& fileName);
    void AddUseResourcePathList(const std::string& resourcePath);
    // Preparing by id does this by itself. Preparing by script name does not, so the paths
    // gathered before stay in the list.
    void ClearUseResourcePathList() { m_UseResourcePathList.clear(); }
    const std::vector<std::string>& GetUseResourcePathList() const { return m_UseResourcePathList; }
    void DestroyAllNotNeedStandPics();
    void CreateAllNeedStandPics();
    void LoadFirstNeedStandPics();
    void UnloadAllNotNeedEffect();
    void LoadAllNeedEffect();
    void LoadRecentNeedSprite();

    // The story tables. A missing key gives a row of zeros.
    const ADVDataBase& DataBase() const { return *m_DB; }
    // The reference is not to be kept across PrepareDB, which puts a new database in place of the
    // old one.
    const ADVCharacterListDB_Param& GetADVCharacterParam(const std::string& ADVCharaID) const;
    const ADVCharacterListDB_Data& GetADVCharacterListDBData(const std::string& ADVCharaID,
                                                             const std::string& poseName) const;
    const ADVMotionListDB_Param& GetADVMotionParam(const std::string& ADVMotionID) const;
    const ADVEmotionListDB_Param& GetADVEmotionParam(const std::string& ADVEmotionID) const;
    const ADVTextTagArgDB_Param& GetADVTextTagParam(const std::string& ADVTextTagArgRefName) const;

    // Effects; offsets are pixels, `rotate` degrees. One anchored on a character without a picture is left out.
    void PlayEffect(const std::string& effectID, eADVStandPosition position, Vector2 offset, float rotate, bool loop,
                    bool isBehind);
    void EffectLoopTarget(const std::string& effectID, const std::string& afterEffectID, eADVStandPosition position,
                          Vector2 offset, float rotate, bool isBehind);
    void PlayEffectPreset(eADVStandPosition position, Vector2 offset, float rotate, bool isBehind);
    void PlayEffect(const std::string& effectID, const std::string& ADVCharaID, eADVCharaAnchor anchor, Vector2 offset,
                    float rotate, bool loop, bool isBehind);
    void EffectCharaLoopTarget(const std::string& effectID, const std::string& afterEffectID,
                               const std::string& ADVCharaID, eADVCharaAnchor anchor, Vector2 offset, float rotate,
                               bool isBehind);
    void PlayEffectPreset(const std::string& ADVCharaID, eADVCharaAnchor anchor, Vector2 offset, float rotate,
                          bool isBehind);
    void PlayEffectScreen(const std::string& effectID, eADVScreenAnchor anchor, Vector2 offset, float rotate, bool loop,
                          bool isBehind);
    void EffectScreenLoopTarget(const std::string& effectID, const std::string& afterEffectID, eADVScreenAnchor anchor,
                                Vector2 offset, float rotate, bool isBehind);
    void PlayEffectScreenPreset(eADVScreenAnchor anchor, Vector2 offset, float rotate, bool isBehind);
    void PlayEmotion(const std::string& charaID, const std::string& emotionID, eADVEmotionPosition position,
                     bool isBehind);
    void SetEnableEmoOffsetRotate(bool flag) { m_IsEmoOffsetRotate = flag; }
    bool GetEnableEmoOffsetRotate() const { return m_IsEmoOffsetRotate; }

    // Shakes. Layers that shake together share their random directions, each from -1 to 1.
    void ShakeAll(eADVShakeType type, float time);
    void ShakeChara(eADVShakeType type, float time, bool isAllShake);
    void ShakeBG(eADVShakeType type, float time, bool isAllShake);
    void ShakeOnlyChara(const Handle<ADVShake>& target, eADVShakeType type, float time);
    void Shake(const Handle<ADVShake>& target, bool isAllShake, bool isTargetCharaShake, eADVShakeType type,
               float time);
    void StopShake();
    void MoveToNextPosition();
    void MoveToNextPositionChara();
    /// 0 is x and 1 is y.
    float GetShakeAllRandomParameter(int i) const;
    float GetCharaRandomParameter(int i) const;
    float GetShakeAllRandomParameterX() const { return m_ShakeAllRandomParamX; }
    float GetShakeAllRandomParameterY() const { return m_ShakeAllRandomParamY; }
    float GetCharaRandomParameterX() const { return m_CharaRandomParamX; }
    float GetCharaRandomParameterY() const { return m_CharaRandomParamY; }
    void UpdateShakeAllRandomParameter();
    void UpdateShakeAllRandomParameterX();
    void UpdateShakeAllRandomParameterY();
    void UpdateCharaRandomParameter();
    void UpdateCharaRandomParameterX();
    void UpdateCharaRandomParameterY();

    // Screen filters. Each exists only when the section names a command of it, and without it its calls do nothing.
    void AddPicForPixelCrash(const Handle<ADVStandPic>& pic);
    void ClearPicForPixelCrash();
    void StartPixelCrashPrepare(float sec);
    void WaitPixelCrashPrepare();
    void StartPixelCrash(float sec);
    void WaitPixelCrash();
    /// Whether rows may run.
    bool UpdatePixelCrashAndCheckProgress();
    const Handle<PixelCrashWrapper>& pixelCrashWrapper() const { return m_PixelCrashWrapper; }
    bool isWaitPixelCrashPrepare() const { return m_IsWaitPixelCrashPrepare; }
    bool isWaitPixelCrash() const { return m_IsWaitPixelCrash; }
    bool isPlayingPixelCrash() const { return m_IsPlayingPixelCrash; }
    const Handle<MultiCameraPostProcessFilter>& postProcessRenderer() const { return m_PostProcessRenderer; }
    void AddPicForDistorsion(const Handle<ADVStandPic>& pic);
    void RemovePicForDistorsion(const Handle<ADVStandPic>& pic);
    void ClearPicForDistorsion();
    void EnableCharaDistorsion(bool flag);
    void SetCharaDistorsion(float sec, float level);
    void EnableBGDistorsion(bool flag);
    void StartBGDistorsion(float sec, float level);
    void EnableShadeOff(bool flag);
    void Start_ShadeOff_Level(float sec, float level);
    void Start_PP_Contrast(float sec, float level);
    void Start_PP_Brightness(float sec, float level);
    void Start_PP_Chroma(float sec, float level);
    void Start_PP_ColorBlend(float sec, float level);
    void Start_PP_BloomThreshold(float sec, float level);

private:
    // Leaves the first preparation to the caller, since it returns early while m_IsPlay is false.
    // Only the preparation after a jump is carried on from here.
    void Update() override;
    void OnDestroy() override;

    // The part common to both public overloads. It runs before the new script player is made and
    // readies the interface, the parser and the stage managers.
    void Prepare();
    void ClearWaits();
    void LoadNeededResources();
    // Not const, because asking also clears the waits that are over.
    bool IsWaiting();
    // Includes the background of the next row, so a batch does not begin only to break off at its
    // first row.
    bool IsStageReady() const;
    // Each is true when nothing of its kind holds the script.
    bool UpdateCaption();
    // Of this and UpdateTalkText one runs in a frame, chosen by IsNovelMode.
    bool UpdateNovelText();
    bool UpdateTalkText();

    // Called by Update and not by UpdateWork, so the count goes on even while a wait holds the
    // script.
    void UpdateNovelAuto();
    void RunBatch();
    void TapNovel();
    void TapTalkWindow();
    void CloseSystemMenu();
    bool IsNovelMode() const;
    void ResetCamera();

    const ADVTextDB_Param* LoadLine(uint32_t textID);
    void RevealNovelText();
    /// True when a tag asks for a pause.
    bool StepNovelText();
    bool IsTextRevealed() const;

    std::optional<Vector3> PlaceOf(eADVStandPosition position, Vector2 offset) const;
    std::optional<Vector3> PlaceOf(const std::string& charaID, eADVCharaAnchor anchor, Vector2 offset) const;
    // A screen anchor has a place in every case, so unlike the other two this one has no empty
    // result.
    Vector3 PlaceOf(eADVScreenAnchor anchor, Vector2 offset) const;
    void StopOnlyCharaShakes();

    // Called at the end of each preparation, and also after a jump that needs no loading, so it
    // can run several times in one story.
    void SetupFilters();
    void SetupPixelCrash(const Handle<Camera>& mainCamera);
    void SetupDistorsion(Handle<ScrollDistortionRenderer>& renderer, const Handle<Camera>& camera);
    void SetupFilterRenderer();
    // Called from OnDestroy and not from Destroy, so the filters outlast the start of the
    // teardown.
    void TearDownFilters();
    void MoveToSaveArea(const Handle<ADVStandPic>& pic);
    void MoveBackToStage(const Handle<ADVStandPic>& pic);
    void ShowPixelCrash(bool isShown);
    void SetPixelCrashGlow(float share);
    void UpdatePixelCrashPrepare();
    void Update_PP_Progress();
    void Update_CharaDistorsion();
    void Update_BGDistorsion();
    void Update_ShadeOff();

    // Set by the scene.
    Handle<CanvasScaler> m_CanvasScaler;
    Handle<StandPicManager> m_StandPicManager;
    Handle<ADVEffectManager> m_ADVEffectManager;
    Handle<ADVSpriteManager> m_SpriteManager;
    Handle<ADVCaption> m_Caption;
    Handle<ADVBackGroundManager> m_BackGroundManager;
    Handle<Camera> m_BGCamera;
    Handle<Camera> m_PostProcessCamera;
    // Not among the required fields, unlike the other three shakes, so the scene may leave it
    // unset.
    Handle<ADVShake> m_ShakeEffect;
    Handle<ADVShake> m_ShakeChara;
    Handle<ADVShake> m_ShakeSpr;
    Handle<ADVShake> m_ShakeBG;
    Handle<ADVUI> m_UI;
    /// Holds the pictures that a filter captures.
    Handle<Node> m_SaveAreasParent;
    Handle<PixelCrashWrapper> m_PixelCrashWrapperTemplate;
    Handle<FilterRendererBase> m_FilterRenderer;
    Ref<Texture> m_NoiseTexture;
    Ref<Texture> m_NoiseLevelTexture;
    // Red, green and blue at an eighth of full strength, which is a dark grey, and opaque.
    Color PixelCrashBaseColor{0.125f, 0.125f, 0.125f, 1};
    /// Of novel text, in characters. At 0 a line appears at once.
    float m_TextProgressPerSec = 50;
    // In seconds, for novel text in auto mode. The count has to go above it, so reaching exactly 1
    // does not flush yet.
    float m_AutoWait = 1;

    // Made at once, so IsDonePrepareDB and Destroy have an object to ask even if PrepareDB was
    // never called.
    Ref<ADVDataBase> m_DB = MakeRef<ADVDataBase>();
    Ref<ADVParser> m_Parser = MakeRef<ADVParser>();
    Ref<ADVSoundManager> m_SoundManager;
    // Made by Prepare. The methods that may run without a script test it first: the current row is
    // then -1 and the script counts as prepared.
    Ref<ScriptPlayer> m_ScriptPlayer;
    int m_AdvID = -1;
    std::vector<std::string> m_UseResourcePathList;
    // Cleared by Prepare and possibly by GoTo, and set by UpdatePrepare. While it is false no rows
    // run, even if m_IsPlay is true.
    bool m_IsDonePrepare = false;
    bool m_IsPlay = false;
    bool m_IsEnd = false;
    // Set by EndBatch and cleared as the next batch begins, so a call between batches has no
    // effect.
    bool m_BreakFlag = false;
    bool m_ShowUI = true;
    // The talk window has an auto flag of its own, so a change has to reach both; EnableAuto
    // passes it to the interface, and TapTalkWindow takes it over from the window.
    bool m_IsAuto = false;
    // Grows only at TapWait in novel mode and without a talk voice. It goes back to 0 on a flush
    // by auto mode and whenever the mode is set.
    float m_AutoWaitCount = 0;

    // The waits; an id or a target is set while it is awaited.
    float m_WaitTimer = 0;
    // These flags name no target: anything of the kind that still runs holds the script.
    bool m_WaitFade = false;
    bool m_WaitCharaFade = false;
    bool m_WaitMotion = false;
    bool m_WaitMove = false;
    bool m_WaitRot = false;
    bool m_WaitSE = false;
    bool m_WaitVOICE = false;
    std::optional<std::string> m_WaitEffectId;
    std::optional<std::string> m_WaitMoveCharaId;
    std::optional<std::string> m_WaitRotCharaId;
    // Optional, since -1 is taken by ANY_TARGET and cannot stand for no wait.
    std::optional<int> m_WaitSpriteFadeTarget;
    std::optional<int> m_WaitSpritePosTarget;
    std::optional<int> m_WaitSpriteScaleTarget;
    std::optional<int> m_WaitSpriteColorTarget;
    std::optional<int> m_WaitBGScrollTarget;
    std::optional<int> m_WaitBGScaleTarget;

    // The current line.
    eNovelTextState m_NovelTextState = eNovelTextState::None;
    std::string m_TalkerText;
    std::string m_TalkText;
    std::optional<std::string> m_TalkerCharaID;
    int m_TextCount = 0;
    float m_TextCountTimer = 0;
    /// Reveals novel text at once.
    bool m_StrongTextFlag = false;
    std::vector<ADVParser::EventType> m_msgEventList;
    /// Those that the last step of the parser measured.
    std::vector<RubyData> m_RubyList;

    bool m_IsEmoOffsetRotate = false;
    // The getters above hand these out, so layers that read the same pair move in the same
    // direction.
    float m_ShakeAllRandomParamX = 0;
    float m_ShakeAllRandomParamY = 0;
    float m_CharaRandomParamX = 0;
    float m_CharaRandomParamY = 0;
    std::vector<Handle<ADVShake>> m_OnlyCharaShakes;

    Handle<PixelCrashWrapper> m_PixelCrashWrapper;
    /// From 0 to 1.
    float m_PixelCrashPrepareTime = 0;
    float m_PixelCrashPrepareTimeMax = 0;
    bool m_IsPreparingPixelCrash = false;
    bool m_IsWaitPixelCrashPrepare = false;
    bool m_IsWaitPixelCrash = false;
    bool m_IsPlayingPixelCrash = false;
    std::vector<Handle<ADVStandPic>> m_StandPicForPixelCrash;
    std::vector<Handle<ADVStandPic>> m_StandPicForDistorsion;
    Handle<MultiCameraPostProcessFilter> m_PostProcessRenderer;
    Handle<ScrollDistortionRenderer> m_ScrollDistorsionRendererForChara;
    Handle<ScrollDistortionRenderer> m_ScrollDistorsionWrapperForBG;
    Handle<ShadeOffRenderer> m_ShadeOffRenderer;
    // Each setting has a LevelChange of its own, so contrast and brightness, for example, can
    // change at the same time and over different spans.
    LevelChange m_PP_ContrastLevel;
    LevelChange m_PP_BrightnessLevel;
    LevelChange m_PP_ChromaLevel;
    LevelChange m_PP_ColorBlendLevel;
    LevelChange m_PP_BloomThreshold;
    LevelChange m_CharaDistorsionLevel;
    LevelChange m_BGDistorsionLevel;
    LevelChange m_ShadeOffLevel;
};
