#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace tensora {

// The answer to "save the changes?" before they would be lost.
enum class UnsavedAnswer { Save, Discard, Cancel };

// The answer to "the file was changed by another program" before a save would write over that change.
enum class ChangedFileAnswer { Overwrite, SaveAs, Cancel };

// The file menu's dialogs: the file dialogs of the desktop and the unsaved-changes question. Real dialogs by
// default; tests install their own answers.
class FileDialogs {
public:
    virtual ~FileDialogs() = default;
    // The file to open; empty when the user cancels.
    virtual QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                                 const QString& filter) = 0;
    // The file to write and the filter chosen among `filters` (the first when there is one); empty when the user
    // cancels. `suggested` is the folder or the file the dialog starts at.
    virtual QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested,
                                 const QStringList& filters, QString* chosenFilter) = 0;
    // Save / Discard / Cancel for the changes to `fileName`.
    virtual UnsavedAnswer AskToSave(QWidget* parent, const QString& fileName) = 0;
    // Overwrite / Save As… / Cancel for a file another program changed since it was read or written.
    virtual ChangedFileAnswer AskToOverwrite(QWidget* parent) = 0;
    // Load / Keep for a file another program changed while the window shows it unchanged; true to load it again.
    virtual bool AskToReload(QWidget* parent) = 0;
};

FileDialogs& CurrentFileDialogs();
// Installs other dialogs (nullptr restores the real ones); the caller keeps ownership.
void SetFileDialogs(FileDialogs* dialogs);

}  // namespace tensora
