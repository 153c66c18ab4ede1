// The search hits by their UIN: a chosen hit stays the same user through a sort and is never
// another user after a refill; a repeated reply and a stored score reach the row of their UIN.
#include "FoundUsersModel.h"

#include <QItemSelectionModel>
#include <QTest>

using namespace vantrel::icq;

// Fills a fresh model with the same three hits in each test and reads rows back as comma-joined
// column text, so one comparison covers both cell content and row order. A QItemSelectionModel
// plays the view's part: it holds persistent indexes, which the model has to move along in a sort
// and give up in a clear. The tests share no model, so their order does not matter.
class TestFoundUsersModel : public QObject {
    Q_OBJECT
private slots:
    void chosenHitKeepsItsUinThroughSorts_data();
    void chosenHitKeepsItsUinThroughSorts();
    void refillLeavesNoHitChosen();
    void repliesAndScoresGoByUin();
};

static IcqFoundUser user(quint32 uin, const char* nick, quint8 gender, quint16 age,
                         bool authorize) {
    IcqFoundUser u;
    u.UIN = uin;
    u.Nick = QString::fromUtf8(nick);
    u.Gender = gender;
    u.Age = age;
    u.Authorize = authorize;
    return u;
}

// Three hits in the order the server sent them.
static void fill(FoundUsersModel& model) {
    model.clear();
    // The second argument is the score, shown with its sign: 35 reads "+35". rolf gets none, and
    // his small initial is what puts the case-blind sort to the test.
    model.addHit(user(300400, "Rosa", 1, 31, false), 35);
    model.addHit(user(555666, "rolf", 2, 40, true), std::nullopt);
    model.addHit(user(700800, "Anka", 1, 25, false), -12);
}

// An empty cell still leaves its place between the commas, so a missing score cannot shift the
// others unnoticed.
static QString column(const FoundUsersModel& model, int c) {
    QStringList cells;
    for (int r = 0; r < model.rowCount(); ++r)
        cells << model.textAt(r, c);
    return cells.join(QLatin1Char(','));
}

void TestFoundUsersModel::chosenHitKeepsItsUinThroughSorts_data() {
    QTest::addColumn<int>("sortColumn");
    QTest::addColumn<QString>("uins");
    QTest::addColumn<int>("chosenRow");
    // Text order, not number order: the empty score comes first, then "+35" before "-12" because
    // '+' precedes '-'.
    QTest::newRow("score as text")
        << int(FoundUsersModel::CmpColumn) << "555666,300400,700800" << 0;
    // Anka, rolf, Rosa: 'l' comes before 's'. With case counted, "Rosa" would precede "rolf".
    QTest::newRow("nick, case ignored")
        << int(FoundUsersModel::NickColumn) << "700800,555666,300400" << 1;
    // The cells read F-25, F-31 and M-40, so the gender letter decides before the age does.
    QTest::newRow("age as text") << int(FoundUsersModel::AgeColumn) << "700800,300400,555666" << 2;
    // "Always" precedes "Authorize"; the two equal rows are expected in their arrival order.
    QTest::newRow("authorization")
        << int(FoundUsersModel::AuthorizeColumn) << "300400,700800,555666" << 2;
}

void TestFoundUsersModel::chosenHitKeepsItsUinThroughSorts() {
    QFETCH(int, sortColumn);
    QFETCH(QString, uins);
    QFETCH(int, chosenRow);
    FoundUsersModel model;
    fill(model);
    QItemSelectionModel selection(&model);
    // Row 1 is 555666. Whole rows are selected because isRowSelected() below needs the full row.
    selection.setCurrentIndex(model.index(1, 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    for (int pass = 0; pass < 2; ++pass) { // a second sort by the column changes nothing
        model.sort(sortColumn);
        QCOMPARE(column(model, FoundUsersModel::UinColumn), uins);
        // The row number changes while the user behind the index stays, which works if sort()
        // updates the persistent indexes.
        QCOMPARE(selection.currentIndex().row(), chosenRow);
        QCOMPARE(selection.currentIndex().data(FoundUsersModel::UinRole).toUInt(), 555666u);
        QVERIFY(selection.isRowSelected(chosenRow));
        QCOMPARE(model.rowOf(555666), chosenRow);
        QCOMPARE(model.uinAt(chosenRow), 555666u);
    }
    QCOMPARE(model.index(chosenRow, 0).data(FoundUsersModel::AuthorizeRole).toBool(), true);
}

void TestFoundUsersModel::refillLeavesNoHitChosen() {
    FoundUsersModel model;
    fill(model);
    QItemSelectionModel selection(&model);
    selection.setCurrentIndex(model.index(1, 0),
                              QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    // The next search lists other users at the chosen row.
    model.clear();
    // Cleo lands in row 1, where rolf was chosen; a choice kept by row number would now point at
    // her.
    model.addHit(user(900100, "Ben", 2, 50, false), std::nullopt);
    model.addHit(user(900200, "Cleo", 1, 22, true), std::nullopt);
    QVERIFY(!selection.currentIndex().isValid());
    QVERIFY(!selection.hasSelection());
    QCOMPARE(model.hit(555666), nullptr);
    QCOMPARE(model.rowOf(555666), -1);
    // Two rows remain, so row 2 is past the end and gives UIN 0.
    QCOMPARE(model.uinAt(2), 0u);
}

void TestFoundUsersModel::repliesAndScoresGoByUin() {
    FoundUsersModel model;
    fill(model);
    model.sort(FoundUsersModel::NickColumn); // Anka, rolf, Rosa
    // The same user found again replaces the row: one row per UIN.
    model.addHit(user(555666, "Rolf", 2, 41, true), 7);
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(column(model, FoundUsersModel::NickColumn), QStringLiteral("Anka,Rolf,Rosa"));
    QCOMPARE(column(model, FoundUsersModel::CmpColumn), QStringLiteral("-12,+7,+35"));
    QVERIFY(model.setScore(300400, -100));
    // A score for a UIN without a row is refused and adds no row.
    QVERIFY(!model.setScore(123, 1));
    QCOMPARE(column(model, FoundUsersModel::CmpColumn), QStringLiteral("-12,+7,-100"));
    QCOMPARE(column(model, FoundUsersModel::AgeColumn), QStringLiteral("F-25,M-41,F-31"));
    // The first letter of each word is used, and rows already present change without a refill.
    model.setGenderWords(QStringLiteral("Weiblich"), QStringLiteral("M\u00e4nnlich"));
    QCOMPARE(column(model, FoundUsersModel::AgeColumn), QStringLiteral("W-25,M-41,W-31"));
    QCOMPARE(column(model, FoundUsersModel::AuthorizeColumn),
             QStringLiteral("Always,Authorize,Always"));
}

QTEST_GUILESS_MAIN(TestFoundUsersModel)
#include "test_found_users_model.moc"
