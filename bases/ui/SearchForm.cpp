/*
 * Finds a profile by typed name or from a list of favourites and hands it to the session as the
 * selected profile or as the partner. Typing moves the selection in the session's own list, while
 * clicks and arrow keys copy the selected name back into the field. One of the two lists is
 * active, and the take buttons read from that one. Favourites are kept in a file in the data
 * folder: a change is applied to the file first, then the box is refilled from the result. setHost
 * supplies the session, and each show runs activate, which reads the favourites again and prunes
 * them if the main list has changed.
 */
#include "SearchForm.h"

#include "BaseSession.h"
#include "ControlColours.h"
#include "CurrentSettings.h"
#include "NameSearch.h"
#include "Pictures.h"
#include "ProfileNames.h"
#include "ProfileTable.h"
#include "Uconstants.h"
#include "Uregistry.h"
#include "UserMessages.h"
#include "WindowPlacement.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QToolButton>
#include <QVBoxLayout>

namespace vantrel {

namespace {

// In pixels. It also sets the side of the sex picture and, times 12, the least height of a list:
// 192.
constexpr int kRowHeight = 16;
// The text of a favourites line that is no profile name, on its entry.
constexpr int kUnreadableLineRole = Qt::UserRole + 1;

// A row: the sex picture in a square of the row's height at the left edge, the name 5 pixels
// right of it, centred vertically.
class ProfileRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Fixes the height but keeps the width the base class measures, so a long name still counts
    // towards the width of the list.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(option, index).width(), kRowHeight};
    }
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        // The base class's paint is not called, so the background, the selection and the text
        // colour all have to be drawn here.
        const bool selected = option.state & QStyle::State_Selected;
        const QPalette& p = option.palette;
        painter->fillRect(option.rect, selected ? p.highlight() : p.base());
        const QRect square(option.rect.left(), option.rect.top(), option.rect.height(),
                           option.rect.height());
        // An entry without a picture, such as an unreadable favourites line, yields a null icon
        // that paints nothing; its text still starts at the same place. In a row 16 high at x = 0
        // that is x = 21.
        const QIcon icon = index.data(Qt::DecorationRole).value<QIcon>();
        icon.paint(painter, square);
        painter->setPen(selected ? p.highlightedText().color() : p.text().color());
        painter->drawText(option.rect.adjusted(square.width() + 5, 0, 0, 0),
                          Qt::AlignLeft | Qt::AlignVCenter, index.data().toString());
    }
};

template <typename List> List* newProfileList(const char* name, QWidget* parent) {
    auto* list = new List(parent);
    list->setObjectName(QLatin1String(name));
    // A view does not take ownership of its delegate, so the list is made its parent and deletes
    // it.
    list->setItemDelegate(new ProfileRowDelegate(list));
    // Lets the view measure one row and use the result for the rest, which holds because the
    // delegate gives each row the same height.
    list->setUniformItemSizes(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setMinimumSize(170, 12 * kRowHeight);
    return list;
}

} // namespace

TSearchForm1::TSearchForm1(QWidget* parent) : BackgroundDialog(parent) {
    setObjectName(QStringLiteral("SearchForm1"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    KeepPlacement(*this);

    NameLabel1 = new QLabel(this);
    NameLabel1->setObjectName(QStringLiteral("NameLabel1"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    // Names put in by code are cut to this length too, not only typed ones.
    Edit1->setMaxLength(ProfileTable::kNameCharacters);
    Edit1->installEventFilter(this);
    cbFlex1 = new QCheckBox(this);
    cbFlex1->setObjectName(QStringLiteral("cbFlex1"));
    FlexibleLabel1 = new QLabel(this);
    FlexibleLabel1->setObjectName(QStringLiteral("FlexibleLabel1"));
    FlexibleLabel1->setBuddy(cbFlex1);

    // The profile list shows the session's list itself; the favourites are a few names.
    ListBox1 = newProfileList<QListView>("ListBox1", this);
    FavoriteBox1 = newProfileList<QListWidget>("FavoriteBox1", this);
    for (QAbstractItemView* list : {static_cast<QAbstractItemView*>(ListBox1),
                                    static_cast<QAbstractItemView*>(FavoriteBox1)}) {
        // The filter sees the focus arriving in a list, which is what makes that list the active
        // one.
        list->installEventFilter(this);
        connect(list, &QAbstractItemView::clicked, this,
                [this, list] { putSelectedNameInField(list); });
        // A double click takes the row as the first profile, in compare mode too; the partner is
        // set only through the second button.
        connect(list, &QAbstractItemView::doubleClicked, this, [this] { takeProfile(false); });
    }

    btnAddToFav1 = new QPushButton(this);
    btnAddToFav1->setObjectName(QStringLiteral("btnAddToFav1"));
    btnDelFomFav1 = new QToolButton(this);
    btnDelFomFav1->setObjectName(QStringLiteral("btnDelFomFav1"));
    // As on the screen: the list, then the favourites' buttons above their list.
    setTabOrder(ListBox1, btnAddToFav1);
    setTabOrder(btnAddToFav1, btnDelFomFav1);
    setTabOrder(btnDelFomFav1, FavoriteBox1);
    btnDelFomFav1->setIcon(QIcon(
        QPixmap::fromImage(Pictures::toolIcon(Pictures::DeleteProfileIcon, devicePixelRatioF()))));
    btnDelFomFav1->setAutoRaise(true);
    // Matches the starting state, in which the profile list is the active one; makeActive switches
    // the two favourites buttons from then on.
    btnDelFomFav1->setEnabled(false);

    BitBtn1 = new QPushButton(QStringLiteral("1"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    // Enter in the name field therefore takes the first profile.
    BitBtn1->setDefault(true);
    BitBtn2 = new QPushButton(QStringLiteral("2"), this);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    ApplyLabel1 = new QLabel(this);
    ApplyLabel1->setObjectName(QStringLiteral("ApplyLabel1"));
    ApplyLabel1->setAlignment(Qt::AlignCenter);

    // textEdited is sent for the user's typing but not for setText. With textChanged, each name
    // copied into the field from a list would start a search and could move the selection away
    // from the chosen row.
    connect(Edit1, &QLineEdit::textEdited, this, &TSearchForm1::Edit1Change);
    connect(cbFlex1, &QCheckBox::clicked, this, &TSearchForm1::cbFlex1Click);
    connect(btnAddToFav1, &QPushButton::clicked, this, &TSearchForm1::btnAddToFav1Click);
    connect(btnDelFomFav1, &QToolButton::clicked, this, &TSearchForm1::btnDelFomFav1Click);
    connect(BitBtn1, &QPushButton::clicked, this, &TSearchForm1::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &TSearchForm1::BitBtn2Click);
    layOut();
    ApplyTexts();
    resize(440, 380);
    m_active = ListBox1;
}

// The name field over the two lists, the favourites' buttons over their list, the two take
// buttons under them.
void TSearchForm1::layOut() {
    auto* top = new QGridLayout;
    top->addWidget(NameLabel1, 0, 0);
    top->addWidget(Edit1, 0, 1);
    auto* flex = new QHBoxLayout;
    flex->addWidget(cbFlex1);
    flex->addWidget(FlexibleLabel1);
    flex->addStretch();
    top->addLayout(flex, 1, 1);
    auto* favButtons = new QHBoxLayout;
    favButtons->addWidget(btnAddToFav1);
    favButtons->addWidget(btnDelFomFav1);
    favButtons->addStretch();
    auto* right = new QVBoxLayout;
    right->addLayout(favButtons);
    right->addWidget(FavoriteBox1, 1);
    auto* lists = new QHBoxLayout;
    lists->addWidget(ListBox1, 1);
    lists->addLayout(right, 1);
    auto* take = new QHBoxLayout;
    take->addStretch();
    take->addWidget(BitBtn1);
    take->addWidget(ApplyLabel1);
    take->addWidget(BitBtn2);
    take->addStretch();
    // Made with the dialog as parent, this becomes its layout; the nested layouts and their
    // widgets come under it.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addLayout(lists, 1);
    layout->addLayout(take);
}

// Runs in the constructor and again at each show, so it may only set texts and must not create or
// connect anything.
void TSearchForm1::ApplyTexts() {
    setWindowTitle(Txt(tx::SearchForProfileByName));
    NameLabel1->setText(Txt(tx::Name));
    FlexibleLabel1->setText(Txt(tx::FlexibleSearch));
    btnAddToFav1->setText(Txt(tx::Addtofavorite));
    ApplyLabel1->setText(Txt(tx::Apply));
    btnDelFomFav1->setToolTip(Txt(tx::Delete));
    BitBtn1->setToolTip(Txt(tx::Apply) + QStringLiteral(" 1"));
    BitBtn2->setToolTip(Txt(tx::Apply) + QStringLiteral(" 2"));
    ListBox1->setAccessibleName(Txt(tx::ProfileList));
    FavoriteBox1->setAccessibleName(Txt(tx::Favourites));
}

void TSearchForm1::setHost(Host host) {
    // Must come before m_host is replaced, since the old list is reached through it. The old
    // session therefore still has to exist when another host is set.
    if (m_host.session)
        disconnect(&m_host.session->profileList(), nullptr, this, nullptr);
    m_host = std::move(host);
    // Forgets the generation last seen, so that activate treats the new session's list as changed.
    m_seenGeneration = -1;
    ListBox1->setModel(m_host.session ? &m_host.session->profileList() : nullptr);
    // The search is bound to a code page; Edit1Change builds it again when the next search needs
    // it.
    m_search.reset();
    // Starts empty but in the right code page; the names are read from the file by activate.
    m_favourites = Favourites(m_host.session ? m_host.session->table().codePage()
                                             : CodePage::defaultCodePage());
}

// False without a session, so a caller that gets true may use m_host.session unchecked.
bool TSearchForm1::listIsStale() const {
    return m_host.session && m_host.session->profileList().generation() != m_seenGeneration;
}

// Picture 0 is used for a male profile and when there is no session; a name the table does not
// hold, or a profile with no sex set, gets picture 1.
void TSearchForm1::newFavouriteEntry(const QString& name) {
    bool male = true;
    if (m_host.session) {
        const ProfileTable& table = m_host.session->table();
        const int index = table.indexOf(name);
        male = index >= 0 && table.at(index).male.value_or(false);
    }
    const QIcon icon(QPixmap::fromImage(Pictures::sexImage(male ? 0 : 1, devicePixelRatioF())));
    // The item adds itself to the box, which then owns it and deletes it on clear.
    new QListWidgetItem(icon, name, FavoriteBox1);
}

// Changing the current row from code sends no clicked signal, so the name field keeps what the
// user typed.
void TSearchForm1::selectRow(int row) {
    if (QAbstractItemModel* model = ListBox1->model())
        ListBox1->setCurrentIndex(model->index(row, 0));
}

// Names come first and unreadable lines after them, whatever their order in the file. Clearing
// deletes the old items, so no item pointer may be kept across a call.
void TSearchForm1::fillFavouritesBox() {
    FavoriteBox1->clear();
    for (const QString& name : m_favourites.names())
        newFavouriteEntry(name);
    // A line that is no name is shown as its text with escapes, so it can be deleted.
    for (const Favourites::UnreadableLine& line : m_favourites.unreadableLines()) {
        auto* item = new QListWidgetItem(quotedForMessage(line.text), FavoriteBox1);
        // Keeps the raw text beside the escaped one. The presence of this role marks the entry as
        // no name: favourites() skips it, and deletion removes the raw text instead of the shown
        // one.
        item->setData(kUnreadableLineRole, line.text);
    }
}

// Empty when there is no data folder; loading then counts as a success with no names, and changes
// do nothing.
QString TSearchForm1::favouritesPath() const {
    if (m_host.dataFolder.isEmpty())
        return {};
    return m_host.dataFolder + FavouritesFileName(m_host.dataFolder);
}

// The callback works on the favourites that Favourites::change hands it, not on m_favourites, and
// returns whether it altered them. On failure the error is shown, and both m_favourites and the
// box stay as they were.
void TSearchForm1::changeFavourites(const std::function<bool(Favourites&)>& change) {
    const QString path = favouritesPath();
    if (path.isEmpty())
        return;
    const CodePage codePage =
        m_host.session ? m_host.session->table().codePage() : CodePage::defaultCodePage();
    Result<Favourites> now = Favourites::change(path, codePage, change);
    if (!now) {
        askUser(this, QMessageBox::Critical, userText(now), Txt(tx::Error));
        return;
    }
    // The list shows the file as it is now, with what other programs added.
    m_favourites = std::move(now).value();
    fillFavouritesBox();
}

// Returns false only when the file could not be loaded. Unreadable lines bring a warning but still
// count as read, so activate may prune afterwards.
bool TSearchForm1::loadFavourites() {
    m_favourites = Favourites(m_host.session ? m_host.session->table().codePage()
                                             : CodePage::defaultCodePage());
    const QString path = favouritesPath();
    if (path.isEmpty())
        return true;
    if (Status s = m_favourites.load(path); !s) {
        askUser(this, QMessageBox::Critical, userText(s), Txt(tx::Error));
        return false;
    }
    if (const QString report = userText(m_favourites.unreadablePhrase(path)); !report.isEmpty())
        askUser(this, QMessageBox::Warning,
                Txt(tx::FavouritesLinesUnreadable) + QLatin1Char('\n') + report, Txt(tx::Error));
    return true;
}

void TSearchForm1::activate(bool byUser) {
    // 1. The favourites of the open base.
    // A file that could not be read is reported and left as it is: pruning the empty list
    // would write over it.
    m_favouritesRead = loadFavourites();
    // 2. After a change of the main list its first entry is selected, and favourites it no
    // longer holds are dropped.
    if (listIsStale()) {
        const ProfileListModel& model = m_host.session->profileList();
        // Noted at once, so the jump to the first row happens once per change of the list; a later
        // show keeps the row the user was on.
        m_seenGeneration = model.generation();
        selectRow(0);
        if (m_favouritesRead)
            changeFavourites([&model](Favourites& f) {
                // The number of names dropped becomes the changed or unchanged answer that
                // changeFavourites expects.
                return f.prune([&model](const QString& name) { return model.contains(name); }) > 0;
            });
    }
    // Needed for the shows without pruning; after a prune it only repeats the filling.
    fillFavouritesBox();
    // 3. The second profile only in compare mode.
    BitBtn2->setEnabled(m_host.session && m_host.session->compareMode());
    // Keeps the list used last, and renews the colours and the state of the favourites buttons.
    makeActive(m_active ? m_active : ListBox1);
    // 4.
    if (byUser)
        Edit1->setFocus();
}

void TSearchForm1::clearLists() {
    // The profile list empties with the session's.
    FavoriteBox1->clear();
    // Affects the dialog until the next activate, which loads the favourites from the file again.
    m_favourites.clear();
}

// Reads the names from the box, so the result is what the user sees, without the unreadable lines.
QStringList TSearchForm1::favourites() const {
    QStringList names;
    for (int i = 0; i < FavoriteBox1->count(); ++i)
        if (!FavoriteBox1->item(i)->data(kUnreadableLineRole).isValid())
            names << FavoriteBox1->item(i)->text();
    return names;
}

// Also runs when the window system restores a minimised window, so the favourites are then read
// again.
void TSearchForm1::showEvent(QShowEvent* event) {
    BackgroundDialog::showEvent(event);
    ApplyTexts(); // the language may have changed since the last use
    paintWithControlColours(Edit1);
    activate(true);
}

// Searches in one of three ways: anywhere in the name store, at the start of names in the store,
// or row by row when the list offers no store. Without a session or a code page no search runs and
// match stays -1. When nothing matches, the selection is left where it was.
void TSearchForm1::Edit1Change() {
    const ProfileListModel* model = m_host.session ? &m_host.session->profileList() : nullptr;
    const CodePage* codePage = model ? model->codePage() : nullptr;
    // The base open now may store its names in another code page than the last one.
    if (codePage && (!m_search || m_search->codePage().name() != codePage->name()))
        m_search.emplace(*codePage);
    int match = -1;
    const std::optional<ProfileListModel::NameStore> store =
        codePage ? model->nameStoreInRowOrder() : std::nullopt;
    if (store && cbFlex1->isChecked())
        match = m_search->findAnywhereInStore(
            store->names, [model](size_t offset) { return model->rowAtStoreOffset(offset); },
            [model](int row) { return model->nameBytesAt(row); }, Edit1->text());
    else if (store)
        match = m_search->findStartInStore(store->names, store->lengths, Edit1->text());
    else if (codePage)
        match = m_search->find(
            model->rowCount(),
            [model](int row) {
                // Asks for a row well ahead of the one being compared, so its data can be on the
                // way when the search gets there. Near the end of the list the row asked for lies
                // past the last one, which prefetchRow has to accept.
                model->prefetchRow(row + 2 * ProfileTable::kAheadOfName);
                return model->nameBytesAt(row);
            },
            Edit1->text(), cbFlex1->isChecked());
    // An empty field does not count as a failed search, so the take buttons still work on the
    // current row.
    m_nothingFound = match < 0 && !Edit1->text().isEmpty();
    if (match < 0 || !ListBox1->model())
        return;
    selectRow(match);
    // Has to follow selectRow, because changing the current row can itself scroll the view just
    // far enough to show it.
    ListBox1->scrollTo(ListBox1->model()->index(topRowFor(match), 0),
                       QAbstractItemView::PositionAtTop);
}

// The same text can match another row under the other rule, so the search runs again; the focus
// goes back so that typing can continue.
void TSearchForm1::cbFlex1Click() {
    Edit1Change();
    Edit1->setFocus();
}

// Called from activate and when a list gains the focus. Moving on to a button or the name field
// leaves m_active alone, so takeProfile still knows which list was meant.
void TSearchForm1::makeActive(QAbstractItemView* list) {
    m_active = list;
    QAbstractItemView* other = list == ListBox1 ? static_cast<QAbstractItemView*>(FavoriteBox1)
                                                : static_cast<QAbstractItemView*>(ListBox1);
    paintWithControlColours(list);
    paintControl(other, kInactiveListColour, unsigned(currentSettings().cCNDTXT));
    btnAddToFav1->setEnabled(list == ListBox1);
    btnDelFomFav1->setEnabled(list == FavoriteBox1);
}

void TSearchForm1::putSelectedNameInField(QAbstractItemView* list) {
    if (const QModelIndex current = list->currentIndex(); current.isValid()) {
        Edit1->setText(current.data().toString());
        // The cursor goes to the end so that further typing extends the name.
        Edit1->setCursorPosition(int(Edit1->text().size()));
    }
}

bool TSearchForm1::eventFilter(QObject* watched, QEvent* event) {
    // The event is not consumed here, so the view still does its own focus handling.
    if (event->type() == QEvent::FocusIn && (watched == ListBox1 || watched == FavoriteBox1))
        makeActive(static_cast<QAbstractItemView*>(watched));
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const int rows = ListBox1->model() ? ListBox1->model()->rowCount() : 0;
        if ((key == Qt::Key_Down || key == Qt::Key_Up) && rows > 0) {
            const int row = ListBox1->currentIndex().row();
            // Stays within the list: with 10 rows, Down on row 9 gives min(10, 9) = 9. With no
            // current row, row() is -1, so Down gives 0 and Up gives max(-2, 0) = 0.
            const int next =
                key == Qt::Key_Down ? std::min(row + 1, rows - 1) : std::max(row - 1, 0);
            selectRow(next);
            putSelectedNameInField(ListBox1);
            // Consumed, so the field does not handle the key as well and the focus stays in it.
            return true;
        }
    }
    return BackgroundDialog::eventFilter(watched, event);
}

void TSearchForm1::btnAddToFav1Click() {
    const QModelIndex current = ListBox1->currentIndex();
    // A name already among the loaded favourites stops here, before the file is touched.
    if (!current.isValid() || m_favourites.contains(current.data().toString()))
        return;
    const QString name = current.data().toString();
    changeFavourites([&name](Favourites& f) { return f.add(name); });
}

void TSearchForm1::btnDelFomFav1Click() {
    QListWidgetItem* item = FavoriteBox1->currentItem();
    if (!item)
        return;
    const QVariant line = item->data(kUnreadableLineRole);
    // Copied out of the item before the change, because refilling the box deletes the item.
    const QString name = line.isValid() ? line.toString() : item->text();
    changeFavourites([&name](Favourites& f) { return f.remove(name); });
}

// Takes the current row of the active list as the selected profile, or as the partner when second
// is true. After a search without a match, the profile list gives nothing and the dialog stays
// open.
void TSearchForm1::takeProfile(bool second) {
    QAbstractItemView* list = m_active ? m_active : ListBox1;
    if (list == ListBox1 && m_nothingFound)
        return;
    QAbstractItemModel* model = list->model();
    // With no current row the first one is taken, as when the favourites are active but none has
    // been clicked.
    if (!list->currentIndex().isValid() && model && model->rowCount() > 0)
        list->setCurrentIndex(model->index(0, 0));
    const QModelIndex current = list->currentIndex();
    // The profile list's rows carry their profile; a favourite is a name, and a name the main
    // list does not hold changes nothing.
    ProfileId id;
    // The id is filled in only when there is a session, so a valid id below also means that
    // m_host.session is not null. A favourite must match the list's name exactly, including case.
    if (current.isValid() && m_host.session)
        id = list == ListBox1 ? ProfileId{current.data(ProfileListModel::IdRole).toInt()}
                              : m_host.session->profileList().findId(current.data().toString(),
                                                                     Qt::CaseSensitive);
    if (id.isValid() && !second)
        m_host.session->selectProfile(id);
    else if (id.isValid())
        m_host.session->selectPartner(id);
    // Closes the dialog even when no profile was found for the row, as with a favourite that is
    // not in the main list.
    accept();
}

void TSearchForm1::BitBtn1Click() {
    takeProfile(false);
}

// activate enables this button at each show only if the session is in compare mode.
void TSearchForm1::BitBtn2Click() {
    takeProfile(true);
}

} // namespace vantrel
