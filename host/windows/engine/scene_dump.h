#pragma once

#include <QObject>
#include <QString>
#include <QTimer>

class QQuickWindow;

// What the program's tests read back from a running program, where no tool can look inside the
// window: with OLVANE_ENGINE_DUMP naming a folder, shortly after the view last drew, the engine
// writes texts.txt (per visible item with a text or an object name, one line, UTF-8: the text
// or "#" and the name, a TAB and the item's centre in the view's physical pixels as "x,y", so a
// test can click it) and view.png (the view as drawn). Without the variable nothing is written.
class SceneDump : public QObject {
public:
    static void attachIfAsked(QQuickWindow& view);

private:
    SceneDump(QQuickWindow& view, QString folder);
    void write();

    QQuickWindow& _view;
    QString _folder;
    QTimer _settle;
};
