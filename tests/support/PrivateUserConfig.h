#pragma once

#include <QByteArray>
#include <QTemporaryDir>

// Points this test process's folder of user configuration at a fresh folder of its own, before the
// application object exists: what Qt's file dialogs remember (folders, column widths, hidden columns) and any
// settings a test writes then neither come from the configuration of the user who runs the tests nor reach it
// or another run of the tests. The folder is removed when the process ends.
inline void UsePrivateUserConfig()
{
    static QTemporaryDir folder;
    if (folder.isValid())
        qputenv("XDG_CONFIG_HOME", folder.path().toLocal8Bit());
}
