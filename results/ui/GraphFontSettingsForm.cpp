#include "results/ui/GraphFontSettingsForm.h"

#include "components/Exceptions.h"
#include "components/files/TextFile.h"
#include "components/ui/NamedWidgets.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "platform/Settings.h"

#include <QCheckBox>
#include <QDir>
#include <QFontDialog>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QStringDecoder>
#include <QVBoxLayout>

namespace {

const char* const ButtonCaptions[5] = {"Graph Title", "Axis Titles", "Axis Numbers", "Legend", "Footer"};
const char* const LabelCaptions[5] = {"Graph Title Font", "Axis Titles Font", "Axis Numbers Font", "Legend Font",
                                      "Footer Font"};
const char* const ButtonNames[5] = {"GraphTitleFontButton", "AxisTitleFontButton", "AxisNumberFontButton",
                                    "LegendFontButton", "FooterFontButton"};
const char* const LabelNames[5] = {"GraphTitleLabel", "AxisTitleFontLabel", "AxisNumberFontLabel", "LegendFontLabel",
                                   "FooterFontLabel"};

QFont ToQFont(const GraphFont& font)
{
    QFont result(QString::fromStdString(font.Name));
    result.setPointSize(std::max(1, font.Size));
    result.setBold(font.Bold);
    result.setItalic(font.Italic);
    return result;
}

QColor ToColour(const GraphFont& font)
{
    const DecodedColour colour = DecodeColourNumber(font.Colour);
    if (colour.System)
        return QGuiApplication::palette().color(QPalette::WindowText);
    return QColor(colour.Rgb.Red, colour.Rgb.Green, colour.Rgb.Blue);
}

void ShowFont(QLabel* label, const GraphFont& font)
{
    label->setFont(ToQFont(font));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, ToColour(font));
    label->setPalette(palette);
}

// The black sample line, as wide as the line width.
class SampleLine : public QWidget {
public:
    SampleLine(const int& width, QWidget* parent) : QWidget(parent), width_(width) { setFixedSize(160, 30); }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setPen(QPen(Qt::black, width_, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(5, height() / 2, width() - 5, height() / 2);
    }

private:
    const int& width_;
};

} // namespace

TGraphFontSettingsForm::TGraphFontSettingsForm(GraphFontSettings& settings, QWidget* parent)
    : QDialog(parent), settings_(settings)
{
    setObjectName("GraphFontSettingsForm");
    setWindowTitle("Presentation Graph Settings");
    setModal(false);

    auto* fonts = new QGridLayout;
    auto* heading = new QLabel("Fonts");
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    fonts->addWidget(heading, 0, 0);
    for (int i = 0; i < 5; ++i) {
        auto* button = new QPushButton(ButtonCaptions[i]);
        button->setObjectName(ButtonNames[i]);
        button->setAutoDefault(false);
        button->setMinimumWidth(120);
        connect(button, &QPushButton::clicked, this, [this, i] { FontButtonClick(i); });
        auto* label = new QLabel(LabelCaptions[i]);
        label->setObjectName(LabelNames[i]);
        label->setMinimumWidth(240);
        buttons_[static_cast<std::size_t>(i)] = button;
        labels_[static_cast<std::size_t>(i)] = label;
        fonts->addWidget(button, i + 1, 0);
        fonts->addWidget(label, i + 1, 1, Qt::AlignVCenter);
    }

    auto* other = new QGridLayout;
    other->addWidget(new QLabel("Line Width"), 0, 0);
    width_ = new QSpinBox;
    width_->setObjectName("Edit1");
    width_->setRange(MinGraphLineWidth, MaxGraphLineWidth);
    width_->setValue(1);
    connect(width_, &QSpinBox::valueChanged, this, &TGraphFontSettingsForm::UpDown1Click);
    sample_ = new SampleLine(sampleWidth_, this);
    other->addWidget(width_, 0, 1);
    other->addWidget(sample_, 0, 2);
    other->addWidget(new QLabel("Footer Text"), 1, 0);
    footer_ = new QLineEdit;
    footer_->setObjectName("Edit2");
    connect(footer_, &QLineEdit::textEdited, this, &TGraphFontSettingsForm::Edit2Change);
    other->addWidget(footer_, 1, 1, 1, 2);
    example_ = new QLabel;
    example_->setObjectName("ExampleFooterLabel");
    other->addWidget(example_, 2, 1, 1, 2);
    apply_ = NamedCheckBox(nullptr, "CheckBox1", "Apply to All Graphs");
    connect(apply_, &QCheckBox::toggled, this, &TGraphFontSettingsForm::CheckBox1Click);
    other->addWidget(apply_, 3, 0, 1, 3);

    auto* buttons = new QHBoxLayout;
    auto button = [this, buttons](const char* name, const char* caption, auto handler) {
        QPushButton* b = NamedPlainButton(nullptr, name, caption);
        connect(b, &QPushButton::clicked, this, handler);
        buttons->addWidget(b);
    };
    button("SaveButton", "Save", [this] { SaveButtonClick(); });
    button("ReadButton", "Read", [this] { ReadButtonClick(); });
    buttons->addStretch();
    button("OKButton", "OK", [this] { hide(); });
    button("CancelButton", "Cancel", [this] { hide(); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fonts);
    layout->addSpacing(10);
    layout->addLayout(other);
    layout->addStretch();
    layout->addLayout(buttons);
    FormActivate();
}

QString TGraphFontSettingsForm::FontFilePath()
{
    const std::string folder = Services::Settings().UserDataFolder();
    return folder.empty() ? QString() : QDir(QString::fromStdString(folder)).filePath("fontfile");
}

GraphFont& TGraphFontSettingsForm::Font(int index)
{
    GraphFont GraphFontSettings::*fonts[5] = {&GraphFontSettings::GraphTitleFont, &GraphFontSettings::AxisTitleFont,
                                              &GraphFontSettings::AxisNumberFont, &GraphFontSettings::LegendFont,
                                              &GraphFontSettings::FooterFont};
    return settings_.*fonts[index];
}

void TGraphFontSettingsForm::ShowFonts()
{
    for (int i = 0; i < 5; ++i)
        ShowFont(labels_[static_cast<std::size_t>(i)], Font(i));
    ShowFont(example_, settings_.FooterFont);
}

void TGraphFontSettingsForm::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    FormActivate();
}

void TGraphFontSettingsForm::FormActivate()
{
    ShowFonts();
    footer_->setText(QString::fromStdString(settings_.FooterText));
    example_->setText(footer_->text());
    if (settings_.LineWidth < MinGraphLineWidth || settings_.LineWidth > MaxGraphLineWidth)
        settings_.LineWidth = 1;
    sampleWidth_ = settings_.LineWidth;
    const QSignalBlocker block(width_);
    width_->setValue(settings_.LineWidth);
    apply_->setChecked(settings_.ApplyFontsToAllGraphs);
    sample_->update();
}

void TGraphFontSettingsForm::FontButtonClick(int index)
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, ToQFont(Font(index)), this, ButtonCaptions[index]);
    if (!ok)
        return;
    GraphFont& font = Font(index);
    font.Name = chosen.family().toStdString();
    font.Size = chosen.pointSize() > 0 ? chosen.pointSize() : font.Size;
    font.Bold = chosen.bold();
    font.Italic = chosen.italic();
    ShowFonts();
}

void TGraphFontSettingsForm::Edit2Change() { example_->setText(footer_->text()); }

void TGraphFontSettingsForm::UpDown1Click()
{
    settings_.LineWidth = width_->value();
    sampleWidth_ = settings_.LineWidth;
    sample_->update();
}

void TGraphFontSettingsForm::CheckBox1Click() { settings_.ApplyFontsToAllGraphs = apply_->isChecked(); }

void TGraphFontSettingsForm::SaveButtonClick()
{
    settings_.FooterText = footer_->text().toStdString();
    settings_.LineWidth = width_->value();
    const QString path = FontFilePath();
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        Services::Messages().Error("The graph settings cannot be saved: there is no data folder.");
        return;
    }
    // Written whole to a new file that replaces the old one, so a failed save keeps the previous settings.
    const std::string text = WriteGraphFontFile(settings_);
    try {
        WriteWholeFile(path.toStdString(), text);
    } catch (const EInOutError& e) {
        Services::Messages().Error("The graph settings cannot be saved to " + path.toStdString() + ": " + e.what());
    }
}

void TGraphFontSettingsForm::ReadButtonClick()
{
    const QString path = FontFilePath();
    QByteArray bytes;
    try {
        if (path.isEmpty())
            throw EInOutError("there is no data folder");
        const std::string read = ReadWholeFile(path.toStdString(), GraphFontFileMaxBytes);
        bytes = QByteArray(read.data(), static_cast<qsizetype>(read.size()));
    } catch (const EInOutError& e) {
        Services::Messages().Error("The graph settings cannot be read from " + path.toStdString() + ": " + e.what());
        return;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    QString text = utf8.decode(bytes);
    if (utf8.hasError())
        text = QString::fromLatin1(bytes);
    const GraphFontRead read = ReadGraphFontFile(text.toStdString(), settings_);
    ShowFonts();
    footer_->setText(QString::fromStdString(settings_.FooterText));
    example_->setText(footer_->text());
    {
        const QSignalBlocker block(width_);
        width_->setValue(std::clamp(settings_.LineWidth, MinGraphLineWidth, MaxGraphLineWidth));
    }
    if (settings_.LineWidth >= MinGraphLineWidth && settings_.LineWidth <= MaxGraphLineWidth)
        sampleWidth_ = settings_.LineWidth;
    sample_->update();
    apply_->setChecked(settings_.ApplyFontsToAllGraphs);
    if (!read.Ok)
        Services::Messages().Error(read.Message);
}
