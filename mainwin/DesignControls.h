#pragma once
// The plain controls of the main window's views, made at their design places: a label with
// its design name and text, and a frame with its design name.

#include <QFrame>
#include <QLabel>
#include <QRect>
#include <QString>

namespace vantrel {

inline QLabel* designLabel(const QString& name, const QString& text, QWidget* parent,
                           const QRect& r) {
    auto* l = new QLabel(text, parent);
    l->setObjectName(name);
    l->setGeometry(r);
    return l;
}

inline QFrame* designFrame(const QString& name, QWidget* parent, const QRect& r) {
    auto* f = new QFrame(parent);
    f->setObjectName(name);
    f->setGeometry(r);
    return f;
}

} // namespace vantrel
