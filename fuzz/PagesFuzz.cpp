// Pages and pictures from a page server, as the page process reads them, within its bounds: a page is held to the
// bounds of what a page may hold and then laid out, and its depth is checked against the parser's own tree; a picture
// is decoded from the page's share of pixels. What the process answers must read back in the game.
#include "platform/assets/AssetSet.h"
#include "platform/assets/Resources.h"
#include "platform/assets/StoredPicture.h"
#include "platform/assets/TextAsset.h"
#include "platform/render/Png.h"
#include "platform/render/Sprite.h"
#include "platform/render/Texture.h"
#include "platform/web/HtmlPage.h"
#include "platform/web/PageFormat.h"
#include "platform/web/PageProcess.h"
#include "support/Fuzz.h"

#include <gumbo.h>

namespace {

enum Reader : size_t { PAGE, PICTURE, READERS };

/// Larger pictures only slow the run down.
constexpr int MAX_SEED_SIDE = 64;
constexpr Vector2 VIEW_SIZE{1000, 600};

/// How deep the elements of the tree that the layout library's parser builds nest, counted without recursion.
size_t ParsedDepth(const std::string& html) {
    GumboOutput* output = gumbo_parse(html.c_str());
    size_t deepest = 0;
    std::vector<std::pair<const GumboNode*, size_t>> left{{output->root, 1}};
    while (!left.empty()) {
        const auto [node, depth] = left.back();
        left.pop_back();
        deepest = std::max(deepest, depth);
        const GumboVector& children = node->v.element.children;
        for (unsigned i = 0; i < children.length; ++i) {
            const auto* child = static_cast<const GumboNode*>(children.data[i]);
            if (child->type == GUMBO_NODE_ELEMENT || child->type == GUMBO_NODE_TEMPLATE)
                left.emplace_back(child, depth + 1);
        }
    }
    gumbo_destroy_output(&kGumboDefaultOptions, output);
    return deepest;
}

/// Serves the page as the page process does, and reads its answer as the game does.
void Serve(const PageInput& input) {
    const Result<PageAnswer> answer = ReadPageAnswer(PageProcess::Serve(WritePageRequest(input)));
    if (!answer && Strings::Contains(answer.Error(), "answer is refused"))
        throw std::logic_error("the game refuses what the page process answers: " + answer.Error());
}

void ReadPage(ByteView input) {
    const std::string html(Strings::AsText(input));
    if (HtmlPage::CheckBounds(html) && ParsedDepth(html) > HtmlPage::NestingBound(html))
        throw std::logic_error("the parser's tree is deeper than the page's bound");
    // Some of its disclosures toggled by taps, so that both shut and open ones are laid out.
    Serve({.address = "https://news.example/", .html = html, .viewSize = VIEW_SIZE, .toggled = {0, 2, 4, 6}});
}

void ReadPicture(ByteView input) {
    PageInput page{.address = "https://news.example/", .html = R"(<img src="a.png">)", .viewSize = VIEW_SIZE};
    page.pictures["a.png"] = std::string(Strings::AsText(input));
    Serve(page);
}

} // namespace

/// The shipped pages, and the smaller pictures of the content as PNG files.
std::vector<Bytes> Fuzz::Seeds() {
    std::vector<Bytes> seeds;
    for (const AssetData& asset : PackedAssets("", [](const std::string& kind) {
             return kind == TextAsset::StaticType().Name() || kind == StoredPicture::KIND;
         })) {
        const auto set = MakeRef<AssetSet>("seed.bin", std::vector<AssetData>{asset});
        if (const Ref<TextAsset> text = AssetAs<TextAsset>(set->Get(0));
            text && Strings::Contains(text->GetText(), "</")) {
            seeds.push_back(Chosen(PAGE, Strings::AsBytes(text->GetText())));
        } else if (const Ref<Sprite> sprite = AssetAs<Sprite>(set->Get(0))) {
            const Ref<Texture> picture = sprite->GetTexture();
            if (std::max(picture->Width(), picture->Height()) <= MAX_SEED_SIDE)
                seeds.push_back(Chosen(PICTURE, EncodePng(*picture)));
        }
    }
    return seeds;
}

void Fuzz::Read(ByteView input) {
    const auto [reader, rest] = Choose(input, READERS);
    (reader == PAGE ? ReadPage : ReadPicture)(rest);
}
