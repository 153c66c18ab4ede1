/*
 * Shows and edits three square tables of whole numbers, one on each tab, and writes them back to
 * their files. Typed text goes from the delegate's line edit through the grid model's setData to
 * commitText, which hands it to that table's editor, reports a refusal and refreshes the views.
 * The models keep no values of their own but read the editor's table on request, so code that
 * changes a table must call refreshGrids afterwards. One kind selects the same slot in the arrays
 * of editors, models, grids, reset buttons and load problems. Editors must exist before the pages
 * are built, and pages before the captions are set.
 */
#include "CorrTables.h"

#include "BgrColour.h"
#include "ControlColours.h"
#include "CurrentSettings.h"
#include "Pictures.h"
#include "Uconstants.h"
#include "Uregistry.h"
#include "UserMessages.h"
#include "Uzodiac.h"
#include "WindowPlacement.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace vantrel {

namespace {

// The result is used as a subscript into arrays of three, so the enumerators have to stay within 0
// to 2.
int index(CorrelationKind kind) {
    return int(kind);
}

// i counts from 1, like the grid's rows and columns, because position 0 is the heading itself.
QString headingName(CorrelationKind kind, int i) {
    switch (kind) {
    case CorrelationKind::Zodiac:
        return Txt(ZodiacTextKey(i));
    case CorrelationKind::Chinese:
        return Txt(AnimalTextKey(i));
    default:
        return Txt(ElementTextKey(i));
    }
}

// The grid's cells. The names above the columns run upwards, so that a column is as narrow as
// its values whatever the language; the in-place editor opens empty, not with the cell's value.
class CorrelationGridDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // The corner cell (0, 0) is left out, so its sign is drawn and measured level like an ordinary
    // cell.
    static bool isColumnName(const QModelIndex& index) {
        return index.row() == 0 && index.column() > 0;
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        if (!isColumnName(index)) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        // The style draws the cell from a copy whose text has been taken out. Background and
        // selection thus come out as usual, without a level name under the upright one.
        QStyleOptionViewItem cell = option;
        initStyleOption(&cell, index);
        const QString text = cell.text;
        cell.text.clear();
        const QWidget* widget = cell.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
        // The view goes on to paint other cells with the same painter, so the rotation, font and
        // pen must not outlast this cell.
        painter->save();
        painter->setFont(cell.font);
        painter->setPen(cell.palette.color(QPalette::Text));
        // After moving to the bottom left corner and turning by -90 degrees, x runs up the cell
        // and y runs across it to the right. Width and height therefore change places in the text
        // rectangle: a cell 35 wide and 80 high gives one 72 long and 35 high, starting 4 pixels
        // above the bottom.
        painter->translate(cell.rect.bottomLeft());
        painter->rotate(-90);
        const QRect upright(kTextMargin, 0, cell.rect.height() - 2 * kTextMargin,
                            cell.rect.width());
        painter->drawText(upright, Qt::AlignLeft | Qt::AlignVCenter, text);
        painter->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        const QSize upright = QStyledItemDelegate::sizeHint(option, index);
        if (!isColumnName(index))
            return upright;
        // The sides are exchanged here as well: the font's height gives the width, and the name's
        // length gives the height. A name 60 pixels long asks for a height of 68.
        const QFontMetrics fm(option.font);
        return {fm.height() + 2,
                fm.horizontalAdvance(index.data(Qt::DisplayRole).toString()) + 2 * kTextMargin};
    }
    // The cast relies on the editor being a line edit. That holds because the model returns no
    // value for Qt::EditRole, for which Qt's default factory makes a line edit; returning an int
    // there would bring up a spin box instead.
    void setEditorData(QWidget* editor, const QModelIndex&) const override {
        static_cast<QLineEdit*>(editor)->clear();
    }

private:
    // Used for both drawing and measuring, so that the room asked for matches the room the text
    // takes.
    static constexpr int kTextMargin = 4;
};

constexpr int kRowHeight = 17;

// Why a table file was not read, in the user's language.
QString problemText(const TableFileProblem& p) {
    switch (p.kind) {
    case TableFileProblem::Missing:
        return Txt(tx::FileDoesNotExist);
    case TableFileProblem::CannotOpen:
        return Txt(tx::FileCannotBeOpened).arg(p.reason);
    // The text from the file is filled in last, so a "%1" inside it is not taken for a placeholder
    // by a later arg().
    case TableFileProblem::NotAnInteger:
        return Txt(tx::TableCellNotANumber).arg(p.offset).arg(p.text);
    case TableFileProblem::OutOfRange:
        return Txt(tx::TableCellOutOfRange).arg(p.row).arg(p.column).arg(p.value);
    case TableFileProblem::WrongLength:
        return Txt(tx::TableFileWrongLength).arg(p.size).arg(p.expected);
    case TableFileProblem::None:
        break;
    }
    return {};
}

} // namespace

// The grid of one table: row and column 0 are the headings, cells 1..size the values.
class CorrelationGridModel : public QAbstractTableModel {
public:
    CorrelationGridModel(TfrmCorrTables1& dialog, CorrelationTableEditor& editor, QObject* parent)
        : QAbstractTableModel(parent), m_dialog(dialog), m_editor(editor) {}
    CorrelationTableEditor& editor() { return m_editor; }
    // Covers the headings too, since their names change with the language. It announces new
    // contents only; a change in the number of rows would need a model reset.
    void refresh() { emit dataChanged(index(0, 0), index(rowCount() - 1, columnCount() - 1)); }

    int rowCount(const QModelIndex& = {}) const override { return m_editor.table().size() + 1; }
    int columnCount(const QModelIndex& = {}) const override { return rowCount(); }
    // The tests run from the general to the particular: headings first, then a table that was not
    // read, then the single cell. canSelect is asked only about value cells, with coordinates from
    // 1.
    Qt::ItemFlags flags(const QModelIndex& i) const override {
        if (i.row() == 0 || i.column() == 0)
            return Qt::ItemIsEnabled;
        // A table that was not read has no values to edit until it is reset.
        if (!m_dialog.tables().isRead(m_editor.table().kind()))
            return Qt::ItemIsEnabled;
        if (!m_editor.canSelect(i.row(), i.column()))
            return Qt::NoItemFlags;
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    }
    QVariant data(const QModelIndex& i, int role) const override {
        const int r = i.row(), c = i.column();
        const CorrelationKind kind = m_editor.table().kind();
        if (role == Qt::DisplayRole) {
            if (r == 0 && c == 0)
                return QStringLiteral("%");
            if (r == 0)
                return headingName(kind, c);
            if (c == 0)
                return headingName(kind, r);
            if (!m_dialog.tables().isRead(kind))
                return QString();
            return int(m_editor.table().value(r, c));
        }
        if (role == Qt::TextAlignmentRole) {
            if (c == 0 && r > 0)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            if (r == 0 && c > 0)
                return int(Qt::AlignLeft | Qt::AlignVCenter);
            return int(Qt::AlignCenter);
        }
        // The mirror test comes first, so a mirrored cell in an even row gets its own colour and
        // not the row stripe. Rows 2, 4, 6 and so on carry the stripe.
        if (role == Qt::BackgroundRole && r > 0 && c > 0) {
            if (m_editor.isMirrorCell(r, c))
                return bgrColour(11902794u);
            if (r % 2 == 0)
                return bgrColour(unsigned(currentSettings().HighlightColour));
        }
        return {};
    }
    // No dataChanged is emitted here because commitText refreshes the grids itself, whatever the
    // outcome. A refused text returns false after the user has seen the message.
    bool setData(const QModelIndex& i, const QVariant& value, int role) override {
        if (role != Qt::EditRole)
            return false;
        const auto outcome =
            m_dialog.commitText(m_editor.table().kind(), i.row(), i.column(), value.toString());
        return outcome == CorrelationTableEditor::Outcome::Stored;
    }

private:
    // Both references are borrowed: the dialog creates the model and holds the editor.
    TfrmCorrTables1& m_dialog;
    CorrelationTableEditor& m_editor;
};

// The files are read before the pages exist, and a failure is only recorded here; showEvent reads
// them again and reports it. Tabs are added without captions because retranslate, which runs last,
// fills them in by position. The order Zodiac, Chinese, Element must therefore match the tab
// numbers used there.
TfrmCorrTables1::TfrmCorrTables1(const QString& folder, QWidget* parent)
    : BackgroundDialog(parent), m_folder(folder) {
    setObjectName(QStringLiteral("frmCorrTables1"));
    KeepPlacement(*this); // where the user left it, under its object name
    for (CorrelationKind kind :
         {CorrelationKind::Zodiac, CorrelationKind::Chinese, CorrelationKind::Element})
        m_editors[index(kind)] = std::make_unique<CorrelationTableEditor>(m_tables.table(kind));
    m_loadStatus = LoadCorrelationTables(m_folder, m_tables, &m_problems);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(buildPage(CorrelationKind::Zodiac, "tsZodiac", "dgZodiac", "cbZodiacSymm",
                                   "btnResetZodiac"),
                         QString());
    PageControl1->addTab(buildPage(CorrelationKind::Chinese, "tsChZodiac", "dgChZodiac",
                                   "cbChZodiacSymm", "btnResetChZodiac"),
                         QString());
    PageControl1->addTab(buildPage(CorrelationKind::Element, "tsChElement", "dgChElement", nullptr,
                                   "btnResetChElement"),
                         QString());

    btnOk = new QPushButton(this);
    btnOk->setObjectName(QStringLiteral("btnOk"));
    connect(btnOk, &QPushButton::clicked, this, &TfrmCorrTables1::btnOkClick);
    btnCancel = new QPushButton(this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    connect(btnCancel, &QPushButton::clicked, this, &TfrmCorrTables1::btnCancelClick);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnOk);
    buttons->addWidget(btnCancel);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 6);
    layout->addWidget(PageControl1);
    layout->addLayout(buttons);
    // The window takes the size its grids and captions need in the language in force.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    retranslate();
}

TfrmCorrTables1::~TfrmCorrTables1() = default;

// Builds one tab and records its widgets in the slot of its kind. The page starts without a parent
// and passes to the tab widget when the caller adds it. A null symmetryName means the table gets
// no symmetry box.
QWidget* TfrmCorrTables1::buildPage(CorrelationKind kind, const char* pageName,
                                    const char* gridName, const char* symmetryName,
                                    const char* resetName) {
    const int k = index(kind);
    auto* page = new QWidget;
    page->setObjectName(QString::fromLatin1(pageName));
    m_pages[k] = page;
    auto* grid = new QTableView(page);
    grid->setObjectName(QString::fromLatin1(gridName));
    // The arrow keys move between the cells; Tab goes on to the next control.
    grid->setTabKeyNavigation(false);
    // A view does not take ownership of its model or delegate, so each is given a parent that
    // deletes it.
    m_models[k] = new CorrelationGridModel(*this, *m_editors[k], this);
    grid->setModel(m_models[k]);
    grid->setItemDelegate(new CorrelationGridDelegate(grid));
    grid->horizontalHeader()->hide();
    grid->verticalHeader()->hide();
    grid->verticalHeader()->setMinimumSectionSize(kRowHeight);
    grid->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid->horizontalHeader()->setMinimumSectionSize(20);
    // No scroll bars are needed, because fitGrid fixes the view at the full size of its cells.
    grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QFont small = grid->font();
    small.setPixelSize(11);
    grid->setFont(small);
    grid->horizontalHeader()->setDefaultSectionSize(kind == CorrelationKind::Element ? 47 : 35);
    grid->setSelectionMode(QAbstractItemView::SingleSelection);
    // These triggers include a change of the current cell, so moving there with an arrow key
    // already opens the editor. Which cells accept it is decided by the model's flags.
    grid->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_grids[k] = grid;

    auto* below = new QHBoxLayout;
    if (symmetryName) {
        auto* box = new QCheckBox(page);
        box->setObjectName(QString::fromLatin1(symmetryName));
        // clicked is sent for the user's own clicks but not by setChecked. showEvent and
        // resetTable can therefore set the box without running setSymmetrical.
        connect(box, &QCheckBox::clicked, this,
                [this, kind](bool on) { setSymmetrical(kind, on); });
        (kind == CorrelationKind::Zodiac ? cbZodiacSymm : cbChZodiacSymm) = box;
        below->addWidget(box);
    }
    below->addStretch();
    m_resets[k] = new QPushButton(page);
    m_resets[k]->setObjectName(QString::fromLatin1(resetName));
    connect(m_resets[k], &QPushButton::clicked, this, [this, kind] { resetTable(kind); });
    below->addWidget(m_resets[k]);

    auto* layout = new QGridLayout(page);
    if (kind == CorrelationKind::Element) {
        // The element table's rows are the man's element, its columns the woman's.
        imgFemale = new QLabel(page);
        imgFemale->setObjectName(QStringLiteral("imgFemale"));
        imgFemale->setPixmap(QPixmap::fromImage(Pictures::femaleIcon()));
        imgMale = new QLabel(page);
        imgMale->setObjectName(QStringLiteral("imgMale"));
        imgMale->setPixmap(QPixmap::fromImage(Pictures::maleIcon()));
        layout->addWidget(imgFemale, 0, 1, Qt::AlignHCenter);
        layout->addWidget(imgMale, 1, 0, Qt::AlignVCenter);
    }
    // The grid sits at (1, 1) on every page, leaving row 0 and column 0 for the two icons. The
    // stretch in row 2 and column 2 takes up spare room, so smaller grids stay at the top left.
    layout->addWidget(grid, 1, 1, Qt::AlignLeft | Qt::AlignTop);
    layout->setRowStretch(2, 1);
    layout->setColumnStretch(2, 1);
    layout->addLayout(below, 3, 0, 1, 3);
    return page;
}

void TfrmCorrTables1::fitGrid(QTableView* grid) {
    // The row names and the column names (upright) as long as the language makes them.
    const QFontMetrics fm = grid->fontMetrics();
    // Rows and columns bear the same names, so measuring column 0 serves both: the longest name
    // sets the width of the heading column and the height of the heading row. Counting starts at 1
    // to pass over the corner.
    int longest = 0;
    for (int i = 1; i < grid->model()->rowCount(); ++i)
        longest =
            std::max(longest, fm.horizontalAdvance(grid->model()->index(i, 0).data().toString()));
    // With a style margin of 2 this is 2 * 3 + 4 = 10. A longest name of 40 then gives a heading
    // row 50 high, while the heading column is held at its minimum of 60.
    const int margin = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1) + 4;
    QHeaderView* columns = grid->horizontalHeader();
    QHeaderView* rows = grid->verticalHeader();
    columns->resizeSection(0, std::max(60, longest + margin));
    rows->resizeSection(0, std::max(kRowHeight, longest + margin));
    const int frame = 2 * grid->frameWidth();
    grid->setFixedSize(columns->length() + frame, rows->length() + frame);
}

// The widgets are used without null checks, so this may run only once all pages and buttons exist.
// The grids are fitted again because names differ in length between languages.
void TfrmCorrTables1::retranslate() {
    setWindowTitle(Txt(tx::CorrelationTables));
    PageControl1->setTabText(0, Txt(tx::Zodiac));
    PageControl1->setTabText(1, Txt(tx::ChineseZodiac));
    PageControl1->setTabText(2, Txt(tx::ChineseZodiacElement));
    for (QCheckBox* box : {cbZodiacSymm, cbChZodiacSymm})
        box->setText(Txt(tx::Symmetrical));
    for (QPushButton* reset : m_resets)
        reset->setText(Txt(tx::Reset));
    btnOk->setText(QStringLiteral("OK"));
    btnCancel->setText(Txt(tx::Cancel));
    for (QTableView* grid : m_grids)
        fitGrid(grid);
    refreshGrids();
}

void TfrmCorrTables1::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    BackgroundDialog::changeEvent(event);
}

void TfrmCorrTables1::refreshGrids() {
    for (CorrelationGridModel* m : m_models)
        if (m)
            m->refresh();
}

QString TfrmCorrTables1::unreadMessage() const {
    QStringList parts;
    for (CorrelationKind kind : kCorrelationKinds) {
        // The table's own state decides, not the recorded problem: resetTable clears the unread
        // mark but leaves the problem entry in place.
        if (m_tables.isRead(kind))
            continue;
        const QString path =
            QDir::toNativeSeparators(QDir(m_folder).filePath(CorrelationFileName(kind)));
        const QString reason = problemText(m_problems[size_t(index(kind))]);
        parts << Txt(tx::CorrelationTableNotRead).arg(path) + u'\n' + reason;
    }
    return parts.join(QStringLiteral("\n\n"));
}

// Reading the files again discards edits that were not saved. The grids are refreshed before the
// message appears, so they already show the new state behind it.
bool TfrmCorrTables1::reload() {
    m_loadStatus = LoadCorrelationTables(m_folder, m_tables, &m_problems);
    refreshGrids();
    if (!m_loadStatus)
        askUser(this, QMessageBox::Critical, unreadMessage(), windowTitle());
    return m_loadStatus.ok();
}

// Each showing starts from the stored settings and the files. Since setChecked does not send
// clicked, the editors are told the symmetry separately.
void TfrmCorrTables1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    const bool zodiac = ReadBoolSetting(setting::bSymmetryZodiac);
    const bool chinese = ReadBoolSetting(setting::bSymmetryChZodiac);
    cbZodiacSymm->setChecked(zodiac);
    cbChZodiacSymm->setChecked(chinese);
    m_editors[index(CorrelationKind::Zodiac)]->restoreSymmetrical(zodiac);
    m_editors[index(CorrelationKind::Chinese)]->restoreSymmetrical(chinese);
    for (QTableView* grid : m_grids)
        paintWithControlColours(grid);
    reload();
}

CorrelationTableEditor::Outcome TfrmCorrTables1::commitText(CorrelationKind kind, int row,
                                                            int column, const QString& text) {
    CorrelationTableEditor& editor = *m_editors[index(kind)];
    // The editor alone decides whether the text is stored. Only the two refusals below bring up a
    // message; other outcomes pass in silence.
    const auto outcome = editor.editText(row, column, text.trimmed());
    switch (outcome) {
    case CorrelationTableEditor::Outcome::NotAnInteger:
        askUser(this, QMessageBox::Warning, userText(editor.errorPhrase()), windowTitle());
        break;
    case CorrelationTableEditor::Outcome::OutOfRange:
        askUser(this, QMessageBox::Warning,
                userText(Phrase(msg::CellOutsideRange,
                                {text.trimmed(), QString::number(CorrelationTableEditor::kMinimum),
                                 QString::number(CorrelationTableEditor::kMaximum)})),
                windowTitle());
        break;
    default:
        break;
    }
    // The whole grid is redrawn and not just the edited cell, so that a mirrored cell cannot go on
    // showing an old value.
    refreshGrids();
    return outcome;
}

void TfrmCorrTables1::setSymmetrical(CorrelationKind kind, bool on) {
    m_editors[index(kind)]->setSymmetrical(on);
    // A selected cell may no longer be selectable under the new symmetry, so the selection is
    // dropped.
    m_grids[index(kind)]->clearSelection();
    refreshGrids();
}

// Works in memory only: OK writes the defaults to the file, and Cancel brings the file's contents
// back. Clearing the unread mark also makes the cells show values and accept edits again.
void TfrmCorrTables1::resetTable(CorrelationKind kind) {
    m_editors[index(kind)]->reset();
    m_tables.unread[size_t(index(kind))] = false; // the defaults are a table to save
    if (kind == CorrelationKind::Zodiac)
        cbZodiacSymm->setChecked(false);
    else if (kind == CorrelationKind::Chinese)
        cbChZodiacSymm->setChecked(false);
    refreshGrids();
}

void TfrmCorrTables1::btnOkClick() {
    // The check boxes are remembered for the next showing; the tables are saved either way.
    Status stored = WriteBoolSetting(setting::bSymmetryZodiac, cbZodiacSymm->isChecked());
    // Skipped after a first failure, so the user gets one warning, about the write that failed.
    // The warning does not keep the tables from being saved.
    if (stored)
        stored = WriteBoolSetting(setting::bSymmetryChZodiac, cbChZodiacSymm->isChecked());
    if (!stored)
        askUser(this, QMessageBox::Warning, SettingsNotSavedText(stored), Txt(tx::Error));
    if (const Status s = SaveCorrelationTables(m_folder, m_tables); !s) {
        askUser(this, QMessageBox::Critical, userText(s), windowTitle());
        return; // the edits stay in the grids, so the user can try again
    }
    accept();
}

void TfrmCorrTables1::btnCancelClick() {
    // The edits were made in the very tables that tables() hands out, so hiding the window would
    // not undo them. The window closes even if this reading fails.
    reload();
    reject();
}

} // namespace vantrel
