#pragma once

#include "town/actions/TownPartsActionPakage.h"

class TownBuilder;
class TownCharaSpeechHud;

/// A town character's spoken line over its icon, until the line has gone.
class TownPartsCharaHud : public ITownPartsAction {
public:
    TownPartsCharaHud(Handle<TownBuilder> builder, const Handle<Node>& parent, Vector3 offset, int charaID,
                      int messageID);
    bool PartsUpdate() override;
    /// The hud goes back to the builder when the package lets go of the action before its end.
    void Destory() override;

    const Handle<Node>& HudObject() const { return m_HudObject; }

private:
    void GiveBack();

    Handle<TownBuilder> m_Builder;
    Handle<Node> m_HudObject;
    Handle<TownCharaSpeechHud> m_PartsLink;
};
