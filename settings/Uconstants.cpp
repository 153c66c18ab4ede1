/*
 * Keeps the interface texts: a fixed list of keys, an English default for each key, and the texts
 * in force, which a section of a language file can replace. A key's position in kKeys is the index
 * that keyIndex, defaults and m_current share, so the three must agree on the order. A default
 * comes from kExceptions or, for a key without a row there, from splitting the key's name into
 * words. The lookup tables are built once on first use and only read afterwards, while load and
 * resetToDefaults rewrite m_current through setText. The constructor fills m_current, so texts can
 * be fetched before a language is loaded.
 */
#include "Uconstants.h"

#include <QHash>

#include <array>

namespace vantrel {

namespace {

// The keys in table order. Translators' files use exactly these names.
constexpr std::array<const char*, TextTable::kSize> kKeys{
    "Text.Profile",
    "Text.NewProfile",
    "Text.AddProfile",
    "Text.SearchForProfile",
    "Text.DeleteProfile",
    "Text.Compare",
    "Text.BiorhythmsGraph",
    "Text.Print",
    "Text.PrinterSetup",
    "Text.Exit",
    "Text.Close",
    "Text.Search",
    "Text.NextGreenBand",
    "Text.NextRedBand",
    "Text.Options",
    "Text.Preferences",
    "Text.HoroscopeCorrelations",
    "Text.Language",
    "Text.Help",
    "Text.VantrelHelp",
    "Text.About",
    "Text.CurrentDate",
    "Text.MoonPhase",
    "Text.ProfileAge",
    "Text.Inyears",
    "Text.Indays",
    "Text.Physical",
    "Text.Emotional",
    "Text.Intellectual",
    "Text.Mastery",
    "Text.Passion",
    "Text.Wisdom",
    "Text.ProfilesDistance",
    "Text.BiorhythmsCompatibility",
    "Text.Signum",
    "Text.Color",
    "Text.ofTheDay",
    "Text.Today",
    "Text.GoToToday",
    "Text.Year",
    "Text.Month",
    "Text.Day",
    "Text.MoonPhaseForProfileBirthday",
    "Text.SinusoidsForBothProfiles",
    "Text.BiorhythmsStatusBarDescr",
    "Text.ProfileBiorhyhtmsDiagram",
    "Text.SinusoidsOfTheBiorhythmsFor30DaysBeginningFrom",
    "Text.1VerticalLine1Day",
    "Text.MoonPhaseFor",
    "Text.TheCombinationOfThreeBasicColors",
    "Text.PressButtonToSelectTodaysDate",
    "Text.DoubleClickToSelectDate",
    "Text.SaveGraphics",
    "Text.Automatic",
    "Text.PreviousYear",
    "Text.PreviousMonth",
    "Text.PreviousDay",
    "Text.NextYear",
    "Text.NextMonth",
    "Text.NextDay",
    "Text.Rat",
    "Text.Ox",
    "Text.Tiger",
    "Text.Rabbit",
    "Text.Dragon",
    "Text.Snake",
    "Text.Horse",
    "Text.Sheep",
    "Text.Monkey",
    "Text.Rooster",
    "Text.Dog",
    "Text.Boar",
    "Text.Metal",
    "Text.Water",
    "Text.Wood",
    "Text.Fire",
    "Text.Earth",
    "Text.Capricorn",
    "Text.Aquarius",
    "Text.Pisces",
    "Text.Aries",
    "Text.Taurus",
    "Text.Gemini",
    "Text.Cancer",
    "Text.Leo",
    "Text.Virgo",
    "Text.Libra",
    "Text.Scorpio",
    "Text.Sagittarius",
    "Text.Profiles",
    "Text.ThisDayInHistory",
    "Text.ThisDayWereBorn",
    "Text.Version",
    "Text.ProgrammingAndDesign",
    "Text.ProfilesTotal",
    "Text.Support",
    "Text.VisitOurWebSite",
    "Text.BirthDate",
    "Text.Name",
    "Text.Cancel",
    "Text.Reset",
    "Text.Colors",
    "Text.ProgramBackgroundBaseColor",
    "Text.DiagramGridColor",
    "Text.ControlsBackgroundColor",
    "Text.ControlsTextColor",
    "Text.DiagramBackgroundColor",
    "Text.Moon",
    "Text.Hemisphere",
    "Text.Northern",
    "Text.Southern",
    "Text.LunarHoroscope",
    "Text.Diagram",
    "Text.DiagramSpeed",
    "Text.Slow",
    "Text.Fast",
    "Text.ShowAnAverageCurve",
    "Text.ShowCriticalDays",
    "Text.Calendar",
    "Text.CurrentDateFormat",
    "Text.ShortDateFormat",
    "Text.StartOfWeek",
    "Text.SearchForProfileByName",
    "Text.FlexibleSearch",
    "Text.Apply",
    "Text.PleaseWait",
    "Text.Deleting",
    "Text.Warning",
    "Text.PleaseEnterTheProfilesName",
    "Text.AddingProfileError",
    "Text.SuchNameExists",
    "Text.Information",
    "Text.Error",
    "Text.ListShouldContainAtLeastOneProfile",
    "Text.SaveCurrentGraphics",
    "Text.EditProfile",
    "Text.Calculator",
    "Text.Details",
    "Text.Distance",
    "Text.Addtofavorite",
    "Text.HTMLReportGenerator",
    "Text.GenerateHTMLReport",
    "Text.HeaderCaption",
    "Text.StartDate",
    "Text.AmountofDays",
    "Text.SelectBiorhythms",
    "Text.FileName",
    "Text.EstimatedSize",
    "Text.CalendarsRowFrequency",
    "Text.Throughevery",
    "Text.rows",
    "Text.HTMLCharset",
    "Text.FooterCaption",
    "Text.Of",
    "Text.GenerateReport",
    "Text.FavoriteListIsEmpty",
    "Text.IChingHexagramForCurrBioState",
    "Text.IChingHexagram",
    "Text.Gender",
    "Text.Male",
    "Text.Female",
    "Text.Biorhythms",
    "Text.Horoscope",
    "Text.Compatibility",
    "Text.ExtendedCompatibilityPanel",
    "Text.IdealMatchingCongratulations",
    "Text.AlmostIdealMatching",
    "Text.VeryGoodMatching",
    "Text.PrettyGoodMatching",
    "Text.GoodMatching",
    "Text.AverageMatching",
    "Text.NeutralMatching",
    "Text.NegativeMatching",
    "Text.AlmostFullUnmatching",
    "Text.SorryFullUnmatching",
    "Text.CorrelationTables",
    "Text.Zodiac",
    "Text.ChineseZodiac",
    "Text.ChineseZodiacElement",
    "Text.Symmetrical",
    "Text.DatabaseManager",
    "Text.New",
    "Text.NewDatabase",
    "Text.Load",
    "Text.Delete",
    "Text.BestCompatibilityDailog",
    "Text.SearchOptions",
    "Text.From",
    "Text.To",
    "Text.CompatibilityRange",
    "Text.Go",
    "Text.ContactList",
    "Text.Messages",
    "Text.CMP",
    "Text.Nick",
    "Text.First",
    "Text.Last",
    "Text.Int",
    "Text.Ext",
    "Text.Authorize",
    "Text.Always",
    "Text.FirstName",
    "Text.LastName",
    "Text.NickName",
    "Text.Age",
    "Text.City",
    "Text.Country",
    "Text.Company",
    "Text.Department",
    "Text.Occupation",
    "Text.Position",
    "Text.PastAffiliation",
    "Text.Keywords",
    "Text.OrganizationType",
    "Text.SearchByKeyword",
    "Text.SearchOnlyOnlineUsers",
    "Text.By",
    "Text.Send",
    "Text.SendMessage",
    "Text.UsersInfo",
    "Text.MessagesHistory",
    "Text.Online",
    "Text.Freeforchat",
    "Text.Away",
    "Text.NA",
    "Text.Occupied",
    "Text.DND",
    "Text.Invisible",
    "Text.Offline",
    "Text.Connecting",
    "Text.Notconnected",
    "Text.Searching",
    "Text.Searchcomplete",
    "Text.usersfound",
    "Text.Usernotfound",
    "Text.Connectionfailed",
    "Text.Messageisnotdelivered",
    "Text.Occupiedstatus",
    "Text.DNDstatus",
    "Text.General",
    "Text.Work",
    "Text.Past",
    "Text.Main",
    "Text.Living",
    "Text.Emails",
    "Text.Dateofbirth",
    "Text.Street",
    "Text.State",
    "Text.Zip",
    "Text.Timezone",
    "Text.Phone",
    "Text.Celluar",
    "Text.Fax",
    "Text.Address",
    "Text.Addtocontactlist",
    "Text.Update",
    "Text.WorkInfo",
    "Text.Other",
    "Text.Home",
    "Text.Homepage",
    "Text.Pasts",
    "Text.Affiliations",
    "Text.Interests",
    "Text.SearchbyUIN",
    "Text.YouWereAdded",
    "Text.Loading",
    "Text.Proxy",
    "Text.Port",
    "Text.Server",
    "Text.Password",
    "Text.Type",
    "Text.Resolve",
    "Text.Host",
    "Text.User",
    "Text.Infoabout",
    "Text.andcompatibilitywith",
    "Text.Sound",
    "Text.SoundEffects",
    "Text.NameOutsideCodePage",
    "Text.BaseIsReadOnly",
    "Text.BaseChangedByAnotherProgram",
    "Text.ExportCalendar",
    "Text.FirstDay",
    "Text.NumberOfDays",
    "Text.CriticalDays",
    "Text.GreenBands",
    "Text.RedBands",
    "Text.CalendarFiles",
    "Text.ReplaceExistingFile",
    "Text.BestFit",
    "Text.SaveCSV",
    "Text.IncompleteSearch",
    "Text.CodePageOfFiles",
    "Text.NotAWholeNumber",
    "Text.PasswordsNotStored",
    "Text.PageNotFound",
    "Text.UnknownCharset",
    "Text.CorrelationTableNotRead",
    "Text.FileDoesNotExist",
    "Text.IsNotADate",
    "Text.DateOutsideRange",
    "Text.HistoryCannotStore",
    "Text.SalvageLeftOut",
    "Text.BirthOutsideSignYears",
    "Text.SaveAnyway",
    "Text.NotRankedBirths",
    "Text.RowNumber",
    "Text.Preview",
    "Text.MillisecondsDelay",
    "Text.ReportHeader",
    "Text.ReportFooter",
    "Text.AndAbove",
    "Text.SetUinAndPassword",
    "Text.ContactTextReplaced",
    "Text.Reminders",
    "Text.RemindMe",
    "Text.FavouritesOfTheOpenBase",
    "Text.FavouritesOfEveryBase",
    "Text.DaysAhead",
    "Text.AnnounceAt",
    "Text.StartWithTheSession",
    "Text.WhenTheWindowCloses",
    "Text.Ask",
    "Text.KeepRunningInTheTray",
    "Text.ShowWindow",
    "Text.TodaysEvents",
    "Text.PauseRemindersForADay",
    "Text.NoEventsToday",
    "Text.KeepRunningQuestion",
    "Text.RemindersPausedToday",
    "Text.GreenBand",
    "Text.RedBand",
    "Text.Tomorrow",
    "Text.InNDays",
    "Text.CriticalDayOf",
    "Text.GreenBandBegins",
    "Text.RedBandBegins",
    "Text.AutostartNotWritten",
    "Text.FileCannotBeOpened",
    "Text.TableCellNotANumber",
    "Text.TableCellOutOfRange",
    "Text.TableFileWrongLength",
    "Text.CannotOpenFile",
    "Text.CannotOpenAddress",
    "Text.CodePageOfBase",
    "Text.SettingsNotSaved",
    "Text.SettingsFileDamaged",
    "Text.CycleValuePlus",
    "Text.CycleValueMinus",
    "Text.NewMoonDay",
    "Text.WaxingMoonDay",
    "Text.FullMoonDay",
    "Text.WaningMoonDay",
    "Text.HexagramNumber",
    "Text.BiorhythmDiagram",
    "Text.DayValues",
    "Text.ColourOfTheDayRgb",
    "Text.DiagramKeys",
    "Text.CharsetNotForBrowsers",
    "Text.CharsetNotAscii",
    "Text.ProfileList",
    "Text.PartnerList",
    "Text.Favourites",
    "Text.FirstDate",
    "Text.SecondDate",
    "Text.PreferencePages",
    "Text.SignOnFromStatusMenu",
    "Text.FavouritesLinesUnreadable",
    "Text.IcqServerConnectionFailed",
    "Text.BaseNameEmpty",
    "Text.BaseNameTooLong",
    "Text.BaseNameCannotContain",
    "Text.BaseNameControlCharacters",
    "Text.BaseNameTrailingDot",
    "Text.BaseNameReserved",
    "Text.BaseNameBlankAtEnds",
};

// One row of kExceptions: a key whose English default is written out instead of being derived by
// defaultTextByRule. The rows may stand in any order, because defaults() gathers them into a hash
// before it uses them.
struct Exception {
    // Spelled exactly as in kKeys, with the "Text." in front. A row whose key is not in kKeys has
    // no effect on the defaults, since these are built by walking kKeys.
    const char* key;
    // Read as UTF-8, unlike the keys, which are read as Latin-1. Markers such as %1 pass through
    // the table untouched, so whoever fetches the text has to fill them in.
    const char* text;
};

// Keys whose English text is not simply their name split into words.
constexpr Exception kExceptions[] = {
    {"Text.SearchForProfile", "Search for Profile"},
    {"Text.Print", "Print..."},
    {"Text.PrinterSetup", "Printer Setup..."},
    {"Text.ProfileAge", "Profile's Age:"},
    {"Text.Inyears", "In years:"},
    {"Text.Indays", "In days:"},
    {"Text.ProfilesDistance", "Profiles distance:"},
    {"Text.BiorhythmsCompatibility", "Biorhythms Compatibility"},
    {"Text.GoToToday", "Go to Today"},
    {"Text.MoonPhaseForProfileBirthday", "Moon Phase for profile's Birthday"},
    {"Text.SinusoidsForBothProfiles", "Sinusoids of the Biorhythms for both Profiles"},
    {"Text.BiorhythmsStatusBarDescr",
     "Biorhythms status bar: Green band - where biorhythms are above zero, Red band - under zero"},
    {"Text.ProfileBiorhyhtmsDiagram", "Profile's Biorhyhtms diagram"},
    {"Text.SinusoidsOfTheBiorhythmsFor30DaysBeginningFrom",
     "Sinusoids of the Biorhythms for 30 days, beginning from"},
    {"Text.1VerticalLine1Day", "1 vertical line = 1 day."},
    {"Text.MoonPhaseFor", "Moon Phase for"},
    {"Text.TheCombinationOfThreeBasicColors", "the combination of three basic colors"},
    {"Text.PressButtonToSelectTodaysDate", "Press button to select Todays date"},
    {"Text.DoubleClickToSelectDate", "Double click to select Date"},
    {"Text.ThisDayInHistory", "This day in a History"},
    {"Text.ThisDayWereBorn", "This day were born:"},
    {"Text.ProgrammingAndDesign", "Lead programming and design"},
    {"Text.ProfilesTotal", "Profiles total"},
    {"Text.Support", "support"},
    {"Text.VisitOurWebSite", "Visit our web-site"},
    {"Text.BirthDate", "Birth Date:"},
    {"Text.Name", "Name:"},
    {"Text.ProgramBackgroundBaseColor", "Program's Background Base Color"},
    {"Text.LunarHoroscope", "Lunar horoscope"},
    {"Text.DiagramSpeed", "Diagram speed:"},
    {"Text.ShowAnAverageCurve", "Show an average curve"},
    {"Text.ShowCriticalDays", "Show critical days"},
    {"Text.CurrentDateFormat", "Current Date format:"},
    {"Text.ShortDateFormat", "Short Date format:"},
    {"Text.StartOfWeek", "Start of Week:"},
    {"Text.SearchForProfileByName", "Search for Profile by Name"},
    {"Text.PleaseWait", "Please wait"},
    {"Text.PleaseEnterTheProfilesName", "Please enter the Profile's Name"},
    {"Text.AddingProfileError", "Adding Profile error"},
    {"Text.SuchNameExists", "Such Name already exists, choose another one please"},
    {"Text.ListShouldContainAtLeastOneProfile", "List should contain at least one Profile"},
    {"Text.Distance", "Distance:"},
    {"Text.Addtofavorite", "Add to favorite"},
    {"Text.HeaderCaption", "Header Caption:"},
    {"Text.StartDate", "Start Date:"},
    {"Text.AmountofDays", "Amount of Days:"},
    {"Text.SelectBiorhythms", " Select Biorhythms "},
    {"Text.FileName", "File Name:"},
    {"Text.EstimatedSize", "Estimated Size:"},
    {"Text.CalendarsRowFrequency", "Calendar's Row Frequency:"},
    {"Text.Throughevery", "Through every"},
    {"Text.HTMLCharset", "HTML Charset:"},
    {"Text.FooterCaption", "Footer Caption:"},
    {"Text.FavoriteListIsEmpty", "Favorite list is empty"},
    {"Text.IChingHexagramForCurrBioState", "I-Ching Hexagram for the current Biorhythms State"},
    {"Text.IChingHexagram", "I-Ching Hexagram"},
    {"Text.IdealMatchingCongratulations", "Ideal Matching! Congratulations!"},
    {"Text.AlmostIdealMatching", "Almost ideal matching!"},
    {"Text.VeryGoodMatching", "Very good matching"},
    {"Text.PrettyGoodMatching", "Pretty good matching"},
    {"Text.GoodMatching", "Good matching"},
    {"Text.AverageMatching", "Average matching"},
    {"Text.NeutralMatching", "Neutral matching"},
    {"Text.NegativeMatching", "Negative matching"},
    {"Text.AlmostFullUnmatching", "Almost full unmatching"},
    {"Text.SorryFullUnmatching", "Sorry, full unmatching"},
    {"Text.New", "New..."},
    {"Text.NewDatabase", "New DataBase"},
    {"Text.BestCompatibilityDailog", "The Best Compatible Profiles"},
    {"Text.Go", "Go!"},
    {"Text.UsersInfo", "User's Info"},
    {"Text.Freeforchat", "Free for chat"},
    {"Text.NA", "N/A"},
    {"Text.Notconnected", "Not connected!"},
    {"Text.Searching", "Searching..."},
    {"Text.Searchcomplete", "Search complete"},
    {"Text.usersfound", "users found"},
    {"Text.Usernotfound", "User not found"},
    {"Text.Connectionfailed", "Connection failed"},
    {"Text.Messageisnotdelivered", "Message is not delivered"},
    {"Text.Occupiedstatus", "Occupied status"},
    {"Text.DNDstatus", "DND status"},
    {"Text.Emails", "E-mails"},
    {"Text.Dateofbirth", "Date of birth"},
    {"Text.Addtocontactlist", "Add to contact list"},
    {"Text.SearchbyUIN", "Search by UIN"},
    {"Text.Infoabout", "Info about"},
    {"Text.andcompatibilitywith", "and compatibility with"},
    {"Text.NameOutsideCodePage", "The name has characters that the code page of the bases "
                                 "cannot store"},
    {"Text.BaseIsReadOnly", "The base is open read-only: profiles cannot be added, edited or "
                            "deleted. Save the readable profiles as a new base?"},
    {"Text.BaseChangedByAnotherProgram", "Another program changed the base since it was opened. "
                                         "It was read again and your change was saved on top "
                                         "of it."},
    {"Text.ExportCalendar", "Export Calendar..."},
    {"Text.FirstDay", "First day"},
    {"Text.NumberOfDays", "Number of days"},
    {"Text.CriticalDays", "Critical days"},
    {"Text.GreenBands", "Green bands"},
    {"Text.RedBands", "Red bands"},
    {"Text.CalendarFiles", "Calendar files"},
    {"Text.ReplaceExistingFile", "This file already exists. Do you want to replace it?"},
    {"Text.SaveCSV", "Save CSV..."},
    {"Text.IncompleteSearch", "Incomplete: %1 of %2 profiles searched"},
    {"Text.CodePageOfFiles", "Code page of older bases and language files:"},
    {"Text.NotAWholeNumber", "is not a whole number from %1 to %2"},
    {"Text.PasswordsNotStored", "The passwords could not be stored protected, so they were not "
                                "stored. The other settings were."},
    {"Text.PageNotFound", "Page not found:"},
    {"Text.UnknownCharset", "This character set is not known:"},
    {"Text.CorrelationTableNotRead",
     "The correlation table %1 could not be read, so its scores are not shown. Restore the file, "
     "or reset the table in Horoscope Correlations and press OK."},
    {"Text.FileDoesNotExist", "The file does not exist."},
    {"Text.IsNotADate", "%1 is not a date."},
    {"Text.DateOutsideRange", "%1 is outside the dates this field takes, %2 to %3."},
    {"Text.HistoryCannotStore", "The history cannot hold these characters in the code page %1 and "
                                "keeps \"?\" in their place: %2"},
    {"Text.SalvageLeftOut", "%1 profiles were saved in %2. Left out: %3 records without a name "
                            "or a valid birth date, and %4 bytes that held no whole record."},
    {"Text.BirthOutsideSignYears",
     "Signs and compatibility cover births from 1646 to 2644; %1 lies outside these years."},
    {"Text.SaveAnyway", "Save it anyway?"},
    {"Text.NotRankedBirths", "Not ranked, born outside 1646 to 2644:"},
    {"Text.RowNumber", "No."},
    {"Text.MillisecondsDelay", "%1 ms. delay"},
    {"Text.ReportHeader", "Biorhythms state report"},
    {"Text.ReportFooter", "Generated by Vantrel"},
    {"Text.AndAbove", "%1 and above"},
    {"Text.SetUinAndPassword",
     "Set your ICQ number (UIN) and password under Options > Preferences > VT-ICQ first."},
    {"Text.ContactTextReplaced", "Characters the contact list cannot hold were replaced (a tab or "
                                 "line break by a blank, others by \"?\") in: %1"},
    {"Text.HistoryCannotStore", "The history cannot hold these characters in the code page %1 and "
                                "keeps \"?\" in their place: %2"},
    {"Text.RemindMe", "Remind me of the favourites' critical days and bands"},
    {"Text.FavouritesOfTheOpenBase", "Favourites of the open base"},
    {"Text.FavouritesOfEveryBase", "Favourites of every base"},
    {"Text.DaysAhead", "Days ahead:"},
    {"Text.AnnounceAt", "Announce at:"},
    {"Text.StartWithTheSession", "Start with the session, in the tray"},
    {"Text.WhenTheWindowCloses", "When the main window is closed:"},
    {"Text.KeepRunningInTheTray", "Keep running in the tray"},
    {"Text.TodaysEvents", "Today's Events"},
    {"Text.PauseRemindersForADay", "Pause Reminders for a Day"},
    {"Text.NoEventsToday", "No events today"},
    {"Text.KeepRunningQuestion",
     "Reminders are on. Keep Vantrel running in the tray when its window is closed?"},
    {"Text.RemindersPausedToday", "Reminders paused for today"},
    {"Text.GreenBand", "Green band"},
    {"Text.RedBand", "Red band"},
    {"Text.Tomorrow", "tomorrow"},
    {"Text.InNDays", "in %1 days"},
    {"Text.CriticalDayOf", "Critical day: %1"},
    {"Text.GreenBandBegins", "A green band begins"},
    {"Text.RedBandBegins", "A red band begins"},
    {"Text.AutostartNotWritten",
     "The entry that starts Vantrel with the session could not be changed:"},
    {"Text.ContactTextReplaced", "Characters the contact list cannot hold were replaced (a tab or "
                                 "line break by a blank, others by \"?\") in: %1"},
    {"Text.FileCannotBeOpened", "The file cannot be opened: %1"},
    {"Text.TableCellNotANumber", "The cell at byte %1 holds \"%2\", which is not a whole number."},
    {"Text.TableCellOutOfRange", "Row %1, column %2 holds %3, outside -100 to 100."},
    {"Text.TableFileWrongLength", "The file has %1 bytes instead of %2."},
    {"Text.CannotOpenFile",
     "No program could be started to show this file. You can open it yourself; it is here:"},
    {"Text.CannotOpenAddress", "No program could be started to open this address:"},
    {"Text.CodePageOfBase", "Code page of the base:"},
    {"Text.SettingsNotSaved", "The settings could not be saved."},
    {"Text.SettingsFileDamaged",
     "Some lines of the settings file could not be read. The settings on them take their "
     "defaults, and the lines are kept in the file as they are."},
    {"Text.CycleValuePlus", "%1, plus %2 percent"},
    {"Text.CycleValueMinus", "%1, minus %2 percent"},
    {"Text.NewMoonDay", "New moon, day %1"},
    {"Text.WaxingMoonDay", "Waxing moon, day %1"},
    {"Text.FullMoonDay", "Full moon, day %1"},
    {"Text.WaningMoonDay", "Waning moon, day %1"},
    {"Text.HexagramNumber", "Hexagram %1"},
    {"Text.BiorhythmDiagram", "Biorhythm diagram"},
    {"Text.DayValues", "%1: physical %2, emotional %3, intellectual %4 percent"},
    {"Text.ColourOfTheDayRgb", "Colour of the day: red %1, green %2, blue %3"},
    {"Text.DiagramKeys", "Left and Right arrow keys move the date by a day"},
    {"Text.CharsetNotForBrowsers", "Browsers cannot read a page in this character set:"},
    {"Text.CharsetNotAscii", "This character set does not keep the page's ASCII text as it is, so "
                             "browsers cannot read the page:"},
    {"Text.SignOnFromStatusMenu",
     "Sign on from the status menu in the status bar of the ICQ window."},
    {"Text.FavouritesLinesUnreadable",
     "Some lines of the favourites file are not profile names. They are kept as they are; select "
     "one in the favourites and delete it to remove it."},
    {"Text.IcqServerConnectionFailed",
     "The connection to the ICQ server %1, port %2 failed. The server and port are set under "
     "Options > Preferences > VT-ICQ."},
    {"Text.BaseNameEmpty", "Please enter a name for the base"},
    {"Text.BaseNameTooLong", "A base name can have at most %1 characters"},
    {"Text.BaseNameCannotContain", "A base name cannot contain \"%1\""},
    {"Text.BaseNameControlCharacters", "A base name cannot contain control characters"},
    {"Text.BaseNameTrailingDot", "A base name cannot end with a dot"},
    {"Text.BaseNameReserved", "\"%1\" is reserved by the system and cannot name a base"},
    {"Text.BaseNameBlankAtEnds", "A base name cannot begin or end with a blank"},
};

// The key that is kept with one blank before and one after its text (a group box caption).
constexpr char kPaddedKey[] = "Text.BiorhythmsCompatibility";

// Gives the position of each key in kKeys, so that a lookup by name costs one hash access instead
// of a walk over the list. The hash is built by the first call and kept for the rest of the run;
// the language takes care that two threads making the first call together build it only once.
const QHash<QString, qsizetype>& keyIndex() {
    static const QHash<QString, qsizetype> index = [] {
        QHash<QString, qsizetype> h;
        // kKeys has exactly kSize places. Adding a name without raising kSize does not compile,
        // but raising kSize without adding a name leaves a null pointer at the end, which would
        // enter the hash as an empty key. Change the two together. If a name stood in the list
        // twice, insert would keep the later position.
        for (qsizetype i = 0; i < TextTable::kSize; ++i)
            h.insert(QLatin1String(kKeys[i]), i);
        return h;
    }();
    return index;
}

// The English text of each key, in the order of kKeys, built on the first call and not changed
// afterwards. The texts are stored without the blanks that setText puts around the padded key, so
// a text from here can differ from the one in force even when no language is loaded.
const QStringList& defaults() {
    static const QStringList texts = [] {
        QHash<QString, QString> exceptions;
        // insert replaces what is already there, so when a key has several rows the last one
        // decides.
        for (const Exception& e : kExceptions)
            exceptions.insert(QLatin1String(e.key), QString::fromUtf8(e.text));
        QStringList list;
        // Walks kKeys and not kExceptions, which is what puts the text of kKeys[i] at position i
        // of the list. The other methods index this list with positions from indexOf and rely on
        // that.
        for (const char* key : kKeys) {
            const QString k = QLatin1String(key);
            // mid(5) drops the five characters of "Text.", so each key must begin with them.
            // "Text.NextGreenBand" has no row in kExceptions and becomes "Next Green Band";
            // "Text.NA" would come out as "NA", but its row makes it "N/A". The rule runs for keys
            // with a row too, and its result is then dropped.
            list << exceptions.value(k, TextTable::defaultTextByRule(k.mid(5)));
        }
        return list;
    }();
    return texts;
}

} // namespace

// Fills the table at once, because text and setText index m_current and need its kSize entries to
// exist.
TextTable::TextTable() {
    resetToDefaults();
}

// The table that the whole program shares, created by the first call and kept until the program
// ends. The reference is not const: a load through it changes what later calls of text return
// everywhere. There is no lock here, so a load must not overlap with a read on another thread.
TextTable& TextTable::instance() {
    static TextTable table;
    return table;
}

// The reverse of indexOf. The position is not checked and must lie from 0 to kSize - 1.
QString TextTable::keyAt(qsizetype i) {
    return QLatin1String(kKeys[i]);
}

// Returns -1 for a key that is not in the table. The match is exact, case included:
// "Text.NickName" is found and "Text.Nickname" is not. Test the result before using it as a
// position, because keyAt and setText do not check theirs.
qsizetype TextTable::indexOf(const QString& key) {
    return keyIndex().value(key, -1);
}

// The English text whatever language is loaded, and without the blanks around the padded key. An
// unknown key gives a null string here, while text() gives the key itself.
QString TextTable::defaultText(const QString& key) {
    const qsizetype i = indexOf(key);
    return i < 0 ? QString() : defaults()[i];
}

// Tells whether the key has a row in kExceptions, not whether its text differs from the rule's.
// "Text.BiorhythmsCompatibility" has a row with just the words the rule would produce and still
// counts as an exception. The rows are walked one by one on each call, so this suits occasional
// checks better than drawing code.
bool TextTable::isException(const QString& key) {
    for (const Exception& e : kExceptions)
        if (key == QLatin1String(e.key))
            return true;
    return false;
}

// Splits a name into words by putting a blank before some of its capitals; letters are neither
// changed in case nor dropped. "HTMLReportGenerator" becomes "HTML Report Generator" and
// "ofTheDay" becomes "of The Day". Names whose words are not marked by capitals stay joined, as
// "usersfound" does, and need a row in kExceptions. The name is expected without "Text."; an empty
// name gives an empty text.
QString TextTable::defaultTextByRule(const QString& name) {
    QString text;
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        // The first character never gets a blank, which also keeps name[i - 1] below from reaching
        // before the start.
        if (i > 0 && c.isUpper()) {
            const QChar before = name[i - 1];
            // The usual word border, as before the G in "NextGreen". A digit counts like a small
            // letter, so "1VerticalLine1Day" gets a blank before the V and before the second D.
            // The digit 1 after "Line" gets none, because only capitals are looked at: the result
            // is "1 Vertical Line1 Day".
            const bool afterLowerOrDigit = before.isLower() || before.isDigit();
            // The last capital of a run belongs to the next word when a small letter follows it.
            // In "HTMLCharset" the T, M and L are followed by capitals and stay together, while
            // the C is followed by "h" and gets the blank: "HTML Charset". The length test comes
            // first because a capital at the very end, as in "NA", has no next character to look
            // at. For "DNDstatus" this gives "DN Dstatus", which is why that key has a row in
            // kExceptions.
            const bool endsCapitalRun =
                before.isUpper() && i + 1 < name.size() && name[i + 1].isLower();
            // One blank even when the tests are extended later: they are joined by "or" and add a
            // single character. A capital after a dot or another sign meets neither test and gets
            // no blank.
            if (afterLowerOrDigit || endsCapitalRun)
                text += QLatin1Char(' ');
        }
        text += c;
    }
    return text;
}

// The text in force for a key. It is returned by value, so a text fetched earlier does not follow
// a later load; windows that stay open have to fetch their texts again after the language changes.
QString TextTable::text(const QString& key) const {
    const qsizetype i = indexOf(key);
    // An unknown key comes back as it was given, so a misspelt key shows on the screen as its own
    // name instead of as an empty label.
    return i < 0 ? key : m_current[i];
}

// The one place where an entry of m_current is written; load and resetToDefaults both go through
// it, so that the blanks of the padded key are there for a default and a translation alike. The
// position is not checked, and m_current must already have its kSize entries.
void TextTable::setText(qsizetype i, const QString& text) {
    // The blanks are added without looking for blanks that are already there. "Biorhythms
    // Compatibility" is kept with one blank on each side, but passing the result of text() back in
    // would give it two. The blanks in the default of "Text.SelectBiorhythms" are part of that
    // text and are not added here.
    m_current[i] =
        keyAt(i) == QLatin1String(kPaddedKey) ? QLatin1Char(' ') + text + QLatin1Char(' ') : text;
}

// Puts the English text back for each key, so nothing of a language loaded before remains. It also
// serves the constructor, when m_current has no entries yet.
void TextTable::resetToDefaults() {
    // Must come before the loop, because setText assigns to entries that exist and does not
    // append. On later calls the size is already right and this changes nothing.
    m_current.resize(kSize);
    for (qsizetype i = 0; i < kSize; ++i)
        setText(i, defaults()[i]);
}

// Replaces the whole table with one section of a language file. Keys that the section lacks take
// their English default and not the text of the language loaded before, so two languages never
// mix. The table is rewritten even when the file or the section was not found; the caller learns
// of that only from the result.
TextTable::LoadResult TextTable::load(const QString& iniPath, const QString& section,
                                      const QByteArray& codePage) {
    const IniSection ini = readIniSection(iniPath, section, codePage);
    // keysRead starts at 0 and counts table keys with an entry in the section, so it ends between
    // 0 and kSize. A total below kSize means that some texts are shown in English.
    LoadResult result{ini.fileFound, ini.sectionFound, 0};
    // Goes by the table's keys and not by the file's entries. An entry whose name is not in kKeys
    // is passed over without being counted or reported.
    for (qsizetype i = 0; i < kSize; ++i) {
        const auto found = ini.values.constFind(keyAt(i));
        // What counts is that the entry exists, not what it holds: an entry with an empty text is
        // counted and replaces the default with an empty text.
        if (found != ini.values.constEnd())
            ++result.keysRead;
        // The file's text goes in as it was read, and setText adds the blanks of the padded key,
        // so translators write that text without them.
        setText(i, found != ini.values.constEnd() ? *found : defaults()[i]);
    }
    return result;
}

} // namespace vantrel
