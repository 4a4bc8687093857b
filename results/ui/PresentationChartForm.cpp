#include "results/ui/PresentationChartForm.h"

#include "components/Exceptions.h"
#include "components/files/TextFile.h"
#include "components/ui/ChartAdapter.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/QtString.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Settings.h"
#include "platform/ui/PageSetup.h"
#include "results/ui/ChartPropertiesDialog.h"
#include "results/ui/ZoomChartView.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>

namespace {

// The largest template the window reads; ours are a few kilobytes.
constexpr std::uintmax_t MaxTemplateBytes = 64 * 1024;

RgbColour SystemColour(int index)
{
    const QPalette palette = QGuiApplication::palette();
    switch (index) {
    case 5: return FromQColor(palette.color(QPalette::Base));           // window background
    case 15: return FromQColor(palette.color(QPalette::Button));        // button face
    case 14: return FromQColor(palette.color(QPalette::HighlightedText));
    case 13: return FromQColor(palette.color(QPalette::Highlight));
    default: return FromQColor(palette.color(QPalette::WindowText));    // 8 the window text
    }
}

// The caption of a chart whose type has not been chosen.
const char* const EmptyChartTitle = "No Chart Type Selected";

const char* const HintsText =
    "HINTS FOR VIEWING AND MODIFYING CHARTS:\r\r"
    "Choose the chart type of each chart from its list; only the charts whose data exist are listed. "
    "Choose \"None\" in a list to give the other chart the whole window.\r\r"
    "A chart is zoomed by dragging a rectangle over it with the left mouse button; a click with the right "
    "mouse button shows the whole chart again.\r\r"
    "Line widths can be changed using the up/down control.\r\r"
    "Pointer symbols can be turned on or off using the checkbox control.\r\r"
    "The \"Edit, Copy, or Print Chart\" button under a chart opens its Chart Properties: "
    "the chart title, the legend and its place, the colours of the chart and of its plot area, and the grids; "
    "per axis the caption, the minimum and maximum (uncheck Automatic to fix them) and the label format "
    "(0 forces a digit, # shows an optional digit); per series its title, colour, line width and points.\r\r"
    "Changes of titles, axes and series last until the chart is built again (a new type, the line width or "
    "the points); changes of fonts, colours, grids and legend place stay with the chart type while the window "
    "is open, and are kept for later by saving a template.\r\r"
    "HINTS FOR TEMPLATES:\r\r"
    "\"Save Template\" keeps the look of the left chart for its chart type in a file of the current folder, the "
    "folder of the input file, so that the templates go with the project; \"Read and Apply Template\" gives the "
    "left chart the look saved there for its type.\r\r"
    "HINTS FOR PRINTING AND EXPORTING CHARTS:\r\r"
    "In Chart Properties, Copy puts the chart on the clipboard as a picture, Print prints it to fill the "
    "page within the margins of Page Setup, Save Picture writes a PNG or SVG "
    "file, and Export Data writes the points of every series to a CSV file that spreadsheet programs open.";

} // namespace

TPresentation_Chart_Form::TPresentation_Chart_Form(Sources sources, QWidget* parent)
    : QDialog(parent), s_(std::move(sources))
{
    setObjectName("Presentation_Chart_Form");
    setWindowTitle("Presentation Charts");
    setWindowFlags(windowFlags() | Qt::WindowMaximizeButtonHint | Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);

    const char* listNames[2] = {"Chart_Type_ComboBox1", "ComboBox2"};
    const char* chartNames[2] = {"Chart1", "Chart2"};
    const char* editNames[2] = {"EditChart1Button", "EditChart2Button"};
    const char* editCaptions[2] = {"Edit, Copy,  or Print Chart 1", "Edit, Copy, or Print Chart 2"};
    for (int side : {Left, Right}) {
        auto* list = new QComboBox(this);
        list->setObjectName(listNames[side]);
        list->setMaxVisibleItems(23);
        list->setMinimumContentsLength(34);
        lists_[side] = list;
        auto* chart = new QChart;
        auto* view = new ZoomChartView(chart, this);
        view->setObjectName(chartNames[side]);
        view->setRenderHint(QPainter::Antialiasing);
        view->zoomed = [this, side](const QRectF& part) {
            Draw(static_cast<Side>(side), ZoomedDescription(descriptions_[side], part.left(), part.right(), part.top(), part.bottom()));
        };
        view->reset = [this, side] { Draw(static_cast<Side>(side)); };
        views_[side] = view;
        // Until a type is chosen both charts are empty and look alike; the right chart's own back wall
        // comes with its first chart type.
        styles_[side] = {0, PresentationDesignStyle(false)};
        descriptions_[side].Title = EmptyChartTitle;
        ApplyChartDescription(*chart, descriptions_[side], styles_[side].style);
        auto* edit = new QPushButton(editCaptions[side], this);
        edit->setObjectName(editNames[side]);
        edit->setAutoDefault(false);
        editButtons_[side] = edit;
        connect(edit, &QPushButton::clicked, this, [this, side] { EditChartButtonClick(static_cast<Side>(side)); });
    }
    connect(lists_[Left], &QComboBox::currentIndexChanged, this, [this] {
        if (!activating_)
            Chart_Type_ComboBox1Change();
    });
    connect(lists_[Right], &QComboBox::currentIndexChanged, this, [this] {
        if (!activating_)
            ComboBox2Change();
    });

    lineWidthLabel_ = new QLabel("Line Width", this);
    lineWidth_ = new QSpinBox(this);
    lineWidth_->setObjectName("LineWidthUpDown");
    lineWidth_->setRange(MinPresentationLineWidth, MaxPresentationLineWidth);
    lineWidth_->setValue(std::clamp(s_.state.LineWidth, MinPresentationLineWidth, MaxPresentationLineWidth));
    connect(lineWidth_, &QSpinBox::valueChanged, this, &TPresentation_Chart_Form::LineWidthChange);
    showPoints_ = NamedCheckBox(this, "ShowPointsCheckBox", "Show Points");
    showPoints_->setChecked(s_.state.ShowPoints);
    connect(showPoints_, &QCheckBox::toggled, this, &TPresentation_Chart_Form::ShowPointsCheckBoxClick);

    auto button = [this](const char* name, const char* caption, void (TPresentation_Chart_Form::*handler)()) {
        QPushButton* b = NamedPlainButton(this, name, caption);
        connect(b, &QPushButton::clicked, this, handler);
        return b;
    };
    hintsButton_ = button("HintsButton", "Hints", &TPresentation_Chart_Form::HintsButtonClick);
    fontsButton_ = button("SetFontsButton", "Fonts", &TPresentation_Chart_Form::SetFontsButtonClick);
    // Created hidden: the presentation fonts are not offered from this window.
    fontsButton_->hide();
    saveButton_ = button("SaveChartButton", "Save Template for Left Chart", &TPresentation_Chart_Form::SaveChartButtonClick);
    loadButton_ = button("LoadChartButton", "Read and Apply Template to Left Chart",
                         &TPresentation_Chart_Form::LoadChartButtonClick);
    closeButton_ = NamedButton(this, "CloseButton", "Close");
    closeButton_->setAutoDefault(false);
    connect(closeButton_, &QPushButton::clicked, this, &QDialog::accept);

    // The two charts take a large window, but no larger than the screen shows.
    QSize size(1440, 900);
    if (const QScreen* shown = parentWidget() ? parentWidget()->screen() : screen())
        size = size.boundedTo(shown->availableGeometry().size());
    resize(size);
    FormActivate();
}

TPresentation_Chart_Form::~TPresentation_Chart_Form() { s_.state.WindowOpen = false; }

QChart* TPresentation_Chart_Form::Chart(Side side) const { return views_[side]->chart(); }

// Templates go with the project: the current folder is the folder of the open input file.
std::string TPresentation_Chart_Form::TemplatesFolder() { return QDir::currentPath().toStdString(); }

void TPresentation_Chart_Form::FormActivate()
{
    s_.state.WindowOpen = true;
    const std::vector<std::string> types = ListedChartTypes(s_.store, s_.store.RunInputs);
    activating_ = true;
    for (int side : {Left, Right}) {
        QComboBox* list = lists_[side];
        const QString current = list->currentText();
        const auto& heads = side == Left ? LeftListHeads : RightListHeads;
        list->clear();
        list->addItem(Q(heads[0]));
        list->addItem(Q(heads[1]));
        for (const std::string& text : types)
            list->addItem(Q(text));
        const int keep = list->findText(current);
        list->setCurrentIndex(keep >= 0 ? keep : 0);
    }
    activating_ = false;
    LayOut();
}

std::string TPresentation_Chart_Form::ListText(Side side) const { return lists_[side]->currentText().toStdString(); }

bool TPresentation_Chart_Form::Shown(Side side) const
{
    const auto& heads = side == Left ? LeftListHeads : RightListHeads;
    const std::string text = ListText(side);
    return text != heads[0] && text != heads[1];
}

void TPresentation_Chart_Form::Chart_Type_ComboBox1Change() { ListChanged(Left); }
void TPresentation_Chart_Form::ComboBox2Change() { ListChanged(Right); }

void TPresentation_Chart_Form::ListChanged(Side side)
{
    changedList_ = side;
    const bool left = Shown(Left), right = Shown(Right);
    saveButton_->setEnabled(left);
    loadButton_->setEnabled(left);
    if (side == Right) {
        saveButton_->setText(right ? "Save Template for Left Chart" : "Save Template for Chart");
        loadButton_->setText(right ? "Read and Apply Template for Left Chart" : "Read and Apply Template for Chart");
    }
    LayOut();
    if (left)
        ShowChartType(Left, ListText(Left));
    if (right)
        ShowChartType(Right, ListText(Right));
    changedList_.reset();
}

void TPresentation_Chart_Form::LayOut()
{
    const int w = width(), h = height();
    const bool left = Shown(Left), right = Shown(Right);
    const bool both = left == right; // neither shown: the empty charts keep their places
    const int chartTop = 84, chartHeight = std::max(120, h - chartTop - 110);
    const int half = (w - 60) / 2;
    QRect areas[2];
    if (both) {
        areas[Left] = QRect(20, chartTop, half, chartHeight);
        areas[Right] = QRect(half + 40, chartTop, half, chartHeight);
    } else {
        areas[Left] = areas[Right] = QRect(20, chartTop, w - 40, chartHeight);
    }
    for (int side : {Left, Right}) {
        const bool visible = both || (side == Left ? left : right);
        views_[side]->setGeometry(areas[side]);
        views_[side]->setVisible(visible);
        editButtons_[side]->setVisible(visible);
        editButtons_[side]->adjustSize();
        editButtons_[side]->move(areas[side].left(), areas[side].bottom() + 8);
    }
    for (QComboBox* list : lists_)
        list->adjustSize();
    lists_[Left]->move(20, 12);
    lists_[Right]->move(half + 40, 12);

    int x = 20;
    const int row = 50;
    lineWidthLabel_->adjustSize();
    lineWidthLabel_->move(x, row + 4);
    x += lineWidthLabel_->width() + 8;
    lineWidth_->adjustSize();
    lineWidth_->move(x, row);
    x += lineWidth_->width() + 24;
    showPoints_->adjustSize();
    showPoints_->move(x, row + 2);
    x += showPoints_->width() + 24;
    hintsButton_->adjustSize();
    hintsButton_->move(x, row - 2);
    x += hintsButton_->width() + 12;
    fontsButton_->adjustSize();
    fontsButton_->move(x, row - 2);

    // The three bottom buttons, centred.
    for (QPushButton* b : {saveButton_, loadButton_, closeButton_})
        b->adjustSize();
    const int total = saveButton_->width() + loadButton_->width() + closeButton_->width() + 50;
    int bx = w / 2 - total / 2;
    for (QPushButton* b : {saveButton_, loadButton_, closeButton_}) {
        b->move(bx, h - 50);
        bx += b->width() + 25;
    }
}

void TPresentation_Chart_Form::ShowChartType(Side side, const std::string& text)
{
    const ResultInputs& inputs = s_.store.RunInputs;
    const ChartBuildCheck check = CheckChartType(text, s_.store, inputs);
    if (!check.Known)
        return;
    if (!check.Message.empty()) {
        Services::Messages().Error(check.Message);
        return;
    }
    if (check.Code == 0) {
        Code(side) = 0;
        return;
    }
    const int code = check.Code;
    int section = 0;
    if (IsSectionChart(code)) {
        s_.session.SectionGraphKind = code == 7 ? 1 : 2;
        if (SectionChartAsks(code, s_.store)) {
            if (changedList_ == side) {
                const int offered = code == 9 ? static_cast<int>(inputs.SectionNonlinearEI.size()) : s_.store.McNumSections();
                const std::optional<int> choice = s_.askSection ? s_.askSection(offered) : std::nullopt;
                lastSelectorOk_ = choice.has_value();
                if (choice)
                    s_.session.SelectedSection = *choice;
            }
            if (!lastSelectorOk_)
                return;
        } else {
            // The one section with results.
            int only = 0;
            for (int q = 0; q < s_.store.McNumSections(); ++q)
                if (s_.store.McNumThrusts(q) > 0)
                    only = q + 1;
            s_.session.SelectedSection = only;
        }
        section = s_.session.SelectedSection;
    }
    Code(side) = code;
    descriptions_[side] = BuildPresentationChart(code, RunChartSources(s_.store, {s_.state.LineWidth, s_.state.ShowPoints}),
                                          section);
    descriptions_[side].Footer = s_.footer;
    if (styles_[side].code != code)
        styles_[side] = {code, PresentationDesignStyle(side == Right)};
    Draw(side);
}

void TPresentation_Chart_Form::Draw(Side side) { Draw(side, descriptions_[side]); }

void TPresentation_Chart_Form::Draw(Side side, const ChartDescription& description)
{
    ChartStyle style = styles_[side].style;
    if (description.TakesPresentationFonts && s_.fonts.ApplyFontsToAllGraphs)
        style = WithGraphFonts(style, s_.fonts, &SystemColour, logicalDpiY());
    ApplyChartDescription(*Chart(side), description, style);
}

void TPresentation_Chart_Form::ShowPointsCheckBoxClick()
{
    s_.state.ShowPoints = showPoints_->isChecked();
    ShowChartType(Left, ListText(Left));
    ShowChartType(Right, ListText(Right));
}

void TPresentation_Chart_Form::LineWidthChange(int width)
{
    s_.state.LineWidth = std::clamp(width, MinPresentationLineWidth, MaxPresentationLineWidth);
    ShowChartType(Left, ListText(Left));
    if (Shown(Right))
        ShowChartType(Right, ListText(Right));
}

void TPresentation_Chart_Form::EditChartButtonClick(Side side)
{
    if (!pages_[side])
        pages_[side] = std::make_unique<PageSetup>();
    ChartPropertiesDialog dialog(descriptions_[side], styles_[side].style, *views_[side], *pages_[side], s_.runModal, this);
    dialog.setWindowTitle(side == Left ? "Editor for Left Chart" : "Editor for Right Chart");
    const int result = s_.runModal ? s_.runModal(dialog) : dialog.exec();
    if (result == QDialog::Accepted) {
        descriptions_[side] = dialog.Description();
        styles_[side] = {Code(side), dialog.Style()};
    }
    // Also after Cancel: changes shown with Apply go again.
    Draw(side);
}

void TPresentation_Chart_Form::HintsButtonClick() { Services::Messages().Information(HintsText); }

void TPresentation_Chart_Form::SetFontsButtonClick()
{
    if (s_.showFonts)
        s_.showFonts();
}

void TPresentation_Chart_Form::SaveChartButtonClick()
{
    const int code = s_.state.LeftCode;
    const std::string file = TemplateFileName(code);
    if (file.empty())
        return;
    const std::string folder = TemplatesFolder();
    const ChartStyle style = styles_[Left].code == code ? styles_[Left].style : PresentationDesignStyle(false);
    const QString path = QDir(Q(folder)).filePath(Q(file));
    try {
        WriteWholeFile(path.toStdString(), WriteChartTemplate(style));
    } catch (const EInOutError& e) {
        Services::Messages().Error("The template " + path.toStdString() + " cannot be written: " + e.what());
    }
}

void TPresentation_Chart_Form::LoadChartButtonClick()
{
    const int code = s_.state.LeftCode;
    const std::string file = TemplateFileName(code);
    if (!file.empty())
        ApplyChartTemplate(file, TemplateTypeText(code));
}

void TPresentation_Chart_Form::ApplyChartTemplate(const std::string& fileName, const std::string& text)
{
    const std::string folder = TemplatesFolder();
    const QString path = QDir(Q(folder)).filePath(Q(fileName));
    if (!QFileInfo(path).isFile()) {
        Services::Messages().Error("The template for this chart type (" + fileName +
                                   ") is not on the current folder. You will need to save "
                                   "this template first or copy an existing version to the current folder from another folder.");
        return;
    }
    std::string bytes;
    try {
        bytes = ReadWholeFile(path.toStdString(), MaxTemplateBytes);
    } catch (const EInOutError& e) {
        Services::Messages().Error("The template " + path.toStdString() + " cannot be read: " + e.what());
        return;
    }
    const std::optional<ChartStyle> style = ReadChartTemplate(bytes, PresentationDesignStyle(false));
    if (!style) {
        Services::Messages().Error("The file " + path.toStdString() + " is not a chart template.");
        return;
    }
    styles_[Left] = {s_.state.LeftCode, *style};
    ShowChartType(Left, text);
}

void TPresentation_Chart_Form::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    LayOut();
}

void TPresentation_Chart_Form::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    s_.state.WindowOpen = true;
}

void TPresentation_Chart_Form::closeEvent(QCloseEvent* event)
{
    s_.state.WindowOpen = false;
    QDialog::closeEvent(event);
}

void TPresentation_Chart_Form::done(int result)
{
    s_.state.WindowOpen = false;
    QDialog::done(result);
}
