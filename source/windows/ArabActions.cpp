// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabActions.h"

#include "ArabDictionary.h"
#include "ArabUnicode.h"
#include "QtText.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>

namespace {

// Event filter that turns a right click on one widget into a menu. It is a child of that widget,
// so it lives exactly as long as the widget does and nobody has to keep or delete it.
class TContextMenuHook : public QObject {
public:
    TContextMenuHook(QWidget* widget, std::function<QMenu*()> build)
        : QObject(widget), FBuild(std::move(build))
    {
        widget->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        QPoint at;
        if (event->type() == QEvent::MouseButtonPress) {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() != Qt::RightButton)
                return false;
            at = mouse->globalPosition().toPoint();
        } else if (event->type() == QEvent::ContextMenu) {
            // Some platforms send a context-menu event after the right press. While the menu from
            // that press is up, the second event is swallowed, or a second menu would be built.
            if (FMenu != nullptr && FMenu->isVisible())
                return true; // the press of the same click opened it
            at = static_cast<QContextMenuEvent*>(event)->globalPos();
        } else {
            return false;
        }
        FMenu = FBuild();
        if (FMenu != nullptr)
            FMenu->popup(at);
        // True even when FBuild gave no menu, so that the widget's own standard menu does not
        // appear instead.
        return true;
    }

private:
    std::function<QMenu*()> FBuild;
    // A tracking pointer, because menus from NewContextMenu delete themselves after hiding; it is
    // null again by the next click.
    QPointer<QMenu> FMenu;
};

} // namespace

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
    // Hidden once a choice is made or the user clicks elsewhere; the choice runs before it goes.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    return menu;
}

QAction* AddMenuAction(QMenu* menu, const char* name, const QString& caption, std::function<void()> run)
{
    QAction* action = menu->addAction(caption);
    action->setObjectName(name);
    // The menu is the context object of the connection, so run is dropped together with the menu
    // and cannot be called after it.
    QObject::connect(action, &QAction::triggered, menu, std::move(run));
    return action;
}

void SetContextMenu(QWidget* widget, std::function<QMenu*()> build)
{
    // Not a leak: the hook's constructor makes the widget its parent and installs it as the
    // widget's event filter.
    new TContextMenuHook(widget, std::move(build));
}
