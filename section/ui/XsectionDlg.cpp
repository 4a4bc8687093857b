/*
 * Runs the window in which the pile's sections are edited, from building its controls to
 * committing or dropping the edits. Controls are stored into the session's buffer, the buffer is
 * shown again under the rules of its section type, and a redraw then builds the scenes for the two
 * paint boxes. Handlers that leave, add, insert or delete a section store the controls first,
 * because the controls are refilled afterwards. Closing passes through finished_, which keeps the
 * user from being asked twice.
 */
#include "section/ui/XsectionDlg.h"

#include "components/Exceptions.h"
#include "components/files/PrivateTemporaryFile.h"
#include "components/ui/ButtonKeys.h"
#include "components/ui/DataEdit.h"
#include "components/ui/NamedWidgets.h"
#include "components/ui/PageKeys.h"
#include "components/ui/ScreenFit.h"
#include "model/InputCodes.h"
#include "model/RebarTables.h"
#include "model/SectionTypes.h"
#include "platform/DecimalSeparator.h"
#include "platform/Messages.h"
#include "platform/Services.h"
#include "section/ElasticShapes.h"
#include "section/RebarRules.h"
#include "section/SectionProfile.h"
#include "section/SectionPropertyReport.h"
#include "section/SectionTables.h"
#include "section/SectionTypePages.h"
#include "section/SectionValidation.h"
#include "section/UnitCaptions.h"
#include "section/ui/CasingPage.h"
#include "section/ui/ConcretePage.h"
#include "section/ui/ConfinementPage.h"
#include "section/ui/ControlStateApplier.h"
#include "section/ui/DimensionsPage.h"
#include "section/ui/MicropilePage.h"
#include "section/ui/NonlinearBendingPage.h"
#include "section/ui/PageBuilder.h"
#include "section/ui/PrestressingPage.h"
#include "components/ui/RadioGroup.h"
#include "section/ui/RebarPage.h"
#include "section/ui/SectionPaintBox.h"
#include "section/ui/SectionEditorPage.h"
#include "section/ui/SectionPainter.h"
#include "section/ui/SectionTypePage.h"

#include <algorithm>

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// Does nothing when the list has another kind of model or no such item.
void EnableItem(QComboBox* combo, int item, bool enabled)
{
    if (auto* model = qobject_cast<QStandardItemModel*>(combo->model()))
        if (QStandardItem* entry = model->item(item))
            entry->setEnabled(enabled);
}

} // namespace

// The order matters. The controls must exist before they are configured or found by name, the
// database and the bar sizes must be in place before a section is shown, and the session must have
// begun before the selector and the controls read from it. The last call draws at once, so the
// scenes are there when the constructor returns.
TXsectionDlg::TXsectionDlg(TProgramData& data, const std::string& shapesDatabasePath, QWidget* parent,
                           const TGridTable* customBars, InputTables* tables)
    : QWidget(parent), data_(data), tools_(*this, data, tables)
{
    setObjectName("XsectionDlg");
    setWindowTitle(TXsectionDlg::Title);
    BuildWindow();
    tools_.Binding().ConfigureBoxes(data_.Units());
    dimensionsPage_->SetUnitCaptions();
    LoadShapesDatabase(shapesDatabasePath);
    rebarPage_->FillBarSizeLists(customBars);
    tools_.BeginSession();
    FillSelector();
    ShowSectionInControls();
    RedrawSection();
}

TXsectionDlg::~TXsectionDlg() = default;

void TXsectionDlg::BuildWindow()
{
    auto* top = new QHBoxLayout;
    auto* sectionLabel = new QLabel("Section:", this);
    selector_ = NamedComboBox(this, "SectionNumberComboBox");
    selector_->setMinimumWidth(140);
    sectionLabel->setBuddy(selector_);
    numberLabel_ = NamedLabel(this, "LabelNumberSections");
    addButton_ = NamedButton(this, "AddSectionButton", "Add Section");
    insertButton_ = NamedButton(this, "InsertSectionButton", "Insert Section");
    deleteButton_ = NamedButton(this, "DeleteSectionButton", "Delete Section");
    copyCheck_ = NamedCheckBox(this, "CopyCheckBox", "Copy Shown Section");
    copyCheck_->setChecked(true);
    top->addWidget(sectionLabel);
    top->addWidget(selector_);
    top->addSpacing(12);
    top->addWidget(numberLabel_);
    top->addStretch(1);
    top->addWidget(addButton_);
    top->addWidget(insertButton_);
    top->addWidget(deleteButton_);
    top->addWidget(copyCheck_);

    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    typePage_ = AddPage<SectionTypePage>("Section Type");
    dimensionsPage_ = AddPage<DimensionsPage>("Dimensions");
    connect(dimensionsPage_, &DimensionsPage::lengthChanged, this, &TXsectionDlg::ShowPileLength);
    concretePage_ = AddPage<ConcretePage>("Concrete");
    rebarPage_ = AddPage<RebarPage>("Rebars");
    confinementPage_ = AddPage<ConfinementPage>("Trans. Reinf.");
    prestressingPage_ = AddPage<PrestressingPage>("Prestressing");
    casingPage_ = AddPage<CasingPage>("Steel Properties");
    micropilePage_ = AddPage<MicropilePage>("Micropile");
    nonlinearPage_ = AddPage<NonlinearBendingPage>("Nonlinear EI");

    // The drawing of the section and of the pile's profile, in the same place.
    auto* view = new QVBoxLayout;
    auto* show = NamedRadioGroup(this, "ShowRadioGroup", " Show ", {"Section", "Profile"}, 2);
    show->SetItemIndex(0);
    sectionBox_ = new SectionPaintBox(this);
    sectionBox_->setObjectName("SectionPaintBox1");
    profileBox_ = new SectionPaintBox(this);
    profileBox_->setObjectName("ProfilePaintBox1");
    for (SectionPaintBox* box : {sectionBox_, profileBox_}) {
        box->setMinimumSize(280, 280);
        view->addWidget(box, 1);
    }
    profileBox_->hide();
    view->insertWidget(0, show);
    // Made in the order they stand in, which Tab follows.
    auto* properties = NamedButton(this, "View_Properties_Button", "View Section Properties");
    auto* print = NamedButton(this, "PrintSectionButton", "Print Section");
    connect(properties, &QPushButton::clicked, this, &TXsectionDlg::ViewPropertiesButtonClick);
    auto* printRow = new QHBoxLayout;
    printRow->addStretch(1);
    printRow->addWidget(properties);
    printRow->addWidget(print);
    view->addLayout(printRow);
    connect(show, &RadioGroup::itemChosen, this, &TXsectionDlg::ShowRadioGroupClick);
    connect(print, &QPushButton::clicked, this, &TXsectionDlg::PrintSectionButtonClick);

    auto* middle = new QHBoxLayout;
    middle->addWidget(pages_, 3);
    middle->addLayout(view, 2);

    auto* bottom = new QHBoxLayout;
    auto* ok = NamedButton(this, "OKButton", "OK");
    auto* cancel = NamedButton(this, "XSectionDlg_Cancel_Button", "Cancel");
    cancel->setProperty(TDataEdit::SkipsEntryCheckProperty, true);
    bottom->addStretch(1);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);

    auto* content = new QVBoxLayout;
    content->addLayout(top);
    content->addLayout(middle, 1);
    auto* layout = new QVBoxLayout(this);
    // The row with OK and Cancel is laid out outside the scrolling body, so it stays in view on a
    // small screen.
    layout->addWidget(ScrollingBody(content, this), 1);
    layout->addLayout(bottom);

    connect(ok, &QPushButton::clicked, this, &TXsectionDlg::OKButtonClick);
    connect(cancel, &QPushButton::clicked, this, &TXsectionDlg::CancelButtonClick);
    PressOnEscape(*this, *cancel);
    PressDefaultOnEnter(*this, *ok);
    new PageKeys(*this, *pages_);
    connect(addButton_, &QPushButton::clicked, this, &TXsectionDlg::AddSectionButtonClick);
    connect(insertButton_, &QPushButton::clicked, this, &TXsectionDlg::InsertSectionButtonClick);
    connect(deleteButton_, &QPushButton::clicked, this, &TXsectionDlg::DeleteSectionButtonClick);
    // The activated signal comes only from the user, not from setCurrentIndex, so FillSelector and
    // the handler can move the selector without running the handler again.
    connect(selector_, &QComboBox::activated, this, &TXsectionDlg::SectionNumberComboBoxChange);

    // The drawing follows every change of a control.
    for (auto* box : findChildren<TDataEdit*>())
        connect(box, &QLineEdit::textChanged, this, &TXsectionDlg::RequestRedraw);
    // These searches find only the controls that exist now, so they must stay after the pages are
    // added; a control made later needs its own connection. Unlike activated, currentIndexChanged
    // also fires when code fills a list, which costs little because requests are merged into one
    // redraw.
    for (auto* list : findChildren<QComboBox*>())
        connect(list, &QComboBox::currentIndexChanged, this, &TXsectionDlg::RequestRedraw);
    for (auto* group : findChildren<RadioGroup*>())
        connect(group, &RadioGroup::itemChosen, this, &TXsectionDlg::RequestRedraw);
    for (auto* check : findChildren<QCheckBox*>())
        connect(check, &QCheckBox::toggled, this, &TXsectionDlg::RequestRedraw);
}

// The page is made without a parent and the tab widget takes ownership in addTab. The signals
// differ in what they expect: controlsChanged has the editor store the controls first, while
// sectionChanged means that the buffer already holds the values and only needs showing.
template <typename Page>
Page* TXsectionDlg::AddPage(const char* title)
{
    auto* page = new Page(tools_);
    pages_->addTab(page, title);
    connect(page, &SectionEditorPage::controlsChanged, this, &TXsectionDlg::ControlsChanged);
    connect(page, &SectionEditorPage::sectionChanged, this, &TXsectionDlg::ShowStoredSection);
    // The page has already shown the section, so only the rules are applied, and as no choice of
    // the user, so that no stored value is cleared.
    connect(page, &SectionEditorPage::sectionShown, this, [this] { ApplyPageRules(false); });
    connect(page, &SectionEditorPage::tableEdited, this, &TXsectionDlg::ShowEditedSection);
    connect(page, &SectionEditorPage::redrawRequested, this, &TXsectionDlg::RequestRedraw);
    return page;
}

// Any failure to load leaves the editor usable without a database and disables the choices that
// depend on it. The constructor calls this before the session begins, so sections that already
// have such a type are not changed here.
void TXsectionDlg::LoadShapesDatabase(const std::string& path)
{
    try {
        tools_.SetDatabase(ShapesDatabase::Load(path));
    } catch (const std::exception& e) {
        tools_.SetDatabase(std::nullopt);
        Services::Messages().Error("The steel shapes database \"" + path + "\" cannot be read (" + e.what() +
                                   "). Rolled steel sections cannot be chosen.");
        auto* types = findChild<RadioGroup*>("SectionGroup");
        for (int type : {17, 18})
            types->Button(SectionTypeToRadioIndex(type))->setEnabled(false);
        auto* core = findChild<RadioGroup*>("CoreGroup");
        core->Button(3)->setEnabled(false);
        core->Button(4)->setEnabled(false);
        auto* shapes = findChild<QComboBox*>("ShapeComboBox");
        for (int code : {AiscStrongShapeCode, AiscWeakShapeCode})
            EnableItem(shapes, ShapeCodeToComboIndex(code), false);
    }
}

// Called after every switch, addition, insertion and deletion, since the items, the count and the
// limits on the buttons may all have changed. The list counts from 0 and the sections from 1, so
// section 3 is index 2.
void TXsectionDlg::FillSelector()
{
    selector_->clear();
    for (const std::string& item : Session().SelectorItems())
        selector_->addItem(Q(item));
    selector_->setCurrentIndex(Session().ShownSection() - 1);
    numberLabel_->setText(Q(Session().NumberLabel()));
    deleteButton_->setEnabled(Session().CanDelete());
    addButton_->setEnabled(Session().CanAdd());
    insertButton_->setEnabled(Session().CanAdd());
}

// The full display for a section that has just become the shown one. Unlike ShowStoredSection it
// also renews the pile length labels, and it never counts as a choice of the user.
void TXsectionDlg::ShowSectionInControls()
{
    tools_.Binding().Show(Session().Buffer());
    dimensionsPage_->ShowSteelShape(true);
    ApplyPageRules(false);
    ShowPileLength();
}

void TXsectionDlg::ShowPileLength()
{
    // The length box can report changes while the window is still being built, before there are
    // sections to add up.
    if (!tools_.HasSession())
        return;
    std::vector<Real> lengths;
    for (int section = 1; section <= Session().NumSections(); ++section)
        lengths.push_back(Session().Working(section).SectLength);
    auto* lengthBox = findChild<TDataEdit*>("SectionLengthDataEdit");
    try {
        // The box may be ahead of the stored section, so its number replaces the stored length.
        // With stored lengths of 10, 20 and 5, section 2 shown and 25 in the box, the labels are
        // made from 10, 25 and 5.
        lengths.at(static_cast<std::size_t>(Session().ShownSection() - 1)) = lengthBox->Number();
    } catch (const std::exception&) {
        // While the box holds no number the labels keep the last length it had.
        return;
    }
    const PileLengthTexts texts = PileLengthLabels(lengths, Session().ShownSection(), data_.Units(), DecimalSeparator());
    // The shift dialog and the distributed-load plots take the pile's length from here.
    data_.TotalPileLength = texts.total;
    findChild<QLabel*>("LabelTotalLength")->setText(Q(texts.totalLabel));
    findChild<QLabel*>("LabelDepth")->setText(Q(texts.depthLabel));
}

void TXsectionDlg::ControlsChanged(bool chosenByUser)
{
    // Showing the buffer after a failed store would overwrite the entry the user still has to
    // correct.
    if (!StoreControlsInSection())
        return;
    ShowStoredSection(chosenByUser);
}

void TXsectionDlg::ShowStoredSection(bool chosenByUser)
{
    tools_.Binding().Show(Session().Buffer());
    dimensionsPage_->ShowSteelShape(false);
    ApplyPageRules(chosenByUser);
}

// Derives the state of all pages from the buffer, so the buffer must be current before the call.
// The general rules for the section type are applied first, then the pages refine them from the
// section's own values. With chosenByUser false, nothing is cleared and no steel shape is taken,
// which is what merely showing a section needs.
void TXsectionDlg::ApplyPageRules(bool chosenByUser)
{
    SectionRec& s = Session().Buffer();
    SectionPageContext context;
    context.sectionType = s.i_SectionType;
    context.sectionNumber = Session().ShownSection();
    context.autoPositionBarsInCircle = s.b_SectRebarInCircle;
    context.rebarPattern = s.i_SectRebarPattern;
    context.coreItem = s.i_CoreType;
    context.elasticShapeCode = s.i_Geometric_Shape;
    context.useLrfd = data_.b_UseLRFD;
    context.chosenByUser = chosenByUser;
    const SectionPageRules rules = SectionTypePageRules(context);
    drawingEnabled_ = rules.drawingEnabled;
    // Resetting comes before the rules are applied, so that it cannot undo what they set.
    tools_.Binding().ResetCaptions();
    if (rules.warning)
        Services::Messages().Warning(*rules.warning);
    // Shown sections keep their stored values; only a choice of the user clears or sets boxes.
    ApplyControlState(*this, *pages_, rules.controls, chosenByUser);

    // The change is only remembered here and reaches the program data in Commit, so Cancel leaves
    // the setting as it was.
    if (rules.clearElasticSectionsOnly && chosenByUser)
        elasticOnlyCleared_ = true;
    if (rules.takeSteelShape && chosenByUser && tools_.Database())
        dimensionsPage_->TakeChosenSteelShape();

    // Below the top section, the continued pattern and the copied concrete serve the concrete sections.
    const bool top = Session().ShownSection() == 1;
    const bool concrete = HasRebar(s.i_SectionType);
    concretePage_->ShowCopyFromAbove(!top && concrete);
    rebarPage_->ApplyRules(s, !top && concrete);
    confinementPage_->ApplyConfinementEnables(s);
    prestressingPage_->ApplyRules(s);
    micropilePage_->ApplyRules(s);
    nonlinearPage_->ApplyRules();
    RequestRedraw();
}

void TXsectionDlg::SectionNumberComboBoxChange(int item)
{
    // Choosing the section already shown must not refill the controls, which would drop entries
    // not yet stored.
    if (item + 1 == Session().ShownSection())
        return;
    // When the controls cannot be stored the editor stays on its section, and the selector is
    // moved back to match it.
    if (item < 0 || item >= Session().NumSections() || !StoreControlsInSection()) {
        selector_->setCurrentIndex(Session().ShownSection() - 1);
        return;
    }
    // The switch follows the store, so the section being left keeps its last entries.
    Session().SwitchTo(item + 1);
    FillSelector();
    ShowSectionInControls();
}

void TXsectionDlg::AddSectionButtonClick()
{
    if (!StoreControlsInSection())
        return;
    // The result holds a message only when the section was refused. The store above has already
    // put the box entries in the buffer, so a copy of the shown section includes them.
    if (const std::optional<std::string> limit = Session().Add(copyCheck_->isChecked())) {
        Services::Messages().Error(*limit);
        return;
    }
    // A new section starts on the first tab, where its type is chosen; inserting leaves the tab as
    // it is.
    pages_->setCurrentIndex(0);
    FillSelector();
    ShowSectionInControls();
}

void TXsectionDlg::InsertSectionButtonClick()
{
    if (!StoreControlsInSection())
        return;
    if (const std::optional<std::string> limit = Session().Insert()) {
        Services::Messages().Error(*limit);
        return;
    }
    FillSelector();
    ShowSectionInControls();
}

void TXsectionDlg::DeleteSectionButtonClick()
{
    // The controls are stored before a deletion too, so a box that holds no number stops it.
    if (!Session().CanDelete() || !StoreControlsInSection())
        return;
    Session().Delete(Session().ShownSection());
    FillSelector();
    ShowSectionInControls();
}

void TXsectionDlg::OKButtonClick()
{
    // The test order matters: validation works on the stored sections, so the controls go first.
    // If either step fails the window stays open and nothing is committed.
    if (!StoreControlsInSection() || !ValidateSections(true))
        return;
    Commit();
    Finish(true);
}

void TXsectionDlg::CancelButtonClick()
{
    if (Discard())
        Finish(false);
}

// Tells whether the window may close without keeping the edits: at once when nothing changed,
// otherwise only if the user agrees. The binding is used directly, and a bad entry is caught here,
// so that leaving does not require correcting it first.
bool TXsectionDlg::Discard()
{
    // Starting from true means that a box entry error, which skips the comparison below, still
    // leads to the question.
    bool changed = true;
    try {
        Session().Buffer() = tools_.Binding().Store(Session().Buffer());
        changed = Session().HasChanges();
    } catch (const EBoxEntryError&) {
        // A box that holds no number is an edit of its own.
    }
    return !changed ||
           Services::Messages().Confirm("Discard the changes made to the pile sections?") == MessageAnswer::Yes;
}

void TXsectionDlg::CloseForDataChange()
{
    bool keep = false;
    try {
        Session().Buffer() = tools_.Binding().Store(Session().Buffer());
        // The conditions run from left to right, so the user is asked only when something changed,
        // and the sections are validated only after a Yes. There is no way to stay in the editor:
        // sections that fail validation are discarded.
        keep = Session().HasChanges() &&
               Services::Messages().Confirm("Keep the changes made to the pile sections?") == MessageAnswer::Yes &&
               ValidateSections(false);
    } catch (const EBoxEntryError&) {
        // A box without a number cannot be committed.
    }
    if (keep) {
        Commit();
        Finish(true);
    } else {
        Finish(false);
    }
}

// Works from the drawn section, as the view does, so the report agrees with the drawing. Bar
// positions come from the first source that has any: placed strands, then placed bars, then the
// positions entered by hand.
std::string TXsectionDlg::PropertyReport() const
{
    const std::unique_ptr<SectionRec> drawn = tools_.DrawnSection();
    const SectionView view = BuildSectionView(*drawn, {data_.Units(), &ApplicationRebars(), dimensionsPage_->PipeFamilyChosen()});
    std::vector<SectionPoint> positions;
    if (view.strandLayout && view.strandLayout->Placed())
        positions = view.strandLayout->positions;
    else if (view.barLayout && view.barLayout->Placed())
        positions = view.barLayout->positions;
    else if (BarsPlacedByHand(*drawn) && HasRebar(drawn->i_SectionType))
        for (int i = 1; i <= std::min(drawn->i_ManualNumBars, MaxSectionBars); ++i)
            positions.push_back({drawn->are_SectBarXc[i], drawn->are_SectBarYc[i]});
    return SectionPropertyReport(*drawn, Session().ShownSection(), data_.Units(), positions);
}

void TXsectionDlg::ViewPropertiesButtonClick()
{
    if (!reportViewer_)
        return;
    // Declared outside the try block so that the file outlives it and still exists while the
    // viewer reads it.
    std::optional<PrivateTemporaryFile> file;
    try {
        file.emplace("CurrentSection.rpt");
        file->Write(PropertyReport());
    } catch (const EInOutError& e) {
        Services::Messages().Error(std::string("The section property report could not be written: ") + e.what());
        return;
    }
    // The viewer shows the report modally: when it returns the report is no longer shown, and the file goes.
    reportViewer_(file->Path().string());
}

bool TXsectionDlg::ValidateSections(bool interactive)
{
    // The sections are checked and analysed with the bar table's properties of their standard bar sizes.
    TakeStandardBarProperties(Session().Buffer(), ApplicationRebars(), data_.Units());
    // The buffer takes its bar properties before it is stored, so the working section checked
    // below has them too.
    Session().StoreBuffer();
    for (int k = 1; k <= Session().NumSections(); ++k)
        TakeStandardBarProperties(data_.EditSection[k], ApplicationRebars(), data_.Units());
    // The loop does not stop at the first failure, so the user sees the issues of all sections in
    // one go. Errors and warnings both fail the check; a confirmation fails it unless the user
    // answers OK.
    bool ok = true;
    for (int k = 1; k <= Session().NumSections(); ++k)
        for (const SectionIssue& issue : ValidateSection(data_, Session().Working(k), k, interactive))
            switch (issue.kind) {
            case SectionIssueKind::Error: Services::Messages().Error(issue.text); ok = false; break;
            case SectionIssueKind::Warning: Services::Messages().Warning(issue.text); ok = false; break;
            case SectionIssueKind::Confirm:
                if (Services::Messages().Show(MessageKind::Warning, issue.text, MessageButtons::NoOk, {}) != MessageAnswer::Ok)
                    ok = false;
                break;
            }
    return ok;
}

void TXsectionDlg::Commit()
{
    Session().Commit();
    if (elasticOnlyCleared_)
        data_.ElasticSectionsOnly = false;
}

// Undoes what ShowPileLength wrote during editing. With committed lengths of 10 and 20 and 25
// typed for the second, the data says 35 while the editor is open and 30 again after Cancel. After
// OK the sections are already committed, so the new lengths are added up.
void TXsectionDlg::KeepCommittedPileLength()
{
    Real total = 0;
    for (int section = 1; section <= data_.i_NumSections && section <= MaxSections; ++section)
        total += data_.SectionData[section].SectLength;
    data_.TotalPileLength = total;
}

void TXsectionDlg::Finish(bool committed)
{
    // Edits that were not kept leave the pile as long as its committed sections.
    KeepCommittedPileLength();
    // Set before closing, because close() leads to closeEvent, which would otherwise ask about the
    // changes again and report a second end.
    finished_ = true;
    emit finished(committed);
    // Inside an MDI area the frame has to be closed; closing only the widget would leave an empty
    // frame behind.
    if (auto* frame = qobject_cast<QMdiSubWindow*>(parentWidget()))
        frame->close();
    else
        close();
}

// Closing by the window's own means is treated like Cancel. A user who does not want to discard
// the edits keeps the window open, because the event is ignored.
void TXsectionDlg::closeEvent(QCloseEvent* event)
{
    if (finished_) {
        event->accept();
        return;
    }
    if (!Discard()) {
        event->ignore();
        return;
    }
    KeepCommittedPileLength();
    finished_ = true;
    emit finished(false);
    event->accept();
}

// Merges any number of changes into one redraw. Filling twenty boxes makes twenty requests, but
// only the first starts a timer, and that fires once control is back in the event loop, when all
// boxes hold their new values.
void TXsectionDlg::RequestRedraw()
{
    if (redrawPending_)
        return;
    redrawPending_ = true;
    QTimer::singleShot(0, this, &TXsectionDlg::RedrawSection);
}

void TXsectionDlg::RedrawSection()
{
    // Cleared at the start, so that a change made during the redraw can ask for another one.
    redrawPending_ = false;
    if (!tools_.HasSession())
        return;
    prestressingPage_->ClearStalePrestress();
    // A section whose rules leave nothing to draw (an elastic section without a shape) shows an empty view.
    if (!drawingEnabled_) {
        sectionBox_->SetScene({});
        profileBox_->SetScene({});
        return;
    }
    const std::unique_ptr<SectionRec> drawn = tools_.DrawnSection();
    const bool pipe = dimensionsPage_->PipeFamilyChosen();
    const SectionView view = BuildSectionView(*drawn, {data_.Units(), &ApplicationRebars(), pipe});

    // The generated layouts are what the tables offer when the bars or strands are placed by hand.
    rebarPage_->TakeDrawnLayout(*drawn, view);
    prestressingPage_->TakeDrawnLayout(*drawn, view);

    // The shown section is represented by the drawn record, so the profile follows entries not yet
    // stored; the others come from the working sections. The list holds plain pointers, so drawn
    // must live until the profile scene is built.
    std::vector<const SectionRec*> sections;
    for (int k = 1; k <= Session().NumSections(); ++k)
        sections.push_back(k == Session().ShownSection() ? drawn.get() : &Session().Working(k));
    sectionBox_->SetScene(view.scene);
    profileBox_->SetScene(BuildProfileScene(sections, Session().ShownSection(), data_.Units(), pipe));

    // A strand the tables cannot size is told once, not at every change.
    if (view.problem && view.problem != lastProblem_)
        Services::Messages().Error(*view.problem);
    // Also remembered when there is no problem, so one that goes away and comes back is told
    // again.
    lastProblem_ = view.problem;
}

void TXsectionDlg::ShowRadioGroupClick(int item)
{
    findChild<RadioGroup*>("ShowRadioGroup")->SetItemIndex(item);
    sectionBox_->setVisible(item != 1);
    profileBox_->setVisible(item == 1);
    RedrawSection();
}

bool TXsectionDlg::PrintSection(PageSetup& page)
{
    // Redraws at once, since a requested redraw may still be waiting and the print would show the
    // older scene.
    RedrawSection();
    QPrinter& printer = page.Printer();
    const QPoint border = page.UsePrintableArea();
    const int res = printer.resolution();
    const QRect printable = printer.pageLayout().paintRectPixels(res);
    const PageMargins& m = page.Margins();
    // Margins are in thousandths of an inch, measured from the paper's edge, while drawing starts
    // at the printable area. A margin of 1000 at 600 dpi is 600 pixels; with 100 unprintable, 500
    // remain. A margin smaller than the unprintable border gives 0.
    const auto inset = [res](int thousandths, int unprintable) { return std::max(0, thousandths * res / 1000 - unprintable); };
    const QRect area(QPoint(inset(m.Margin(PageMargins::Left), border.x()), inset(m.Margin(PageMargins::Top), border.y())),
                     QPoint(printable.width() - 1 - inset(m.Margin(PageMargins::Right), border.x()),
                            printable.height() - 1 - inset(m.Margin(PageMargins::Bottom), border.y())));
    // isHidden tells which view was chosen even when the window itself is not on screen, where
    // isVisible would be false for both.
    const bool profile = !profileBox_->isHidden();
    // The section keeps its square at the top of the page; the profile takes the page's height.
    const int side = std::min(area.width(), area.height());
    // An area of 6000 by 4000 gives a square of 4000, moved 1000 to the right to centre it.
    const QRect drawing = profile ? area : QRect(area.left() + (area.width() - side) / 2, area.top(), side, side);
    QPainter painter;
    if (!painter.begin(&printer))
        return false;
    try {
        // The invalid background colour leaves the paper unfilled, and white serves as the face
        // colour.
        PaintScene(painter, (profile ? profileBox_ : sectionBox_)->Scene(), drawing, Qt::white, QColor());
    } catch (const std::exception& e) {
        // The page ends all the same; the message says why it is incomplete.
        painter.end();
        Services::Messages().Error(std::string("The section could not be printed completely: ") + e.what());
        return false;
    }
    return painter.end();
}

void TXsectionDlg::PrintSectionButtonClick()
{
    QPrintDialog dialog(&page_.Printer(), this);
    if (RunDialog(run_, dialog) != QDialog::Accepted)
        return;
    if (!PrintSection(page_))
        Services::Messages().Error("The section could not be printed.");
}

// Bars or strands edited in a table are already in the buffer, so the controls are not stored
// first; that would write their old contents over the edit.
void TXsectionDlg::ShowEditedSection()
{
    ShowStoredSection(false);
    RedrawSection();
}
