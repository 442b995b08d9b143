// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZU_ControlUtils.h"

#include "ZU_Utils.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWidget>

#include <utility>

void ScrollPageDown(QScrollArea* scrollBox)
{
    scrollBox->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
}

void ScrollPageUp(QScrollArea* scrollBox)
{
    scrollBox->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepSub);
}

void ShowAboutMessage(const std::string& appVersion, const std::string& appDate)
{
    QMessageBox box(QMessageBox::NoIcon, QApplication::applicationDisplayName(),
                    QString::fromStdString(AboutMessageText(appVersion, appDate)), QMessageBox::Ok);
    box.exec();
}

namespace {

TErrorMessageHandler& ErrorMessageHandler()
{
    static TErrorMessageHandler handler;
    return handler;
}

} // namespace

TErrorMessageHandler SetErrorMessageHandler(TErrorMessageHandler handler)
{
    // Hands back the former handler, so a caller can restore it afterwards.
    return std::exchange(ErrorMessageHandler(), std::move(handler));
}

void ShowErrorMessage(const std::string& message)
{
    if (ErrorMessageHandler()) {
        ErrorMessageHandler()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(),
                    QString::fromStdString(message), QMessageBox::Ok);
    box.exec();
}

// The face is compared without regard to case and stays first as given: "courier" gives "courier",
// "Liberation Mono". An unlisted face comes back alone.
QStringList FontFamilies(const QString& face)
{
    struct TStandIn {
        const char* Face;
        QStringList StandIns;
    };
    static const TStandIn StandIns[] = {
        // fonts-liberation (widths of Arial, close to MS Sans Serif's); fonts-dejavu-core
        {"MS Sans Serif", {"Liberation Sans", "DejaVu Sans"}},
        // fonts-liberation, metric-compatible
        {"Times New Roman", {"Liberation Serif"}},
        // fonts-urw-base35
        {"Bookman Old Style", {"URW Bookman"}},
        // fonts-liberation, metric-compatible with Courier New
        {"Courier", {"Liberation Mono"}},
    };
    for (const TStandIn& standIn : StandIns)
        if (face.compare(QLatin1String(standIn.Face), Qt::CaseInsensitive) == 0)
            return QStringList{face} + standIn.StandIns;
    return {face};
}

void TAnchors::Add(QWidget* widget, const QRect& design, QSize parentDesign, unsigned anchors)
{
    widget->setGeometry(design);
    FItems.push_back({widget, design, parentDesign, anchors});
}

void TAnchors::Apply() const
{
    for (const TItem& item : FItems) {
        // The widget must have a parent here, as its size is read without a check.
        const QSize parent = item.Widget->parentWidget()->size();
        // Measured from the design size, not the last geometry, so repeated calls do not add up.
        const int dx = parent.width() - item.ParentDesign.width();
        const int dy = parent.height() - item.ParentDesign.height();
        QRect rect = item.Design;
        // With a parent grown from 400 to 460, dx is 60: a widget 100 wide becomes 160 when
        // anchored left and right, or moves 60 to the right when anchored right only. Without
        // Right it keeps its place and width.
        if ((item.Anchors & Right) != 0) {
            if ((item.Anchors & Left) != 0)
                rect.setWidth(rect.width() + dx);
            else
                rect.moveLeft(rect.left() + dx);
        }
        if ((item.Anchors & Bottom) != 0) {
            if ((item.Anchors & Top) != 0)
                rect.setHeight(rect.height() + dy);
            else
                rect.moveTop(rect.top() + dy);
        }
        item.Widget->setGeometry(rect);
    }
}
