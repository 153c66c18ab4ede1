#pragma once
// The code page in force for the ICQ side (sCodePage, one of the Windows code pages; the
// default one when the setting names no other): the 8-bit text of plain and offline messages
// and the message histories are written and read in it.

#include "CodePage.h"

namespace vantrel::icq {

CodePage icqCodePage();

} // namespace vantrel::icq
