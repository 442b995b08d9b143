#include "ZU_ControlUtils.h"

#include "ZU_Utils.h"

#include <QApplication>
#include <QMessageBox>
#include <QScrollArea>
#include <QScrollBar>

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
