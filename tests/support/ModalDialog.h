#pragma once
// Answers a modal dialog from a test: the action runs on the dialog with the given object name
// as soon as it is the active modal widget.
#include <QApplication>
#include <QDialog>
#include <QObject>
#include <QString>
#include <QTest>
#include <QTimer>

#include <functional>

namespace vantrel::testing {

inline void onModal(const QString& objectName, std::function<void(QDialog*)> act) {
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, objectName, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != objectName)
            return;
        timer->stop();
        timer->deleteLater();
        act(dialog);
        // An act cut short by a failed check leaves the dialog open: closing it lets exec()
        // return, so the test reports the failure instead of waiting for ever.
        if (QTest::currentTestFailed() && QApplication::activeModalWidget() == dialog)
            dialog->reject();
    });
    timer->start();
}

} // namespace vantrel::testing
