// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtText.h"

#include "ZU_ControlUtils.h"
#include "ZU_StringUtils.h"

#include <QPalette>
#include <QWidget>

QString FontTextToQString(std::string_view font)
{
    // One character per byte; the loop must write them all, since the string starts uninitialized.
    QString text(static_cast<qsizetype>(font.size()), Qt::Uninitialized);
    QChar* out = text.data();
    // Byte 0x41 becomes U+F041. Without the unsigned cast, byte 0xE1 would count as -31 where char
    // is signed and give U+EFE1.
    for (const char ch : font)
        *out++ = QChar(static_cast<char16_t>(0xF000 + static_cast<unsigned char>(ch)));
    return text;
}

QString Cp1250ToQString(std::string_view text)
{
    QString result(static_cast<qsizetype>(text.size()), Qt::Uninitialized);
    QChar* out = result.data();
    for (const char ch : text)
        *out++ = QChar(static_cast<char16_t>(Cp1250ToUnicode(static_cast<unsigned char>(ch))));
    return result;
}

std::string QStringToCp1250(const QString& text)
{
    // toStdString gives UTF-8, which is what Utf8ToCp1250 takes.
    return Utf8ToCp1250(text.toStdString());
}

QColor ToQColor(TRgb rgb)
{
    return QColor(rgb.Red, rgb.Green, rgb.Blue);
}

QFont SansFont()
{
    QFont font;
    font.setFamilies(FontFamilies("MS Sans Serif"));
    return font;
}

QFont CourierFont()
{
    QFont font;
    font.setFamilies(FontFamilies("Courier"));
    // Steers Qt to a typewriter face if none of the families is installed.
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

void SetTextColor(QWidget* widget, const QColor& color)
{
    // Changes a copy, so the widget's other colours stay as they are.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, color);
    widget->setPalette(palette);
}
