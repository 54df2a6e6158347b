#pragma once

class Packer;
class Rig;

/// Turns the clips of one set, as they are written, into nodes with a CorvelAnimClipHolder, each named "@key" after
/// `nodePrefix`. `held` lists the joints that every clip is to pose. Mistakes are refused to the packer.
std::vector<Value> CompileClips(Packer& packer, const Rig& rig, const Value& clips, const std::string& nodePrefix,
                                const Value& held = {});
