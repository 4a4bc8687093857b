#include "app/ui/MainWindowFrame.h"

#include "app/CommandTable.h"
#include "app/RecentFiles.h"
#include "app/ui/CommandIcons.h"
#include "app/ui/StatusBarPanel.h"
#include "components/AccessKeys.h"
#include "components/StringUtils.h"
#include "components/ui/QtString.h"
#include "results/ui/PlotForm.h"

#include <QAction>
#include <QMainWindow>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include <algorithm>

namespace {

// A captioned button breaks its caption over two lines, as the wide buttons of the toolbar show it.
QString LargeCaption(std::string_view text)
{
    QString caption = Q(text);
    const qsizetype space = caption.indexOf(' ');
    if (space > 0)
        caption[space] = '\n';
    return caption;
}

// The items whose captions mark no access key, and those of its submenus, take one by the menus' rule.
void GiveAccessKeys(QMenu& menu)
{
    std::vector<QAction*> items;
    std::vector<std::string> texts;
    for (QAction* action : menu.actions())
        if (!action->isSeparator() && !action->text().isEmpty()) {
            items.push_back(action);
            texts.push_back(action->text().toStdString());
        }
    const std::vector<std::string> keyed = MenuTextsWithAccessKeys(texts);
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->setText(QString::fromStdString(keyed[i]));
        if (QMenu* sub = items[i]->menu())
            GiveAccessKeys(*sub);
    }
}

} // namespace

MainWindowFrame::MainWindowFrame(QMainWindow& window, Commands commands)
    : window_(window), commands_(std::move(commands))
{
    BuildMenus();
    BuildToolbar();
    BuildStatusBar();
}

void MainWindowFrame::BuildMenus()
{
    std::map<std::string, QMenu*> submenus;
    for (const MenuInfo& m : MainMenus()) {
        QMenu* menu = window_.menuBar()->addMenu(Q(m.caption));
        menu->setObjectName(Q(m.name));
        menus_[std::string(m.name)] = menu;
        for (const MenuItemInfo& item : MenuItems()) {
            if (item.menu != m.menu)
                continue;
            if (item.name == "FileExit") {
                // The recent files stand between their two separators, before Exit.
                menu->addSeparator()->setObjectName("FileMRUBegin");
                for (int slot = 0; slot < RecentFileSlots; ++slot) {
                    QAction* recent = menu->addAction(QString());
                    recent->setObjectName(QString("FileMRU%1").arg(slot));
                    recent->setVisible(false);
                    QObject::connect(recent, &QAction::triggered, &window_, [this, slot] { commands_.openRecentFile(slot); });
                    recentActions_.push_back(recent);
                }
                recentBreak_ = menu->addSeparator();
                recentBreak_->setObjectName("FileMRUBreak");
                recentBreak_->setVisible(false);
            }
            QMenu* target = menu;
            if (!item.submenu.empty()) {
                QMenu*& sub = submenus[std::string(item.submenu)];
                if (!sub) {
                    sub = menu->addMenu(Q(item.submenu));
                    submenus_.push_back(sub);
                }
                target = sub;
            } else if (item.separatorBefore) {
                menu->addSeparator();
            }
            QAction* action = target->addAction(CommandIcon(item.name), Q(item.caption));
            action->setObjectName(Q(item.name));
            if (!item.shortcut.empty())
                action->setShortcut(QKeySequence(Q(item.shortcut)));
            if (item.helpTopic != 0)
                action->setProperty("helpTopic", item.helpTopic);
            const std::string name(item.name);
            QObject::connect(action, &QAction::triggered, &window_, [this, name] { commands_.run(name); });
            action->setEnabled(false);
            actions_[name] = action;
        }
        if (m.menu == MainMenu::Window) {
            menu->addSeparator()->setObjectName("N1");
            for (int i = 0; i < WindowMenuSlots; ++i) {
                QAction* slotAction = menu->addAction(QString());
                slotAction->setVisible(false);
                QObject::connect(slotAction, &QAction::triggered, &window_, [this, slotAction] {
                    commands_.activateChild(slotAction->property("windowIndex").toInt());
                });
                windowSlots_.push_back(slotAction);
            }
        }
        GiveAccessKeys(*menu);
    }
}

void MainWindowFrame::BuildToolbar()
{
    for (int row = 1; row <= 2; ++row) {
        if (row == 2)
            window_.addToolBarBreak();
        // Named for a screen reader and the toolbars' menu by what they hold.
        auto* bar = new QToolBar(row == 1 ? "Data, Analysis and Results" : "More Data and Graphs", &window_);
        bar->setObjectName(row == 1 ? "SpeedButtonPanel" : "SpeedButtonPanel2");
        bar->setMovable(false);
        bar->setIconSize(QSize(18, 18));
        window_.addToolBar(Qt::TopToolBarArea, bar);
        for (const ToolButtonInfo& info : ToolButtons()) {
            if (info.row != row)
                continue;
            auto* button = new QToolButton(bar);
            button->setObjectName(Q(info.name));
            button->setAutoRaise(true);
            button->setIcon(ToolButtonIcon(info.name));
            if (info.large) {
                button->setText(LargeCaption(info.text));
                button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
            } else {
                button->setToolTip(Q(info.text));
                button->setToolButtonStyle(Qt::ToolButtonIconOnly);
            }
            const std::string command(info.command);
            QObject::connect(button, &QToolButton::clicked, &window_, [this, command] { commands_.run(command); });
            button->setEnabled(false);
            QAction* holder = bar->addWidget(button);
            holder->setVisible(info.visible);
            buttons_[std::string(info.name)] = button;
        }
    }
}

void MainWindowFrame::BuildStatusBar()
{
    const std::pair<const char*, int> panels[] = {
        {"Ready for Input", 500}, {"USCS Units", 125}, {"Conventional Analysis Mode", 225}, {"Static Loading", 50}};
    for (auto [text, width] : panels) {
        auto* label = new StatusBarPanel(text, width, statusPanels_.empty(), &window_);
        label->setFont(QFont("Arial"));
        window_.statusBar()->addPermanentWidget(label);
        statusPanels_.push_back(label);
    }
}

QMenu* MainWindowFrame::Menu(const std::string& name) const { return menus_.at(name); }

QAction* MainWindowFrame::Action(const std::string& name) const
{
    auto it = actions_.find(name);
    return it == actions_.end() ? nullptr : it->second;
}

QToolButton* MainWindowFrame::Button(const std::string& name) const
{
    auto it = buttons_.find(name);
    return it == buttons_.end() ? nullptr : it->second;
}

QAction* MainWindowFrame::RecentFileAction(int slot) const { return recentActions_.at(static_cast<std::size_t>(slot)); }
QLabel* MainWindowFrame::StatusPanel(int index) const { return statusPanels_.at(static_cast<std::size_t>(index)); }

void MainWindowFrame::ShowRecentFiles(const RecentFiles& recent)
{
    for (int slot = 0; slot < RecentFiles::Count(); ++slot) {
        const std::string& caption = recent.Slot(slot).caption;
        recentActions_[static_cast<std::size_t>(slot)]->setText(Q(LiteralMenuText(caption)));
        recentActions_[static_cast<std::size_t>(slot)]->setVisible(!caption.empty());
    }
    recentBreak_->setVisible(!recent.Slot(0).caption.empty());
}

void MainWindowFrame::ShowWindowList(const QList<QMdiSubWindow*>& children)
{
    for (int i = 0; i < WindowMenuSlots; ++i) {
        QAction* slot = windowSlots_[static_cast<std::size_t>(i)];
        if (i < children.size()) {
            // A plot window's title shows the pointer's position: its entry keeps the plot's caption.
            const auto* plot = qobject_cast<TPlotForm*>(children[i]->widget());
            const QString title = plot ? plot->Caption() : children[i]->windowTitle();
            slot->setText(Q(LiteralMenuText(title.toStdString())));
            slot->setProperty("windowIndex", i);
            slot->setVisible(true);
        } else {
            slot->setVisible(false);
        }
    }
}

void MainWindowFrame::ShowEnabledStates(
    const std::function<bool(const std::string& name, const std::string& command)>& enabled)
{
    for (auto& [name, action] : actions_)
        action->setEnabled(enabled(name, name));
    for (auto& [name, button] : buttons_)
        button->setEnabled(enabled(name, std::string(FindToolButton(name)->command)));
    // A hidden action reports itself disabled, so its visibility follows the rule, never isEnabled().
    // A submenu is disabled with the last of its items, so that it does not open onto nothing to choose.
    for (QMenu* sub : submenus_) {
        const QList<QAction*> entries = sub->actions();
        sub->menuAction()->setEnabled(std::any_of(entries.begin(), entries.end(), [](const QAction* entry) {
            return !entry->isSeparator() && entry->isVisible() && entry->isEnabled();
        }));
    }
    const bool lrfdCombos = enabled("SaveLRFDCombos1", "SaveLRFDCombos1");
    QAction* lrfd = actions_.at("SaveLRFDCombos1");
    lrfd->setVisible(lrfdCombos);
    lrfd->setEnabled(lrfdCombos);
}
