// SPDX-License-Identifier: GPL-3.0-or-later
#include "ArabApplication.h"

#include "ZU_ControlUtils.h"

#include <exception>

TArabApplication::TArabApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    // No display name: the desktop platforms append it to every window caption (" — Arab"), and the
    // captions are to stand as they are. Message boxes still get "Arab", the application name.
    setApplicationName("Arab");
}

bool TArabApplication::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ShowErrorMessage(error.what());
    } catch (...) {
        ShowErrorMessage("Unknown error");
    }
    return false;
}
