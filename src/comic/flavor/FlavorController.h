#pragma once

#include "comic/tables/FlavorsDB.h"

class ABResourceLoader;
class ABResourceObjectHandler;
class FlavorPlayer;

/// Plays one flavor text at a time for the screen that owns it, which calls Update once a frame while it plays and
/// once more after it has finished.
class FlavorController : public Tracked {
public:
    static constexpr const char* TEMPLATE_PATH_DEFAULT = "Template/UI/FlavorUITemplate.cuast";

    enum class eState { Stay, Prepare, PlayFlavor, Finished };
    enum class ePrepareStep { Stay, LoadTemplate, LoadFlavorResource, Loaded };

    FlavorController();
    ~FlavorController();

    /// Without `obj`, the flavor's interface is loaded from its bundle. A given `parent` replaces the stored one.
    void Play(eFlavorConditionType type, int conditionId, Callback<> callback, const Handle<Node>& obj,
              const Handle<Node>& parent);
    /// Runs once the pictures are loaded. It may be set after Play.
    void SetLoadedCallback(Callback<> callback) { m_LoadedCallback = std::move(callback); }
    void SetParent(const Handle<Node>& parent) { m_Parent = parent; }
    void Update();

    eState State() const { return m_state; }
    ePrepareStep PrepareStep() const { return m_prepareStep; }
    const Handle<FlavorPlayer>& Player() const { return m_Player; }

private:
    void UpdatePrepare();
    void UpdateLoadTemplate();
    /// Makes the interface from its template and sets its player up; false when the template has no player.
    bool MakePlayer(const Handle<Node>& templateRoot);
    /// Gives up a flavor that cannot be shown, so that its caller is not kept waiting behind the loading screen.
    void Abandon(std::string_view why);
    void Finish();

    const std::string TEMPLATE_PATH;
    eState m_state = eState::Stay;
    ePrepareStep m_prepareStep = ePrepareStep::Stay;
    std::unique_ptr<ABResourceLoader> m_Loader;
    Ref<ABResourceObjectHandler> m_ResObjHandler;
    Handle<Node> m_Parent;
    Handle<FlavorPlayer> m_Player;
    eFlavorConditionType m_Type = eFlavorConditionType::Cond_None;
    int m_ConditionId = 0;
    Callback<> m_LoadedCallback;
    Callback<> m_EndCallback;
};
