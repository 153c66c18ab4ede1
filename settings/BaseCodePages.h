#pragma once
// The code page each profile base is read and written in. Base files carry no mark of their
// code page, so the program remembers it for every base it knows, by the base's file name
// (letter case ignored), in the setting sBaseCodePages: entries "NAME:CODEPAGE" separated by
// "/", which no file name holds. Bases of different scripts can so be used side by side.
//
// A base not remembered yet is read in the code page it was made in as far as the program can
// know: the shipped sample base (Sample.VTX) in windows-1252, any other in sCodePage.

#include "Result.h"

#include <QString>

namespace vantrel {

// The name of the code page of the base baseFileName ("Family.VTX", no folder).
QString BaseCodePageName(const QString& baseFileName);
// Whether the base has a remembered code page.
bool IsBaseCodePageRemembered(const QString& baseFileName);
// Remembers (or changes) the base's code page; one of CodePage::windowsCodePages().
Status RememberBaseCodePage(const QString& baseFileName, const QString& codePageName);
// Forgets a deleted base's code page.
Status ForgetBaseCodePage(const QString& baseFileName);

// The name of the shipped sample base and the code page it is written in.
inline constexpr char kSampleBaseName[] = "Sample.VTX";
inline constexpr char kSampleBaseCodePage[] = "windows-1252";

} // namespace vantrel
