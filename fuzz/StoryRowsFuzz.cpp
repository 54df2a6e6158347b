// A story's rows as the game takes them before and while it plays them: the scanner lists what each row and each tag
// of its text will need, and the command table reads the row's arguments into the types of the command that it calls.
#include "platform/assets/AssetSet.h"
#include "platform/assets/Resources.h"
#include "story/script/ADVCommandTable.h"
#include "story/script/ADVDataBase.h"
#include "story/script/ScriptScanner.h"
#include "story/tables/ADVTextDB.h"
#include "story/tables/ScriptData.h"
#include "support/Fuzz.h"

namespace {

/// Larger scripts only slow the run down.
constexpr size_t MAX_SEED_BYTES = 16 * 1024;

const Fuzz::AssetKinds KINDS({ScriptData::StaticType().Name()});

/// Hears what the rows need and keeps none of it.
class Needs : public ScriptScanner {
public:
    using ScriptScanner::ScriptScanner;

private:
    void NeedSE(const std::string&) override {}
    void NeedVoice(const std::string&) override {}
    void NeedStandPic(const std::string&, const std::string&) override {}
    void NeedFace(const std::string&, int) override {}
    void NeedEffect(const std::string&) override {}
    void NeedEmotion(const std::string&) override {}
    void NeedSprite(int, const std::string&) override {}
    void NeedBackGround(const std::string&) override {}
    void SetCaptionSprite(const std::string&) override {}
};

/// The lines of the first story that the content packs, so that the rows' text ids find their texts.
const ADVTextDB& Texts() {
    static const Ref<ADVTextDB> texts = [] {
        for (AssetData& asset :
             Fuzz::PackedAssets("", [](const std::string& kind) { return kind == ADVTextDB::StaticType().Name(); })) {
            const auto set = MakeRef<AssetSet>("texts.bin", std::vector<AssetData>{std::move(asset)});
            if (const Ref<ADVTextDB> found = AssetAs<ADVTextDB>(set->Get(0)))
                return found;
        }
        throw std::runtime_error("the packed content has no story lines");
    }();
    return *texts;
}

} // namespace

std::vector<Bytes> Fuzz::Seeds() {
    (void)Texts();
    return KINDS.Seeds(PackedAssets("", [](const std::string& kind) { return KINDS.Has(kind); }), MAX_SEED_BYTES);
}

void Fuzz::Read(ByteView input) {
    const Ref<ScriptData> script = AssetAs<ScriptData>(KINDS.Read(input));
    if (!script)
        return;
    const ADVDataBase tables;
    Needs needs(Texts(), tables);
    ADVScriptCommand commands;
    for (const ScriptData_Param& section : script->m_Params) {
        for (const ScriptData_FuncParam& row : section.FuncParam) {
            const ADVCommand command(row);
            needs.Scan(command);
            (void)ADVCommandTable::Run(command, commands);
        }
    }
}
