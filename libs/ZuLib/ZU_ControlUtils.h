#pragma once

#include <string>

class QScrollArea;

// Scrolls the content by one page, as the scroll bar's page areas would.
void ScrollPageDown(QScrollArea* scrollBox);
void ScrollPageUp(QScrollArea* scrollBox);

#include <functional>

// The message box of an error, captioned with the application title. Tests replace the box with
// a recorder (an empty handler restores the box).
void ShowErrorMessage(const std::string& message);
using TErrorMessageHandler = std::function<void(const std::string& message)>;
TErrorMessageHandler SetErrorMessageHandler(TErrorMessageHandler handler);

// The about box: a plain message box with the about text, captioned with the application title.
void ShowAboutMessage(const std::string& appVersion, const std::string& appDate);
