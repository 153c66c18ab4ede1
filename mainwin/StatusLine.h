#pragma once
// The main window's status line (StatusBar1): the hints of the controls under the pointer on
// the left (StatusPanel0), the open base's name on the right (StatusPanel1). The base's name
// follows the session by itself; a name of any length takes the room it needs, up to two
// thirds of the line, and is whole in its hint.

#include <QObject>

class QLabel;
class QMainWindow;

namespace vantrel {

class BaseSession;

class StatusLine : public QObject {
    Q_OBJECT
public:
    // The line goes onto the window as its status bar.
    StatusLine(BaseSession& session, QMainWindow* window);

    // A hint, shortened to its panel.
    void showHint(const QString& text);

private:
    void showBaseName(const QString& name);

    QMainWindow* m_window;
    QLabel* StatusPanel0 = nullptr;
    QLabel* StatusPanel1 = nullptr;
};

} // namespace vantrel
