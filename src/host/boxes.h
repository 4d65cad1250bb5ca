#pragma once

#include <functional>
#include <string>

// The host's message boxes and pages. The back key closes each as its no or close button does.
namespace host {

struct Question {
    std::string title = "알림";
    std::string text;
    std::string note;  // smaller, under the text
    std::string yes = "예";
    std::string no = "아니오";  // empty for a box with one button
};

void showMessage(std::string text, std::function<void()> closed = {});
void showQuestion(Question question, std::function<void(bool yes)> answered);

void showWebPage(std::string title, const std::string& url, std::function<void()> closed);
void showHtml(std::string title, const std::string& html);

}  // namespace host
