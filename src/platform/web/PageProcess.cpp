#include "platform/web/PageProcess.h"

#include "platform/render/Png.h"
#include "platform/render/Texture.h"

#include "platform/text/Font.h"
#include "platform/text/Unicode.h"
#include "platform/web/WebRequest.h"

#include <arpa/inet.h>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>

extern char** environ;

namespace {

constexpr size_t READ_PIECE = 64 * 1024;
constexpr size_t KIB = 1024;
/// Where a test's process tries to connect: the discard port of this machine.
constexpr uint16_t DISCARD_PORT = 9;

Status Limit(int resource, rlim_t most, std::string_view what) {
    const rlimit limit{.rlim_cur = most, .rlim_max = most};
    if (setrlimit(resource, &limit) != 0)
        return Failure{fmt::format("the page process cannot limit its {}: {}", what, std::strerror(errno))};
    return {};
}

/// The memory that this process has mapped for data, from the kernel's account of it.
size_t DataBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmData:"))
            return std::stoull(line.substr(line.find_first_of("0123456789"))) * KIB;
    }
    return 0;
}

/// Keeps the first `PageBounds::MAX_REFERENCES` of the references, each once.
class ReferenceList {
public:
    void Add(const std::string& reference) {
        if (m_List.size() < PageBounds::MAX_REFERENCES && m_Seen.insert(reference).second)
            m_List.push_back(reference);
    }
    std::vector<std::string> Take() { return std::move(m_List); }

private:
    std::vector<std::string> m_List;
    std::unordered_set<std::string> m_Seen;
};

/// What the page refers to, as the page process holds it: style sheets as given, pictures decoded on first need.
class PageSources {
public:
    explicit PageSources(const PageInput& input) : m_Input(input) {}

    HtmlPage::Sources Sources() {
        return {.picture = [this](const std::string& reference) { return Picture(reference); },
                .styleSheet = [this](const std::string& reference) { return StyleSheet(reference); },
                // Given, and no picture: the pane gives a picture that it gave up on as no bytes.
                .isRefused =
                    [this](const std::string& reference) {
                        return m_Input.pictures.Find(reference) && !Picture(reference);
                    }};
    }

    ReferenceList missingStyleSheets, missingPictures, warnings;

private:
    Ref<Texture> Picture(const std::string& reference) {
        if (const Ref<Texture>* known = m_Pictures.Find(reference))
            return *known;
        Ref<Texture> picture;
        if (const std::string* bytes = m_Input.pictures.Find(reference); bytes && bytes->empty()) {
            // One that the pane gave up on, which it has logged.
        } else if (bytes) {
            try {
                // Named by the reference as the page writes it, which its writer can find in the page; the address
                // it resolved to is the pane's business. Without a user, a password or a query that the page's author
                // may have written into it: the pane logs the warnings.
                picture = DecodePng(Strings::AsBytes(*bytes), WebRequest::Shown(reference), m_Budget);
            } catch (const std::runtime_error& error) {
                warnings.Add(error.what());
            }
        } else {
            missingPictures.Add(reference);
        }
        m_Pictures[reference] = picture;
        return picture;
    }

    std::string StyleSheet(const std::string& reference) {
        if (const std::string* sheet = m_Input.styleSheets.Find(reference))
            return *sheet;
        missingStyleSheets.Add(reference);
        return {};
    }

    const PageInput& m_Input;
    PictureBudget m_Budget{.perPicture = PageBounds::MAX_PICTURE_PIXELS, .left = PageBounds::MAX_PAGE_PICTURE_PIXELS};
    OrderedMap<std::string, Ref<Texture>> m_Pictures;
};

Status CheckCount(size_t count, size_t most, std::string_view what) {
    if (count > most)
        return Failure{fmt::format("the page has {} {}, more than the {} that a page may have", count, what, most)};
    return {};
}

/// What `Serve` gives when a page cannot be laid out at all.
Bytes Refuse(std::string reason) {
    return WritePageAnswer(Result<PageAnswer>(Failure{std::move(reason)}));
}

std::optional<Bytes> ReadAll(int file) {
    Bytes bytes;
    for (;;) {
        const size_t had = bytes.size();
        bytes.resize(had + READ_PIECE);
        const ssize_t got = read(file, bytes.data() + had, READ_PIECE);
        if (got < 0 && errno == EINTR) {
            bytes.resize(had);
            continue;
        }
        if (got <= 0) {
            bytes.resize(had);
            return got == 0 ? std::optional(std::move(bytes)) : std::nullopt;
        }
        bytes.resize(had + static_cast<size_t>(got));
        // One byte past the bound is enough to refuse it.
        if (bytes.size() > PageBounds::MAX_REQUEST_BYTES)
            return bytes;
    }
}

bool WriteAll(int file, ByteView bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes = bytes.subspan(static_cast<size_t>(written));
    }
    return true;
}

/// What the tests ask of the program, to see that the game survives it. Once it is sealed, a program that may still
/// open, connect or start what it asks goes on to lay the page out, as if nothing held it.
void Misbehave(std::string_view how) {
    if (how == "--crash")
        std::raise(SIGSEGV);
    if (how == "--open-file") {
        // A file that the player may read.
        if (const int file = open("/proc/self/status", O_RDONLY | O_CLOEXEC); file >= 0)
            close(file);
    }
    if (how == "--connect") {
        if (const int connection = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0); connection >= 0) {
            const sockaddr_in address{
                .sin_family = AF_INET, .sin_port = htons(DISCARD_PORT), .sin_addr = {htonl(INADDR_LOOPBACK)}};
            connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address);
            close(connection);
        }
    }
    if (how == "--start-program") {
        char* const arguments[] = {const_cast<char*>("true"), nullptr};
        if (pid_t program = 0; posix_spawn(&program, "/bin/true", nullptr, nullptr, arguments, environ) == 0)
            waitpid(program, nullptr, 0);
    }
    if (how == "--flood") {
        const Bytes nothing(READ_PIECE);
        while (WriteAll(STDOUT_FILENO, nothing)) {
        }
    }
    if (how == "--exhaust-memory") {
        // Asked for and kept, as a page's layout keeps what it asks for, but touched once a piece: the limit is on
        // what the process maps, and writing every byte of it made the run wait on the machine's page faults, past the
        // deadline on a busy machine under the address sanitizer, whose limit is three times as large.
        std::vector<std::unique_ptr<uint8_t[]>> held;
        constexpr size_t PIECE = size_t{16} << 20;
        for (;;) {
            held.emplace_back(new uint8_t[PIECE]);
            held.back()[0] = 1;
        }
    }
}

} // namespace

Status PageProcess::LimitThisProcess() {
    const Status memory = PageProcess::IS_SANITIZED
                              ? Limit(RLIMIT_DATA, DataBytes() + SANITIZED_TIMES * MAX_ADDRESS_SPACE, "data")
                              : Limit(RLIMIT_AS, MAX_ADDRESS_SPACE, "address space");
    if (!memory)
        return memory;
    // The soft limit sends a signal that ends it; the hard one, a second later, ends it anyway.
    const rlimit processor{.rlim_cur = PROCESSOR_SECONDS, .rlim_max = PROCESSOR_SECONDS + 1};
    if (setrlimit(RLIMIT_CPU, &processor) != 0)
        return Failure{fmt::format("the page process cannot limit its processor time: {}", std::strerror(errno))};
    return Limit(RLIMIT_NOFILE, MAX_OPEN_FILES, "open files");
}

Result<PageAnswer> PageProcess::LayOut(const PageInput& input) {
    if (const Status bounds = HtmlPage::CheckBounds(input.html); !bounds)
        return bounds.Failed();
    PageSources sources(input);
    const HtmlPage page(input.html, input.viewSize, sources.Sources(), input.toggled);

    PageAnswer answer;
    answer.height = page.Height();
    if (!(answer.height <= PageBounds::MAX_COORDINATE))
        return Failure{fmt::format("the page is {} pixels high, more than a page may be", answer.height)};
    std::unordered_map<const Texture*, size_t> pictureIndex;
    for (const HtmlPage::Item& item : page.Items()) {
        PageAnswer::Item& sent = answer.items.emplace_back();
        sent = {.place = item.place,
                .color = item.color,
                .text = item.text,
                .fontSize = item.fontSize,
                .bold = item.bold,
                .italic = item.italic,
                .fixedWidth = item.fixedWidth};
        if (item.picture) {
            const auto [at, isNew] = pictureIndex.emplace(item.picture.Get(), answer.pictures.size());
            if (isNew) {
                const std::span<const uint8_t> pixels = item.picture->Pixels();
                answer.pictures.push_back(
                    {item.picture->Width(), item.picture->Height(), Bytes(pixels.begin(), pixels.end())});
            }
            sent.picture = at->second;
        }
    }
    answer.links = page.Links();
    for (const Status& count : {CheckCount(answer.items.size(), PageBounds::MAX_ITEMS, "items"),
                                CheckCount(answer.links.size(), PageBounds::MAX_LINK_AREAS, "link areas"),
                                CheckCount(answer.pictures.size(), PageBounds::MAX_PICTURES, "pictures")}) {
        if (!count)
            return count.Failed();
    }
    answer.missingStyleSheets = sources.missingStyleSheets.Take();
    answer.missingPictures = sources.missingPictures.Take();
    answer.warnings = sources.warnings.Take();
    return answer;
}

Bytes PageProcess::Serve(ByteView request) {
    const Result<PageInput> input = ReadPageRequest(request);
    if (!input)
        return Refuse(input.Error());
    const Result<PageAnswer> answer = LayOut(*input);
    Bytes bytes = WritePageAnswer(answer);
    if (bytes.size() > PageBounds::MAX_ANSWER_BYTES) {
        return Refuse(fmt::format("the page's answer would take {} bytes, more than the {} that one may take",
                                  bytes.size(), PageBounds::MAX_ANSWER_BYTES));
    }
    return bytes;
}

int PageProcess::Main(std::span<const char* const> arguments) {
    // It ends with the game however the game ends, even before it runs: the game asks for that as it starts it.
    if (const Status limited = LimitThisProcess(); !limited) {
        // Its answer says why; the game takes a failure to end well as a crash.
        return WriteAll(STDOUT_FILENO, Refuse(limited.Error())) ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    const std::span<const char* const> switches = arguments.subspan(std::min<size_t>(1, arguments.size()));
    Bytes answer;
    try {
        // Once sealed, it has nothing to wait on but its input, which the game always ends: a hang comes before.
        if (std::ranges::find(switches, std::string_view("--hang")) != switches.end()) {
            for (;;)
                pause();
        }
        Font::OpenEveryFace();
        Unicode::Prepare();
        if (const Status sealed = SealThisProcess(); !sealed)
            return WriteAll(STDOUT_FILENO, Refuse(sealed.Error())) ? EXIT_SUCCESS : EXIT_FAILURE;
        for (const char* argument : switches)
            Misbehave(argument);
        const std::optional<Bytes> request = ReadAll(STDIN_FILENO);
        answer = request ? Serve(*request) : Refuse("the page's request cannot be read");
    } catch (const std::bad_alloc&) {
        answer = Refuse("the page needs more memory than a page may take");
    } catch (const std::exception& error) {
        answer = Refuse(fmt::format("the page cannot be laid out: {}", error.what()));
    }
    return WriteAll(STDOUT_FILENO, answer) ? EXIT_SUCCESS : EXIT_FAILURE;
}
