// The description viewer: which page each reading control opens, the unrolling and rolling up,
// following the main window, the grip, the actions that close it, missing pages and which links
// inside a page are followed.
#include "MainFormFixture.h"
#include "TestFiles.h"

#include "CurrentSettings.h"
#include "DescriptionPages.h"
#include "HReadings.h"
#include "Languages.h"
#include "StartUp.h"
#include "Umoon.h"
#include "Uprofile.h"
#include "frmICQsearch1.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

using namespace vantrel;
using namespace vantrel::testing;

namespace {

// The heading of each page is its own file name, so a page tells which file it came from. The
// language goes straight onto the Text folder's path, which therefore has to end in a slash. These
// pages are one line long, too short to scroll.
void writePage(const QString& language, const QString& name) {
    writeFile(ProgramFolder::textFolder() + language + QLatin1Char('/') + name,
              "<html><body><h1>" + name.toUtf8() + "</h1></body></html>");
}

// The press lands two pixels inside the top left corner. Without a point QTest would click the
// centre of the widget.
void click(QWidget* widget) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(2, 2));
}

// Gives the file name alone, so the same page in two language folders looks equal here.
// pageOfTheLanguageFirst compares the end of the whole path for that reason.
QString shownPage(THReadings1* viewer) {
    return viewer->source().fileName();
}

// Polls for up to two seconds until the full height is reached, then requires that the animation
// has ended at that height. A check that fails in here returns from this helper and not from the
// calling case, though the case is marked as failed.
void waitUnrolled(THReadings1* viewer) {
    QTRY_COMPARE_WITH_TIMEOUT(viewer->viewerHeight(), THReadings1::kUnrolledHeight, 2000);
    QVERIFY(!viewer->isAnimating());
}

} // namespace

// The cases share one main window, one viewer and one program folder on disk. A page written by
// one case is still there for the later ones, while the setting, the language and the date are put
// back by init, which QTest runs before every case and every data row.
class TestDescriptionViewer : public QObject {
    Q_OBJECT

    std::unique_ptr<MainFormFixture> f;
    // Borrowed from the window that the fixture holds. It is valid from initTestCase until
    // cleanupTestCase destroys the fixture, and must not be deleted here.
    THReadings1* viewer = nullptr;

private slots:
    // One window for all cases: each starts with the viewer closed and today shown.
    void initTestCase() {
        f = std::make_unique<MainFormFixture>();
        // The base has to be on disk before start is called with its name.
        f->writeBase(QStringLiteral("Family.VTX"), samplePeople());
        QVERIFY(f->start(QStringLiteral("Family.VTX")));
        viewer = f->window->readings().viewer();
        QVERIFY(viewer);
        QCOMPARE(viewer->objectName(), QStringLiteral("HReadings1"));
    }
    // Undoes what earlier cases leave behind: a data row that switches the lunar horoscope off,
    // the German language of pageOfTheLanguageFirst, and the rows of actionsCloseItAtOnce that
    // move the date. Without it the outcome would depend on the order of the cases.
    void init() {
        viewer->HideDescriptionViewer();
        currentSettings().bLunHrsc = true;
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), QString()).ok());
        // Also brings back 14 December 2026, the date that the expected pages of
        // eachControlOpensItsPage are worked out for.
        f->window->GoTodayClick();
    }
    void cleanupTestCase() { f.reset(); }

    // Anna Leap, born 29 February 2000 (Pisces, Metal Dragon), on 14 December 2026.
    void eachControlOpensItsPage_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<bool>("lunarHoroscope");
        QTest::addColumn<QString>("page");
        const Date birth{29, 2, 2000}, today{14, 12, 2026};
        // The moon and hexagram pages are worked out with the program's own functions. Those rows
        // therefore check that each control uses the right date, not that the calculation is
        // right. The sign and element rows have fixed names and check both.
        const QString moon1 = MoonPageName(MoonDayOf(DayNumber(birth)));
        const QString moon2 = MoonPageName(MoonDayOf(DayNumber(today)));
        const QString hexagram =
            HexagramPageName(ReversedHexagram(HexagramOf(DayCountBetween(birth, today))));
        // The sign pages count from Capricorn as 1, so Pisces is 3 and Sagittarius, the sign of 14
        // December, is 12.
        QTest::newRow("birth sign") << "ZodIm1" << true << "Zodiac_03.html";
        QTest::newRow("sign of the date") << "ZodIm2" << true << "Zodiac_12.html";
        // The animal pages follow the order of the Chinese cycle from the Rat as 1, which makes
        // the Dragon 5. The Horse of 2026 is 7, the page that missingPageIsSaidInTheViewer asks
        // for.
        QTest::newRow("birth animal") << "ChZodIm1" << true << "ch_zodiac_05.html";
        QTest::newRow("birth element") << "ChEIm1" << true << "ch_elem_01.html";
        QTest::newRow("element of the date") << "ChEIm2" << true << "ch_elem_04.html";
        QTest::newRow("birth moon") << "MoonIm1" << true << moon1;
        QTest::newRow("moon of the date") << "MoonIm2" << true << moon2;
        // An empty page name means that the click must open nothing.
        QTest::newRow("moon, lunar horoscope off") << "MoonIm2" << false << "";
        QTest::newRow("hexagram") << "HexImage1" << true << hexagram;
        QTest::newRow("physical") << "PhysLabel0" << true << "BiorhythmsTypes.html";
        QTest::newRow("wisdom") << "WisdomLabel" << true << "BiorhythmsTypes.html";
    }
    void eachControlOpensItsPage() {
        QFETCH(QString, control);
        QFETCH(bool, lunarHoroscope);
        QFETCH(QString, page);
        // Set after init, which has just switched it on, and before the click that depends on it.
        currentSettings().bLunHrsc = lunarHoroscope;
        if (!page.isEmpty())
            writePage(QStringLiteral("English"), page);
        auto* widget = f->window->findChild<QWidget*>(control);
        QVERIFY(widget);
        click(widget);
        if (page.isEmpty()) {
            // That nothing happens cannot be polled for, so the viewer is given 30 ms in which it
            // could appear before its absence is checked.
            QTest::qWait(30);
            QVERIFY(!viewer->isVisible());
            QVERIFY(!viewer->isOpen());
            return;
        }
        // The viewer counts as open and has its page as soon as the click returns, before the
        // unrolling has finished. Place and width are checked once it stands still.
        QVERIFY(viewer->isOpen());
        QCOMPARE(shownPage(viewer), page);
        waitUnrolled(viewer);
        auto* panel = f->find<QWidget>("PanelImage1");
        // The viewer's position is in screen coordinates, so the panel's corner is mapped to the
        // screen before the two are compared.
        QCOMPARE(viewer->pos(), panel->mapToGlobal(QPoint(0, 0)));
        QCOMPARE(viewer->width(), 402);
    }

    // Reads the page name stored on each control as a property instead of clicking. ZodIm1 holds
    // Zodiac_12.html here, while in the shared window, with a date shown, it opens Zodiac_03.html.
    void signsBeforeAnyDateOpenTheirDesignPages() {
        TMainForm1 window; // never shown: no date was shown in it
        QCOMPARE(window.findChild<QWidget*>("ZodIm1")->property("descriptionPage").toString(),
                 QStringLiteral("Zodiac_12.html"));
        QCOMPARE(window.findChild<QWidget*>("ChZodIm2")->property("descriptionPage").toString(),
                 QStringLiteral("ch_zodiac_04.html"));
        QCOMPARE(window.findChild<QWidget*>("ChEIm1")->property("descriptionPage").toString(),
                 QStringLiteral("ch_elem_04.html"));
    }

    void secondClickRollsUpAndOpensNothing() {
        writePage(QStringLiteral("English"), QStringLiteral("Zodiac_03.html"));
        // The second page exists too, so if the viewer still shows the first one after the click,
        // that is because nothing was loaded and not because the file was missing.
        writePage(QStringLiteral("English"), QStringLiteral("BiorhythmsTypes.html"));
        auto* zodiac = f->find<QWidget>("ZodIm1");
        click(zodiac);
        waitUnrolled(viewer);
        // Another reading control while open: the viewer rolls up, no other page is loaded.
        click(f->find<QWidget>("PhysLabel0"));
        // Checked straight after the click: rolling up is animated, unlike the closing in
        // actionsCloseItAtOnce, and the old page stays in place meanwhile.
        QVERIFY(viewer->isAnimating());
        QCOMPARE(shownPage(viewer), QStringLiteral("Zodiac_03.html"));
        QTRY_VERIFY_WITH_TIMEOUT(!viewer->isVisible(), 2000);
        QCOMPARE(viewer->viewerHeight(), 0);
        QVERIFY(!viewer->isOpen());
        // The next click opens again.
        click(f->find<QWidget>("PhysLabel0"));
        QCOMPARE(shownPage(viewer), QStringLiteral("BiorhythmsTypes.html"));
        waitUnrolled(viewer);
    }

    void clickWhileUnrollingRollsUp() {
        writePage(QStringLiteral("English"), QStringLiteral("Zodiac_03.html"));
        auto* zodiac = f->find<QWidget>("ZodIm1");
        click(zodiac);
        // Waits until some of the viewer is out, so that the second click falls in the middle of
        // the unrolling. The next check makes sure that the animation had not already ended, in
        // which case this would only repeat the case above.
        QTRY_VERIFY(viewer->viewerHeight() > 0);
        QVERIFY(viewer->isAnimating());
        click(zodiac);
        QTRY_VERIFY_WITH_TIMEOUT(!viewer->isVisible(), 2000);
        QCOMPARE(viewer->viewerHeight(), 0);
    }

    void followsTheMainWindow() {
        writePage(QStringLiteral("English"), QStringLiteral("Zodiac_03.html"));
        click(f->find<QWidget>("ZodIm1"));
        waitUnrolled(viewer);
        // The two offsets differ, so a viewer that followed in one direction only, or mixed them
        // up, would end in the wrong place.
        f->window->move(f->window->pos() + QPoint(37, 21));
        auto* panel = f->find<QWidget>("PanelImage1");
        // The limit is 200 ms, a tenth of what the animations are given: the viewer has to keep up
        // with the window and not roll up and open again.
        QTRY_COMPARE_WITH_TIMEOUT(viewer->pos(), panel->mapToGlobal(QPoint(0, 0)), 200);
    }

    void gripResizes() {
        writePage(QStringLiteral("English"), QStringLiteral("Zodiac_03.html"));
        click(f->find<QWidget>("ZodIm1"));
        waitUnrolled(viewer);
        auto* grip = viewer->findChild<QLabel*>(QStringLiteral("Image1"));
        QVERIFY(grip);
        QCOMPARE(grip->cursor().shape(), Qt::SizeVerCursor);
        // The press at height 3 and the move to height 43 make a drag of 40 pixels. Added to the
        // unrolled height of 130 this gives the 170 checked below.
        QTest::mousePress(grip, Qt::LeftButton, {}, QPoint(50, 3));
        // The event is built by hand so that it carries the left button as held down, which is
        // what marks the move as a drag. As in a real move, no button is named as its cause.
        QMouseEvent move(QEvent::MouseMove, QPointF(50, 43), grip->mapToGlobal(QPointF(50, 43)),
                         Qt::NoButton, Qt::LeftButton, {});
        // sendEvent delivers at once, so the new height can be read on the next line without
        // waiting.
        QApplication::sendEvent(grip, &move);
        QCOMPARE(viewer->viewerHeight(), 170);
        QCOMPARE(viewer->height(), 170);
        QTest::mouseRelease(grip, Qt::LeftButton, {}, QPoint(50, 3));
        // Rolling up starts from the height the user gave it.
        click(f->find<QWidget>("ZodIm1"));
        QTRY_VERIFY_WITH_TIMEOUT(!viewer->isVisible(), 2000);
    }

    // Four rows name a step that the case carries out in code: today, language, compare and icq.
    // The other values are object names of widgets in the main window, which are clicked.
    void actionsCloseItAtOnce_data() {
        QTest::addColumn<QString>("action");
        QTest::newRow("go to today") << "today";
        QTest::newRow("next day") << "FFFsbtn";
        QTest::newRow("previous day") << "RRRsbtn";
        QTest::newRow("next month") << "MonthFF1";
        QTest::newRow("previous year") << "YearRR1";
        QTest::newRow("moon phase caption") << "MP1";
        QTest::newRow("language") << "language";
        QTest::newRow("compare mode") << "compare";
        QTest::newRow("ICQ window becomes active") << "icq";
    }
    void actionsCloseItAtOnce() {
        QFETCH(QString, action);
        writePage(QStringLiteral("English"), QStringLiteral("Zodiac_03.html"));
        click(f->find<QWidget>("ZodIm1"));
        waitUnrolled(viewer);
        // The language setting is empty at this point and pages come from the English folder
        // already, so choosing English shows that the choice itself closes the viewer, even when
        // the pages stay the same.
        if (action == QLatin1String("language"))
            QVERIFY(ChooseLanguage(QStringLiteral("English")).ok());
        else if (action == QLatin1String("compare"))
            f->window->session().setCompareMode(true);
        else if (action == QLatin1String("today"))
            f->window->GoTodayClick();
        else if (action == QLatin1String("icq")) {
            // The offscreen platform activates no window: the event is sent as the window
            // system would. The window is closed again and must not close the next page.
            f->window->windows().btnOpenICQ1Click();
            QEvent activated(QEvent::WindowActivate);
            QApplication::sendEvent(&f->window->windows().icqWindow(), &activated);
            f->window->windows().icqWindow().close();
        } else
            click(f->window->findChild<QWidget*>(action));
        // Compare mode is switched off before the checks, because a failed check leaves the case
        // at once and the shared window would stay in compare mode for the cases that follow. For
        // the other rows the call changes nothing that is checked.
        f->window->session().setCompareMode(false);
        // Read without waiting and with the height already 0: these actions close the viewer in
        // one step, with no rolling up.
        QVERIFY(!viewer->isVisible());
        QCOMPARE(viewer->viewerHeight(), 0);
        QVERIFY(!viewer->isOpen());
    }

    void missingPageIsSaidInTheViewer() {
        click(f->find<QWidget>("ChZodIm2")); // 2026, the Horse: no page written for it
        // The viewer unrolls to its full height for a missing page as well. The message takes the
        // place of the page and names the file without its folder. This holds as long as no case
        // writes ch_zodiac_07.html into the shared folder.
        waitUnrolled(viewer);
        auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("CppWebBrowser1"));
        QCOMPARE(browser->toPlainText(), QStringLiteral("Page not found: ch_zodiac_07.html"));
    }

    // Escape in the main window rolls the open viewer up.
    void escapeClosesTheViewer() {
        writePage(QStringLiteral("English"), QStringLiteral("BiorhythmsTypes.html"));
        // Opened by a direct call, so no reading control is involved. The key is then sent to the
        // main window and not to the viewer.
        viewer->ShowDescriptionPage(QStringLiteral("BiorhythmsTypes.html"));
        waitUnrolled(viewer);
        f->window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(f->window.get()));
        QTest::keyClick(f->window.get(), Qt::Key_Escape);
        QTRY_VERIFY(!viewer->isOpen());
    }

    // A shipped page longer than the viewer opens at its title, after the unrolling and in the
    // picture.
    void longPageOpensAtItsTop() {
        const QString shipped = QStringLiteral(VANTREL_SOURCE_DIR "/data/Text/English/");
        const QString folder = ProgramFolder::textFolder() + QStringLiteral("English/");
        for (const QString& name :
             {QStringLiteral("ich_011100.html"), QStringLiteral("pages.css")}) {
            // Taken from the source tree, since a page made by writePage fits into the viewer and
            // could not show where a long one opens.
            QFile source(shipped + name);
            QVERIFY(source.open(QIODevice::ReadOnly));
            writeFile(folder + name, source.readAll());
        }
        // A viewer never shown before: its first showing lays the page out anew.
        THReadings1 fresh(f->find<QWidget>("PanelImage1"), f->window.get());
        auto* browser = fresh.findChild<QTextBrowser*>(QStringLiteral("CppWebBrowser1"));
        fresh.ShowDescriptionPage(QStringLiteral("ich_011100.html"));
        // Waits for the new viewer and not the shared one. It lives on the stack and is gone when
        // the case ends.
        waitUnrolled(&fresh);
        QTRY_COMPARE(browser->verticalScrollBar()->value(), 0);
        // Proves that the page really is longer than the viewer. If it all fitted, a scroll
        // position of 0 would say nothing.
        QVERIFY(browser->verticalScrollBar()->maximum() > 0);
        browser = viewer->findChild<QTextBrowser*>(QStringLiteral("CppWebBrowser1"));
        // From here on the shared viewer is tested. The position is read at once afterwards, with
        // no event loop in between, because the picture is already taken when the call returns.
        f->window->readings().grabWithPage(QStringLiteral("ich_011100.html"));
        QCOMPARE(browser->verticalScrollBar()->value(), 0);
    }

    // The scripted picture: the main window with the viewer unrolled over the diagram panel.
    void pictureWithTheViewer() {
        writePage(QStringLiteral("English"), QStringLiteral("BiorhythmsTypes.html"));
        // Taken first, while the viewer is still closed as init left it, to have the diagram panel
        // without the viewer for the last check.
        const QImage plain = f->window->grab().toImage();
        const QImage picture = f->window->readings().grabWithPage("BiorhythmsTypes.html");
        QCOMPARE(picture.size(), plain.size());
        // Full height is there as soon as the call returns: for the picture nothing is left to an
        // animation.
        QCOMPARE(viewer->viewerHeight(), THReadings1::kUnrolledHeight);
        const QPoint corner = f->find<QWidget>("PanelImage1")->mapTo(f->window.get(), QPoint(0, 0));
        const qreal ratio = picture.devicePixelRatio();
        // The pictures are in device pixels while widget positions are not, so corner and size are
        // multiplied by the ratio. At a ratio of 2 the viewer's 402 by 130 covers 804 by 260
        // pixels of the picture.
        const QRect covered(corner * ratio, QSize(402, 130) * ratio);
        QCOMPARE(picture.copy(covered),
                 viewer->grab().toImage().copy(QRect(QPoint(), covered.size())));
        // Guards the comparison above: the area must differ from the plain window, so the viewer
        // was really drawn over the panel.
        QVERIFY(picture.copy(covered) != plain.copy(covered));
    }

    void pageOption_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("page"); // "!" + part of the refusal
        // The program's own name comes first, as in the arguments of a real start.
        const QStringList grab{"vantrel", "--grab", "x.png"};
        QTest::newRow("with the viewer")
            << grab + QStringList{"--show", "HReadings1", "--page", "Moon_07.html"}
            << "Moon_07.html";
        QTest::newRow("viewer without a page") << grab + QStringList{"--show", "HReadings1"} << "";
        QTest::newRow("another window")
            << grab + QStringList{"--show", "THistory1", "--page", "x.html"}
            << "!--page goes with --show HReadings1";
        QTest::newRow("no value") << grab + QStringList{"--show", "HReadings1", "--page"}
                                  << "!--page needs a value";
    }
    // A row that starts with an exclamation mark expects a refusal, and the rest of it must appear
    // in the message. In the other rows the text is the page itself, empty when no page was named.
    void pageOption() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, page);
        const auto options = ParseStartOptions(arguments);
        if (page.startsWith(QLatin1Char('!'))) {
            QVERIFY(!options);
            QVERIFY2(options.message().contains(page.mid(1)), qPrintable(options.message()));
        } else {
            QVERIFY2(options, qPrintable(options.message()));
            QCOMPARE(options->page, page);
        }
    }

    // A page shows pictures only from inside the Text folder, as its links lead only there:
    // not from the program folder above it, nor through a link that points out of it.
    void picturesOnlyFromTheTextFolder_data() {
        QTest::addColumn<QString>("image"); // as the page names it
        QTest::addColumn<bool>("shown");
        QTest::newRow("beside the page") << "inside.png" << true;
        QTest::newRow("of another language") << "../Deutsch/other.png" << true;
        QTest::newRow("in the program folder") << "../../outside.png" << false;
        QTest::newRow("absolute, outside") << "OUTSIDE" << false;
        // The path of this file lies inside the Text folder and only its target lies outside.
        // Comparing path names would let it through, so the link has to be followed before the
        // decision.
        QTest::newRow("link inside, file outside") << "planted.png" << false;
    }
    void picturesOnlyFromTheTextFolder() {
        QFETCH(QString, image);
        QFETCH(bool, shown);
        const QString english = ProgramFolder::textFolder() + QStringLiteral("English/");
        const QString outside = ProgramFolder::current() + QStringLiteral("outside.png");
        // The files hold plain text ending in "picture" and are no real images. That is enough,
        // because the case looks at the bytes that are loaded and not at what is drawn.
        writeFile(english + "inside.png", "inside picture");
        writeFile(ProgramFolder::textFolder() + "Deutsch/other.png", "other picture");
        writeFile(outside, "private picture");
        // The case runs once for each row, and QFile::link does not replace a file that exists, so
        // the link left by the row before is removed first. For the first row there is nothing to
        // remove, which is why the result is not checked.
        QFile::remove(english + "planted.png");
        QVERIFY(QFile::link(outside, english + "planted.png"));
        if (image == QLatin1String("OUTSIDE"))
            image = QUrl::fromLocalFile(outside).toString();
        writeFile(english + "Pictures.html",
                  "<html><body><img src=\"" + image.toUtf8() + "\"></body></html>");
        // The page must be shown before the picture is asked for, since a relative name such as
        // ../Deutsch/other.png is taken from the folder of the page.
        viewer->ShowDescriptionPage(QStringLiteral("Pictures.html"));
        auto* browser = viewer->findChild<QTextBrowser*>(QStringLiteral("CppWebBrowser1"));
        QVERIFY(browser);
        const QVariant loaded = browser->loadResource(QTextDocument::ImageResource, QUrl(image));
        // An invalid value is how a refused picture comes back.
        QCOMPARE(loaded.isValid(), shown);
        if (shown)
            QVERIFY(loaded.toByteArray().endsWith("picture"));
    }

    void pageOfTheLanguageFirst() {
        writePage(QStringLiteral("English"), QStringLiteral("Zodiac_03.html"));
        // Both folders hold a page of the same name, so the folder in the path is the only sign of
        // which one was chosen.
        writePage(QStringLiteral("Deutsch"), QStringLiteral("Zodiac_03.html"));
        QVERIFY(WriteStringSetting(QStringLiteral("sLanguage"), QStringLiteral("Deutsch")).ok());
        click(f->find<QWidget>("ZodIm1"));
        QVERIFY(viewer->source().toLocalFile().endsWith(QLatin1String("/Deutsch/Zodiac_03.html")));
    }
};

// Tests the two functions behind the viewer without any window. The Text folder is passed to them
// as an argument, so a temporary folder with Text and Data in it takes the place of the program
// folder.
class TestDescriptionPages : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    // Ends in a slash, because page paths are appended to it directly.
    QString text() const { return m_dir.path() + QStringLiteral("/Text/"); }

private slots:
    // The files that must not be reached, the page in the subfolder and the base under Data,
    // really exist. Their refusal below therefore comes from the rules and not from a missing
    // file.
    void initTestCase() {
        writeFile(text() + "English/Zodiac_01.html", "<p>en</p>");
        writeFile(text() + "English/Moon_07.html", "<p>en</p>");
        writeFile(text() + "Deutsch/Zodiac_01.html", "<p>de</p>");
        writeFile(text() + "English/more/ich_000000.html", "<p>en</p>");
        writeFile(m_dir.path() + "/Data/Family.VTX", "base");
    }

    void pagePath_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("found"); // below the Text folder, "" for none
        QTest::newRow("language's own") << "Deutsch"
                                        << "Zodiac_01.html"
                                        << "Deutsch/Zodiac_01.html";
        QTest::newRow("lacking: English") << "Deutsch"
                                          << "Moon_07.html"
                                          << "English/Moon_07.html";
        QTest::newRow("no language set") << ""
                                         << "Zodiac_01.html"
                                         << "English/Zodiac_01.html";
        QTest::newRow("missing everywhere") << "Deutsch"
                                            << "Zodiac_02.html"
                                            << "";
        // A page is a bare file name. The file exists below English/more, but a name with a folder
        // in it finds nothing.
        QTest::newRow("a path, not a name") << "English"
                                            << "more/ich_000000.html"
                                            << "";
        QTest::newRow("out of the folder") << "English"
                                           << "../../Data/Family.VTX"
                                           << "";
        // Joined together, the language and the page would lead to the existing Data/Family.VTX,
        // so the language must not be able to leave the Text folder either.
        QTest::newRow("language as a path") << "../Data"
                                            << "Family.VTX"
                                            << "";
    }
    void pagePath() {
        QFETCH(QString, language);
        QFETCH(QString, page);
        QFETCH(QString, found);
        const QString path = DescriptionPagePath(text(), language, page);
        QCOMPARE(path, found.isEmpty() ? QString() : text() + found);
    }

    void links_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<int>("action");
        // The actions are passed as int, a type that QTest can hold in a column and print when a
        // comparison fails.
        const int navigate = int(PageLinkAction::Navigate);
        const int browser = int(PageLinkAction::OpenInBrowser);
        const int refuse = int(PageLinkAction::Refuse);
        QTest::newRow("page beside") << "Moon_07.html" << navigate;
        QTest::newRow("page of another language") << "../Deutsch/Zodiac_01.html" << navigate;
        // Resolves to the page already shown, which exists inside the folder.
        QTest::newRow("anchor in the page") << "#top" << navigate;
        // Being inside the folder is not enough: the page must exist as well.
        QTest::newRow("missing page") << "Moon_08.html" << refuse;
        QTest::newRow("outside the Text folder") << "../../Data/Family.VTX" << refuse;
        QTest::newRow("absolute file") << "file:///etc/passwd" << refuse;
        QTest::newRow("web") << "http://example.org/signs" << browser;
        // QUrl turns the scheme into lower case when it reads a link, so capitals make no
        // difference.
        QTest::newRow("secure web") << "HTTPS://example.org/" << browser;
        QTest::newRow("web without host") << "http:///x" << refuse;
        QTest::newRow("mail") << "mailto:someone@example.org" << refuse;
        QTest::newRow("script") << "javascript:alert(1)" << refuse;
        QTest::newRow("program") << "ftp://example.org/setup.exe" << refuse;
    }
    void links() {
        QFETCH(QString, link);
        QFETCH(int, action);
        // Relative links start from the page being shown. From English/Zodiac_01.html,
        // ../Deutsch/Zodiac_01.html leads to the German page, still inside the Text folder.
        const QUrl current = QUrl::fromLocalFile(text() + "English/Zodiac_01.html");
        QCOMPARE(int(ClassifyPageLink(QUrl(link), current, text()).action), action);
    }
};

// There are two test classes to run, so main is written out in place of QTEST_MAIN. Both run even
// if the first one fails, and the results are joined so that a failure in either gives an exit
// code other than 0. Each object ends with its block, before the application does.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    int status = 0;
    {
        TestDescriptionPages pages;
        status |= QTest::qExec(&pages, argc, argv);
    }
    {
        TestDescriptionViewer viewer;
        status |= QTest::qExec(&viewer, argc, argv);
    }
    return status;
}

#include "test_description_viewer.moc"
