#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/SoundSource.h"
#include "platform/core/Result.h"

struct stat;

/// One take of a cue. A take with a selector is heard only when the player asks for its label.
struct CueTrack {
    std::string selector;
    std::string label;
    /// Index into the bank's waves. Several tracks may share one.
    uint32_t wave = 0;
};

/// A named sound. Playing it picks one of its tracks.
struct Cue {
    std::string name;
    std::string category;
    /// The fade-out on stopping, unless the player sets its own.
    uint32_t releaseMs = 0;
    std::vector<CueTrack> tracks;
};

/// The cues of a bank file with their waves. Opening reads the index only; samples stay on disk until they are
/// heard, and remain readable when the file is replaced or deleted meanwhile. docs/sound.md gives the layout.
class SoundBank {
public:
    struct Wave {
        SoundFormat format;
        std::vector<int16_t> samples;
    };
    struct Encoded {
        std::string bank;
        /// Empty unless the bank is streamed.
        std::string waves;
    };

    /// The bytes of a bank. A streamed bank keeps its samples in a wave file of their own.
    static Encoded Encode(const std::vector<Cue>& cues, const std::vector<Wave>& waves, bool streamed);
    /// A failure names the file that is missing or damaged. `wavePath` matters to a streamed bank only.
    static Result<SoundBank> Open(const std::string& bankPath, const std::string& wavePath);

    const std::vector<Cue>& Cues() const { return m_Cues; }
    const Cue* FindCue(std::string_view name) const;
    const std::shared_ptr<const SoundSource>& WaveOf(const CueTrack& track) const { return m_Waves[track.wave]; }
    /// Whether the files at these paths are still those it was opened from, as their device, inode, size and
    /// modification time tell, without reading them. A file replaced since gives false; one rewritten in place, or
    /// replaced by one of the same size that takes over its inode, within the same tick of the clock that stamps
    /// files is not told apart, but the game installs its files whole and not twice in a moment. The system is asked
    /// only where the game has changed a file of their folders since they were opened (`Files::ChangesBeside`): a frame
    /// that adds a sheet read ahead then looks at no file, which would wait for the disk where the folder's entries
    /// have left the system's cache.
    bool IsStillAt(const std::string& bankPath, const std::string& wavePath) const;

private:
    struct FileIdentity {
        uint64_t device = 0;
        uint64_t inode = 0;
        int64_t size = 0;
        int64_t modifiedNs = 0;
        bool operator==(const FileIdentity&) const = default;
    };
    static FileIdentity IdentityOf(const struct stat& status);

    std::vector<Cue> m_Cues;
    std::vector<std::shared_ptr<const SoundSource>> m_Waves;
    /// Of the bank's file, then of its wave file if it is streamed.
    std::vector<FileIdentity> m_Files;
    /// The changes of each file's folder as it was opened.
    std::vector<uint64_t> m_FolderChanges;
};
