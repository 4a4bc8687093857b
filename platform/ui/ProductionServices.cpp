#include "platform/ui/ProductionServices.h"

#include "platform/DecimalSeparator.h"
#include "platform/Services.h"
#include "platform/ui/LocaleSeparator.h"

ProductionServices::ProductionServices(const QString& organization, const QString& application)
    : settings(organization, application)
{
    Services::SetMessages(&messages);
    Services::SetFileDialogs(&fileDialogs);
    Services::SetSettings(&settings);
    Services::SetShell(&shell);
    SetDecimalSeparator(LocaleDecimalSeparator(QLocale()));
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
