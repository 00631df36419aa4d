#pragma once

#include <QObject>
#include <QPointer>

class QAction;

namespace tensora {

class FeatureHost;
class SelfCheckWindow;

// A student's check of a plane variant as a feature of the main window: "Самопроверка…" in the menu "Анализ" opens
// its window, made when first asked for beside the main window and later shown again where the user left it. The
// window keeps its data to itself: the calculation and its file never see them.
class SelfCheckFeature : public QObject {
    Q_OBJECT
public:
    explicit SelfCheckFeature(FeatureHost& host);

private:
    void Open();
    void RetranslateUi();

    FeatureHost& m_host;
    QAction* m_action;
    QPointer<SelfCheckWindow> m_window;
};

}  // namespace tensora
