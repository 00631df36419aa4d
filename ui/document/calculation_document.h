#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <optional>

#include "core/calculation_file.h"
#include "ui/output/output_look.h"

class QAction;
class QMainWindow;
class QMenu;

namespace tensora {

class CalculationSession;
struct ProtocolContent;

// The main window as its file menu sees it.
class DocumentWindow {
public:
    virtual ~DocumentWindow() = default;
    virtual Calculation CurrentCalculation() const = 0;
    // Shows the calculation's texts and settings and recalculates once, as the draw button does.
    virtual void ApplyCalculation(const Calculation& calculation) = 0;
    // The calculation whose last outcome the outputs are made of, and how the window shows it.
    virtual const CalculationSession& Session() const = 0;
    virtual OutputLook Look() const = 0;
    // A problem of the file in one box, over the window once it stands on the screen.
    virtual void ShowProblem(const QString& message) = 0;
    // The protocol's header and parts as the user set them in "Данные протокола…".
    virtual void SetProtocol(const ProtocolTexts& protocol) = 0;
};

// The calculation file the window shows and the menu "Файл": new, open, save, the recent files, the export of
// the diagram, the protocol and printing. With a file open the title names it, with "*" while what the window
// shows differs from what the file holds; an untitled calculation keeps the window's own title and never asks
// about unsaved changes.
class CalculationDocument : public QObject {
    Q_OBJECT
public:
    CalculationDocument(QMainWindow& window, DocumentWindow& host);

    QMenu& FileMenu() { return *m_menu; }
    // The menu's texts in the current language; the main window calls it when the language changes. The
    // dialogs take their captions and filters in the language of the moment they open.
    void RetranslateUi();

    // Opens the file as "Открыть…" does once the user chose it; false when it is refused (the box said why).
    bool Open(const QString& path);
    // Compares the window with the file after anything the file holds may have changed.
    void Refresh();
    // Asks Save / Discard / Cancel when an opened file has unsaved changes; false when the user keeps them.
    bool MayDiscardChanges();

    QStringList RecentFiles() const { return m_recentFiles; }
    void SetRecentFiles(const QStringList& files);
    QString LastFolder() const { return m_lastFolder; }
    void SetLastFolder(const QString& folder) { m_lastFolder = folder; }

signals:
    // Anything the file holds may have changed (Refresh compares again).
    void MayHaveChanged();
    // The window shows another calculation: a new one, or a file's.
    void Replaced();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildMenu();
    void AddIcons();
    void New();
    void OpenChosen();
    bool Save();
    bool SaveAs();
    bool SaveTo(const QString& path);
    void EditProtocolData();
    void ExportPicture();
    void SaveProtocol();
    void Print();
    void OpenRecent(int index);
    void RememberFile(const QString& path);
    void UpdateRecentMenu();
    void UpdateTitle();
    void ShowProblem(const QString& message);
    // The protocol to save or print; nothing when there is none (its one box has said why).
    std::optional<ProtocolContent> ProtocolToWrite();
    // The file's bytes now, when it can be read and another program changed them since the window read or wrote it.
    std::optional<QByteArray> ChangedBytes() const;
    // Offers to load the file again when another program changed it and the window has no changes of its own.
    void OfferChangedFile();
    // The folder or file a file dialog starts at.
    QString StartPath(const QString& fileName) const;

    QMainWindow& m_window;
    DocumentWindow& m_host;
    QString m_baseTitle;
    QString m_path;
    // What the file holds as the window showed it when it was opened or saved.
    std::optional<Calculation> m_saved;
    bool m_modified = false;
    // The file's bytes as the window last read or wrote them, and those of another program's change the user chose
    // to keep the window over (asked about once).
    QByteArray m_fileBytes;
    QByteArray m_keptOver;
    bool m_offering = false;
    QStringList m_recentFiles;
    QString m_lastFolder;

    QMenu* m_menu = nullptr;
    QAction* m_newAction = nullptr;
    QAction* m_openAction = nullptr;
    QAction* m_saveAction = nullptr;
    QAction* m_saveAsAction = nullptr;
    QAction* m_recentSeparator = nullptr;
    QList<QAction*> m_recentActions;
    QAction* m_exportAction = nullptr;
    QAction* m_protocolDataAction = nullptr;
    QAction* m_protocolAction = nullptr;
    QAction* m_printAction = nullptr;
    bool m_iconsAdded = false;
};

}  // namespace tensora
