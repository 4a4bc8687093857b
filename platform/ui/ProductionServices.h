#pragma once

#include "platform/ui/QtFileDialogs.h"
#include "platform/ui/QtMessages.h"
#include "platform/ui/QtSettings.h"
#include "platform/ui/QtShell.h"

// The production services, installed for the lifetime of the object (the application creates one in
// main), and the user's decimal separator taken from the locale. The dynamic-library loader and the
// clock are the system's defaults already.
class ProductionServices {
public:
    ProductionServices(const QString& organization, const QString& application);
    ~ProductionServices();
    ProductionServices(const ProductionServices&) = delete;
    ProductionServices& operator=(const ProductionServices&) = delete;

    // The window that boxes and dialogs are modal to.
    void SetParentWindow(QWidget* window);

    QtMessages messages;
    QtFileDialogs fileDialogs;
    QtSettings settings;
    QtShell shell;
};
