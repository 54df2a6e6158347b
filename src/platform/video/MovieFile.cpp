/*
 * Turns an MP4 into bottom-up RGBA pictures and 48 kHz stereo samples with FFmpeg, whose functions
 * are looked up at run time. MovieFile keeps the container and a StreamReader for its pictures;
 * ReadSoundtrack adds a second reader for the sound on the same container. The two share one read
 * position and each drops the packets of other streams, so the sound is to be read before any
 * picture, with Rewind between the two. Failures come out as exceptions: Require throws
 * std::runtime_error, and OpenContainer a std::system_error for the system's refusal.
 */
#include "platform/video/MovieFile.h"

#include <dlfcn.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <algorithm>
#include <stdexcept>
#include <system_error>

#include "platform/audio/SoundSource.h"

namespace {

constexpr int SOUND_RATE = 48000;
constexpr int SOUND_CHANNELS = 2;
constexpr int MAX_SIDE = 4096;
/// The system's error numbers are all below it.
constexpr int MAX_SYSTEM_ERROR = 4096;

/// FFmpeg is loaded when the first movie opens. Linked in, it and the hundred libraries behind it would slow every
/// start of the game and stay in memory whether or not a movie is ever played.
class FFmpeg {
    static void* Open() {
        // The major version is that of the headers compiled against, because the code reads
        // FFmpeg's structs directly and their layout may change with it.
        void* library = dlopen("libavformat.so." AV_STRINGIFY(LIBAVFORMAT_VERSION_MAJOR), RTLD_LAZY);
        if (!library)
            throw std::runtime_error(dlerror());
        return library;
    }
    /// Also searches the libraries that libavformat depends on.
    void* Find(const char* name) const {
        void* function = dlsym(m_Library, name);
        if (!function)
            throw std::runtime_error(std::string("FFmpeg lacks ") + name);
        return function;
    }

    FFmpeg() { av_log_set_level(AV_LOG_QUIET); }

    // Initialised before the imports, which stand below it and need it in Find. The constructor's
    // body runs after them all, so av_log_set_level is already bound there.
    void* m_Library = Open();

public:
    static const FFmpeg& Get() {
        static const FFmpeg library;
        return library;
    }

// decltype does not evaluate its operand, so this takes the function's type without a link
// dependency on FFmpeg. The :: is needed because the member has the same name.
#define IMPORT(name) decltype(&::name) name = reinterpret_cast<decltype(&::name)>(Find(#name))
    IMPORT(av_log_set_level);
    IMPORT(av_find_input_format);
    IMPORT(avformat_open_input);
    IMPORT(avformat_find_stream_info);
    IMPORT(avformat_close_input);
    IMPORT(av_find_best_stream);
    IMPORT(av_read_frame);
    IMPORT(av_seek_frame);
    IMPORT(avcodec_alloc_context3);
    IMPORT(avcodec_parameters_to_context);
    IMPORT(avcodec_open2);
    IMPORT(avcodec_send_packet);
    IMPORT(avcodec_receive_frame);
    IMPORT(avcodec_flush_buffers);
    IMPORT(avcodec_free_context);
    IMPORT(av_packet_alloc);
    IMPORT(av_packet_unref);
    IMPORT(av_packet_free);
    IMPORT(av_frame_alloc);
    IMPORT(av_frame_free);
    IMPORT(av_channel_layout_default);
    IMPORT(swr_alloc);
    IMPORT(swr_convert_frame);
    IMPORT(swr_free);
#undef IMPORT
};

const FFmpeg& Av() {
    return FFmpeg::Get();
}

void Require(bool condition, const char* otherwise = "it is damaged") {
    if (!condition)
        throw std::runtime_error(otherwise);
}

struct Free {
    void operator()(AVFormatContext* object) const { Av().avformat_close_input(&object); }
    void operator()(AVCodecContext* object) const { Av().avcodec_free_context(&object); }
    void operator()(AVPacket* object) const { Av().av_packet_free(&object); }
    void operator()(AVFrame* object) const { Av().av_frame_free(&object); }
    void operator()(SwrContext* object) const { Av().swr_free(&object); }
};
template <class T>
using Owned = std::unique_ptr<T, Free>;

/// Decodes the best stream of one kind and passes over the others.
class StreamReader {
public:
    // With no stream of the kind, or none with a decoder, the index is negative and the codec
    // stays null; Stream, Rewind and Next must not be called then.
    StreamReader(AVFormatContext& file, AVMediaType kind) : m_File(file) {
        const AVCodec* codec = nullptr;
        m_Index = Av().av_find_best_stream(&file, kind, -1, -1, &codec, 0);
        if (!Exists())
            return;
        m_Codec.reset(Av().avcodec_alloc_context3(codec));
        // A limit on the area, 16,777,216 pixels: 8192 by 2048 still passes it and is refused by
        // MovieFile's check of each side.
        m_Codec->max_pixels = MAX_SIDE * MAX_SIDE;
        Require(Av().avcodec_parameters_to_context(m_Codec.get(), Stream().codecpar) >= 0);
        Require(Av().avcodec_open2(m_Codec.get(), codec, nullptr) >= 0);
    }

    bool Exists() const { return m_Index >= 0; }
    const AVStream& Stream() const { return *m_File.streams[m_Index]; }

    void Rewind() {
        Require(Av().av_seek_frame(&m_File, m_Index, 0, AVSEEK_FLAG_BACKWARD) >= 0);
        // Drops the frames held from before the seek and the end-of-stream state; without it a
        // drained decoder would go on reporting the end.
        Av().avcodec_flush_buffers(m_Codec.get());
    }

    /// Valid until the next call; null at the end.
    const AVFrame* Next() {
        // A packet may give no frame yet, or several, so the decoder is asked first and fed only
        // when it answers EAGAIN. Once drained it keeps answering EOF, and further calls return
        // null without reading.
        while (true) {
            const int result = Av().avcodec_receive_frame(m_Codec.get(), m_Frame.get());
            if (result == 0)
                return m_Frame.get();
            if (result == AVERROR_EOF)
                return nullptr;
            Require(result == AVERROR(EAGAIN));
            Feed();
        }
    }

private:
    void Feed() {
        int result = 0;
        do {
            Av().av_packet_unref(m_Packet.get());
            result = Av().av_read_frame(&m_File, m_Packet.get());
        } while (result >= 0 && m_Packet->stream_index != m_Index);
        Require(result >= 0 || result == AVERROR_EOF);
        // At the end of the file a null packet makes the decoder give out the frames it still
        // holds, then EOF.
        Require(Av().avcodec_send_packet(m_Codec.get(), result >= 0 ? m_Packet.get() : nullptr) >= 0);
    }

    AVFormatContext& m_File;
    int m_Index = -1;
    Owned<AVCodecContext> m_Codec;
    Owned<AVPacket> m_Packet{Av().av_packet_alloc()};
    Owned<AVFrame> m_Frame{Av().av_frame_alloc()};
};

class Soundtrack : public SoundSource {
public:
    Soundtrack(SoundFormat format, std::vector<int16_t> samples) : m_Format(format), m_Samples(std::move(samples)) {}

    SoundFormat Format() const override { return m_Format; }
    void Read(int64_t firstFrame, std::span<int16_t> samples) const override {
        // Counted in single values, not frames. With 10 values stored, a read of 6 from frame 4
        // starts at 8, copies 2 and adds 4 zeros. An empty vector gives zeros throughout, which is
        // how a movie without sound is silent.
        const size_t first = std::min<size_t>(firstFrame * SOUND_CHANNELS, m_Samples.size());
        const size_t count = std::min(samples.size(), m_Samples.size() - first);
        std::fill(std::copy_n(m_Samples.data() + first, count, samples.begin()), samples.end(), 0);
    }

private:
    SoundFormat m_Format;
    std::vector<int16_t> m_Samples;
};

std::vector<int16_t> DecodeSound(StreamReader& sound) {
    std::vector<int16_t> samples;
    const Owned<SwrContext> resampler(Av().swr_alloc());
    while (const AVFrame* frame = sound.Next()) {
        const Owned<AVFrame> converted(Av().av_frame_alloc());
        converted->format = AV_SAMPLE_FMT_S16;
        converted->sample_rate = SOUND_RATE;
        Av().av_channel_layout_default(&converted->ch_layout, SOUND_CHANNELS);
        // The first call sets up the resampler from the two frames, and the output gets its buffer
        // and nb_samples here. A later change of the input format makes the call fail.
        Require(Av().swr_convert_frame(resampler.get(), converted.get(), frame) >= 0);
        const auto* first = reinterpret_cast<const int16_t*>(converted->data[0]);
        samples.insert(samples.end(), first, first + converted->nb_samples * SOUND_CHANNELS);
    }
    return samples;
}

uint8_t ToByte(int fixedPoint) {
    return static_cast<uint8_t>(std::clamp(fixedPoint >> 8, 0, 255));
}

/// BT.601 with studio range, in 8-bit fixed point.
void ConvertRow(const uint8_t* luma, const uint8_t* blue, const uint8_t* red, int width, uint8_t* rgba) {
    for (int x = 0; x < width; ++x, rgba += 4) {
        // 298 / 256 stretches the studio range of 16 to 235 to 0 to 255, and 128 rounds. With
        // neutral colour, luma 235 gives 65390, which shifts to 255; luma 255 gives 278, which
        // ToByte clamps.
        const int y = 298 * (luma[x] - 16) + 128;
        const int u = blue[x / 2] - 128;
        const int v = red[x / 2] - 128;
        rgba[0] = ToByte(y + 409 * v);
        rgba[1] = ToByte(y - 100 * u - 208 * v);
        rgba[2] = ToByte(y + 516 * u);
        rgba[3] = 255;
    }
}

Owned<AVFormatContext> OpenContainer(const std::string& path) {
    // Naming the protocol and the format keeps a file from making FFmpeg open anything but itself.
    AVFormatContext* opened = nullptr;
    const int result =
        Av().avformat_open_input(&opened, ("file:" + path).c_str(), Av().av_find_input_format("mp4"), nullptr);
    // The system's refusal, such as too many files open, is its own cause, not damage; FFmpeg's own errors are
    // beyond the system's numbers, and its invalid argument is the file's.
    if (result < 0 && -result < MAX_SYSTEM_ERROR && result != AVERROR(EINVAL))
        throw std::system_error(-result, std::generic_category(), "it cannot be opened");
    // A failed avformat_open_input has freed the context itself, so ownership begins only past
    // this check.
    Require(result >= 0);
    Owned<AVFormatContext> file(opened);
    Require(Av().avformat_find_stream_info(opened, nullptr) >= 0);
    return file;
}

} // namespace

struct MovieFile::State {
    explicit State(const std::string& path) : file(OpenContainer(path)), pictures(*file, AVMEDIA_TYPE_VIDEO) {}

    // Declared first because the reader is built on it and refers to it; it is also closed last,
    // after the codec is freed.
    Owned<AVFormatContext> file;
    StreamReader pictures;
};

MovieFile::MovieFile(const std::string& path) : m_State(std::make_unique<State>(path)) {
    Require(m_State->pictures.Exists(), "it has no pictures");
    Require(Width() > 0 && Width() <= MAX_SIDE && Height() > 0 && Height() <= MAX_SIDE);
}

MovieFile::~MovieFile() = default;

int MovieFile::Width() const {
    return m_State->pictures.Stream().codecpar->width;
}

int MovieFile::Height() const {
    return m_State->pictures.Stream().codecpar->height;
}

std::shared_ptr<const SoundSource> MovieFile::ReadSoundtrack(bool loop) {
    constexpr double LONGEST_SECONDS = 60 * 60;
    const AVStream& pictures = m_State->pictures.Stream();
    // The pictures set the length: 128000 ticks of 1/12800 s are 10 s, or 480000 frames, and a
    // shorter sound is followed by silence. An unknown duration is a huge negative number and
    // fails the next check.
    const double seconds = static_cast<double>(pictures.duration) * av_q2d(pictures.time_base);
    Require(seconds * SOUND_RATE >= 1 && seconds <= LONGEST_SECONDS);
    const SoundFormat format{SOUND_RATE, SOUND_CHANNELS, static_cast<int64_t>(seconds * SOUND_RATE),
                             loop ? 0 : SoundFormat::NO_LOOP};

    StreamReader sound(*m_State->file, AVMEDIA_TYPE_AUDIO);
    return std::make_shared<Soundtrack>(format, sound.Exists() ? DecodeSound(sound) : std::vector<int16_t>{});
}

void MovieFile::Rewind() {
    m_State->pictures.Rewind();
}

bool MovieFile::ReadPicture(double& seconds, std::vector<uint8_t>& pixels) {
    const AVFrame* frame = m_State->pictures.Next();
    if (!frame)
        return false;
    // ConvertRow expects three 8-bit planes with halved colour in studio range; the full-range
    // variant has a format of its own and is refused too.
    Require(frame->format == AV_PIX_FMT_YUV420P, "its pictures are not 4:2:0");
    Require(frame->width == Width() && frame->height == Height());

    seconds = static_cast<double>(frame->best_effort_timestamp) * av_q2d(m_State->pictures.Stream().time_base);
    const size_t rowBytes = static_cast<size_t>(frame->width) * 4;
    pixels.resize(rowBytes * frame->height);
    // Of 1080 rows, row 0 lands at 1079. Two rows share one row of colour, and the step is
    // linesize because FFmpeg may pad rows beyond the width.
    for (int y = 0; y < frame->height; ++y) {
        ConvertRow(frame->data[0] + y * frame->linesize[0], frame->data[1] + y / 2 * frame->linesize[1],
                   frame->data[2] + y / 2 * frame->linesize[2], frame->width,
                   &pixels[(frame->height - 1 - y) * rowBytes]);
    }
    return true;
}
