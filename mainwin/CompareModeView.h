#pragma once
// Compare mode of the main window: the selected profile beside a partner from the same list.
// Its own controls are the compatibility box in the calendar's place (CompareBox1), the
// extended panel over the diagram (CompatPanel1 under its heading ExtBioLabel1), the Best Fit
// button (btnBestFit), the rating face between its strips over the state bars (Image3,
// SmileTopIm1, SmileBottomIm1) and the two-profile diagram it draws into the diagram panel's
// pictures. It follows the session by itself:
//
//   compareModeChanged --> in: the controls switched over, partner = the selected profile, the
//                          pictures and hints of compare mode; out: the controls switched back
//   partnerChanged, refresh() --> both profiles' panels (ProfilePanel::showCompared), the
//       two-profile diagram, the box and the extended panel, all from one Comparison (compat/)
//
// A refresh of its own (entering, a new partner, the swap) is told by compared(), a press of
// Best Fit by bestFitPressed().

#include "CompareMode.h"
#include "CompareModeDiagram.h"
#include "ScoringTables.h"
#include "Uprofile.h"

#include <QObject>

#include <memory>

class QAction;
class QGroupBox;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

namespace vantrel {

class BaseSession;
class CompareBoxView;
class ComparePanelView;
class DayColourPanel;
class DayPanel;
class DiagramPanel;
class ImageControl;
class NavigationBar;
class ProfileLinkButtons;
class ProfilePanel;

// The other views and commands compare mode changes.
struct CompareModeParts {
    ProfilePanel* profile = nullptr;
    DayPanel* day = nullptr;
    DiagramPanel* diagram = nullptr;
    ProfileLinkButtons* links = nullptr;
    NavigationBar* navigation = nullptr;
    DayColourPanel* dayColour = nullptr;
    QGroupBox* partnerGroup = nullptr; // the current date's group outside compare mode
    QAction* graph = nullptr;          // Biorhythms Graph: the curves in the panel's place
    // Hidden in compare mode besides the views' own; the commands unavailable in it.
    QList<QWidget*> hidden;
    QList<QAction*> actions;
    // The correlation tables the scores are read from, asked for at each refresh.
    ScoringTables* tables = nullptr;
};

class CompareModeView : public QObject {
    Q_OBJECT
public:
    // The box goes onto upper, the panel, its heading and Best Fit onto lower, the face onto
    // the diagram panel's state panel, each at its design place.
    CompareModeView(BaseSession& session, QWidget* upper, QWidget* lower, CompareModeParts parts,
                    QObject* owner);
    ~CompareModeView() override;

    QToolButton* signum() const;
    QPushButton* bestFitButton() const { return btnBestFit; }
    ImageControl* bars() const;

    // Everything the comparison shows, again (the tables or the options may have changed).
    void refresh();
    // The extended panel, or the curves in its place when Biorhythms Graph is on.
    void showGraph();
    // The captions and hints that differ from the single view.
    void showModeTexts();
    void retranslate();
    void paintBackgrounds();
    void setDevicePixelRatio(int ratio);

signals:
    void compared();
    void bestFitPressed();

private:
    void enter();
    void leave();
    void swapProfiles();
    void refreshAndTell();
    void showBuffers();
    std::pair<Profile, Profile> showComparedProfiles(const Date& today);
    void showComparison(const Profile& first, const Profile& partner, const Date& today);

    BaseSession& m_session;
    CompareModeParts m_parts;
    QGroupBox* CompareBox1 = nullptr;
    QWidget* CompatPanel1 = nullptr;
    QLabel* ExtBioLabel1 = nullptr;
    QPushButton* btnBestFit = nullptr;
    ImageControl* SmileTopIm1 = nullptr;
    ImageControl* Image3 = nullptr;
    ImageControl* SmileBottomIm1 = nullptr;
    std::unique_ptr<CompareBoxView> m_box;
    std::unique_ptr<ComparePanelView> m_panel;
    std::unique_ptr<CompareModeSwitch> m_switch;
    CompareDiagram m_diagram;
    // Set while compare mode is entered or the profiles swapped: the partner chosen on the way
    // refreshes once, at the end.
    bool m_hold = false;
};

} // namespace vantrel
