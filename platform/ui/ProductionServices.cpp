#include "platform/ui/ProductionServices.h"

#include "platform/Services.h"

ProductionServices::ProductionServices(const QString& organization, const QString& application)
    : settings(organization, application)
{
    Services::SetMessages(&messages);
    Services::SetFileDialogs(&fileDialogs);
    Services::SetSettings(&settings);
    Services::SetShell(&shell);
}

ProductionServices::~ProductionServices()
{
    Services::SetMessages(nullptr);
    Services::SetFileDialogs(nullptr);
    Services::SetSettings(nullptr);
    Services::SetShell(nullptr);
}

void ProductionServices::SetParentWindow(QWidget* window)
{
    messages.SetParent(window);
    fileDialogs.SetParent(window);
}
