#pragma once
// "HTML Report Generator": the options of the report of the favourite profiles, the size
// estimate, and the generation with its progress, after which the page opens in the desktop's
// browser. Made for each use and freed when closed.

#include "BackgroundDialog.h"
#include "HtmlReport.h"
#include "TextKey.h"

#include <functional>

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
    struct Links {
        std::function<QStringList()> favourites;      // the Search window's list, in its order
        std::function<void()> showSearch;             // the Search window, modal
        std::function<void(const QString&)> openPage; // the written page in the browser
    };
    THReport1(BaseSession& session, Links links, QWidget* parent = nullptr);

    // The options as the controls hold them.
    HtmlReportOptions options() const;
    // Where the page goes: the program folder's report.html.
    QString outputPath() const;

    void FormActivate();
    void DaysAmountEdit2Change();
    void GenerateBtn1Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    QLabel* caption(const char* name, TextKey key);
    void setProgressVisible(bool visible);

    BaseSession& m_session;
    Links m_links;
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
