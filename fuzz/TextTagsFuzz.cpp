// Tags in the texts of stories and of the interface: the styled text of every label, and a story's message with its
// rubies, waits and page breaks. Seeded with every line that the packed stories hold.
#include "platform/text/RichText.h"
#include "story/script/ADVParser.h"
#include "story/tables/ADVTextDB.h"
#include "support/Fuzz.h"

std::vector<Bytes> Fuzz::Seeds() {
    std::vector<Bytes> seeds;
    for (const AssetData& stored : PackedAssets("", [](const std::string& kind) { return kind == "ADVTextDB"; })) {
        ADVTextDB lines;
        if (!FromValue(stored.data, lines))
            continue;
        for (const ADVTextDB_Param& line : lines.m_Params) {
            if (Strings::Contains(line.m_text, "<"))
                seeds.push_back(Bytes(line.m_text.begin(), line.m_text.end()));
        }
    }
    return seeds;
}

void Fuzz::Read(ByteView input) {
    const std::string_view text = Strings::AsText(input);
    (void)ParseText(text, StyledCharacter{'a', 32}, true);
    std::vector<RubyData> rubies;
    (void)ADVParser().ParseAll(std::string(text), false, false, nullptr, rubies);
}
