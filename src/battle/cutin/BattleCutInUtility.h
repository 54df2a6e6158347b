#pragma once

class ABResourceObjectHandler;
class CorvelAnimClipHolder;
class CorvelAnimCtrl;
class CsbHandler;

/// What the battle's cut-ins and cinematic stages share: finding their pieces in a bundle and asking their clips.
namespace BattleCutInUtility {

/// The first clip holder at or below the bundle's object of that name; empty without one.
Handle<CorvelAnimClipHolder> FindClipHolder(const ABResourceObjectHandler& bundle, std::string_view name,
                                            bool isIgnoreCase);
/// Plays once its normalized time is below 1 with clamp-forever wrapping, or while it plays with any other.
bool IsPlaying(const CorvelAnimCtrl& ctrl);
void KillParticles(const Handle<CsbHandler>& model);
void SetParticleSortingOrder(const Handle<CsbHandler>& model, int sortingOrder);

} // namespace BattleCutInUtility
