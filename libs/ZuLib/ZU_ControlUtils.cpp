#include "ZU_ControlUtils.h"

#include "ZU_Utils.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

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
    return std::exchange(ErrorMessageHandler(), std::move(handler));
}

void ShowErrorMessage(const std::string& message)
{
    if (ErrorMessageHandler()) {
        ErrorMessageHandler()(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationDisplayName(), QString::fromStdString(message),
                    QMessageBox::Ok);
    box.exec();
}
