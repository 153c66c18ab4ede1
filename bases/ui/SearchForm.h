#pragma once
// The Search window: finds a profile of the open base by typing the start of its name (or any
// part, with flexible search) and makes it the main window's first or second profile. It also
// keeps the base's favourite profiles, saved in the favourites file beside the base.
//
//   session's profile list (shown as it is) --> ListBox1 --typing / Up / Down--> selection
//                     \--typing (StoredNameSearch over the list's stored names)--> first match
//   the list changed since the last activation --> first entry selected, favourites pruned
//   favourites file --> FavoriteBox1 --add / delete / pruning--> favourites file

#include "BackgroundDialog.h"
#include "Favourites.h"
#include "NameSearch.h"

#include <functional>
#include <optional>

class QAbstractItemView;
class QCheckBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QListView;
class QPushButton;
class QToolButton;

namespace vantrel {

class BaseSession;

class TSearchForm1 : public BackgroundDialog {
    Q_OBJECT
public:
    // What the window reads from and hands to the main window.
    struct Host {
        BaseSession* session = nullptr; // the base, its list, the compare mode
        QString dataFolder; // of the bases, for the run (ends in '/'); empty: no favourites
        // A taken name becomes the session's selected profile or partner, which every window
        // follows by the session's signals; a name the list does not hold changes nothing.
    };

    explicit TSearchForm1(QWidget* parent = nullptr);
    void setHost(Host host);

    // Refreshes the lists (see the comment atop); byUser puts the focus into the name field.
    void activate(bool byUser);
    // Empties both lists (the base is being replaced).
    void clearLists();
    // The favourites of the open base, as the list shows them.
    QStringList favourites() const;
    // The profile list changed since the window's last activation.
    bool listIsStale() const;

    void Edit1Change();
    void cbFlex1Click();
    void btnAddToFav1Click();
    void btnDelFomFav1Click();
    void BitBtn1Click();
    void BitBtn2Click();
    void ApplyTexts();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void layOut();
    void fillFavouritesBox();
    // Changes the favourites file under its lock, on the file as it is now, and shows the
    // result; a failure is reported and changes nothing.
    void changeFavourites(const std::function<bool(Favourites&)>& change);
    // Reads the open base's favourites; a failure is reported and leaves the list empty.
    bool loadFavourites();
    // The open base's favourites file; empty without a folder of bases.
    QString favouritesPath() const;
    void makeActive(QAbstractItemView* list);
    void putSelectedNameInField(QAbstractItemView* list);
    void takeProfile(bool second);
    void newFavouriteEntry(const QString& name);
    void selectRow(int row);

    Host m_host;
    int m_seenGeneration = -1; // of the profile list at the last activation
    Favourites m_favourites;
    bool m_favouritesRead = true; // false: the file could not be read and is never written
    QAbstractItemView* m_active = nullptr;
    // Typing searches the list's names where the base stores them (made for its code page).
    std::optional<StoredNameSearch> m_search;
    // The typed text matches no name: the selection left from an earlier match is not taken.
    bool m_nothingFound = false;
    QLabel* NameLabel1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QCheckBox* cbFlex1 = nullptr;
    QLabel* FlexibleLabel1 = nullptr;
    QListView* ListBox1 = nullptr;
    QPushButton* btnAddToFav1 = nullptr;
    QToolButton* btnDelFomFav1 = nullptr;
    QListWidget* FavoriteBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QLabel* ApplyLabel1 = nullptr;
};

} // namespace vantrel
