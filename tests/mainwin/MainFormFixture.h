#pragma once
// A program folder of its own for each test: a Data folder with the bases a test needs, a clean
// settings key, and a main window started on it with a fixed "today".

#include "CorrelationTables.h"
#include "CurrentSettings.h"
#include "MainForm.h"
#include "ProfileTable.h"
#include "ProgramFolder.h"
#include "ReadingPages.h"
#include "RegistryKey.h"
#include "SecondaryWindows.h"
#include "ShippedLanguages.h"
#include "Uregistry.h"
#include "UserMessages.h"

#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace vantrel::testing {

struct Person {
    QString name;
    Date birth;
    bool male;
};

class MainFormFixture {
public:
    MainFormFixture() {
        QDir(m_folder.path()).mkpath(QStringLiteral("Data"));
        registry::openKey()->clear();
        ProgramFolder::setCurrent(m_folder.path() + QLatin1Char('/'));
        currentSettings().ProgramFolder = ProgramFolder::current();
        // The shipped tables, as a program folder holds them.
        if (!SaveCorrelationTables(m_folder.path(), CorrelationTables::defaults()))
            qFatal("cannot write the correlation tables");
    }

    QString folder() const { return m_folder.path(); }

    void writeBase(const QString& fileName, const QList<Person>& people) {
        ProfileTable table;
        for (const Person& p : people) {
            ProfileRecord r;
            r.firstLast = p.name;
            r.day = int16_t(p.birth.day);
            r.month = int16_t(p.birth.month);
            r.year = p.birth.year;
            r.male = p.male;
            QVERIFY(table.append(r).ok());
        }
        QVERIFY(table.save(ProgramFolder::dataFolder() + fileName).ok());
    }

    // QVERIFY for a function that returns whether it went well.
#define QVERIFY_RETURN(statement)                                                                  \
    do {                                                                                           \
        if (!QTest::qVerify(static_cast<bool>(statement), #statement, "", __FILE__, __LINE__))     \
            return false;                                                                          \
    } while (false)

    // Starts the window as the program does; false when the first show failed. An empty
    // baseName leaves the stored one.
    bool start(const QString& baseName, int nCombo = 0, const Date& today = {14, 12, 2026}) {
        if (!baseName.isEmpty())
            QVERIFY_RETURN(WriteStringSetting(QStringLiteral("sBaseName"), baseName).ok());
        QVERIFY_RETURN(WriteIntSetting(QStringLiteral("nCombo"), nCombo).ok());
        ReadOptionsFromStore(currentSettings());
        window = std::make_unique<TMainForm1>();
        window->setToday(today);
        window->setFadeOnClose(false);
        setMessageAsker([this](QWidget*, QMessageBox::Icon, const QString& text,
                               const QString& caption, QMessageBox::StandardButtons) {
            errors.append(caption + QStringLiteral(": ") + text);
            return answer;
        });
        window->show();
        return window->FormShow();
    }

    ~MainFormFixture() {
        setMessageAsker({});
    }

    template <typename T> T* find(const char* name) const {
        return window->findChild<T*>(QString::fromLatin1(name));
    }

    std::unique_ptr<TMainForm1> window;
    QStringList errors;
    QMessageBox::StandardButton answer = QMessageBox::Yes; // to every message box

private:
    QTemporaryDir m_folder;
};

inline QList<Person> samplePeople() {
    return {{QStringLiteral("Anna Leap"), {29, 2, 2000}, false},
            {QStringLiteral("Bruno Marsh"), {17, 5, 1990}, true},
            {QStringLiteral("Carla Stone"), {3, 9, 1975}, false},
            {QStringLiteral("Dmitri Vale"), {14, 12, 2026}, true}};
}

// Starts the window on the sample people in a shipped language: its texts copied into the
// program folder and chosen as the program's language.
inline bool startSamplePeopleIn(MainFormFixture& f, const QString& language, int nCombo) {
    f.writeBase(QStringLiteral("People.VTX"), samplePeople());
    installLanguage(language);
    QVERIFY_RETURN(WriteStringSetting(QStringLiteral("sLanguage"), language).ok());
    return f.start(QStringLiteral("People.VTX"), nCombo);
}

} // namespace vantrel::testing
