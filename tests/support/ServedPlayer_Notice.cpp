// The page that the server's notice points to, as its page server gives it.
#include "support/ServedPlayer.h"

#include "platform/assets/Resources.h"
#include "platform/render/Png.h"
#include "platform/render/Texture.h"

namespace {

/// By their name on the page, the game's own pictures.
constexpr std::pair<std::string_view, std::string_view> PICTURES[] = {
    {"sky.png", "title/sky_lantern"}, {"lantern.png", "curtain/lantern"}, {"gem.png", "ui/tokens/gem"}};
constexpr int PARAGRAPHS = 40;

} // namespace

std::optional<std::string> ServedPlayer::NoticePage(const std::string& address) {
    const std::string_view folder =
        std::string_view(NOTICE_PAGE).substr(0, std::string_view(NOTICE_PAGE).rfind('/') + 1);
    for (const auto& [name, texture] : PICTURES) {
        if (address == std::string(folder) + std::string(name)) {
            const Bytes png = EncodePng(*Resources::Load<Texture>(texture));
            return std::string(png.begin(), png.end());
        }
    }
    if (address != NOTICE_PAGE) {
        return std::nullopt;
    }
    std::string page = R"(<style>h1 { color: #c2553d } p { margin: 0.5em 0 }</style><h1>灯まつりのお知らせ</h1>)"
                       R"(<p><img src="sky.png"></p>)";
    for (int i = 1; i <= PARAGRAPHS; ++i) {
        page += fmt::format(
            "<p>{}日目: 川べりに灯がともります。<img src=\"gem.png\">を集めると、夜店でくじが引けます。</p>", i);
    }
    return page + R"(<p><img src="lantern.png"></p><p>おしまい</p>)";
}
