// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>

// The application object: the one place where an exception that escapes an event handler is caught.
// Its message is shown in a message box captioned with the application title, the rest of that
// event's handling is skipped and the program goes on. Nothing propagates through Qt's event loop.
class TArabApplication : public QApplication {
public:
    TArabApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
