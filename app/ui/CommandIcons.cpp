#include "app/ui/CommandIcons.h"

#include "app/CommandTable.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include <array>
#include <utility>

// The resources live in a static library, whose initializer the linker may drop: register them on first use.
static void RegisterIconResources()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(icons);
        return true;
    }();
    (void)registered;
}

namespace {

// Icons are rendered into pixmaps here rather than left to an icon-engine plugin, so that they show
// wherever the program runs, whatever plugins the machine's Qt has.
QIcon RenderedIcon(const QString& resource)
{
    RegisterIconResources();
    QSvgRenderer renderer(resource);
    if (!renderer.isValid())
        return {};
    QIcon icon;
    for (int size : {16, 18, 20, 24, 32, 48, 64, 128}) {
        QPixmap pixmap(size, size);
        pixmap.fill(Qt::transparent);
        QPainter painter(&pixmap);
        painter.setRenderHint(QPainter::Antialiasing);
        renderer.render(&painter);
        painter.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

constexpr std::array<std::pair<std::string_view, const char*>, 4> themeNames{{
    {"FileNewSpeedButton", "document-new"},
    {"FileOpenSpeedButton", "document-open"},
    {"SaveFileSpeedButton", "document-save"},
    {"FileSaveAsSpeedButton", "document-save-as"},
}};

} // namespace

QIcon ToolButtonIcon(std::string_view buttonName)
{
    RegisterIconResources();
    const QString resource = QStringLiteral(":/icons/%1.svg").arg(QString::fromUtf8(buttonName.data(), buttonName.size()));
    if (!QFile::exists(resource))
        return {};
    QIcon own = RenderedIcon(resource);
    for (const auto& [name, theme] : themeNames)
        if (name == buttonName)
            return QIcon::fromTheme(theme, own);
    return own;
}

QIcon CommandIcon(std::string_view commandName)
{
    for (const ToolButtonInfo& button : ToolButtons())
        if (button.command == commandName)
            return ToolButtonIcon(button.name);
    return {};
}

QIcon ProgramIcon() { return RenderedIcon(QStringLiteral(":/icons/kalno.svg")); }
