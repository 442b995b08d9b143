// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ArabUtils.h"

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

#include <string>
#include <string_view>

// The one place where the core's 8-bit text becomes Qt text and back.

// Font text to the characters our 8-bit font maps: byte b is U+F000 + b.
QString FontTextToQString(std::string_view font);
// Translations and captions held as Windows-1250 bytes.
QString Cp1250ToQString(std::string_view text);
std::string QStringToCp1250(const QString& text);
QColor ToQColor(TRgb rgb);

// The colour of a widget's text.
void SetTextColor(QWidget* widget, const QColor& color);

// The windows' "MS Sans Serif" and "Courier", which Linux lacks, with their stand-ins (FontFamilies;
// Courier's is Liberation Mono, of the same metrics as Courier New); the caller sets the size.
QFont SansFont();
QFont CourierFont();
