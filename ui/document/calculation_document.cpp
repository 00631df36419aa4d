/*
 * Ties the window's calculation to one file on disk and runs the menu commands around it. A
 * command that replaces the calculation first passes MayDiscardChanges, then hands the new one to
 * the host through ApplyCalculation and emits Replaced. Two comparisons share the state: m_saved
 * against the window tells of the user's own edits, m_fileBytes against the disk tells of another
 * program's. Open and SaveTo renew path, snapshot and bytes together, and only after reading or
 * writing succeeded. The exports and the protocol leave that state alone and change only the
 * folder the next dialog starts in.
 */
#include "ui/document/calculation_document.h"
#include "ui/document/document_outputs.h"
#include "ui/document/protocol_data_dialog.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <variant>

#include "core/number_text.h"
#include "core/unit_conversion.h"
#include "ui/document/protocol_printing.h"
#include "ui/output/output_files.h"
#include "ui/platform/file_dialogs.h"
#include "ui/platform/message_boxes.h"
#include "ui/qtcore/calculation_file_json.h"
#include "ui/session/calculation_session.h"

namespace tensora {
namespace {

// Both the number of menu slots and the limit of the stored list. SetRecentFiles and RememberFile
// cut the list to it, so a remembered file always has a slot.
constexpr int kMostRecentFiles = 5;

QString FileFilter() { return CalculationDocument::tr("Расчёты Tensora (*.tensora)"); }
QString PdfFilter() { return CalculationDocument::tr("Документ PDF (*.pdf)"); }

// The action starts without text, which RetranslateUi sets. The object name stays the same in
// every language, so an action can be found by it.
QAction* AddAction(QMenu& menu, const char* name, const QKeySequence& shortcut = {}) {
    QAction* action = menu.addAction(QString());
    action->setObjectName(QLatin1String(name));
    action->setShortcut(shortcut);
    return action;
}

// The file name with the extension the chosen filter stands for, when the user typed none.
QString WithSuffix(const QString& path, const QString& suffix) {
    // "plan" with the suffix "pdf" becomes "plan.pdf", while "plan.txt" stays as typed.
    return QFileInfo(path).suffix().isEmpty() ? path + QLatin1Char('.') + suffix : path;
}

}  // namespace

// The window is the QObject parent and so frees the document. Its title is read once, here, and
// later titles are built from that copy, so the window must have its own title before this runs.
CalculationDocument::CalculationDocument(QMainWindow& window, DocumentWindow& host)
    : QObject(&window), m_window(window), m_host(host), m_baseTitle(window.windowTitle()) {
    BuildMenu();
    m_window.installEventFilter(this);
}

// Coming back to the window is when a change by another program is noticed; the question waits for the event loop,
// outside Qt's activation.
bool CalculationDocument::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::WindowActivate) {
        QMetaObject::invokeMethod(this, &CalculationDocument::OfferChangedFile, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void CalculationDocument::BuildMenu() {
    m_menu = new QMenu(&m_window);
    m_menu->menuAction()->setObjectName(QStringLiteral("miFile"));
    m_newAction = AddAction(*m_menu, "miNew");
    m_openAction = AddAction(*m_menu, "miOpen", QKeySequence(QStringLiteral("Ctrl+O")));
    m_saveAction = AddAction(*m_menu, "miSave", QKeySequence(QStringLiteral("Ctrl+S")));
    m_saveAsAction = AddAction(*m_menu, "miSaveAs", QKeySequence(QStringLiteral("Ctrl+Shift+S")));
    m_recentSeparator = m_menu->addSeparator();
    // The slots are made once and then only renamed, shown or hidden by UpdateRecentMenu. Each
    // keeps its position, not a path, so a click opens whatever file stands at that position at
    // that moment.
    for (int i = 0; i < kMostRecentFiles; ++i) {
        QAction* action = m_menu->addAction(QString());
        action->setObjectName(QStringLiteral("miRecent%1").arg(i + 1));
        connect(action, &QAction::triggered, this, [this, i] { OpenRecent(i); });
        m_recentActions << action;
    }
    m_menu->addSeparator();
    m_exportAction = AddAction(*m_menu, "miExportPicture");
    m_protocolDataAction = AddAction(*m_menu, "miProtocolData");
    m_protocolAction = AddAction(*m_menu, "miSaveProtocol");
    m_printAction = AddAction(*m_menu, "miPrint", QKeySequence(QStringLiteral("Ctrl+P")));
    // The shortcuts work before the menu was ever opened.
    m_window.addActions({m_openAction, m_saveAction, m_saveAsAction, m_printAction});
    // The list is still empty here, so this hides the slots and their separator until
    // SetRecentFiles or RememberFile fills it.
    UpdateRecentMenu();

    connect(m_newAction, &QAction::triggered, this, &CalculationDocument::New);
    connect(m_openAction, &QAction::triggered, this, &CalculationDocument::OpenChosen);
    connect(m_saveAction, &QAction::triggered, this, &CalculationDocument::Save);
    connect(m_saveAsAction, &QAction::triggered, this, &CalculationDocument::SaveAs);
    connect(m_exportAction, &QAction::triggered, this, &CalculationDocument::ExportPicture);
    connect(m_protocolDataAction, &QAction::triggered, this, &CalculationDocument::EditProtocolData);
    connect(m_protocolAction, &QAction::triggered, this, &CalculationDocument::SaveProtocol);
    connect(m_printAction, &QAction::triggered, this, &CalculationDocument::Print);
    connect(m_menu, &QMenu::aboutToShow, this, &CalculationDocument::AddIcons);
    RetranslateUi();
}

// The recent entries are left out because they show file names, which need no translation.
void CalculationDocument::RetranslateUi() {
    m_menu->setTitle(tr("Файл"));
    m_newAction->setText(tr("Новый"));
    m_openAction->setText(tr("Открыть…"));
    m_saveAction->setText(tr("Сохранить"));
    m_saveAsAction->setText(tr("Сохранить как…"));
    m_exportAction->setText(tr("Экспорт рисунка…"));
    m_protocolDataAction->setText(tr("Данные протокола…"));
    m_protocolAction->setText(tr("Сохранить протокол (PDF)…"));
    m_printAction->setText(tr("Печать…"));
}

// The desktop theme's icons are looked up when the menu first opens, not while the window starts.
void CalculationDocument::AddIcons() {
    // aboutToShow comes with every opening of the menu; the flag limits the lookup to the first.
    if (m_iconsAdded) return;
    m_iconsAdded = true;
    const std::pair<QAction*, const char*> icons[] = {
        {m_newAction, "document-new"},       {m_openAction, "document-open"},
        {m_saveAction, "document-save"},     {m_saveAsAction, "document-save-as"},
        {m_exportAction, "document-export"}, {m_protocolAction, "x-office-document"},
        {m_printAction, "document-print"},
    };
    for (const auto& [action, name] : icons) action->setIcon(QIcon::fromTheme(QLatin1String(name)));
}

// Starts from the window's calculation and overwrites parts of it, so whatever is not named here
// carries over. A member added to Calculation therefore survives "new" until it is reset here.
void CalculationDocument::New() {
    if (!MayDiscardChanges()) return;
    Calculation calculation = m_host.CurrentCalculation();
    const Calculation defaults = CalculationFile::Defaults(NumberText::DecimalSeparator());
    calculation.input = defaults.input;
    // A new calculation has not taken up the spatial state, its strains or a rosette.
    calculation.spatial.reset();
    calculation.strain.reset();
    calculation.rosette.reset();
    // The material stays, in the unit the new calculation is in.
    calculation.material = UnitConversion::MaterialIn(calculation, m_host.Session().Typed(), defaults.unit);
    // Only now may the unit change: MaterialIn above is handed the calculation while it still
    // carries the old one.
    calculation.unit = defaults.unit;
    // The three circles and the points' labels stay as the user chose them last.
    const ViewTexts chosen = calculation.view;
    calculation.view = defaults.view;
    calculation.view.threeCircles = chosen.threeCircles;
    calculation.view.pointLabels = chosen.pointLabels;
    // The same student and group hand in the next calculation; its variant and its teacher are its own.
    ProtocolTexts protocol;
    protocol.student = calculation.protocol.student;
    protocol.group = calculation.protocol.group;
    calculation.protocol = protocol;
    m_path.clear();
    // Without a snapshot Refresh finds no difference, which is why an untitled calculation never
    // counts as modified.
    m_saved.reset();
    m_host.ApplyCalculation(calculation);
    UpdateTitle();
    emit Replaced();
}

void CalculationDocument::OpenChosen() {
    if (!MayDiscardChanges()) return;
    const QString path =
        CurrentFileDialogs().OpenFileName(&m_window, tr("Открыть расчёт"), StartPath({}), FileFilter());
    if (!path.isEmpty()) Open(path);
}

// Does not ask about unsaved changes, so callers do that first. Reading and parsing are both
// finished before a member changes, so a refused file leaves the window, its path and its snapshot
// as they were.
bool CalculationDocument::Open(const QString& path) {
    std::variant<QByteArray, FileProblem> bytes = CalculationJson::ReadBytes(path);
    if (const auto* problem = std::get_if<FileProblem>(&bytes)) {
        ShowProblem(problem->message);
        return false;
    }
    auto loaded =
        CalculationJson::Read(std::get<QByteArray>(bytes), NumberText::DecimalSeparator(), QFileInfo(path).fileName());
    if (const auto* problem = std::get_if<FileProblem>(&loaded)) {
        ShowProblem(problem->message);
        return false;
    }
    // The absolute form lets SaveTo recognise the same file by comparing paths, and keeps one file
    // from entering the recent list under both a relative and an absolute name.
    m_path = QFileInfo(path).absoluteFilePath();
    m_lastFolder = QFileInfo(m_path).absolutePath();
    m_fileBytes = std::get<QByteArray>(std::move(bytes));
    m_keptOver.clear();
    RememberFile(m_path);
    m_host.ApplyCalculation(std::get<Calculation>(loaded));
    // The window's own view of the texts counts as what the file holds.
    m_saved = m_host.CurrentCalculation();
    // Set after the calculation is applied, so it overrides a result that a Refresh during
    // ApplyCalculation would get from the previous file's snapshot.
    m_modified = false;
    UpdateTitle();
    emit Replaced();
    return true;
}

// The result matters to MayDiscardChanges: false, after a cancelled dialog or a failed write,
// stops the command that was about to replace the calculation.
bool CalculationDocument::Save() { return m_path.isEmpty() ? SaveAs() : SaveTo(m_path); }

bool CalculationDocument::SaveAs() {
    const QString suggested = m_path.isEmpty() ? StartPath(tr("расчёт.tensora")) : m_path;
    QString path =
        CurrentFileDialogs().SaveFileName(&m_window, tr("Сохранить расчёт"), suggested, {FileFilter()}, nullptr);
    if (path.isEmpty()) return false;
    return SaveTo(WithSuffix(path, QStringLiteral("tensora")));
}

// Writing over the file the window shows, after another program changed it, asks first; a file that is gone is
// written without asking.
bool CalculationDocument::SaveTo(const QString& path) {
    if (!m_path.isEmpty() && QFileInfo(path).absoluteFilePath() == m_path && ChangedBytes()) {
        switch (CurrentFileDialogs().AskToOverwrite(&m_window)) {
        case ChangedFileAnswer::Overwrite: break;
        // Ends in SaveTo again with the new name. Choosing the same file there brings the question
        // back, since its bytes still differ.
        case ChangedFileAnswer::SaveAs: return SaveAs();
        case ChangedFileAnswer::Cancel: return false;
        }
    }
    // Taken once, so that the written file, m_saved and m_fileBytes all come from the same
    // calculation.
    const Calculation calculation = m_host.CurrentCalculation();
    const char32_t separator = NumberText::DecimalSeparator();
    if (const auto problem = CalculationJson::Save(path, calculation, separator)) {
        ShowProblem(problem->message);
        return false;
    }
    m_path = QFileInfo(path).absoluteFilePath();
    m_lastFolder = QFileInfo(m_path).absolutePath();
    m_saved = calculation;
    m_modified = false;
    // Made anew instead of read back from the disk. This relies on Save writing exactly what Write
    // returns for the same calculation and separator; otherwise the window's own save would look
    // like another program's change.
    m_fileBytes = CalculationJson::Write(calculation, separator);
    m_keptOver.clear();
    RememberFile(m_path);
    UpdateTitle();
    return true;
}

std::optional<QByteArray> CalculationDocument::ChangedBytes() const {
    // After New, m_fileBytes can still hold the previous file's bytes, so the path decides whether
    // there is anything to compare.
    if (m_path.isEmpty()) return std::nullopt;
    const std::variant<QByteArray, FileProblem> bytes = CalculationJson::ReadBytes(m_path);
    const auto* now = std::get_if<QByteArray>(&bytes);
    // The contents count, not the file's time: a file rewritten with the same bytes is unchanged.
    // One that cannot be read also gives nothing, so no question is asked about it.
    if (now == nullptr || *now == m_fileBytes) return std::nullopt;
    return *now;
}

// Once per change: bytes the user chose to keep the window over are not asked about again, and loaded ones are the
// file's own; so the activation that follows the box's closing asks nothing.
void CalculationDocument::OfferChangedFile() {
    // m_offering keeps a second activation from opening another box while the first one waits for
    // its answer. Under any other modal dialog the check is dropped, and the next activation makes
    // it again.
    if (m_offering || m_path.isEmpty() || QApplication::activeModalWidget() != nullptr) return;
    Refresh();
    // With unsaved edits no reload is offered, as it would replace them. The changed file is then
    // dealt with in SaveTo.
    if (m_modified) return;
    const std::optional<QByteArray> bytes = ChangedBytes();
    if (!bytes || *bytes == m_keptOver) return;
    m_offering = true;
    const bool reload = CurrentFileDialogs().AskToReload(&m_window);
    m_offering = false;
    if (reload) {
        // Reads the file once more, so what gets loaded is its content after the answer, not the
        // bytes compared above.
        Open(m_path);
    } else {
        // m_fileBytes stays as it was, so a later save to this file still asks before overwriting.
        // Should the file change again to other bytes, the reload is offered again.
        m_keptOver = *bytes;
    }
}

// Only a whole drawing is exported; without one, one box says why before any dialog. A known extension typed decides
// the format, whatever the filter; a name without one takes the filter's.
void CalculationDocument::ExportPicture() {
    const OutcomeOutputs::PictureOrProblem picture = PictureOf(m_host);
    if (const auto* problem = std::get_if<QString>(&picture)) return ShowProblem(*problem);
    const QString pngFilter = tr("Рисунок PNG (*.png)");
    const QString svgFilter = tr("Рисунок SVG (*.svg)");
    const QString pdfFilter = PdfFilter();
    // Goes in as the preselected filter and comes back as the one the user chose.
    QString filter = pngFilter;
    const QString path = CurrentFileDialogs().SaveFileName(
        &m_window, tr("Экспорт рисунка"), StartPath(tr("круг Мора.png")), {pngFilter, svgFilter, pdfFilter}, &filter);
    if (path.isEmpty()) return;
    // "circle" under the PDF filter becomes "circle.pdf", while "circle.svg" under the PNG filter
    // stays an SVG. A filter that matches neither comparison counts as PNG.
    const QString suffix = filter == svgFilter   ? QStringLiteral("svg")
                           : filter == pdfFilter ? QStringLiteral("pdf")
                                                 : QStringLiteral("png");
    const QString target = WithSuffix(path, suffix);
    m_lastFolder = QFileInfo(target).absolutePath();
    const std::optional<OutputFiles::Format> format = OutputFiles::FormatOf(target);
    if (!format) return ShowProblem(OutputFiles::NotAPicture(target));
    if (const auto problem = OutputFiles::WritePicture(target, *format, std::get<DrawnPicture>(picture))) {
        ShowProblem(*problem);
    }
}

// The header belongs to the calculation: a change marks the file changed.
void CalculationDocument::EditProtocolData() {
    ProtocolDataDialog dialog(m_host.CurrentCalculation().protocol, &m_window);
    if (dialog.exec() != QDialog::Accepted) return;
    m_host.SetProtocol(dialog.Texts());
    Refresh();
}

// The content is made before the dialog opens: when there is none, the user is told so without
// having to pick a file name first.
void CalculationDocument::SaveProtocol() {
    const std::optional<ProtocolContent> content = ProtocolToWrite();
    if (!content) return;
    const QString path = CurrentFileDialogs().SaveFileName(&m_window, tr("Сохранить протокол"),
                                                           StartPath(tr("протокол.pdf")), {PdfFilter()}, nullptr);
    if (path.isEmpty()) return;
    const QString target = WithSuffix(path, QStringLiteral("pdf"));
    m_lastFolder = QFileInfo(target).absolutePath();
    if (const auto problem = Protocol::WritePdf(target, *content)) ShowProblem(*problem);
}

void CalculationDocument::Print() {
    if (const std::optional<ProtocolContent> content = ProtocolToWrite()) Protocol::Print(&m_window, *content);
}

std::optional<ProtocolContent> CalculationDocument::ProtocolToWrite() {
    ProtocolOrProblem protocol = ProtocolOf(m_host);
    if (auto* content = std::get_if<ProtocolContent>(&protocol)) return std::move(*content);
    ShowProblem(std::get<QString>(protocol));
    return std::nullopt;
}

void CalculationDocument::OpenRecent(int index) {
    if (index >= m_recentFiles.size() || !MayDiscardChanges()) return;
    // A copy, because Open reorders m_recentFiles through RememberFile while the path is still
    // needed below.
    const QString path = m_recentFiles.at(index);
    // A file that is gone leaves the list once the box has said so.
    if (!Open(path) && !QFileInfo::exists(path)) {
        m_recentFiles.removeAll(path);
        UpdateRecentMenu();
    }
}

void CalculationDocument::Refresh() {
    emit MayHaveChanged();
    // The whole calculation is compared, so an edit that is undone by hand clears the mark again.
    const bool modified = m_saved.has_value() && m_host.CurrentCalculation() != *m_saved;
    if (modified == m_modified) return;
    m_modified = modified;
    UpdateTitle();
}

bool CalculationDocument::MayDiscardChanges() {
    // m_modified may be older than the last edit, so it is brought up to date before it decides.
    Refresh();
    if (!m_modified) return true;
    switch (CurrentFileDialogs().AskToSave(&m_window, QFileInfo(m_path).fileName())) {
    case UnsavedAnswer::Save: return Save();
    case UnsavedAnswer::Discard: return true;
    case UnsavedAnswer::Cancel: return false;
    }
    return false;
}

void CalculationDocument::SetRecentFiles(const QStringList& files) {
    m_recentFiles = files.mid(0, kMostRecentFiles);
    UpdateRecentMenu();
}

// Moves a known file to the front instead of listing it twice: with a, b, c, d, e, opening c gives
// c, a, b, d, e, and opening f gives f, a, b, c, d. The path must not refer to an element of the
// list, since the first step removes that element.
void CalculationDocument::RememberFile(const QString& path) {
    m_recentFiles.removeAll(path);
    m_recentFiles.prepend(path);
    m_recentFiles = m_recentFiles.mid(0, kMostRecentFiles);
    UpdateRecentMenu();
}

void CalculationDocument::UpdateRecentMenu() {
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction* action = m_recentActions.at(i);
        const bool used = i < m_recentFiles.size();
        action->setVisible(used);
        if (!used) continue;
        const QString path = m_recentFiles.at(i);
        // "&1" underlines the digit, which opens the entry from the keyboard.
        action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
        action->setToolTip(QDir::toNativeSeparators(path));
        action->setStatusTip(QDir::toNativeSeparators(path));
    }
    m_recentSeparator->setVisible(!m_recentFiles.isEmpty());
}

// "name.tensora — Tensora (v.1.0 betta)", with "*" after the name while the window differs from the file.
void CalculationDocument::UpdateTitle() {
    if (m_path.isEmpty()) {
        m_window.setWindowTitle(m_baseTitle);
        m_window.setWindowModified(false);
        return;
    }
    // Qt shows "[*]" as an asterisk only while the window is marked modified. The title comes
    // before the mark, as Qt warns about a modified window whose title lacks the placeholder.
    // Passing both texts to one arg() keeps a "%2" in a file name from being replaced.
    m_window.setWindowTitle(QStringLiteral("%1[*] — %2").arg(QFileInfo(m_path).fileName(), m_baseTitle));
    m_window.setWindowModified(m_modified);
}

void CalculationDocument::ShowProblem(const QString& message) { m_host.ShowProblem(message); }

QString CalculationDocument::StartPath(const QString& fileName) const {
    // The home folder serves until a file was opened or saved or SetLastFolder gave a folder. An
    // empty name yields the folder alone, as the open dialog wants it.
    const QString folder = m_lastFolder.isEmpty() ? QDir::homePath() : m_lastFolder;
    return fileName.isEmpty() ? folder : QDir(folder).filePath(fileName);
}

}  // namespace tensora
