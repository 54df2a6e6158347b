#pragma once

#include "net/AnswerSource.h"
#include "net/ResultCode.h"
#include "platform/core/Value.h"

#include <chrono>
#include <deque>
#include <map>

/// Answers the game's requests for as long as it lives, each two frames after it was queued, as a real server would
/// answer later. A request to a path with no script fails the test.
///
///     server.Answer("player/login", R"({"sessionId": "s1"})");
///     ...
///     EXPECT_EQ(server.Last("player/login")["appVersion"], "3.7.0");
class ScriptedServer final : private AnswerSource {
public:
    struct Sent {
        std::string path;
        /// A map in the order sent, for a GET too.
        Value parameters;
    };

    ScriptedServer();
    ScriptedServer(const ScriptedServer&) = delete;
    ~ScriptedServer();

    /// The standing answer of a path. Without "resultCode" it is a success; without "serverTime" the clock stays.
    void Answer(const std::string& path, std::string json = "{}");
    /// An answer made from what was sent, for a model that changes as a real server's data would.
    void Serve(const std::string& path, std::function<std::string(const Value& parameters)> answer);
    // Each of these serves one request, in the order scripted, ahead of the standing answer.
    void AnswerOnce(const std::string& path, std::string json);
    void RefuseOnce(const std::string& path, WWWTypes::ResultCode code);
    /// As if the network were down.
    void FailOnce(const std::string& path);

    /// Runs in place of every standing and served answer, once-answers aside: it may refuse the request or call
    /// `answer` and change what it gives.
    using Around = std::function<std::string(const std::string& path, const Value& sent,
                                             const std::function<std::string()>& answer)>;
    void SetAround(Around around) { m_Around = std::move(around); }
    /// Whether a standing or served answer waits for the path.
    bool Answers(std::string_view path) const;

    /// While held, requests stay under way.
    void SetHeld(bool isHeld) { m_IsHeld = isHeld; }

    /// The time spent making the answers so far, which a real server spends elsewhere.
    std::chrono::steady_clock::duration AnsweringTime() const { return m_AnsweringTime; }
    /// The processor time that every server has spent on this thread taking requests and making answers: what a
    /// frame of the game leaves out.
    static std::chrono::nanoseconds ServersTime();

    /// Every request queued so far, retries included.
    const std::vector<Sent>& Requests() const { return m_Requests; }
    /// Lets go of the requests queued so far, which a real server would not keep, so that a long run holds no more
    /// of them than its last stretch.
    void ForgetRequests() { m_Requests = {}; }
    std::vector<std::string> Paths() const;
    int CountOf(std::string_view path) const;
    /// The parameters of the latest request to the path. Fails the test when there was none.
    Value Last(std::string_view path) const;

private:
    /// Nothing is a transport failure.
    using Reply = std::optional<std::string>;

    void OnQueued(CorvelwwwParam& param) override;
    bool TryAnswer(CorvelwwwParam& param) override;
    Reply NextReply(const CorvelwwwParam& param);
    static Value ParametersOf(const CorvelwwwParam& param);

    std::map<std::string, std::string> m_Standing;
    std::map<std::string, std::function<std::string(const Value&)>> m_Served;
    std::map<std::string, std::deque<Reply>> m_Once;
    std::vector<Sent> m_Requests;
    Around m_Around;
    bool m_IsHeld = false;
    std::chrono::steady_clock::duration m_AnsweringTime{};
};
