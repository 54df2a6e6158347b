/*
 * Answers the game's requests from a test's scripts, standing as NetworkQueueManager's answer
 * source from construction to destruction. OnQueued records each request with its parameters,
 * which Paths, CountOf and Last read back; TryAnswer later takes the reply from NextReply and
 * writes it into the request. For one path the once-only replies go first, then a served function,
 * then the standing text.
 */
#include "support/ScriptedServer.h"

#include "net/NetworkQueueManager.h"
#include "support/ProcessCosts.h"

#include <gtest/gtest.h>

namespace {

// One sum for each thread, so ServersTime tells only what servers did on the calling thread. It
// outlives the servers and is not reset, so a stretch is measured as the difference of two
// readings.
thread_local std::chrono::nanoseconds s_ServersTime{};

/// Adds what the server does while it lives to the servers' time.
class ServersClock {
public:
    ServersClock() : m_Start(ThreadTime()) {}
    ~ServersClock() { s_ServersTime += ThreadTime() - m_Start; }

private:
    std::chrono::nanoseconds m_Start;
};

} // namespace

std::chrono::nanoseconds ScriptedServer::ServersTime() {
    return s_ServersTime;
}

ScriptedServer::ScriptedServer() {
    NetworkQueueManager::SetAnswerSource(this);
}

ScriptedServer::~ScriptedServer() {
    NetworkQueueManager::SetAnswerSource(nullptr);
}

void ScriptedServer::Answer(const std::string& path, std::string json) {
    m_Standing[path] = std::move(json);
}

void ScriptedServer::Serve(const std::string& path, std::function<std::string(const Value&)> answer) {
    m_Served[path] = std::move(answer);
}

void ScriptedServer::AnswerOnce(const std::string& path, std::string json) {
    m_Once[path].push_back(std::move(json));
}

void ScriptedServer::RefuseOnce(const std::string& path, WWWTypes::ResultCode code) {
    AnswerOnce(path, fmt::format(R"({{"resultCode": {}}})", ToInt(code)));
}

void ScriptedServer::FailOnce(const std::string& path) {
    m_Once[path].push_back(std::nullopt);
}

std::vector<std::string> ScriptedServer::Paths() const {
    std::vector<std::string> paths;
    for (const Sent& sent : m_Requests) {
        paths.push_back(sent.path);
    }
    return paths;
}

int ScriptedServer::CountOf(std::string_view path) const {
    return static_cast<int>(std::ranges::count(m_Requests, path, &Sent::path));
}

Value ScriptedServer::Last(std::string_view path) const {
    for (auto sent = m_Requests.rbegin(); sent != m_Requests.rend(); ++sent) {
        if (sent->path == path) {
            return sent->parameters;
        }
    }
    ADD_FAILURE() << "No request to " << path << " among " << testing::PrintToString(Paths());
    return {};
}

Value ScriptedServer::ParametersOf(const CorvelwwwParam& param) {
    Value parameters = Value::Map();
    for (int i = 0; i < param.GetParameterNum(); ++i) {
        parameters.Set(param.GetParameter(i).paramName, param.GetParameter(i).value);
    }
    return parameters;
}

void ScriptedServer::OnQueued(CorvelwwwParam& param) {
    const ServersClock clock;
    m_Requests.push_back({param.GetPath(), ParametersOf(param)});
}

// A reply of nothing, as FailOnce leaves, becomes an empty text with a system error. The empty
// text of a path with no script is no system error: there the test failure tells what went wrong.
bool ScriptedServer::TryAnswer(CorvelwwwParam& param) {
    if (m_IsHeld) {
        return false;
    }
    const ServersClock clock;
    const auto start = std::chrono::steady_clock::now();
    const Reply reply = NextReply(param);
    m_AnsweringTime += std::chrono::steady_clock::now() - start;
    param.SetResponseJson(reply.value_or(""));
    param.SetSystemError(reply ? CorvelwwwParam::eSystemError::None : CorvelwwwParam::eSystemError::Unknown);
    return true;
}

ScriptedServer::Reply ScriptedServer::NextReply(const CorvelwwwParam& param) {
    const std::string& path = param.GetPath();
    if (std::deque<Reply>& once = m_Once[path]; !once.empty()) {
        Reply reply = std::move(once.front());
        once.pop_front();
        return reply;
    }
    if (!Answers(path)) {
        ADD_FAILURE() << "The game sent " << path << ", which has no scripted answer";
        return "";
    }
    const Value sent = ParametersOf(param);
    // Put off until it is called, so that a function given to SetAround can refuse a request
    // without running the served function, whose changes to a model then do not happen.
    const auto answer = [&]() -> std::string {
        if (const auto served = m_Served.find(path); served != m_Served.end()) {
            return served->second(sent);
        }
        return m_Standing.at(path);
    };
    return m_Around ? m_Around(path, sent, answer) : answer();
}

bool ScriptedServer::Answers(std::string_view path) const {
    const std::string key(path);
    return m_Served.contains(key) || m_Standing.contains(key);
}
