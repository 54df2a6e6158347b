/*
 * Registers the sound and movie files with the packer, each as a recipe that stands for its inputs
 * and a function that makes its bytes. SoundPacker reads instruments, then tunes, then sheets,
 * voices and movies, since later stages use what earlier ones stored in its members. A recipe
 * takes in the hashes of what the file depends on, so an edited tune changes the recipes of the
 * sheets and movies that play it. The version list comes last, because it covers the installed
 * files added before it.
 */
#include "assets/sound/MediaFileInstaller.h"
#include "assets/sound/SoundDefine.h"
#include "assets/sound/SoundVersionDictionary.h"
#include "pack/Packer.h"
#include "pack/TableStep.h"
#include "pack/sound/Film.h"
#include "pack/sound/SheetPlan.h"
#include "platform/assets/StoredPicture.h"
#include "platform/audio/AudioEngine.h"
#include "platform/crypto/Zlib.h"

#include <future>

namespace {

/// Raise these when the same sources come to give other sounds, or other movies.
constexpr int SYNTHESISER_VERSION = 1;
constexpr int CAMERA_VERSION = 2;

struct CategorySource {
    RECORD(CategorySource);
    int limit = 0;
};
FIELDS(CategorySource, limit);

Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

// Throws if the value does not read as a stored picture, with the reader's own error as the
// reason.
Film::Picture Unpack(const Value& data) {
    StoredPicture stored;
    if (const Status read = FromValue(data, stored); !read)
        throw std::runtime_error(read.Error());
    return {stored.width, stored.height, Zlib::Uncompress(stored.pixels).value()};
}

/// Packs sounds/ and movies/ in one go, since they share the tunes and one version list.
class SoundPacker {
public:
    explicit SoundPacker(Packer& packer) : m_Packer(packer) {}

    void Run(const SourceFile& categories) {
        AddConfiguration(categories);
        const bool hasInstruments = ForEach("sounds/instruments.yaml", &SoundPacker::ReadInstruments);
        // One mistake in these would otherwise be reported again for everything that uses them.
        if (!hasInstruments || !ForEach("sounds/music/", &SoundPacker::ReadTune))
            return;
        // The tables are checked only if all the sheets were accepted, as the cues of a refused
        // sheet would look missing too. Voices and movies go ahead either way.
        if (ForEach("sounds/sheets/", &SoundPacker::AddSheet)) {
            CheckCuesOf("SoundBgmList");
            CheckCuesOf("SoundSeList");
        }
        ForEach("sounds/voices.yaml", &SoundPacker::AddVoices);
        ForEach("movies/", &SoundPacker::AddMovie);
        AddVersionList(categories.Place());
    }

private:
    // The `&=` does not cut the loop short after a file that was not accepted, so one run can
    // report mistakes in several files. With no file under the prefix the answer is true.
    bool ForEach(std::string_view prefix, void (SoundPacker::*add)(const SourceFile&)) {
        bool accepted = true;
        for (const SourceFile* file : m_Packer.GetSources().Under(prefix)) {
            accepted &= m_Packer.Attempt(file->Place(), [&] { (this->*add)(*file); });
        }
        return accepted;
    }

    // Writes a line with the name and limit of each category. The whole text is part of the
    // recipe, so the recipe needs no hash of the source.
    void AddConfiguration(const SourceFile& file) {
        std::string text;
        for (const auto& [name, category] : ReadSoundSource<OrderedMap<std::string, CategorySource>>(file.Yaml())) {
            text += fmt::format("{} {}\n", name, category.limit);
        }
        AddFile(SoundDefine::SCF_FILE_NAME, false, {"sound configuration " + text, [text] { return ToBytes(text); }},
                file);
    }

    // The synthesiser recipe becomes part of the recipe of each bank and movie. A new synthesiser
    // version or an edit to the instruments therefore renews them all.
    void ReadInstruments(const SourceFile& file) {
        m_Instruments = ReadSoundSource<Instruments>(file.Yaml());
        m_SynthRecipe = fmt::format("synthesiser {} {}", SYNTHESISER_VERSION, file.Hash());
    }

    // A tune goes by the stem of its file. Its hash is kept beside the score for the recipes of
    // whatever plays it.
    void ReadTune(const SourceFile& file) {
        m_Tunes.Add(file.Stem(), ReadScore(file.Yaml(), m_Instruments));
        m_TuneHashes.Add(file.Stem(), file.Hash());
    }

    // The hash of the sheet stays the same when a tune that it names is edited, so the hashes of
    // those tunes are appended. A name that is no tune is left for FromSheet to refuse.
    void AddSheet(const SourceFile& file) {
        std::string recipe = file.Hash();
        for (const Value& cue : file.Yaml()["cues"].Items()) {
            if (cue.IsString())
                recipe += m_TuneHashes.ValueOr(cue.AsString());
        }
        AddBank(SheetPlan::FromSheet(file.Stem(), file.Yaml(), m_Instruments, m_Tunes), recipe, file);
    }

    // The recipe of each speaker's bank holds the hash of the whole file, so an edit for one
    // speaker renews the banks of all.
    void AddVoices(const SourceFile& file) {
        for (SheetPlan& plan : SheetPlan::FromVoices(file.Yaml()))
            AddBank(std::move(plan), file.Hash(), file);
    }

    // Notes the cues for CheckCuesOf and adds the bank, with a wave file if the sheet is streamed.
    // The deferred future renders nothing until its first `get`, and it owns a copy of the plan
    // because it outlives this call.
    void AddBank(SheetPlan plan, const std::string& recipe, const SourceFile& file) {
        for (const Cue& cue : plan.cues)
            m_Cues.emplace(plan.name, cue.name);
        // The bank and its wave file come from one rendering, done by whichever is asked for first.
        const std::shared_future<SoundBank::Encoded> files =
            std::async(std::launch::deferred, [plan] { return plan.Render(); });
        // The name belongs in the recipe, as the bank and its wave file share the rest of it and
        // would otherwise pass for the same contents.
        const auto add = [&](const std::string& name, std::string SoundBank::Encoded::*part) {
            const auto make = [files, part] { return ToBytes(files.get().*part); };
            AddFile(name, plan.isBuiltIn, {fmt::format("{} {} {}", m_SynthRecipe, recipe, name), make}, file);
        };
        add(plan.name + SoundDefine::EXT_CBK, &SoundBank::Encoded::bank);
        if (plan.isStreamed)
            add(plan.name + SoundDefine::EXT_WBK, &SoundBank::Encoded::waves);
    }

    // Rows refer to a sheet by its position in SoundCueSheet. A position outside that table gives
    // an empty sheet name instead of a read past the end. Only cues from AddSheet are known at
    // this point, since the voices are added later.
    void CheckCuesOf(const std::string& table) {
        const Value sheets = ReadTableRows(m_Packer, "SoundCueSheet");
        const Value rows = ReadTableRows(m_Packer, table);
        for (const Value& row : rows.Items()) {
            const std::string& cue = row["m_CueName"].AsString();
            const int64_t position = row["m_CueSheetID"].AsInt();
            const std::string sheet =
                HasIndex(sheets.Items(), position) ? sheets.At(position)["m_CueSheet"].AsString() : "";
            if (!m_Cues.contains({sheet, cue}))
                m_Packer.Refuse(row.Line(), fmt::format("the sheet '{}' has no cue '{}'", sheet, cue));
        }
    }

    void AddMovie(const SourceFile& file) {
        const auto film = ReadSoundSource<Film>(file.Yaml());
        if (!m_Tunes.Contains(film.music))
            file.Yaml().Refuse(fmt::format("there is no tune '{}'", film.music));
        if (film.Seconds() <= 0)
            file.Yaml().Refuse("the movie has no length");

        const OrderedMap<std::string, Costly<Value>> pictures = PicturesOf(file.Yaml());
        std::string recipe =
            fmt::format("movie {} {} {} {}", CAMERA_VERSION, file.Hash(), m_SynthRecipe, m_TuneHashes.At(film.music));
        // Pictures count by the hash of their recipes, so the recipe of the movie is known before
        // any picture is made.
        for (const auto& [name, picture] : pictures)
            recipe += HashOf(picture.recipe);

        // This may run after the SoundPacker, a temporary in PackSounds, is gone. The film, the
        // pictures and the tune are therefore copied, and only the packer is held by reference and
        // has to live on.
        const auto shoot = [film, pictures, tune = m_Tunes.At(film.music), &packer = m_Packer] {
            OrderedMap<std::string, Film::Picture> drawn;
            for (const auto& [name, picture] : pictures)
                drawn.Add(name, Unpack(packer.Make(picture)));
            return *film.Shoot(drawn, tune.Render());
        };
        AddFile(file.Stem() + ".mvf", false, {recipe, shoot}, file);
    }

    // Finds the pictures without making them: each entry is the recipe and maker that the packer
    // knows under that name. Layers without a picture are passed over, and an unknown name is
    // refused at its own line.
    OrderedMap<std::string, Costly<Value>> PicturesOf(const Value& film) const {
        OrderedMap<std::string, Costly<Value>> pictures;
        for (const Value& shot : film["shots"].Items()) {
            for (const Value& layer : shot["layers"].Items()) {
                const Value* name = layer.Find("picture");
                if (!name)
                    continue;
                const auto* picture =
                    m_Packer.FindCostly(Destination::Parse(name->AsString(), name->Line()), StoredPicture::KIND);
                if (!picture)
                    name->Refuse(fmt::format("there is no picture '{}'", name->AsString()));
                pictures.Add(name->AsString(), *picture);
            }
        }
        return pictures;
    }

    // The hash of a recipe serves as the version of a file and needs no bytes, but the size does.
    // The closure therefore gets the contents of each installed file through the cache, by the
    // same recipe that the file was added with.
    void AddVersionList(int place) {
        std::string recipe = "sound versions";
        for (const auto& [name, contents] : m_Installed)
            recipe += fmt::format(" {} {}", name, HashOf(contents.recipe));
        const auto list = [installed = m_Installed, &cache = m_Packer.Cache()] {
            std::vector<SoundVersionDictionary::FileInformation> files;
            for (const auto& [name, contents] : installed) {
                files.push_back({name, HashOf(contents.recipe), std::ssize(cache.Get(contents.recipe, contents.make))});
            }
            return SoundVersionDictionary::Encode(files);
        };
        // Goes to the packer directly and not through AddFile, so the list does not become an
        // entry of m_Installed itself.
        m_Packer.AddFile(InstallPath(SoundVersionDictionary::VersionFileName), {recipe, list}, place);
    }

    static std::string InstallPath(const std::string& name) {
        return fmt::format("install/{}/{}", MediaFileInstaller::SAVE_DIR_NAME, name);
    }

    // Built-in files go to a folder of their own and stay out of m_Installed, so the version list
    // does not name them.
    void AddFile(const std::string& name, bool isBuiltIn, const Costly<Bytes>& contents, const SourceFile& source) {
        if (!isBuiltIn)
            m_Installed.Add(name, contents);
        const std::string path =
            isBuiltIn ? fmt::format("builtin/{}/{}", AudioEngine::BUILT_IN_FOLDER, name) : InstallPath(name);
        m_Packer.AddFile(path, contents, source.Place());
    }

    Packer& m_Packer;
    Instruments m_Instruments;
    std::string m_SynthRecipe;
    Tunes m_Tunes;
    OrderedMap<std::string, std::string> m_TuneHashes;
    OrderedMap<std::string, Costly<Bytes>> m_Installed;
    /// Sheet and cue.
    std::set<std::pair<std::string, std::string>> m_Cues;
};

/// Steps run in the order of their paths, so the pictures that movies show are known by now.
void PackSounds(Packer& packer, const SourceFile& categories) {
    SoundPacker(packer).Run(categories);
}

} // namespace

PACK_STEP("sounds/categories.yaml", PackSounds);
