#pragma once

#include <string>

class QScrollArea;

// Scrolls the content by one page, as the scroll bar's page areas would.
void ScrollPageDown(QScrollArea* scrollBox);
void ScrollPageUp(QScrollArea* scrollBox);

// The about box: a plain message box with the about text, captioned with the application title.
void ShowAboutMessage(const std::string& appVersion, const std::string& appDate);
