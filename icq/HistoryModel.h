#pragma once
// Room for the message history model of the ICQ windows: the messages exchanged with one
// contact (the ".hst" files under the ICQ folder's History folder), oldest first, for the
// history window and the message pages. It arrives with those windows; nothing here yet.
