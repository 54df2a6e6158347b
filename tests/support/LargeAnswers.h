#pragma once

#include <string>

/// A successful answer whose one unknown member lists `count` zeros, two bytes a value: what a small compressed
/// answer can stand for. Besides the zeros it holds five values.
inline std::string AnswerOfZeros(size_t count) {
    std::string answer = R"({"resultCode":0,"serverTime":"2024-04-10T12:00:00+09:00","zeros":[)";
    answer.reserve(answer.size() + 2 * count + 2);
    for (size_t i = 0; i < count; ++i)
        answer += i == 0 ? "0" : ",0";
    return answer + "]}";
}
