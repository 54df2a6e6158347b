// What the page process sends back, as the game reads it: every count, size and place is checked, and an answer that
// is read must come out of the writer as one that reads again.
#include "platform/assets/AssetSet.h"
#include "platform/assets/Resources.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Png.h"
#include "platform/render/Texture.h"
#include "platform/web/PageFormat.h"
#include "platform/web/PageProcess.h"
#include "support/Fuzz.h"

namespace {

constexpr Vector2 VIEW_SIZE{1000, 600};

/// A small page of each kind of thing that an answer holds.
constexpr const char* SEED_PAGE = R"(<h1>おしらせ</h1><p>Read <a href="message:more">the rest</a>.
<p><img src="a.png"> <img src="b.png"><a href="next.html" style="display: block; padding: 8px">Next</a>)";

} // namespace

/// The answers of the page process for the shipped pages and a small one of its own, and a refusal.
std::vector<Bytes> Fuzz::Seeds() {
    std::vector<Bytes> seeds;
    PageInput input{.address = "https://news.example/", .html = SEED_PAGE, .viewSize = VIEW_SIZE};
    Texture picture(3, 2);
    picture.SetPixel(1, 1, Color::FromBytes(10, 20, 30, 40));
    const Bytes png = EncodePng(picture);
    input.pictures["a.png"] = std::string(Strings::AsText(png));
    seeds.push_back(PageProcess::Serve(WritePageRequest(input)));
    for (const AssetData& asset :
         PackedAssets("", [](const std::string& kind) { return kind == TextAsset::StaticType().Name(); })) {
        const auto set = MakeRef<AssetSet>("seed.bin", std::vector<AssetData>{asset});
        if (const Ref<TextAsset> text = AssetAs<TextAsset>(set->Get(0));
            text && Strings::Contains(text->GetText(), "</")) {
            input.html = text->GetText();
            seeds.push_back(PageProcess::Serve(WritePageRequest(input)));
        }
    }
    seeds.push_back(WritePageAnswer(Result<PageAnswer>(Failure{"the page is too deep"})));
    return seeds;
}

void Fuzz::Read(ByteView input) {
    const Result<PageAnswer> answer = ReadPageAnswer(input);
    if (answer && !ReadPageAnswer(WritePageAnswer(answer)))
        throw std::logic_error("an answer that was read does not read again once written");
}
