// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>
#include <string_view>

class QAction;
class QMenu;
class QPoint;
class QWidget;
class TADTranslation;

// What the windows offer on Arabic text besides showing it: copying it as Unicode for other
// programs and speaking it.

// The id text as Unicode Arabic (NFC).
QString UnicodeArabic(std::string_view id);
// A row as it is copied: the Arabic, a tab, the translation.
QString CopiedRow(const TADTranslation& item);
void CopyToClipboard(const QString& text);

// A context menu of the widget that deletes itself once hidden.
QMenu* NewContextMenu(QWidget* parent);
QAction* AddMenuAction(QMenu* menu, const char* name, const QString& caption, std::function<void()> run);
// Gives the widget a context menu, built when asked for (none: no menu) and popped up without
// waiting for the choice. A press of the right button opens it, and so does a context-menu event
// that the press did not already answer.
void SetContextMenu(QWidget* widget, std::function<QMenu*()> build);
