/*
 * Puts the file menu's questions on screen as modal Qt dialogs and turns what was clicked into the
 * answer types callers switch on. Callers reach them through CurrentFileDialogs(), which gives the
 * installed replacement if there is one and otherwise the one shared real object. That object
 * holds no state, so calls need no order. Closing a question without choosing gives the answer
 * that leaves things as they are.
 */
#include "ui/platform/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

#include "ui/qtcore/application_title.h"

namespace tensora {
namespace {

class RealFileDialogs final : public FileDialogs {
public:
    QString OpenFileName(QWidget* parent, const QString& caption, const QString& folder,
                         const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }
    QString SaveFileName(QWidget* parent, const QString& caption, const QString& suggested, const QStringList& filters,
                         QString* chosenFilter) override {
        // Qt takes all filters as one string split at ";;", so no filter may contain that pair
        // itself.
        return QFileDialog::getSaveFileName(parent, caption, suggested, filters.join(QStringLiteral(";;")),
                                            chosenFilter);
    }
    UnsavedAnswer AskToSave(QWidget* parent, const QString& fileName) override {
        QMessageBox box(QMessageBox::Warning, ApplicationTitle(),
                        QCoreApplication::translate("FileDialogs", "Сохранить изменения в файле «%1»?").arg(fileName),
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Save);
        switch (box.exec()) {
        case QMessageBox::Save: return UnsavedAnswer::Save;
        case QMessageBox::Discard: return UnsavedAnswer::Discard;
        default: return UnsavedAnswer::Cancel;
        }
    }
    ChangedFileAnswer AskToOverwrite(QWidget* parent) override {
        // The case numbers are positions in the button list and must move with it. Default and
        // escape are both 2, so neither Enter nor Escape overwrites the file.
        switch (Ask(parent, QMessageBox::Warning,
                    QCoreApplication::translate("FileDialogs", "Файл изменён другой программой"),
                    {QCoreApplication::translate("FileDialogs", "Перезаписать"),
                     QCoreApplication::translate("FileDialogs", "Сохранить как…"),
                     QCoreApplication::translate("FileDialogs", "Отмена")},
                    2, 2)) {
        case 0: return ChangedFileAnswer::Overwrite;
        case 1: return ChangedFileAnswer::SaveAs;
        default: return ChangedFileAnswer::Cancel;
        }
    }
    bool AskToReload(QWidget* parent) override {
        // Enter picks button 0 and loads; closing the box yields 1, which compares unequal to 0
        // and keeps what is shown.
        return Ask(parent, QMessageBox::Question,
                   QCoreApplication::translate("FileDialogs", "Файл изменён другой программой. Загрузить заново?"),
                   {QCoreApplication::translate("FileDialogs", "Загрузить"),
                    QCoreApplication::translate("FileDialogs", "Оставить")},
                   0, 1) == 0;
    }

private:
    // A box with buttons of the program's own texts, in order; the index of the one clicked, the escape button's when
    // the box is closed otherwise.
    static int Ask(QWidget* parent, QMessageBox::Icon icon, const QString& text, const QStringList& buttons,
                   int defaultButton, int escapeButton) {
        // Both button indices must lie within `buttons`, since at() does not accept others.
        QMessageBox box(icon, ApplicationTitle(), text, QMessageBox::NoButton, parent);
        QList<QPushButton*> added;
        for (const QString& button : buttons) added << box.addButton(button, QMessageBox::ActionRole);
        box.setDefaultButton(added.at(defaultButton));
        // Buttons with ActionRole give Qt no hint which one means cancel, so Escape needs one
        // named.
        box.setEscapeButton(added.at(escapeButton));
        box.exec();
        // The result of exec() is opaque for custom buttons, so the clicked one is looked up by
        // pointer while the box, which owns them, still exists.
        const auto clicked = std::find(added.begin(), added.end(), box.clickedButton());
        return clicked == added.end() ? escapeButton : static_cast<int>(clicked - added.begin());
    }
};

RealFileDialogs g_realDialogs;
FileDialogs* g_installedDialogs = nullptr;

}  // namespace

FileDialogs& CurrentFileDialogs() { return g_installedDialogs != nullptr ? *g_installedDialogs : g_realDialogs; }

// Takes effect at the next CurrentFileDialogs() call; the object must outlive its installation.
void SetFileDialogs(FileDialogs* dialogs) { g_installedDialogs = dialogs; }

}  // namespace tensora
