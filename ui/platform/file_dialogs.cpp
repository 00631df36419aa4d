#include "ui/platform/file_dialogs.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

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
        QMessageBox box(QMessageBox::Warning, ApplicationTitle(),
                        QCoreApplication::translate("FileDialogs", "Файл изменён другой программой"),
                        QMessageBox::NoButton, parent);
        QPushButton* overwrite =
            box.addButton(QCoreApplication::translate("FileDialogs", "Перезаписать"), QMessageBox::AcceptRole);
        QPushButton* saveAs =
            box.addButton(QCoreApplication::translate("FileDialogs", "Сохранить как…"), QMessageBox::ActionRole);
        QPushButton* cancel =
            box.addButton(QCoreApplication::translate("FileDialogs", "Отмена"), QMessageBox::RejectRole);
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == overwrite) return ChangedFileAnswer::Overwrite;
        if (box.clickedButton() == saveAs) return ChangedFileAnswer::SaveAs;
        return ChangedFileAnswer::Cancel;
    }
    bool AskToReload(QWidget* parent) override {
        QMessageBox box(QMessageBox::Question, ApplicationTitle(),
                        QCoreApplication::translate("FileDialogs", "Файл изменён другой программой. Загрузить заново?"),
                        QMessageBox::NoButton, parent);
        QPushButton* load =
            box.addButton(QCoreApplication::translate("FileDialogs", "Загрузить"), QMessageBox::AcceptRole);
        QPushButton* keep =
            box.addButton(QCoreApplication::translate("FileDialogs", "Оставить"), QMessageBox::RejectRole);
        box.setDefaultButton(load);
        box.setEscapeButton(keep);
        box.exec();
        return box.clickedButton() == load;
    }
};

RealFileDialogs g_realDialogs;
FileDialogs* g_installedDialogs = nullptr;

}  // namespace

FileDialogs& CurrentFileDialogs() { return g_installedDialogs != nullptr ? *g_installedDialogs : g_realDialogs; }

void SetFileDialogs(FileDialogs* dialogs) { g_installedDialogs = dialogs; }

}  // namespace tensora
