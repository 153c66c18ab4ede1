/*
 * Each constant pairs a text key with an English wording, and failing code hands it to Status
 * together with the values for its numbered places. The values stay apart from the text until a
 * window calls userText, which looks the key up in the current text table and puts them in, so the
 * language is settled when the failure is shown. Wording, table text and the order of the values
 * at the point of failure must agree on what %1, %2 and so on mean. The array at the end is filled
 * by hand: a new message must be added there too.
 */
#pragma once
// The messages the libraries fail with, by their text keys, with the English wording that
// Status::message() gives (the English text table holds the same wording). A message here is
// said in the user's language wherever a window shows the failure.
//
//   return Status::failure(msg::CannotSavePath, {path, reason});

#include "Phrase.h"
#include "TextKeys.h"

namespace vantrel::msg {

// With no numbered place, this text and the next two are complete without values.
inline constexpr MessageText SuchNameExists{tx::SuchNameExists,
                                            "Such Name already exists, choose another one please"};
inline constexpr MessageText PleaseEnterTheProfilesName{tx::PleaseEnterTheProfilesName,
                                                        "Please enter the Profile's Name"};
inline constexpr MessageText ListShouldContainAtLeastOneProfile{
    tx::ListShouldContainAtLeastOneProfile, "List should contain at least one Profile"};
// The values are the path, then the reason: "a.vtx" and "Permission denied" give "Cannot open
// a.vtx: Permission denied". CannotReadPath, CannotSavePath and CannotDeleteFile take the same two
// in the same order.
inline constexpr MessageText CannotOpenPath{tx::CannotOpenPath, "Cannot open %1: %2"};
inline constexpr MessageText CannotReadPath{tx::CannotReadPath, "Cannot read %1: %2"};
inline constexpr MessageText NotARegularFile{tx::NotARegularFile, "%1 is not a regular file"};
// The values are the path, the size found and the limit: "a.vtx", 2000 and 1000 give "a.vtx is too
// large: 2000 bytes, more than 1000". Swapping the two numbers would still read as a sentence, but
// a false one.
inline constexpr MessageText FileTooLarge{tx::FileTooLarge,
                                          "%1 is too large: %2 bytes, more than %3"};
// The cause is part of the wording, so it is translated with the rest and the path is the one
// value; CannotReadPath takes the cause as a value instead.
inline constexpr MessageText FileChangedWhileRead{
    tx::FileChangedWhileRead, "Cannot read %1: the file changed while it was read"};
inline constexpr MessageText CannotSavePath{tx::CannotSavePath, "Cannot save %1: %2"};
inline constexpr MessageText CannotSaveNotAFile{tx::CannotSaveNotAFile,
                                                "Cannot save %1: it is not a regular file"};
inline constexpr MessageText DataIncorrect{tx::DataIncorrect, "The data is incorrect"};
// Adjacent literals are joined with nothing between them, so the blank that ends each piece is
// needed: without it the text would read "lose theprofiles". The same goes for the other wordings
// split over lines.
inline constexpr MessageText DamagedBaseNotSaved{
    tx::DamagedBaseNotSaved,
    "Cannot save %1: the base was damaged when it was read, and saving over a file would lose the "
    "profiles that could not be read; save it under a new name"};
// The size is written into the text because the message fits a file of 0 bytes alone; the path is
// its one value.
inline constexpr MessageText BaseDamagedEmpty{
    tx::BaseDamagedEmpty, "The base %1 is damaged: the file is empty (0 bytes), while even a base "
                          "without profiles has its header"};
// For a file that has some bytes, but too few to complete the list of fields. It gives no count of
// profiles, unlike BaseDamagedAfterRecords.
inline constexpr MessageText BaseDamagedInHeader{
    tx::BaseDamagedInHeader,
    "The base %1 is damaged: the file ends inside its header, before the list of its fields does"};
// The values are the path, the profiles read and the bytes left over: 12 and 57 give "12 profiles
// could be read, the 57 bytes after them could not".
inline constexpr MessageText BaseDamagedAfterRecords{
    tx::BaseDamagedAfterRecords,
    "The base %1 is damaged: %2 profiles could be read, the %3 bytes after them could not"};
inline constexpr MessageText CannotDeleteLastBase{tx::CannotDeleteLastBase,
                                                  "Cannot delete the last Database"};
inline constexpr MessageText CannotDeleteFile{tx::CannotDeleteFile, "Cannot delete %1: %2"};
// A partial success: the base is already gone, and %1 is the file that stayed behind, with the
// reason in %2.
inline constexpr MessageText FavouritesNotDeleted{tx::FavouritesNotDeleted,
                                                  "The base was deleted, but not %1: %2"};
inline constexpr MessageText NoProfileNamed{tx::NoProfileNamed,
                                            "No profile named \"%1\" in the base"};
// The wording supplies the "U+", so the second value is the digits alone: "0009" gives "(U+0009)",
// while "U+0009" would give "(U+U+0009)".
inline constexpr MessageText ProfileNameControlCharacter{
    tx::ProfileNameControlCharacter, "The name %1 has a control character (U+%2) at position %3; "
                                     "names cannot hold control characters"};
inline constexpr MessageText NameNotInCodePage{
    tx::NameNotInCodePage, "The name \"%1\" cannot be written in the code page %2"};
// There is no place for a reason here; CannotOpenPath is the text that has one.
inline constexpr MessageText CannotOpenBase{tx::CannotOpenBase, "Cannot open %1"};
inline constexpr MessageText ChooseAnotherBase{tx::ChooseAnotherBase,
                                               "Choose another base in the Database Manager?"};
inline constexpr MessageText CannotCreatePath{tx::CannotCreatePath, "Cannot create %1"};
// Nothing separates %1 from "Help", so the value must end with its own separator: "/opt/app/"
// gives "/opt/app/Help.", but "/opt/app" would give "/opt/appHelp.".
inline constexpr MessageText UserGuideNotInstalled{tx::UserGuideNotInstalled,
                                                   "The user guide is not installed in %1Help."};
// The lower bound comes first. The refused number is not repeated, unlike in CalendarDaysRange.
inline constexpr MessageText ReportDaysRange{tx::ReportDaysRange,
                                             "The number of days must be from %1 to %2"};
inline constexpr MessageText ReportStartNotADate{tx::ReportStartNotADate,
                                                 "The start date is not a date"};
inline constexpr MessageText CannotCreateFileBecause{tx::CannotCreateFileBecause,
                                                     "Cannot create file %1 (%2)"};
// Close to CannotOpenBase in English, but under its own key, so a language file can word the two
// differently.
inline constexpr MessageText CannotOpenTableFile{tx::CannotOpenTableFile, "Cannot open file %1"};
inline constexpr MessageText CannotCreateTableFile{tx::CannotCreateTableFile,
                                                   "Cannot create file %1"};
inline constexpr MessageText CannotRemovePath{tx::CannotRemovePath, "Cannot remove %1"};
// %1 is the file whose folder could not be made, not the folder itself.
inline constexpr MessageText CannotCreateFolderOf{tx::CannotCreateFolderOf,
                                                  "Cannot create the folder of %1"};
// The text ends with a colon but has no place for the character set, so its name has to come from
// outside the wording. The next two are built the same way.
inline constexpr MessageText UnknownCharset{tx::UnknownCharset, "This character set is not known:"};
inline constexpr MessageText CharsetNotForBrowsers{
    tx::CharsetNotForBrowsers, "Browsers cannot read a page in this character set:"};
inline constexpr MessageText CharsetNotAscii{tx::CharsetNotAscii,
                                             "This character set does not keep the page's ASCII "
                                             "text as it is, so browsers cannot read the page:"};
inline constexpr MessageText SalvageTargetExists{
    tx::SalvageTargetExists, "%1 already exists; salvage writes a new base only"};
// The second value counts the bytes left over, not the records: 7 gives "7 bytes after the last
// whole record".
inline constexpr MessageText HistoryDamaged{tx::HistoryDamaged,
                                            "%1 is damaged: %2 bytes after the last whole record"};
inline constexpr MessageText NoHistoryFileOpen{tx::NoHistoryFileOpen, "No history file is open"};
// For a file of which some part may have been read; NotReadNotWritten makes no mention of a part.
// Either way what is on the disk stays.
inline constexpr MessageText NotReadWholeNotWritten{
    tx::NotReadWholeNotWritten, "%1 could not be read whole and is not written over"};
inline constexpr MessageText NotReadNotWritten{tx::NotReadNotWritten,
                                               "%1 could not be read and is not written over"};
inline constexpr MessageText ScoreNotSavedSignedOff{
    tx::ScoreNotSavedSignedOff, "No ICQ account is signed in: the score is not saved"};
inline constexpr MessageText ContactsNotSavedSignedOff{
    tx::ContactsNotSavedSignedOff, "No ICQ account is signed in: the contact list is not saved"};
inline constexpr MessageText CacheFileNamesNoUser{
    tx::CacheFileNamesNoUser, "The cache file %1 is damaged: it names no ICQ user"};
inline constexpr MessageText NotAUin{tx::NotAUin, "\"%1\" is not a UIN"};
inline constexpr MessageText TextFileLastLineCut{
    tx::TextFileLastLineCut, "%1, line %2: the file is damaged, its last line is cut off"};
inline constexpr MessageText TextFileLineShort{
    tx::TextFileLineShort, "%1, line %2: the file is damaged, the line has %3 of its %4 values"};
// The refused text comes first, then the bounds: "abc", 0 and 10 give "abc" in quotes "is not a
// whole number from 0 to 10". The quotes belong to the wording, so the value goes in without them.
inline constexpr MessageText ValueNotWholeNumber{tx::ValueNotWholeNumber,
                                                 "\"%1\" is not a whole number from %2 to %3"};
inline constexpr MessageText ValueNotTrueOrFalse{tx::ValueNotTrueOrFalse,
                                                 "\"%1\" is neither True nor False"};
// The calendar texts begin in lower case, so they read as the continuation of a sentence or as
// what follows a colon.
inline constexpr MessageText CalendarBirthOutside{
    tx::CalendarBirthOutside, "the birth date must be a date in the years %1 to %2"};
inline constexpr MessageText CalendarFirstDayOutside{
    tx::CalendarFirstDayOutside, "the first day must be a date in the years %1 to %2"};
// Here the bounds come first and the refused number last: 1, 366 and 400 give "from 1 to 366, not
// 400".
inline constexpr MessageText CalendarDaysRange{tx::CalendarDaysRange,
                                               "the number of days must be from %1 to %2, not %3"};
// The value is a year alone, as the month and day are fixed in the text: 2100 gives "2100-12-30".
// A whole date would get a second month and day.
inline constexpr MessageText CalendarPastLastDay{
    tx::CalendarPastLastDay, "the range runs past %1-12-30, the last day a calendar can take"};
inline constexpr MessageText CalendarNoKindChosen{tx::CalendarNoKindChosen,
                                                  "no kind of day chosen: critical, green or red"};
inline constexpr MessageText CannotLockPath{tx::CannotLockPath, "Cannot lock %1: %2"};
// Starting in lower case and carrying its own reason, this can stand as the reason in
// CannotLockPath: "Cannot lock a.vtx: cannot create a.lock: Permission denied".
inline constexpr MessageText LockFileNotCreated{tx::LockFileNotCreated, "cannot create %1: %2"};
inline constexpr MessageText LockedByAnotherProgram{
    tx::LockedByAnotherProgram, "Cannot lock %1: another program is changing it"};
// %2 takes the whole list of usable extensions as one value, such as "png, jpg".
inline constexpr MessageText PictureExtensionUnknown{
    tx::PictureExtensionUnknown, "Cannot save %1: the extension names no picture format (use %2)"};
inline constexpr MessageText CellNotAnInteger{tx::CellNotAnInteger,
                                              "'%1' is not a valid integer value"};
// For a cell that does hold a number: with a range of 0 to 10, "12" belongs here and "abc" to
// CellNotAnInteger.
inline constexpr MessageText CellOutsideRange{tx::CellOutsideRange,
                                              "'%1' is outside the range %2 to %3"};
inline constexpr MessageText FavouritesLineNoName{tx::FavouritesLineNoName,
                                                  "Line %1 of %2 is no profile name: %3"};
// A label, not a failure; it is filled in and translated by the same means as the messages.
inline constexpr MessageText PageNumber{tx::PageNumber, "Page %1"};
// The line number is fixed at 1, where the column names stand. The values are the path, the list
// of names and the problem; ColumnUnknown, ColumnTwice and ColumnMissing are worded so that they
// fit the last place.
inline constexpr MessageText TextFileColumnsWrong{
    tx::TextFileColumnsWrong,
    "%1, line 1: the file is damaged, its column names are not the ones it should have (%2): %3"};
inline constexpr MessageText ColumnUnknown{tx::ColumnUnknown,
                                           "\"%1\" is not a column of this file"};
inline constexpr MessageText ColumnTwice{tx::ColumnTwice, "\"%1\" is named twice"};
inline constexpr MessageText ColumnMissing{tx::ColumnMissing, "the column \"%1\" is missing"};
// %1 says what kind of value it is and opens the sentence; %2 is its content.
inline constexpr MessageText ValueHoldsLineBreak{tx::ValueHoldsLineBreak,
                                                 "%1 \"%2\" holds a tab or line break"};
inline constexpr MessageText TextNotInCodePage{
    tx::TextNotInCodePage, "\"%1\" has characters the code page %2 cannot store: %3"};
// The leading field name moves the other values up by one against TextNotInCodePage: the code page
// is %3 here and %2 there, and the characters are %4 instead of %3.
inline constexpr MessageText FieldNotInCodePage{
    tx::FieldNotInCodePage, "The %1 \"%2\" has characters that code page %3 cannot store: \"%4\""};
// The length found comes before the limit: "Name", "Abcdef", 6 and 5 give "has 6 characters, more
// than the 5 it can hold".
inline constexpr MessageText FieldTooLong{
    tx::FieldTooLong, "The %1 \"%2\" has %3 characters, more than the %4 it can hold"};
// The values are the target, the link met on the way, the shared folder and the numeric user id of
// the link's owner.
inline constexpr MessageText SharedFolderLinkRefused{
    tx::SharedFolderLinkRefused, "Cannot save %1: the symbolic link %2 in the shared folder %3 "
                                 "belongs to another user (uid %4), so it is not followed"};
inline constexpr MessageText SettingsLineUnread{
    tx::SettingsLineUnread, "The settings file %1 could not be read whole: line %2 cannot be read; "
                            "the settings on it take their defaults and the text is kept as it is"};
// %2 is still a single value, a list such as "3, 7"; one unreadable line takes SettingsLineUnread,
// so that each language can have its own singular and plural.
inline constexpr MessageText SettingsLinesUnread{
    tx::SettingsLinesUnread,
    "The settings file %1 could not be read whole: lines %2 cannot be read; the settings on them "
    "take their defaults and the text is kept as it is"};
inline constexpr MessageText BaseNameEmpty{tx::BaseNameEmpty, "Please enter a name for the base"};
inline constexpr MessageText BaseNameTooLong{tx::BaseNameTooLong,
                                             "A base name can have at most %1 characters"};
// The offending character is shown between the quotes. A control character would not be visible
// there, and BaseNameControlCharacters reports it without showing it.
inline constexpr MessageText BaseNameCannotContain{tx::BaseNameCannotContain,
                                                   "A base name cannot contain \"%1\""};
inline constexpr MessageText BaseNameControlCharacters{
    tx::BaseNameControlCharacters, "A base name cannot contain control characters"};
inline constexpr MessageText BaseNameTrailingDot{tx::BaseNameTrailingDot,
                                                 "A base name cannot end with a dot"};
inline constexpr MessageText BaseNameReserved{
    tx::BaseNameReserved, "\"%1\" is reserved by the system and cannot name a base"};
inline constexpr MessageText BaseNameBlankAtEnds{tx::BaseNameBlankAtEnds,
                                                 "A base name cannot begin or end with a blank"};

// The meanings of the system's common reasons, for the system's own text in its place.
inline constexpr MessageText ReasonFileNotFound{tx::ReasonFileNotFound,
                                                "No such file or directory"};
// The wording is the C library's usual English text for EACCES. Like the other reasons it has no
// places of its own, so it can fill the reason place of a message such as CannotOpenPath.
inline constexpr MessageText ReasonPermissionDenied{tx::ReasonPermissionDenied,
                                                    "Permission denied"};
inline constexpr MessageText ReasonDiskFull{tx::ReasonDiskFull, "No space left on device"};
// Unlike a refused permission, this concerns the whole file system: no file on it can be written
// while it is mounted that way.
inline constexpr MessageText ReasonReadOnlyFileSystem{tx::ReasonReadOnlyFileSystem,
                                                      "Read-only file system"};
inline constexpr MessageText ReasonIsAFolder{tx::ReasonIsAFolder, "Is a directory"};
// Matches the system's text for EEXIST, which a call that must create a new file gives when the
// name is taken.
inline constexpr MessageText ReasonFileExists{tx::ReasonFileExists, "File exists"};

// Every message above, for the texts' own checks.
inline constexpr const MessageText* kAll[] = {
    &SuchNameExists,
    &PleaseEnterTheProfilesName,
    &ListShouldContainAtLeastOneProfile,
    &CannotOpenPath,
    &CannotReadPath,
    &NotARegularFile,
    &FileTooLarge,
    &FileChangedWhileRead,
    &CannotSavePath,
    &CannotSaveNotAFile,
    &DataIncorrect,
    &DamagedBaseNotSaved,
    &BaseDamagedEmpty,
    &BaseDamagedInHeader,
    &BaseDamagedAfterRecords,
    &CannotDeleteLastBase,
    &CannotDeleteFile,
    &FavouritesNotDeleted,
    &NoProfileNamed,
    &ProfileNameControlCharacter,
    &NameNotInCodePage,
    &CannotOpenBase,
    &ChooseAnotherBase,
    &CannotCreatePath,
    &UserGuideNotInstalled,
    &ReportDaysRange,
    &ReportStartNotADate,
    &CannotCreateFileBecause,
    &CannotOpenTableFile,
    &CannotCreateTableFile,
    &CannotRemovePath,
    &CannotCreateFolderOf,
    &ReasonFileNotFound,
    &ReasonPermissionDenied,
    &ReasonDiskFull,
    &ReasonReadOnlyFileSystem,
    &ReasonIsAFolder,
    &ReasonFileExists,
    &UnknownCharset,
    &CharsetNotForBrowsers,
    &CharsetNotAscii,
    &SalvageTargetExists,
    &HistoryDamaged,
    &NoHistoryFileOpen,
    &NotReadWholeNotWritten,
    &NotReadNotWritten,
    &ScoreNotSavedSignedOff,
    &ContactsNotSavedSignedOff,
    &CacheFileNamesNoUser,
    &NotAUin,
    &TextFileLastLineCut,
    &TextFileLineShort,
    &ValueNotWholeNumber,
    &ValueNotTrueOrFalse,
    &CalendarBirthOutside,
    &CalendarFirstDayOutside,
    &CalendarDaysRange,
    &CalendarPastLastDay,
    &CalendarNoKindChosen,
    &CannotLockPath,
    &LockFileNotCreated,
    &LockedByAnotherProgram,
    &PictureExtensionUnknown,
    &CellNotAnInteger,
    &CellOutsideRange,
    &FavouritesLineNoName,
    &PageNumber,
    &TextFileColumnsWrong,
    &ColumnUnknown,
    &ColumnTwice,
    &ColumnMissing,
    &ValueHoldsLineBreak,
    &TextNotInCodePage,
    &FieldNotInCodePage,
    &FieldTooLong,
    &SharedFolderLinkRefused,
    &SettingsLineUnread,
    &SettingsLinesUnread,
    &BaseNameEmpty,
    &BaseNameTooLong,
    &BaseNameCannotContain,
    &BaseNameControlCharacters,
    &BaseNameTrailingDot,
    &BaseNameReserved,
    &BaseNameBlankAtEnds,
};

} // namespace vantrel::msg
