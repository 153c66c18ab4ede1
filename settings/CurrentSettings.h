#pragma once
// The settings in force: one record for the whole program, filled from the store by the
// Options dialog's OK and read by the drawing, the calendars, the lists and the ICQ session.
// The two passwords are held in clear text here only, because the ICQ connection needs them.

#include "Result.h"
#include "SecretText.h"

#include <QString>

namespace vantrel {

struct CurrentSettings {
    // The Options set, in the store's order (colours as 0x00BBGGRR).
    int cDIAGR = 0;
    int cGRID = 0;
    int cCND = 0;
    int cCNDTXT = 0;
    int cBIOBK1 = 0;
    int cBIOBK2 = 0;
    int nPOS = 0;
    bool bHEMI = true;
    bool bLunHrsc = true;
    bool bAver = true;
    bool bIChing = true;
    bool bCritDays = true;
    int nDFomat = 0;
    int nSDFomat = 0;
    int nSWeek = 0;
    bool bSoundEffects = true;
    QString sCQ_Nick;
    int nCQ_UIN = 0;
    int nCQ_Port = 0;
    QString sCQ_Server;
    SecretText sCQ_Pass; // the passwords in guarded memory (SecretText.h)
    int nCQ_P_Type = 0;
    bool bCQ_P_Auth = true;
    bool bCQ_P_Resolve = true;
    QString sCQ_P_Host;
    int nCQ_P_Port = 0;
    QString sCQ_P_User;
    SecretText sCQ_P_Pass;

    // Derived from cCND whenever the Options values are applied (stripes of the grids).
    int HighlightColour = 0;
    // The program folder (ends in '/'); see ProgramFolder.h.
    QString ProgramFolder;
    // The language in force; empty until the user picks one.
    QString LanguageName;
};

// The program's one record.
CurrentSettings& currentSettings();

// Each of the red, green and blue bytes of the controls' background OR 0x5F.
int HighlightColourOf(int controlsBackground);

// Reads the Options set from the store (missing values are stored with their defaults).
void ReadOptionsFromStore(CurrentSettings& settings);
// The Options dialog's Reset: colours, speed, display switches, formats, week start and sound
// take their Reset values (SettingsCatalogue); the ICQ and proxy values stay as they are.
void ResetOptions(CurrentSettings& settings);
// Writes the Options set to the store in one write, in the store's order. Fails when the store
// could not be written (nothing of the set is stored), or, with the kind PasswordNotSealed,
// when a password could not be protected (the other values are stored).
enum class OptionsWriteError { None, PasswordNotSealed };
Status WriteOptionsToStore(const CurrentSettings& settings);

} // namespace vantrel
