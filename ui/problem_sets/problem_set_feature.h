#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace tensora {

class FeatureHost;
class ProblemSetDialog;

// Problem sets for a class as a feature of the main window: "Варианты заданий…" at the end of the menu "Файл"
// opens their dialog, made when first asked for with a fresh seed and kept with what the user typed, so that more
// files of the same set can be written. A set written is counted in the window's status bar where it has one.
class ProblemSetFeature : public QObject {
    Q_OBJECT
public:
    explicit ProblemSetFeature(FeatureHost& host);

private:
    void Open();
    void RetranslateUi();

    FeatureHost& m_host;
    QAction* m_action;
    QPointer<ProblemSetDialog> m_dialog;
};

}  // namespace tensora
