#pragma once
// "HTML Report Generator": the options of the report of the favourite profiles, the size
// estimate, and the generation with its progress, after which the page opens in the desktop's
// browser. Made for each use and freed when closed.

#include "BackgroundDialog.h"
#include "HtmlReport.h"
#include "TextKey.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace vantrel {

class DateField;

class BaseSession;

class THReport1 : public BackgroundDialog {
    Q_OBJECT
public:
    // favourites: the Search window's list, in its order.
    THReport1(BaseSession& session, QStringList favourites, QWidget* parent = nullptr);
    // The favourites after the Search window changed them.
    void setFavourites(QStringList favourites);

    // The options as the controls hold them.
    HtmlReportOptions options() const;
    // Where the page goes: the program folder's report.html.
    QString outputPath() const;

    void FormActivate();
    void DaysAmountEdit2Change();
    void GenerateBtn1Click();

signals:
    // No favourite to report on: the Search window is wanted (modal; setFavourites after it).
    void searchRequested();
    // The page was written: to be shown in the browser.
    void pageWritten(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* caption(const char* name, TextKey key);
    void buildCycleGroups();
    void paintAndConnectControls();
    void setProgressVisible(bool visible);

    BaseSession& m_session;
    QStringList m_favourites;
    QLineEdit* HeaderEdit1 = nullptr;
    DateField* StartDatePicker1 = nullptr;
    QSpinBox* DaysAmountEdit1 = nullptr;
    QGroupBox* SelectRTMSBox1 = nullptr;
    QCheckBox* PhysCheckBox1 = nullptr;
    QCheckBox* EmotCheckBox1 = nullptr;
    QCheckBox* IntelCheckBox1 = nullptr;
    QGroupBox* FreqGroupBox1 = nullptr;
    QSpinBox* PerSpinEdit1 = nullptr;
    QLineEdit* CharsetEdit1 = nullptr;
    QLineEdit* FooterEdit1 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* SizeLabel1 = nullptr;
    QLabel* ProfileLabel1 = nullptr;
    QLabel* ProfLabel1 = nullptr;
    QLabel* OfLabel1 = nullptr;
    QLabel* CountLabel1 = nullptr;
    QPushButton* GenerateBtn1 = nullptr;
};

} // namespace vantrel
