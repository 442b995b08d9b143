// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include <QRect>
#include <QSize>
#include <QStringList>

#include <vector>

class QScrollArea;
class QWidget;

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

// The families to ask for a face of the design: the face itself, then a free stand-in with the same or
// close metrics for the faces that Linux lacks. The one place where stand-ins are chosen.
QStringList FontFamilies(const QString& face);

// Keeps controls at their design distance from the anchored sides of their parent. Controls are
// added parents first, so that Apply sizes a parent before its children see its size.
class TAnchors {
public:
    enum : unsigned { Left = 1, Top = 2, Right = 4, Bottom = 8, All = 15 };

    // Places the widget at its design rectangle, which holds for a parent of the design size.
    void Add(QWidget* widget, const QRect& design, QSize parentDesign, unsigned anchors);
    // Moves and sizes every widget after its parent's size has changed.
    void Apply() const;

private:
    struct TItem {
        QWidget* Widget;
        QRect Design;
        QSize ParentDesign;
        unsigned Anchors;
    };
    std::vector<TItem> FItems;
};
