/*
 * Works out accessible names for the buttons and fields of a window from its labels, hints and
 * titles or from fixed texts. FollowWindowsForNames() puts one event filter on the application; a
 * window's Show event or a change of language leads to a queued NameControls(), which asks
 * buttonName() or fieldName() for a text and passes it to giveName(). A dynamic property on the
 * widget records that its name came from here, which is how a later pass tells such names from
 * those a view set.
 */
#include "AccessibleNames.h"

#include "DateField.h"
#include "Languages.h"
#include "Uconstants.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTextDocumentFragment>
#include <QTextEdit>

namespace vantrel {

namespace {

// Marks the names this pass gave, so that the next pass may give them again in a new language.
constexpr char kGivenName[] = "vantrelGivenName";

// Rich text loses its markup, a single & (the mnemonic mark) is dropped, && becomes one &, runs of
// white space shrink to one space and colons at the end are cut. "&Day && night:" gives "Day &
// night".
QString plainCaption(const QString& text) {
    QString plain =
        Qt::mightBeRichText(text) ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
    QString out;
    for (qsizetype i = 0; i < plain.size(); ++i) {
        if (plain[i] == u'&') {
            if (i + 1 < plain.size() && plain[i + 1] == u'&')
                out += plain[++i];
            continue;
        }
        out += plain[i];
    }
    out = out.simplified();
    while (out.endsWith(u':'))
        out.chop(1);
    return out.trimmed();
}

// A control of the program's own that takes the focus (a colour panel): named as a field is.
bool isFocusableLeaf(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() &&
           !qobject_cast<const QLabel*>(w) && !w->inherits("QAbstractScrollArea") &&
           w->findChildren<QWidget*>().isEmpty();
}

bool isField(const QWidget* w) {
    // DateField has child widgets and the views are scroll areas, so both would fail
    // isFocusableLeaf() and must be listed by type. A scroll bar is a slider by inheritance and is
    // excluded from that test.
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const DateField*>(w) ||
           qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QTextEdit*>(w) ||
           qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QCalendarWidget*>(w) ||
           (qobject_cast<const QAbstractSlider*>(w) && !qobject_cast<const QScrollBar*>(w)) ||
           isFocusableLeaf(w);
}

// The layout that holds the widget itself, searched from its parent's layout down.
QLayout* holdingLayout(QLayout* layout, const QWidget* w) {
    if (!layout)
        return nullptr;
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->widget() == w)
            return layout;
        if (QLayout* inner = holdingLayout(item->layout(), w))
            return inner;
    }
    return nullptr;
}

QLabel* labelAt(QLayoutItem* item) {
    return item ? qobject_cast<QLabel*>(item->widget()) : nullptr;
}

// The caption beside the field (before it in its row) or just above it.
QLabel* captionInLayout(QWidget* w) {
    if (!w->parentWidget())
        return nullptr;
    QLayout* layout = holdingLayout(w->parentWidget()->layout(), w);
    if (!layout)
        return nullptr;
    if (auto* form = qobject_cast<QFormLayout*>(layout))
        return qobject_cast<QLabel*>(form->labelForField(w));
    const int index = layout->indexOf(w);
    if (auto* grid = qobject_cast<QGridLayout*>(layout)) {
        int row = 0, column = 0, rows = 0, columns = 0;
        grid->getItemPosition(index, &row, &column, &rows, &columns);
        // Goes left past empty cells and other controls to the nearest label, and only then looks
        // at the one cell above. A field in row 2, column 3 tries (2,2), (2,1), (2,0), then (1,3).
        for (int c = column - 1; c >= 0; --c)
            if (QLabel* l = labelAt(grid->itemAtPosition(row, c)))
                return l;
        if (row > 0)
            return labelAt(grid->itemAtPosition(row - 1, column));
        return nullptr;
    }
    // In other layouts the nearest earlier item that is not a spacer decides. If it is no label
    // there is no caption, so the second of two fields after one label gets none here.
    for (int i = index - 1; i >= 0; --i) {
        QLayoutItem* item = layout->itemAt(i);
        if (item->spacerItem())
            continue;
        return labelAt(item);
    }
    return nullptr;
}

// The text of the tab whose page holds the widget, when it is the page's only control.
QString tabTextOf(QWidget* w) {
    // QTabWidget keeps its pages in an inner QStackedWidget. The nearest stack above the widget
    // decides: one that belongs to no tab widget ends the search with an empty text.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        auto* stack = qobject_cast<QStackedWidget*>(p);
        if (!stack)
            continue;
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) {
            for (int i = 0; i < tabs->count(); ++i)
                if (tabs->widget(i)->isAncestorOf(w))
                    return plainCaption(tabs->tabText(i));
        }
        return {};
    }
    return {};
}

int focusableCount(const QWidget* within) {
    int count = 0;
    // Buttons that take Tab count too, through isFocusableLeaf(), so a list with such a button is
    // not alone in its group. The proxy test keeps the inner editor of a spin box from counting a
    // second time.
    for (const QWidget* c : within->findChildren<QWidget*>())
        if ((c->focusPolicy() & Qt::TabFocus) && !c->focusProxy() && isField(c))
            ++count;
    return count;
}

QString groupTitleOfLone(QWidget* w) {
    auto* box = qobject_cast<QGroupBox*>(w->parentWidget());
    if (!box || focusableCount(box) != 1)
        return {};
    return plainCaption(box->title());
}

// The only list or text of its window, which the window's title then names.
bool isLoneView(const QWidget* w) {
    int views = 0;
    // The window test leaves out views in child windows, such as the drop-down list of a combo
    // box.
    for (const QWidget* c : w->window()->findChildren<QWidget*>())
        if ((qobject_cast<const QAbstractItemView*>(c) || qobject_cast<const QPlainTextEdit*>(c) ||
             qobject_cast<const QTextEdit*>(c)) &&
            c->window() == w->window() && c->isVisibleTo(w->window()))
            ++views;
    return views == 1;
}

// An empty result means that no name is needed beyond the button's own text; giveName() then takes
// back a name given earlier.
QString buttonName(QAbstractButton* button) {
    const QString own = plainCaption(button->text());
    const QString name = button->objectName();
    if (name == QLatin1String("qt_calendar_prevmonth"))
        return Txt(tx::PreviousMonth);
    if (name == QLatin1String("qt_calendar_nextmonth"))
        return Txt(tx::NextMonth);
    if (qobject_cast<DateField*>(button->parentWidget()))
        return Txt(tx::Calendar);
    // A letter or a sign stands for its hint ("Y" for "Previous Year").
    if (own.size() <= 2 && !button->toolTip().isEmpty())
        return plainCaption(button->toolTip().section(u'\n', 0, 0));
    return {};
}

// Tries the buddy links first, then the layout. Only lists and text editors go on to the tab, the
// group and the window title; another field without a caption stays unnamed.
QString fieldName(QWidget* w) {
    if (qobject_cast<QCalendarWidget*>(w))
        return Txt(tx::Calendar);
    if (w->objectName() == QLatin1String("qt_calendar_calendarview")) {
        for (QWidget* p = w->parentWidget(); p; p = p->parentWidget())
            if (auto* calendar = qobject_cast<QCalendarWidget*>(p))
                return calendar->accessibleName().isEmpty() ? Txt(tx::Calendar)
                                                            : calendar->accessibleName();
    }
    for (QLabel* l : w->window()->findChildren<QLabel*>())
        if (l->buddy() == w && !plainCaption(l->text()).isEmpty())
            return plainCaption(l->text());
    if (QLabel* caption = captionInLayout(w)) {
        const QString text = plainCaption(caption->text());
        // A caption that starts with a digit is not taken as a name. The buddy link is set only on
        // a label that has none, so a label already tied to another field keeps that link while
        // its text still serves here.
        if (!text.isEmpty() && !text.front().isDigit()) {
            if (!caption->buddy())
                caption->setBuddy(w);
            return text;
        }
    }
    if (qobject_cast<QAbstractItemView*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
        qobject_cast<QTextEdit*>(w)) {
        if (const QString tab = tabTextOf(w); !tab.isEmpty())
            return tab;
        if (const QString group = groupTitleOfLone(w); !group.isEmpty())
            return group;
        if (isLoneView(w))
            return plainCaption(w->window()->windowTitle());
    }
    return {};
}

// A combo box is read on this desktop by its current value and the label it is labelled by, not
// by its accessible name: one without a caption beside it gets a hidden caption of its name.
void labelComboBox(QWidget* w) {
    auto* combo = qobject_cast<QComboBox*>(w);
    if (!combo || !combo->parentWidget() || combo->accessibleName().isEmpty())
        return;
    QLabel* caption = nullptr;
    for (QObject* o : combo->parentWidget()->children())
        if (auto* l = qobject_cast<QLabel*>(o); l && l->buddy() == combo)
            caption = l;
    const QString hiddenName = combo->objectName() + QStringLiteral("SpokenCaption");
    if (!caption) {
        caption = new QLabel(combo->parentWidget());
        caption->setObjectName(hiddenName);
        caption->setBuddy(combo);
        caption->hide();
    }
    // Only the label made here, known by its object name, is rewritten; a caption the view put up
    // keeps its text.
    if (caption->objectName() == hiddenName)
        caption->setText(combo->accessibleName());
}

// A name without the mark belongs to the view and stays. An empty name clears one given by an
// earlier pass, so that no outdated text is left behind.
void giveName(QWidget* w, const QString& name) {
    const bool givenBefore = w->property(kGivenName).toBool();
    if (!w->accessibleName().isEmpty() && !givenBefore) {
        labelComboBox(w); // the view's own name
        return;
    }
    if (name.isEmpty()) {
        if (givenBefore)
            w->setAccessibleName({});
        return;
    }
    w->setAccessibleName(name);
    w->setProperty(kGivenName, true);
    labelComboBox(w);
}

class WindowNamer : public QObject {
public:
    WindowNamer() {
        // Queued, so that slots called directly by the same signal can put up the new texts first.
        // Hidden windows are skipped, as their next Show event names them.
        QObject::connect(
            &languageEvents(), &LanguageEvents::languageChanged, this,
            [] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (w->isVisible())
                        NameControls(w);
            },
            Qt::QueuedConnection);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(watched);
            // Once the window's own show has put up its texts.
            if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
                QMetaObject::invokeMethod(
                    this,
                    [window = QPointer<QWidget>(w)] {
                        // The window may have been destroyed between its show and this queued
                        // call.
                        if (window)
                            NameControls(window);
                    },
                    Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

void NameControls(QWidget* window) {
    // Buttons are tested first because one that takes Tab could also pass isField(). The list is
    // complete before the loop starts, so labels added by labelComboBox() do not disturb it.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (auto* button = qobject_cast<QAbstractButton*>(w))
            giveName(button, buttonName(button));
        else if (isField(w))
            giveName(w, fieldName(w));
    }
}

void FollowWindowsForNames() {
    static QPointer<WindowNamer> namer;
    if (namer)
        return;
    namer = new WindowNamer;
    namer->setParent(qApp);
    qApp->installEventFilter(namer);
}

// The chosen text speaks the sign, so the number goes in without it: -13 takes CycleValueMinus
// with 13, and 0 takes CycleValuePlus.
QString CycleValueDescription(const QString& cycle, int percent) {
    return Txt(percent < 0 ? tx::CycleValueMinus : tx::CycleValuePlus)
        .arg(cycle, QString::number(std::abs(percent)));
}

} // namespace vantrel
