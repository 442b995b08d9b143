#include "ArabActions.h"

#include "ArabDictionary.h"
#include "ArabUnicode.h"
#include "QtText.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>

QString UnicodeArabic(std::string_view id)
{
    return QString::fromStdString(IdToUnicode(id));
}

QString CopiedRow(const TADTranslation& item)
{
    return UnicodeArabic(item.Arab().Id()) + '\t' + Cp1250ToQString(item.Translation());
}

void CopyToClipboard(const QString& text)
{
    QGuiApplication::clipboard()->setText(text);
}

QMenu* NewContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    return menu;
}

QAction* AddMenuAction(QMenu* menu, const char* name, const QString& caption, std::function<void()> run)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    QObject::connect(action, &QAction::triggered, menu, std::move(run));
    return action;
}

void PopUp(QMenu* menu, const QPoint& globalPos)
{
    menu->popup(globalPos);
}
